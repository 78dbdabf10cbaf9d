/*
 * Turns the command line into PlaytestOptions with CLI11, then checks what the library cannot: the
 * form of the screen size and a finite launch time. Both kinds of failure leave through the same
 * handler, which sets the exit code and returns nothing.
 */
#include "playtest/playtest_options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

namespace playtest {

namespace {
// "1080x1920": two positive whole numbers.
std::optional<glm::ivec2> ParseScreen(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  glm::ivec2 size{0, 0};
  const char* end = text.data() + text.size();
  const auto width = std::from_chars(text.data(), text.data() + x, size.x);
  const auto height = std::from_chars(text.data() + x + 1, end, size.y);
  // Each number must use up its whole side of the first 'x'. "1080x1920x2" fails because the
  // height stops at the second 'x', and "1080x" fails because the height has no digits.
  if (width.ec != std::errc() || width.ptr != text.data() + x || height.ec != std::errc() || height.ptr != end) {
    return std::nullopt;
  }
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}
}  // namespace

std::optional<PlaytestOptions> ParsePlaytestOptions(int argc, char** argv, int& exitCode) {
  CLI::App app{"Runs the game with no display at a fixed 60 frames a second, driven by commands."};
  PlaytestOptions options;
  // Optional, so that a launch time of 0 differs from none given.
  std::optional<double> now;
  std::string screen = "1080x1920";
  app.add_option("SCRIPT", options.script, "Commands, one to a line; standard input when none")
      ->check(CLI::ExistingFile);
  app.add_option("--data-dir", options.dataDir, "The player's files; a fresh temporary folder by default");
  app.add_option("--seed", options.seed, "The random seed")->capture_default_str();
  app.add_option("--now", now, "The wall clock at launch, in Unix seconds");
  app.add_option("--screen", screen, "The logical screen, WxH")->capture_default_str();
  app.add_option("--override", options.overrideDir, "A file here whose relative path is an asset's address replaces it")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--developer", options.developer, "Put the developer panel in the scene");
  try {
    app.parse(argc, argv);
    const auto size = ParseScreen(screen);
    // Thrown inside the try so that it is reported just like the library's own errors.
    if (!size) throw CLI::ValidationError("--screen", "expects WIDTHxHEIGHT in logical pixels, e.g. 1080x1920");
    options.screen = *size;
    if (now) {
      if (!std::isfinite(*now)) throw CLI::ValidationError("--now", "expects a number of seconds");
      // Seconds may have a fraction: 1.5 becomes 1500 milliseconds.
      options.nowMilliseconds = std::llround(*now * 1000);
    }
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError; exit prints the help and gives 0 for it.
    exitCode = app.exit(error);
    return std::nullopt;
  }
  exitCode = 0;
  return options;
}

}  // namespace playtest

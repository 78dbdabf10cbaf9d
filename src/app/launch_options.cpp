/*
 * Turns the command line into LaunchOptions with CLI11. The log level is read as text first and
 * becomes an enum value only once parsing has succeeded.
 */
#include "app/launch_options.hpp"

#include <CLI/CLI.hpp>

#include <map>

namespace stelvane {

std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, int& exitCode) {
  CLI::App app{"Stelvane: dodge, cast and free the sky-beasts."};
  app.set_version_flag("--version", std::string("Stelvane ") + STELVANE_VERSION);
  LaunchOptions options;
  std::string level = "warning";
  app.add_option("--data-dir", options.dataDir, "Keep saves, downloads, settings and saved videos under this folder");
  app.add_option("--log", level, "How much the log tells on standard error")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}))
      ->capture_default_str();
  app.add_flag("--developer", options.developer, "Put the developer panel in the game");
  app.add_option("--link", options.link, "Open the game through this link, as a link followed on a phone would");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version requests arrive here as exceptions too: `exit` prints their text and gives
    // 0, while for a real error it prints the message and gives a nonzero code.
    exitCode = app.exit(error);
    return std::nullopt;
  }
  static const std::map<std::string, engine::LogLevel> kLevels = {{"debug", engine::LogLevel::Debug},
                                                                  {"info", engine::LogLevel::Info},
                                                                  {"warning", engine::LogLevel::Warning},
                                                                  {"error", engine::LogLevel::Error}};
  // `at` finds its key here, since the check above admits just the four names in the map and the
  // default "warning" is one of them.
  options.logLevel = kLevels.at(level);
  exitCode = 0;
  return options;
}

}  // namespace stelvane

/*
 * Parses the command line, then runs the application and makes its result the process's exit code.
 */
#include "app/application.hpp"
#include "app/launch_options.hpp"
#include "engine/core/log.hpp"

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = stelvane::ParseLaunchOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  engine::Log log;
  return stelvane::Application(std::move(*options), log).Run();
}

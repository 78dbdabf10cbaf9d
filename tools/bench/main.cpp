/*
 * Runs the benchmark named by the first argument, or prints the usage and returns 2.
 */
#include <cstdio>
#include <string_view>

#include "swarm.hpp"

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "swarm") return bench::RunSwarm();
  std::fprintf(stderr, "usage: bench swarm\n");
  return 2;
}

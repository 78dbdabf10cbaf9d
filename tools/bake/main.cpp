// The content compiler: bakes the content tree into the assets the game loads.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "bake/content_bake.hpp"
#include "engine/core/log.hpp"

int main(int argc, char** argv) {
  CLI::App app("Bakes the content folder into the assets the game loads.");
  bake::BakeOptions options;
  bool quiet = false;
  app.add_option("content", options.content, "The content folder")->required();
  app.add_option("out", options.out, "The folder that receives local/, remote/ and manifest.json")->required();
  app.add_option("-j,--jobs", options.jobs, "Worker threads; one per processor by default");
  app.add_option("--stamp", options.stamp, "A file to touch after a successful bake; its depfile is written beside it");
  app.add_flag("-q,--quiet", quiet, "Report errors only");
  CLI11_PARSE(app, argc, argv);

  // The SVG renderer would otherwise start a thread pool of its own in every worker.
  setenv("RAYON_NUM_THREADS", "1", 0);

  engine::Log log;
  if (quiet) log.SetMinimumLevel(engine::LogLevel::Warning);
  const auto report = bake::ContentBake::Standard(log).Run(options);
  for (const auto& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
  return report.Ok() ? EXIT_SUCCESS : EXIT_FAILURE;
}

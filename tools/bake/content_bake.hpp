#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bake/baker.hpp"

namespace engine {
class Log;
}

namespace bake {

struct BakeOptions {
  std::filesystem::path content;
  /// Receives local/, remote/, manifest.json and the bake's own records in .bake/.
  std::filesystem::path out;
  /// Worker threads; 0 takes one per processor.
  unsigned jobs = 0;
  /// When set, touched after a successful bake, and the target of a depfile beside it (`stamp` + ".d")
  /// that lists every file and folder the bake read, so a build tool reruns the bake only when one changed.
  std::filesystem::path stamp;
};

struct BakeReport {
  int baked = 0;
  int unchanged = 0;
  int removed = 0;
  /// Each `file:line: message`, sorted and without repeats.
  std::vector<std::string> errors;
  bool Ok() const { return errors.empty(); }
};

/// The content compiler: plans every asset with its bakers, builds in parallel what changed since the last
/// bake, removes what no source makes any more, and writes the manifest of every address with its size,
/// SHA-256 and side. The manifest is written only when the whole bake succeeded.
class ContentBake {
 public:
  explicit ContentBake(engine::Log& log) : _log(log) {}
  /// The bakers of this game's content, in the order in which they claim sources.
  static ContentBake Standard(engine::Log& log);

  void Add(std::unique_ptr<Baker> baker) { _bakers.push_back(std::move(baker)); }
  BakeReport Run(const BakeOptions& options);

 private:
  engine::Log& _log;
  std::vector<std::unique_ptr<Baker>> _bakers;
};

}  // namespace bake

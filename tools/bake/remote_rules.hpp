#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/output.hpp"

namespace bake {

class BakePlan;

/// Decides which assets are downloaded on demand. A `_remote.yaml` in any folder lists address patterns,
/// relative to that folder, under `remote:`:
///
///     remote:
///       - "Bosses/**"     # everything below Bosses/
///       - "*.mp4"         # the videos of this folder, not of its sub-folders
///
/// `*` and `?` stay within one folder, `**` crosses folders. Everything else ships with the game. A pattern
/// that matches no asset is reported, since it is most likely a typing error.
class RemoteRules {
 public:
  /// Reads every `_remote.yaml` of the plan's tree, then sets the side of each planned output.
  static void Apply(BakePlan& plan);

 private:
  struct Rule {
    std::filesystem::path file;
    int line;
    std::string pattern;
    bool used = false;
  };
  std::vector<Rule> _rules;
};

/// Whether `text` matches the glob `pattern` (`*` and `?` within a path segment, `**` across segments).
bool MatchesGlob(std::string_view pattern, std::string_view text);

}  // namespace bake

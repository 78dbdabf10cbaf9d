#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// Where an asset goes: shipped with the game, or downloaded on demand.
enum class Side { Local, Remote };

/// One asset the bake writes: its address, what it is made from and how. The bake rebuilds it only when an
/// input file or the recipe changed since the last bake.
struct Output {
  std::string address;
  /// The file that errors of this asset name when they have no better one.
  std::filesystem::path origin;
  /// Every file whose change must rebuild the asset, including files outside the content tree.
  std::vector<std::filesystem::path> inputs;
  /// Everything else that decides the bytes: the baker, its version and its options.
  std::string recipe;
  /// Produces the bytes; throws BakeError on a fault in the content. Called on a worker thread.
  std::function<std::string()> make;
  Side side = Side::Local;
};

}  // namespace bake

#pragma once

#include <cstdint>
#include <string>

#include "framework/resources/asset_state.hpp"
#include "framework/resources/game_asset_info.hpp"

namespace stelvane {

/// One row of the video table.
struct VideoConfig {
  std::int32_t VideoId = 0;
  std::string VideoPath;
  std::string VideoName;
  std::int32_t IsLoop = 0;
};

/// A boss video as the game holds it: shared by the stage phases, the downloading screen and the codex, so a
/// state or progress change is seen by all.
class VideoInfo final : public GameAssetInfo {
 public:
  std::string GetAssetPath() const override { return VideoPath; }
  std::string GetAssetName() const override { return VideoName; }

  std::int32_t VideoId = 0;
  std::string VideoPath;
  std::string VideoName;
  AssetState State = AssetState::None;
  bool IsLoop = false;
};

}  // namespace stelvane

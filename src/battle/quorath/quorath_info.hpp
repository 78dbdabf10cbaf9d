#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stelvane {

/// One boss of the catalogue, as its table row gives it. Shared by reference and never changed after
/// loading.
class QuorathInfo {
 public:
  std::int32_t QuorathId = 0;
  /// 0: met by `UserA` players; 1: met by `UserB` players; any other value is never handed out.
  std::int32_t QuorathType = 0;
  /// Ids of the boss's hit voices; an id's decimal text names the sound.
  std::vector<std::int32_t> HitSounds;
  std::string StageBackgroundName;
  /// Empty for none.
  std::string BattleBGM;
  /// Empty for none.
  std::string MainBGM;
};

}  // namespace stelvane

#pragma once

#include <glm/vec3.hpp>

#include "battle/minion/minion_setting.hpp"

namespace stelvane {

/// The setting of the small, fast copies that a splitting minion releases: its own kind and attack, a share
/// of its spawn hit points, twice its speed, half its spawn scale (shown at full size through a size buff of
/// 1), no knock-back and no behaviours, so that copies never split again.
MinionSetting MakeOffspringSetting(const MinionSetting& parent, glm::vec3 position, float hpRate);

}  // namespace stelvane

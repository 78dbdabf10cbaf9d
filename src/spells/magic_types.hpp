#pragma once

namespace stelvane {

/// The three slots of the Stelvane; one spell of each is equipped at a time.
enum class MagicGroupType : int { Primary = 1, Secondary = 2, UltimateSkill = 3 };

/// How a spell becomes available: from the first start, by winning a stage, or only when granted.
enum class MagicUnlockType : int { Default = 0, ByStage = 1, ByBundle = 2 };

}  // namespace stelvane

/*
 * Fixed integer values for stage kinds and phase line-ups, with zero as none.
 */
#pragma once

namespace stelvane {

enum class StageType : int { None = 0, Normal = 1, Training = 2 };

enum class StagePhaseType : int { None = 0, OnlyBoss = 1, OnlyMinions = 2, BossWithMinions = 3 };

}  // namespace stelvane

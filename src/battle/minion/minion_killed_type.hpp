#pragma once

namespace stelvane {

/// Why a minion died: only a kill by the Stelvane counts for the codex and the daily tasks.
enum class MinionKilledType : int { ByStelvane = 0, BySelf = 1, ByOutOfBoundary = 2 };

}  // namespace stelvane

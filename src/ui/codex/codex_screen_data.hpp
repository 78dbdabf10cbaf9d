#pragma once

#include <memory>

#include "progression/minion_codex_info.hpp"
#include "progression/quorath_codex_info.hpp"

namespace stelvane {

/// The Quorath whose pictures the detail screen shows; the record is the codex's own, so a purchase marks it.
struct QuorathCodexDetailScreenData {
  std::shared_ptr<QuorathCodexInfo> QuorathCodexInfo;
};

/// The minion whose kills and reward the detail screen shows; the codex refreshes the record in place.
struct MinionCodexDetailScreenData {
  std::shared_ptr<MinionCodexInfo> MinionCodexInfo;
};

}  // namespace stelvane

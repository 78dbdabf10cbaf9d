#pragma once

#include "engine/inject/container.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/procedures/game_start_procedure.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

/// Makes the run a later launch of the game, so that start-up ends at home instead of in the first battle;
/// for tests of what home and the battle's parts do, not of the first launch.
inline void AsReturningPlayer(HostOptions& options) {
  auto before = std::move(options.beforeStart);
  options.beforeStart = [before = std::move(before)](GameHost& host) {
    host.GetContainer().Resolve<SaveSystem>()->SaveInt(GameStartProcedure::FirstOpenFlag, 1);
    if (before) before(host);
  };
}

}  // namespace stelvane

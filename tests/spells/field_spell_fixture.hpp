#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/combat/health.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_pool.hpp"
#include "battle/minion/minion_setting.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "spells/spell_scene_fixture.hpp"

namespace stelvane {

/// The spell scene with the baked templates of one spell, the Stelvane's stand-in at a given place and a pool
/// of minions that stand still on the enemies' layer, so that a test places its targets where it likes and
/// reads what each one lost. `onKill` runs inside every kill report, for deaths that set off others.
class FieldSpellFixture : public SpellSceneFixture {
 protected:
  static std::string Baked(const std::string& address) {
    std::ifstream file(std::string(BAKED_CONTENT) + "/local/" + address);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << address;
    return text.str();
  }

  /// Loads the templates, starts the container and places the Stelvane's stand-in.
  void Open(const std::vector<std::string>& addresses, glm::vec3 stelvaneAt) {
    for (const std::string& address : addresses) library.Add(address, Baked(address));
    library.Add("GamePlay/Minion_1.prefab", R"(
layer: 9
tag: Minion
components:
  AttackableTarget: {group: None}
  Health: {}
  Attacker: {group: Enemy}
  CircleCollider: {radius: 0.4}
  MinionPushHandler: {}
  MinionScaleHandler: {}
  Minion: {}
)");
    Start();
    stelvane = StelvaneAt(stelvaneAt);
    minions = std::make_unique<MinionPool>(instantiator, "GamePlay/Minion_1.prefab", nullptr, &container);
    bus->Subscribe<MinionKilledSignal>(stelvane->GetHandle(), [this](const MinionKilledSignal& signal) {
      kills.push_back(signal.KilledType);
      if (onKill) onKill();
    });
  }
  ~FieldSpellFixture() override { minions.reset(); }

  Minion* MinionAt(glm::vec2 at, double hp = 1000) {
    MinionSetting setting;
    setting.MinionId = 1;
    setting.HP = hp;
    setting.Attack = 1;
    setting.Position = {at.x, at.y, 0};
    return minions->Spawn(setting);
  }
  static double Lost(const Minion* minion, double hp = 1000) { return hp - minion->GetHealth().CurrentHealth(); }

  engine::GameObject* stelvane = nullptr;
  std::unique_ptr<MinionPool> minions;
  std::vector<MinionKilledType> kills;
  std::function<void()> onKill;
};

}  // namespace stelvane

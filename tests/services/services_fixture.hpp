#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../framework/systems_fixture.hpp"
#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/dictionary_pool.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/storage/player_paths.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/user/privilege_system.hpp"
#include "framework/user/user_system.hpp"

namespace stelvane {

/// The systems fixture with what the services stand on: the signal bus with the game's signals, tweens
/// stepped by the frames, the parameter dictionaries, privileges, the stage progress and the player's folders.
class ServicesFixture : public SystemsFixture {
 protected:
  ServicesFixture()
      : paths(engine::PlayerPaths::Resolve("stelvane", engine::PlayerPaths::ProcessEnvironment(), folder.Path())) {
    bus = std::make_unique<engine::SignalBus>(log, slots);
    GameSignalsInstaller::DeclareSignals(*bus);
    tweens = std::make_unique<engine::TweenRunner>(log, random);
    container.BindInstance(bus.get());
    container.BindInstance(tweens.get());
    container.BindInstance(&random);
    container.BindInstance(&dictionaries);
    container.BindInstance(&paths);
    container.BindInstance(&setting);
    container.BindInstance(&halt);
    container.Bind<PrivilegeSystem>();
    container.Bind<UserSystem>();
    container.Bind<QuorathSystem>();
    container.Bind<StageSystem>();
  }
  ~ServicesFixture() override { tweens->Clear(); }

  /// One frame of `seconds` of real time, with the tweens stepped as the game steps them.
  void Step(double seconds = 1.0 / 60) {
    Frame(seconds);
    tweens->Step(frameClock.DeltaTime(), frameClock.UnscaledDeltaTime());
  }
  /// Runs frames of a tenth of a second, moving the wall clock with them.
  void Run(double seconds) {
    for (double done = 0; done < seconds - 1e-9; done += 0.1) {
      clock.Advance(100);
      Step(0.1);
    }
  }

  void SetStage(int stage) { Save().SaveInt("stage_current_1", stage); }

  template <typename S>
  std::vector<S>& Record() {
    auto record = std::make_shared<std::vector<S>>();
    records.push_back(record);
    bus->Subscribe<S>(lifetime.GetHandle(), [record](const S& signal) { record->push_back(signal); });
    return *record;
  }

  engine::Random random{1};
  engine::DictionaryPool dictionaries;
  engine::PlayerPaths paths;
  GlobalSetting setting;
  GameHalt halt{log};
  std::unique_ptr<engine::SignalBus> bus;
  std::unique_ptr<engine::TweenRunner> tweens;
  engine::Lifetime lifetime{slots};
  std::vector<std::shared_ptr<void>> records;
};

}  // namespace stelvane

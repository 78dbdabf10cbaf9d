#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace stelvane {

class AnalysisSystem;
class GameProcedureSystem;
class SaveSystem;
class SignInSystem;
class TimeUtils;
class StaminaSystem;
class StageSystem;
class StartupScene;
struct GlobalSetting;

/// The end of start-up: home for a returning player; on the very first launch, straight into the first
/// battle, paid for like any other.
class GameStartProcedure : public BaseGameProcedure {
 public:
  static constexpr std::string_view FirstOpenFlag = "first_open_flag";

  void OnEnter() override;
  /// Removes the loading bar, so it is gone before the next procedure enters.
  void OnLeave(bool isShutdown) override;

  /// Whether this launch goes straight into the first battle.
  bool IsFirstLaunch() const;
  /// A Unix time as the analytics user properties write it: "2026-12-29 10:50:54", in UTC.
  static std::string UtcText(std::int64_t unixSeconds);

 private:
  Injected<GameProcedureSystem> _procedureSystem;
  Injected<StageSystem> _stageSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<StaminaSystem> _staminaSystem;
  Injected<SignInSystem> _signInSystem;
  Injected<AnalysisSystem> _analysisSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<TimeUtils> _timeUtils;
  Injected<StartupScene> _startupScene{kOptional};
};

}  // namespace stelvane

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class FrameClock;
}

namespace stelvane {

class SaveSystem;
class TimeUtils;

/// The player's stamina: every normal stage costs some, and it regrows one point a fixed interval while
/// below the maximum, also while the game is away. Grants are not capped.
///
/// The saved offline time is the moment up to which regrowth has been paid. It moves on whenever stamina
/// is saved, at a pause or quit and once an absence has been paid, so a run that is killed never gets the
/// same stretch of time twice, and at most a second of it is lost.
class StaminaSystem final : public engine::Tickable {
 public:
  static constexpr std::string_view StaminaValueKey = "stamina_value";
  static constexpr std::string_view StaminaGrowTimeKey = "stamina_grow_time";
  static constexpr std::string_view StaminaOfflineTimeKey = "stamina_offline_time";

  /// Restores the saved stamina (or starts full), pays what regrew while the game was off, and starts
  /// regrowth when below the maximum.
  void Initialize(std::int32_t maxSp, std::int32_t adAdd, std::int32_t growInterval);
  /// One regrowth step a second of real time while ticking.
  void Tick() override;

  std::int32_t StaminaPoint() const { return _staminaPoint; }
  std::int32_t MAXStaminaPoint() const { return _maxStaminaPoint; }
  bool IsFull() const { return _staminaPoint >= _maxStaminaPoint; }
  bool IsInitialized() const { return _initialized; }
  bool IsTicking() const { return _ticking; }
  std::int32_t GrowTime() const { return _growTime; }

  void AddSp(std::int32_t value);
  void AddSpByAd() { AddSp(_adAdd); }
  /// Takes `value` when the points cover it; otherwise changes nothing.
  [[nodiscard]] bool SubSp(std::int32_t value);
  /// Seconds to the next point, never below 0.
  float GetRemainTime() const;

  void StartAutoGrow() { _ticking = true; }
  void StopAutoGrow();

  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  /// The amount just added or taken, as a positive number.
  engine::Event<std::int32_t> OnSpChanged;
  engine::Event<> OnSpZero;
  engine::Event<> OnSpFulled;
  engine::Event<> OnSpTimeTick;

 private:
  void TimeTick();
  void CalOfflineSp();
  void Save();
  void OnSpChangeInvoke(std::int32_t value);
  std::int64_t Now() const;

  Injected<SaveSystem> _saveSystem;
  Injected<TimeUtils> _timeUtils;
  Injected<engine::FrameClock> _frameClock;

  std::int32_t _staminaPoint = 0;
  std::int32_t _maxStaminaPoint = 0;
  std::int32_t _adAdd = 0;
  std::int32_t _growInterval = 1;
  std::int32_t _growTime = 0;
  std::int64_t _offlineTime = 0;
  float _tickAccumulator = 0;
  bool _initialized = false;
  bool _ticking = false;
};

}  // namespace stelvane

#include "progression/stamina_system.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/clock.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"

namespace stelvane {

std::int64_t StaminaSystem::Now() const { return _timeUtils->GetTimeStamp(true); }

void StaminaSystem::Initialize(std::int32_t maxSp, std::int32_t adAdd, std::int32_t growInterval) {
  _ticking = false;
  _maxStaminaPoint = maxSp;
  _adAdd = adAdd;
  // A point per interval needs an interval of at least a second; the table's reader refuses less.
  _growInterval = std::max(growInterval, 1);
  if (_saveSystem->HasKey(StaminaValueKey)) {
    _staminaPoint = _saveSystem->LoadInt(StaminaValueKey, maxSp);
    const std::string offline = _saveSystem->LoadString(StaminaOfflineTimeKey);
    _offlineTime = offline.empty() ? Now() : SaveSystem::ParseWholeNumber(offline);
    _growTime = _saveSystem->LoadInt(StaminaGrowTimeKey, 0);
  } else {
    _staminaPoint = maxSp;
    _growTime = 0;
    _offlineTime = Now();
    Save();
  }
  CalOfflineSp();
  if (_staminaPoint < _maxStaminaPoint) _ticking = true;
  _initialized = true;
}

void StaminaSystem::Tick() {
  if (!_ticking) return;
  _tickAccumulator += _frameClock->UnscaledDeltaTime();
  if (_tickAccumulator < 1.0f) return;
  _tickAccumulator = 0;  // a long frame still makes one step: the excess is dropped
  TimeTick();
}

void StaminaSystem::TimeTick() {
  if (_growTime < _growInterval) {
    ++_growTime;
    OnSpTimeTick.Invoke();
  } else {
    _growTime = 0;
    AddSp(1);
  }
  Save();
}

void StaminaSystem::AddSp(std::int32_t value) {
  _staminaPoint += value;
  if (_staminaPoint >= _maxStaminaPoint) {
    _growTime = 0;
    _ticking = false;
    Save();
  }
  Save();
  OnSpChangeInvoke(value);
}

bool StaminaSystem::SubSp(std::int32_t value) {
  if (_staminaPoint - value < 0) return false;
  _staminaPoint -= value;
  if (_staminaPoint < _maxStaminaPoint && !_ticking) _ticking = true;
  Save();
  OnSpChangeInvoke(value);
  return true;
}

float StaminaSystem::GetRemainTime() const { return static_cast<float>(std::max(_growInterval - _growTime, 0)); }

void StaminaSystem::StopAutoGrow() {
  _growTime = 0;
  _ticking = false;
  Save();
}

void StaminaSystem::CalOfflineSp() {
  const std::int64_t now = Now();
  const std::int64_t elapsed = now - _offlineTime;
  // The time is paid now: from here on the stamp says so, also in the store.
  _offlineTime = now;
  if (elapsed <= 0) {
    // The clock went back (or no time passed): nothing regrew, and nothing is taken.
    Save();
    return;
  }
  // Whole numbers: a long absence in single precision could round the point count up and leave a negative
  // carry.
  const std::int64_t points = elapsed / _growInterval;
  const std::int64_t carry = elapsed - points * _growInterval;
  _growTime = static_cast<std::int32_t>(std::min<std::int64_t>(_growTime + carry, _growInterval));
  if (_staminaPoint < _maxStaminaPoint) {
    AddSp(static_cast<std::int32_t>(std::min<std::int64_t>(points, _maxStaminaPoint - _staminaPoint)));
  } else {
    Save();
  }
}

void StaminaSystem::Save() {
  // Saving while the game runs also moves the stamp to now: time that passes in the game is paid by the
  // regrowth steps, so a later start must not count it again.
  if (_initialized) _offlineTime = Now();
  _saveSystem->SaveInt(StaminaValueKey, _staminaPoint);
  _saveSystem->SaveInt(StaminaGrowTimeKey, _growTime);
  _saveSystem->SaveString(StaminaOfflineTimeKey, fmt::format("{}", _offlineTime));
}

void StaminaSystem::OnSpChangeInvoke(std::int32_t value) {
  OnSpChanged.Invoke(value);
  if (_staminaPoint == 0) {
    OnSpZero.Invoke();
  } else if (_staminaPoint >= _maxStaminaPoint) {
    OnSpFulled.Invoke();
  }
}

void StaminaSystem::OnApplicationPause(bool paused) {
  if (!_initialized) return;
  if (paused) {
    _offlineTime = Now();
    Save();
  } else {
    CalOfflineSp();
  }
}

void StaminaSystem::OnApplicationQuit() {
  if (!_initialized) return;
  _offlineTime = Now();
  Save();
}

}  // namespace stelvane

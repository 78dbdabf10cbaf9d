#include "framework/flags/flag_system.hpp"

#include <fmt/format.h>

#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"

namespace stelvane {

std::string FlagSystem::CountKey(std::string_view scene) { return fmt::format(fmt::runtime(DailyFlagCountKey), scene); }
std::string FlagSystem::TimeKey(std::string_view scene) {
  return fmt::format(fmt::runtime(DailyAddFlagTimeKey), scene);
}

bool FlagSystem::HasStoredTime(std::string_view scene) const {
  return !_saveSystem->LoadString(TimeKey(scene)).empty();
}

bool FlagSystem::CountedToday(std::string_view scene) const {
  return _timeUtils->IsToday(_saveSystem->LoadTimeStamp(TimeKey(scene)));
}

std::int32_t FlagSystem::GetFlagCount(std::string_view scene, std::int32_t fallback) const {
  if (!HasStoredTime(scene)) return fallback;
  if (!CountedToday(scene)) return 0;
  return _saveSystem->LoadInt(CountKey(scene), fallback);
}

void FlagSystem::AddFlagCount(std::string_view scene, std::int32_t maximum) {
  const std::int32_t count =
      HasStoredTime(scene) && !CountedToday(scene) ? 0 : _saveSystem->LoadInt(CountKey(scene), 0);
  if (count >= maximum) return;
  _saveSystem->SaveInt(CountKey(scene), count + 1);
  _saveSystem->SaveTimeStamp(TimeKey(scene), _timeUtils->GetTimeStamp(true));
}

bool FlagSystem::HasOverFlagLimit(std::string_view scene, std::int32_t maximum) {
  if (!HasStoredTime(scene)) return false;
  if (!CountedToday(scene)) {
    _saveSystem->SaveInt(CountKey(scene), 0);
    return false;
  }
  return _saveSystem->LoadInt(CountKey(scene), 0) >= maximum;
}

std::int32_t FlagSystem::GetFlagCount(DailyFlagScene scene, std::int32_t fallback) const {
  return GetFlagCount(NameOf(scene), fallback);
}
void FlagSystem::AddFlagCount(DailyFlagScene scene, std::int32_t maximum) { AddFlagCount(NameOf(scene), maximum); }
bool FlagSystem::HasOverFlagLimit(DailyFlagScene scene, std::int32_t maximum) {
  return HasOverFlagLimit(NameOf(scene), maximum);
}

}  // namespace stelvane

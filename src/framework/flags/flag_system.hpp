#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/engine_names.hpp"
#include "framework/flags/daily_flag_scene.hpp"

namespace stelvane {

class SaveSystem;
class TimeUtils;

/// Counts the uses of a feature per local calendar day. Each scene keeps its count and the time of its
/// last use; a count last raised on another day reads as 0. No timer watches midnight: the day change is
/// noticed when a count is next asked for.
class FlagSystem {
 public:
  static constexpr std::string_view DailyFlagCountKey = "common_flag_count_daily_{0}";
  static constexpr std::string_view DailyAddFlagTimeKey = "common_flag_time_daily_{0}";

  /// `fallback` when the scene was never counted, 0 when last counted on another day, else today's count.
  std::int32_t GetFlagCount(DailyFlagScene scene, std::int32_t fallback) const;
  std::int32_t GetFlagCount(std::string_view scene, std::int32_t fallback) const;
  /// Counts one use of today unless today's count is already at `maximum`.
  void AddFlagCount(DailyFlagScene scene, std::int32_t maximum);
  void AddFlagCount(std::string_view scene, std::int32_t maximum);
  /// Whether today's count has reached `maximum`. A count from another day is reset to 0 here.
  bool HasOverFlagLimit(DailyFlagScene scene, std::int32_t maximum);
  bool HasOverFlagLimit(std::string_view scene, std::int32_t maximum);

  static std::string CountKey(std::string_view scene);
  static std::string TimeKey(std::string_view scene);

 private:
  bool HasStoredTime(std::string_view scene) const;
  bool CountedToday(std::string_view scene) const;

  Injected<SaveSystem> _saveSystem;
  Injected<TimeUtils> _timeUtils;
};

}  // namespace stelvane

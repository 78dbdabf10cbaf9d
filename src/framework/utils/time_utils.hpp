#pragma once

#include <cstdint>
#include <string>

#include "framework/engine_names.hpp"

namespace engine {
class WallClock;
}

namespace stelvane {

/// The shapes a countdown text can take; the countdown widget picks one.
enum class CountdownFormatType {
  Colon_Two = 0,
  Colon_Three = 1,
  Letter_Two = 2,
  Letter_Three = 3,
  GuestFormat_1 = 4,
  GuestFormat_2 = 5,
};

/// A calendar date and time of day. `Local` follows the device's time zone (TZ), `Utc` does not.
struct DateTime {
  enum class Kind { Local, Utc };

  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  Kind kind = Kind::Local;

  /// The same day is what daily resets compare.
  bool SameDate(const DateTime& other) const { return year == other.year && month == other.month && day == other.day; }
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// The parts of a countdown: whole days, then hours 0 to 23, minutes and seconds 0 to 59.
struct CountDownParts {
  std::int64_t days = 0;
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
};

/// Unix time stamps, local date-times and the countdown texts. Every stored time of the game is UTC Unix
/// seconds made here, and every day boundary is a local calendar date made here. "Now" comes from the
/// injected wall clock, so a run can be repeated and a test can move time.
class TimeUtils {
 public:
  static constexpr const char* DT = "d";
  static constexpr const char* HT = "h";
  static constexpr const char* MT = "m";
  static constexpr const char* ST = "s";

  /// Now in Unix seconds (`onlySeconds`) or milliseconds, a half rounded to the even neighbour.
  std::int64_t GetTimeStamp(bool onlySeconds) const;
  DateTime GetCurrentDateTime() const;

  /// The instant of a date-time (a local one is read in the device's zone) as Unix seconds, a half
  /// second rounded to the even neighbour.
  static std::int64_t GetTimeStampSeconds(const DateTime& dateTime);
  /// The local date-time of an instant.
  static DateTime GetFromTimeStampSeconds(std::int64_t seconds);
  /// Whether an instant falls on the same local calendar date as now.
  bool IsToday(std::int64_t seconds) const;

  /// Splits max(seconds, 0).
  static CountDownParts OutCountDownTime(std::int64_t seconds);

  static std::string GetCountDownTimeColonTwo(std::int64_t seconds);
  static std::string GetCountDownTimeColonThree(std::int64_t seconds, bool ignoreDays = false);
  static std::string GetCountDownTimeLetterTwo(std::int64_t seconds);
  static std::string GetCountDownTimeLetterThree(std::int64_t seconds);
  static std::string GetCountDownTime_GuestFormat_1(std::int64_t seconds);
  static std::string GetCountDownTime_GuestFormat_2(std::int64_t seconds);
  /// The text of one of the forms above (`Colon_Three` without ignoring days).
  static std::string GetCountDownTime(CountdownFormatType format, std::int64_t seconds);

 private:
  Injected<engine::WallClock> _wallClock;
};

}  // namespace stelvane

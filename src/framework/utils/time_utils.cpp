/*
 * Reads the wall clock, converts between Unix time and calendar fields, and writes countdown
 * texts. The current date, a stored instant and the test for today go through the same local
 * conversion, so they agree on the device's time zone. The countdown forms all start from
 * OutCountDownTime, which clamps and splits the seconds, and differ only in which units they show.
 * GetCountDownTime picks a form by its enum value.
 */
#include "framework/utils/time_utils.hpp"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/clock.hpp"

namespace stelvane {

namespace {

/// Integer division by `unit` rounded to the nearest whole unit, a half going to the even neighbour.
std::int64_t DivideRoundingHalfEven(std::int64_t value, std::int64_t unit) {
  std::int64_t quotient = value / unit;
  std::int64_t rest = value % unit;
  // C++ division cuts toward zero, so a negative rest is moved up to make the quotient a floor.
  // -1500 by 1000 gives -1 rest -500, then -2 rest 500; that is exactly half and -2 is even, so it
  // stays -2.
  if (rest < 0) {
    rest += unit;
    --quotient;
  }
  const std::int64_t twice = rest * 2;
  if (twice > unit || (twice == unit && quotient % 2 != 0)) ++quotient;
  return quotient;
}

DateTime FromTm(const std::tm& parts, DateTime::Kind kind) {
  // std::tm counts years from 1900 and months from 0. The milliseconds start at 0 because std::tm
  // has none; the caller fills them in.
  return DateTime{
      parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, 0, kind};
}

DateTime LocalDateTimeOfMilliseconds(std::int64_t milliseconds) {
  // Rounds down for instants before 1970 too, so the millisecond part stays within 0 to 999: -1
  // becomes second -1 and millisecond 999.
  const std::int64_t seconds = milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // localtime_r fills the caller's own struct, not a buffer shared between threads as localtime
  // may.
  localtime_r(&time, &parts);
  DateTime result = FromTm(parts, DateTime::Kind::Local);
  result.millisecond = static_cast<int>(milliseconds - seconds * 1000);
  return result;
}

// Two digits are a minimum, not a limit: 123 days and 4 hours give "123:04".
std::string Two(std::int64_t a, std::int64_t b) { return fmt::format("{:02}:{:02}", a, b); }
std::string Three(std::int64_t a, std::int64_t b, std::int64_t c) { return fmt::format("{:02}:{:02}:{:02}", a, b, c); }
std::string Letters(std::int64_t a, const char* unitA) { return fmt::format("{}{}", a, unitA); }
std::string Letters(std::int64_t a, const char* unitA, std::int64_t b, const char* unitB) {
  return fmt::format("{}{}{}{}", a, unitA, b, unitB);
}
std::string Letters(std::int64_t a, const char* unitA, std::int64_t b, const char* unitB, std::int64_t c,
                    const char* unitC) {
  return fmt::format("{}{}{}{}{}{}", a, unitA, b, unitB, c, unitC);
}

}  // namespace

std::int64_t TimeUtils::GetTimeStamp(bool onlySeconds) const {
  const std::int64_t milliseconds = _wallClock->NowMilliseconds();
  // Rounding can put the result up to half a second ahead of the clock: 1,700 ms gives 2, while
  // 2,500 ms gives 2 by the even rule.
  return onlySeconds ? DivideRoundingHalfEven(milliseconds, 1000) : milliseconds;
}

DateTime TimeUtils::GetCurrentDateTime() const { return LocalDateTimeOfMilliseconds(_wallClock->NowMilliseconds()); }

std::int64_t TimeUtils::GetTimeStampSeconds(const DateTime& dateTime) {
  std::tm parts{};
  parts.tm_year = dateTime.year - 1900;
  parts.tm_mon = dateTime.month - 1;
  parts.tm_mday = dateTime.day;
  parts.tm_hour = dateTime.hour;
  parts.tm_min = dateTime.minute;
  parts.tm_sec = dateTime.second;
  parts.tm_isdst = -1;  // let the zone's rules decide
  // timegm reads the fields as UTC and mktime in the local zone. Both carry fields that are out of
  // range, so January 32 becomes February 1.
  const std::time_t whole = dateTime.kind == DateTime::Kind::Utc ? timegm(&parts) : std::mktime(&parts);
  return DivideRoundingHalfEven(static_cast<std::int64_t>(whole) * 1000 + dateTime.millisecond, 1000);
}

DateTime TimeUtils::GetFromTimeStampSeconds(std::int64_t seconds) {
  return LocalDateTimeOfMilliseconds(seconds * 1000);
}

bool TimeUtils::IsToday(std::int64_t seconds) const {
  // Compares calendar dates, not a span of 24 hours: one second before local midnight already
  // belongs to another day, while a later hour of the same date counts as today.
  return GetFromTimeStampSeconds(seconds).SameDate(GetCurrentDateTime());
}

CountDownParts TimeUtils::OutCountDownTime(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // Each unit is what the next larger one leaves over: 90,061 gives 1 day, 1 hour, 1 minute and 1
  // second.
  return CountDownParts{seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

std::string TimeUtils::GetCountDownTimeColonTwo(std::int64_t seconds) {
  const auto [d, h, m, s] = OutCountDownTime(seconds);
  // The pair moves with the largest unit that is not zero: "01:01" is days and hours for 90,061
  // but minutes and seconds for 61.
  if (d > 0) return Two(d, h);
  if (h > 0) return Two(h, m);
  return Two(m, s);
}

std::string TimeUtils::GetCountDownTimeColonThree(std::int64_t seconds, bool ignoreDays) {
  const auto [d, h, m, s] = OutCountDownTime(seconds);
  if (d > 0 && !ignoreDays) return Three(d, h, m);
  // Days are folded into the hours, so 90,061 with ignoreDays gives "25:01:01". Without days the
  // term adds 0.
  return Three(h + 24 * d, m, s);
}

std::string TimeUtils::GetCountDownTimeLetterTwo(std::int64_t seconds) {
  const auto [d, h, m, s] = OutCountDownTime(seconds);
  // A second unit of zero is left out, here and in the lines below: 7,200 gives "2h". Zero seconds
  // overall still give "0s".
  if (d > 0) return h > 0 ? Letters(d, DT, h, HT) : Letters(d, DT);
  if (h > 0) return m > 0 ? Letters(h, HT, m, MT) : Letters(h, HT);
  if (m > 0) return s > 0 ? Letters(m, MT, s, ST) : Letters(m, MT);
  return Letters(s, ST);
}

std::string TimeUtils::GetCountDownTimeLetterThree(std::int64_t seconds) {
  const auto [d, h, m, s] = OutCountDownTime(seconds);
  // The hours stay even at 0, so the text does not jump from days to minutes: 86,700 gives
  // "1d0h5m".
  if (d > 0) return m > 0 ? Letters(d, DT, h, HT, m, MT) : Letters(d, DT, h, HT);
  if (h > 0) return m > 0 ? Letters(h, HT, m, MT, s, ST) : Letters(h, HT, 0, MT);
  if (m > 0) return Letters(m, MT, s, ST);
  return Letters(s, ST);
}

std::string TimeUtils::GetCountDownTime_GuestFormat_1(std::int64_t seconds) {
  const auto [d, h, m, s] = OutCountDownTime(seconds);
  if (d > 0) return h > 0 ? Letters(d, DT, h, HT) : Letters(d, DT);
  if (h > 0) return m > 0 ? Letters(h, HT, m, MT) : Letters(h, HT);
  // Below an hour both units are shown, unlike in the Letter_Two form: 5 gives "0m5s".
  return Letters(m, MT, s, ST);
}

std::string TimeUtils::GetCountDownTime_GuestFormat_2(std::int64_t seconds) {
  const auto [d, h, m, s] = OutCountDownTime(seconds);
  if (d > 0) return m > 0 ? Letters(d, DT, h, HT, m, MT) : Letters(d, DT, h, HT);
  // Below a day all three units are shown, zeros included: 5 gives "0h0m5s".
  return Letters(h, HT, m, MT, s, ST);
}

std::string TimeUtils::GetCountDownTime(CountdownFormatType format, std::int64_t seconds) {
  switch (format) {
    case CountdownFormatType::Colon_Two:
      return GetCountDownTimeColonTwo(seconds);
    case CountdownFormatType::Colon_Three:
      return GetCountDownTimeColonThree(seconds);
    case CountdownFormatType::Letter_Two:
      return GetCountDownTimeLetterTwo(seconds);
    case CountdownFormatType::Letter_Three:
      return GetCountDownTimeLetterThree(seconds);
    case CountdownFormatType::GuestFormat_1:
      return GetCountDownTime_GuestFormat_1(seconds);
    case CountdownFormatType::GuestFormat_2:
      return GetCountDownTime_GuestFormat_2(seconds);
  }
  // Reached only by a value outside the named ones, such as one cast from an integer.
  return GetCountDownTimeColonTwo(seconds);
}

}  // namespace stelvane

/*
 * Checks the countdown texts, the rounding of time stamps and the test for today. The countdown
 * forms are static and depend on the seconds alone, so one table covers them. The other tests set
 * the fixture's clock, which counts in milliseconds, and fix the time zone, so that the results do
 * not depend on the machine or the hour.
 */
#include "framework/utils/time_utils.hpp"

#include <gtest/gtest.h>

#include "framework_fixture.hpp"

namespace stelvane {
namespace {

// One length of time with the text expected from each countdown form.
struct CountdownRow {
  std::int64_t seconds;
  const char* colonTwo;
  const char* colonThree;
  const char* colonThreeIgnoringDays;
  const char* letterTwo;
  const char* letterThree;
  const char* guest1;
  const char* guest2;
};

TEST(TimeUtilsTest, CountdownTextsFollowTheirForms) {
  // The first row is 1 day, 2 hours, 3 minutes and 4 seconds. The short forms start at the largest
  // unit in use and drop the rest, while the form that ignores days turns the day into hours, 24 +
  // 2 = 26. The forms differ on zeros: 60 seconds is "1m" in one and "1m0s" or "0h1m0s" in others.
  // Negative lengths read as zero.
  const CountdownRow rows[] = {
      {93784, "01:02", "01:02:03", "26:03:04", "1d2h", "1d2h3m", "1d2h", "1d2h3m"},
      {172800, "02:00", "02:00:00", "48:00:00", "2d", "2d0h", "2d", "2d0h"},
      {3605, "01:00", "01:00:05", "01:00:05", "1h", "1h0m", "1h", "1h0m5s"},
      {3660, "01:01", "01:01:00", "01:01:00", "1h1m", "1h1m0s", "1h1m", "1h1m0s"},
      {65, "01:05", "00:01:05", "00:01:05", "1m5s", "1m5s", "1m5s", "0h1m5s"},
      {60, "01:00", "00:01:00", "00:01:00", "1m", "1m0s", "1m0s", "0h1m0s"},
      {5, "00:05", "00:00:05", "00:00:05", "5s", "5s", "0m5s", "0h0m5s"},
      {0, "00:00", "00:00:00", "00:00:00", "0s", "0s", "0m0s", "0h0m0s"},
      {-40, "00:00", "00:00:00", "00:00:00", "0s", "0s", "0m0s", "0h0m0s"},
      // Past 99 hours the hours take more digits.
      {5 * 86400 + 3 * 3600, "05:03", "05:03:00", "123:00:00", "5d3h", "5d3h", "5d3h", "5d3h"},
  };
  for (const CountdownRow& row : rows) {
    SCOPED_TRACE(row.seconds);
    EXPECT_EQ(TimeUtils::GetCountDownTimeColonTwo(row.seconds), row.colonTwo);
    EXPECT_EQ(TimeUtils::GetCountDownTimeColonThree(row.seconds, false), row.colonThree);
    EXPECT_EQ(TimeUtils::GetCountDownTimeColonThree(row.seconds, true), row.colonThreeIgnoringDays);
    EXPECT_EQ(TimeUtils::GetCountDownTimeLetterTwo(row.seconds), row.letterTwo);
    EXPECT_EQ(TimeUtils::GetCountDownTimeLetterThree(row.seconds), row.letterThree);
    EXPECT_EQ(TimeUtils::GetCountDownTime_GuestFormat_1(row.seconds), row.guest1);
    EXPECT_EQ(TimeUtils::GetCountDownTime_GuestFormat_2(row.seconds), row.guest2);
    // Choosing the form by its enum value must give the same text as calling it directly.
    EXPECT_EQ(TimeUtils::GetCountDownTime(CountdownFormatType::GuestFormat_2, row.seconds), row.guest2);
  }
}

class TimeStampTest : public FrameworkFixture {
 protected:
  TimeStampTest() { time = container.Instantiate<TimeUtils>(); }
  std::unique_ptr<TimeUtils> time;
};

TEST_F(TimeStampTest, SecondsRoundHalvesToTheEvenNeighbour) {
  // An exact half goes to the even second, so 10.5 gives 10 but 11.5 gives 12, and -1.5 gives -2.
  // One millisecond more than a half, as in 10,501, rounds up to 11.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {10'500, 10}, {11'500, 12}, {10'499, 10}, {10'501, 11}, {0, 0}, {-500, 0}, {-1'500, -2},
  };
  for (const auto& [milliseconds, seconds] : cases) {
    clock.Set(milliseconds);
    EXPECT_EQ(time->GetTimeStamp(true), seconds) << milliseconds;
    // Without the flag the stamp is the clock's own milliseconds, not rounded.
    EXPECT_EQ(time->GetTimeStamp(false), milliseconds);
  }
}

TEST_F(TimeStampTest, LocalDateTimesFollowTheZone) {
  // In this POSIX notation the number counts hours west of UTC, so -9 means nine hours east.
  TimeZone zone("JST-9");
  // 2024-03-01 15:30:00 UTC is 2024-03-02 00:30 in Tokyo.
  const std::int64_t instant = 1709307000;
  const DateTime local = TimeUtils::GetFromTimeStampSeconds(instant);
  EXPECT_EQ(local, (DateTime{2024, 3, 2, 0, 30, 0, 0, DateTime::Kind::Local}));
  EXPECT_EQ(TimeUtils::GetTimeStampSeconds(local), instant);
  // The kind decides the reading: the same instant given as UTC is converted without the zone.
  EXPECT_EQ(TimeUtils::GetTimeStampSeconds(DateTime{2024, 3, 1, 15, 30, 0, 0, DateTime::Kind::Utc}), instant);
  // A half second rounds to the even neighbour here too.
  EXPECT_EQ(TimeUtils::GetTimeStampSeconds(DateTime{2024, 3, 1, 15, 30, 0, 500, DateTime::Kind::Utc}), instant);
  // 1.5 seconds past the instant rounds to 2, while the half second above rounds down to 0.
  EXPECT_EQ(TimeUtils::GetTimeStampSeconds(DateTime{2024, 3, 1, 15, 30, 1, 500, DateTime::Kind::Utc}), instant + 2);
}

TEST_F(TimeStampTest, TodayEndsAtLocalMidnight) {
  struct Case {
    const char* zone;
    std::int64_t now;
    std::int64_t stamp;
    bool today;
  };
  // 2024-03-01 23:59:59 and 2024-03-02 00:00:00 UTC.
  const std::int64_t lastSecond = 1709337599;
  // Each pair lies close to a local midnight. The first stamp is 00:00:00 of the same day, 86,399
  // seconds before its end, while in the second row a single second separates two days. In the
  // last EST5 row the clock stands at local midnight and the stamp one second before it, so it is
  // no longer today.
  const Case cases[] = {
      {"UTC0", lastSecond, lastSecond - 86399, true},
      {"UTC0", lastSecond + 1, lastSecond, false},
      // Nine hours east the same two instants are mid-morning of one day.
      {"JST-9", lastSecond + 1, lastSecond, true},
      // Five hours west, 03:00 UTC is still the evening before.
      {"EST5", lastSecond + 3 * 3600 + 1, lastSecond - 3600, true},
      {"EST5", lastSecond + 5 * 3600 + 1, lastSecond + 5 * 3600, false},
      // An unreadable stored time is 1970, never today.
      {"UTC0", lastSecond, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.zone << " " << c.now << " " << c.stamp);
    TimeZone zone(c.zone);
    // The cases are in seconds and the clock takes milliseconds.
    clock.Set(c.now * 1000);
    EXPECT_EQ(time->IsToday(c.stamp), c.today);
  }
}

}  // namespace
}  // namespace stelvane

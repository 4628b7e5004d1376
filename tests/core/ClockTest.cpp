/*
 * Checks the date and time helpers against a clock that the tests set by hand. engine::Clock
 * supplies the current moment and the zone offset, and TimeManager adds its own static adjustTime
 * on top for most stamps. Both are shared state, so a test that reads the present sets the clock
 * first, and the one that shifts adjustTime puts it back to 0.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "engine/base/Time.h"

namespace {
using Orv::DateTime;
using Orv::TimeManager;

// 2023-01-05 00:00:00 UTC.
constexpr int64_t kJan5 = 1672876800;

class ClockTest : public yelvo::test::CoreTest {
 protected:
  static void At(int64_t unixSeconds, int64_t extraMs = 0) { engine::Clock::SetNowMillis(unixSeconds * 1000 + extraMs, false); }
  // The parts must name a real date, because the result of Make is dereferenced without a check.
  // Stamp(2023, 1, 5, 12) is kJan5 + 43200.
  static int64_t Stamp(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return TimeUtils::GetTimestamp(*DateTime::Make(y, mo, d, h, mi, s));
  }
};

TEST_F(ClockTest, CountDownTexts) {
  struct Case {
    std::string got, want;
  };
  // Up to 172800 seconds, which is 48 hours, the default format counts hours; one second more
  // switches to whole days, 172801 / 86400 = 2. The four flags choose hours, minutes, seconds and
  // the day form: 3725 is 1 h 2 min 5 s and reads 02:05 without its hours. With a part count of 2,
  // GetTimeFormatString3 shows hours and minutes from 3600 on, and minutes and seconds below that.
  // Negative input is not clamped, and the two formatters pad it differently.
  const std::vector<Case> cases = {
      {TimeManager::GetTimeFormatString(172800), "48:00:00"},
      {TimeManager::GetTimeFormatString(172801), "2"},
      {TimeManager::GetTimeFormatString(3599), "00:59:59"},
      {TimeManager::GetTimeFormatString(0), "00:00:00"},
      {TimeManager::GetTimeFormatString(-5), "00:00:-05"},
      {TimeManager::GetTimeFormatString(3725, false, true, true, false), "02:05"},
      {TimeManager::GetTimeFormatString(172801, true, true, true, false), "48:00:01"},
      {TimeManager::GetTimeFormatString(172801, false, false, false, true), "2"},
      {TimeManager::GetTimeFormatString(100, false, false, false, false), ""},
      {TimeManager::GetSecondString(3700, false), "01:40"},
      {TimeManager::GetSecondString(3700, true), "01:01:40"},
      {TimeManager::GetSecondString(360000, true), "100:00:00"},
      {TimeManager::GetSecondStringOfMinutes(3700), "61:40"},
      {TimeManager::GetTimeFormatString2(86400 + 3600 + 61), "1d 1h 1m"},
      {TimeManager::GetTimeFormatString2(59), "0d 0h 0m"},
      {TimeManager::GetTimeFormatString3(3700, 2), "01:01"},
      {TimeManager::GetTimeFormatString3(3600, 2), "01:00"},
      {TimeManager::GetTimeFormatString3(3599, 2), "59:59"},
      {TimeManager::GetTimeFormatString3(59, 2), "00:59"},
      {TimeManager::GetTimeFormatString3(59, 0), "00:00:59"},
      {TimeManager::GetTimeFormatString3(-5, 0), "00:00:-5"},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST_F(ClockTest, DayCountsGetTheDayWord) {
  EXPECT_EQ(TimeUtils::GetTimeFormat(172801), "2gift_days");
  // The lookup is recorded and gives back the key itself here, which is why the text above ends in
  // gift_days.
  EXPECT_EQ(Orv::CallTrace::Calls(), (std::vector<std::string>{"LocalizedLang.GetUIValueByKey(gift_days)"}));
  // Drops the lookup just checked; otherwise the empty trace expected below could not hold.
  Orv::CallTrace::Clear();
  EXPECT_EQ(TimeUtils::GetTimeFormat(3600), "01:00:00");
  EXPECT_EQ(TimeUtils::GetTimeFormat(172800), "48:00:00");
  EXPECT_TRUE(Orv::CallTrace::Calls().empty());
}

TEST_F(ClockTest, DateTextsParseWithExactlyOnePattern) {
  struct Case {
    const char* text;
    int64_t stamp;  // -1: now
  };
  // The present is put 777 seconds after midnight, a moment no row names, so falling back to now
  // cannot be mistaken for a parsed 20230105.
  At(kJan5 + 777);
  const std::vector<Case> cases = {
      {"20230105", kJan5},
      {"2023010512", kJan5 + 12 * 3600},
      {"202301051230", kJan5 + 12 * 3600 + 30 * 60},
      {"20230105123045", kJan5 + 12 * 3600 + 30 * 60 + 45},
      {"20400101", 2208988800},  // past 2038: stamps are 64-bit
      {"2023-01-05", -1},
      {"", -1},
      {"2023010", -1},
      {"20231305", -1},
      {"20230229", -1},
      {" 20230105", -1},
      {"202301051", -1},
  };
  // A text has to fit one pattern in full: 7 or 9 digits, a leading space, month 13 and 29
  // February 2023 all yield the present instead of a partial date.
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.text);
    DateTime dt = TimeUtils::GetDateTimeByString(tc.text);
    EXPECT_EQ(TimeUtils::GetTimestamp(dt), tc.stamp < 0 ? kJan5 + 777 : tc.stamp);
  }
  EXPECT_EQ(TimeUtils::GetDateTimeByString("20230105").Kind(), Orv::DateTimeKind::Unspecified);
  EXPECT_EQ(TimeUtils::Format(kJan5 + 3661, "yyyy-MM-dd HH:mm:ss"), "2023-01-05 01:01:01");
  // The 13:00 of the given moment does not survive: with 3600 as the second argument the result
  // reads 01:00 on the same day.
  EXPECT_EQ(TimeUtils::GetNowDateTime(TimeUtils::GetDateTime(kJan5 + 13 * 3600), 3600).ToString("yyyyMMddHHmmss"),
            "20230105010000");
  EXPECT_EQ(TimeUtils::GetDateTimeFromMS(kJan5 * 1000 + 1500).ToString("HH:mm:ss.fff"), "00:00:01.500");
}

TEST_F(ClockTest, StampsRoundOrCutAsEachOperationSays) {
  struct Case {
    int64_t nowMs;
    int64_t nearestSeconds;  // GetTimeStamp(true): halves to even
    int64_t cutSeconds;      // getTimeStamp(), GetTimeSeconds(): fraction dropped
  };
  const std::vector<Case> cases = {
      {kJan5 * 1000 + 499, kJan5, kJan5},
      {kJan5 * 1000 + 500, kJan5, kJan5},          // kJan5 is even
      {(kJan5 + 1) * 1000 + 500, kJan5 + 2, kJan5 + 1},
      {kJan5 * 1000 + 999, kJan5 + 1, kJan5},
      {2208988800LL * 1000, 2208988800LL, 2208988800LL},
  };
  // At kJan5 + 1.5 s the rounded stamp goes up to the even kJan5 + 2, while the cut one stays at
  // kJan5 + 1. With false, GetTimeStamp returns the milliseconds untouched.
  for (const auto& tc : cases) {
    engine::Clock::SetNowMillis(tc.nowMs, false);
    EXPECT_EQ(TimeManager::GetTimeStamp(true), tc.nearestSeconds);
    EXPECT_EQ(TimeManager::GetTimeStamp(false), tc.nowMs);
    EXPECT_EQ(TimeManager::getTimeStamp(), tc.cutSeconds);
    EXPECT_EQ(TimeUtils::GetTimeSeconds(), tc.cutSeconds);
  }
  // Relies on the last row, which leaves the clock at 2208988800, above the 32-bit limit of
  // 2147483647.
  EXPECT_GT(TimeManager::getTimeStamp(), std::numeric_limits<int32_t>::max());
  At(0);
  // At the Unix epoch the ticks are the 719162 days since year 1 times 864000000000 ticks of 100
  // ns; bit 62 is set on top of them.
  EXPECT_EQ(TimeUtils::GetBinaryTimestamp(), static_cast<int64_t>(621355968000000000ULL | (1ULL << 62)));
}

TEST_F(ClockTest, DebugOffsetShiftsStampsButNotTheDayId) {
  At(kJan5 + 10 * 3600);
  // These readings are taken before the shift and serve as the base for the comparisons below.
  const int64_t s = TimeManager::GetTimeStamp(true), ms = TimeManager::GetTimeStamp(false);
  const int64_t days = TimeManager::GetTimeStameByDay();
  const std::string today = TimeManager::GetTodayDayID();
  // The parts are year, month, day and hour. The target, 6 January 10:00, lies 24 hours after the
  // clock, hence an offset of 86400.
  TimeManager::Settime({"2023", "1", "6", "10"});
  EXPECT_EQ(TimeManager::adjustTime, 86400);
  EXPECT_EQ(TimeManager::GetTimeStamp(true), s + 86400);
  EXPECT_EQ(TimeManager::GetTimeStamp(false), ms + 86400 * 1000LL);
  EXPECT_EQ(TimeManager::GetTimeStameByDay(), days + 1);
  EXPECT_EQ(TimeManager::GetTodayDayID(), today);
  EXPECT_EQ(TimeUtils::GetDifferenceWithTime(100), s + 86400 - 100);
  EXPECT_EQ(TimeManager::GetCurrentTimeStr(true), "2023 01 06 10 00");
  EXPECT_EQ(TimeManager::GetCurrentTimeStr(false), "2023 01 05 10 00");

  // A date past 2038 is a plain 64-bit offset.
  TimeManager::Settime({"2040", "1", "1"});
  // The new offset replaces the old one instead of adding to it, and the missing hour counts as 0,
  // so the stamp is exactly midnight.
  EXPECT_EQ(TimeManager::getTimeStamp(), 2208988800LL);

  // Too few parts, a part that is no number, month 13, 30 February and hour 25 are refused, and
  // the offset already set stays in force.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"2023", "1"}, {"2023", "x", "1"}, {"2023", "13", "1"},
                                                               {"2023", "2", "30"}, {"2023", "1", "1", "25"}}) {
    TimeManager::Settime(bad);
    EXPECT_EQ(TimeManager::getTimeStamp(), 2208988800LL);
  }
  // The offset is static, so leaving it would carry the year 2040 into whatever runs next in this
  // process.
  TimeManager::ResetTime();
  EXPECT_EQ(TimeManager::adjustTime, 0);
}

TEST_F(ClockTest, LocalDatesFollowTheTimeZone) {
  At(kJan5 - 30 * 60);  // 2023-01-04 23:30 UTC
  EXPECT_EQ(TimeManager::GetTodayDayID(), "20230104");
  engine::Clock::SetTimeZoneOffsetMinutes(60);
  // 23:30 UTC plus 60 minutes is 00:30 on the next day, so the day id changes though the clock has
  // not moved.
  EXPECT_EQ(TimeManager::GetTodayDayID(), "20230105");

  engine::Clock::SetTimeZoneOffsetMinutes(120);
  auto local = *DateTime::Make(2023, 1, 5, 2, 0, 0, Orv::DateTimeKind::Local);
  // 02:00 local time at an offset of 120 minutes is midnight UTC. The flag selects the unit: true
  // for seconds, false for milliseconds.
  EXPECT_EQ(TimeManager::GetTimeStameByDateTime(local, true), kJan5);
  EXPECT_EQ(TimeManager::GetTimeStameByDateTime(local, false), kJan5 * 1000);
  EXPECT_EQ(TimeManager::GetTimeStampByHourMinuteSecond(2023, 1, 5, 2, 0, 0), kJan5);
  EXPECT_EQ(TimeManager::GetDateTimeByTimeSpan(kJan5, true).ToString("yyyy-MM-dd HH:mm"), "2023-01-05 02:00");
  EXPECT_EQ(TimeManager::GetDateTimeByTimeSpan(kJan5 * 1000, false).Hour(), 2);
}

TEST_F(ClockTest, DayComparisons) {
  At(kJan5 + 12 * 3600);
  TimeManager& tm = TimeManager::Instance();
  // The result is 1 for a day already past, -1 for one still ahead and 0 for today.
  EXPECT_EQ(tm.isEqualToDay(2023, 1, 4), 1);
  EXPECT_EQ(tm.isEqualToDay(2023, 1, 6), -1);
  // The year has to be compared first, since month 12 alone would look later than January.
  EXPECT_EQ(tm.isEqualToDay(2022, 12, 31), 1);
  EXPECT_EQ(tm.isEqualToDay(2023, 1, 5), 0);
  EXPECT_EQ(tm.year * 10000 + tm.month * 100 + tm.day, 20230105);
  // This overload takes milliseconds and compares whole days: one second before midnight is
  // already yesterday, although it is only 12 hours back.
  EXPECT_EQ(tm.isEqualToDay((kJan5 - 1) * 1000), 1);
  EXPECT_EQ(tm.isEqualToDay((kJan5 + 86400) * 1000), -1);
  EXPECT_EQ(tm.isEqualToDay(kJan5 * 1000), 0);
}

TEST_F(ClockTest, YearlyWindows) {
  struct Case {
    int64_t now;
    int minMonth, minDay, maxMonth, maxDay;
    bool inside;
  };
  const std::vector<Case> cases = {
      {Stamp(2023, 1, 5, 12), 12, 20, 1, 10, true},
      {Stamp(2022, 12, 25, 12), 12, 20, 1, 10, true},
      {Stamp(2023, 1, 15, 12), 12, 20, 1, 10, false},
      {Stamp(2023, 1, 10, 23, 59, 59), 12, 20, 1, 10, true},
      {Stamp(2023, 1, 11), 12, 20, 1, 10, false},
      {Stamp(2023, 5, 25), 5, 20, 5, 10, true},  // a window that wraps inside one month
      {Stamp(2023, 5, 15), 5, 20, 5, 10, false},
      {Stamp(2023, 5, 5), 5, 20, 5, 10, true},
      {Stamp(2023, 6, 15), 6, 1, 6, 30, true},
      {Stamp(2023, 7, 1), 6, 1, 6, 30, false},
  };
  // A window whose end lies before its start wraps over the new year. The last day counts in full:
  // 10 January 23:59:59 is inside and 11 January 00:00 is not. From 20 May to 10 May only 11 to 19
  // May fall outside.
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& tc = cases[i];
    At(tc.now);
    EXPECT_EQ(TimeManager::IsBetweenTwoDay(tc.minMonth, tc.minDay, tc.maxMonth, tc.maxDay), tc.inside) << "case " << i;
  }
}

}  // namespace

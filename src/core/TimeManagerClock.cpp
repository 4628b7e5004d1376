// The clock and time texts of TimeManager (its timers are in TimeManager.cpp).
#include <cmath>
#include <tuple>

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace Orv {

// Kept in seconds, so the millisecond stamps multiply it by 1000. It is static, and
// TimeManager::Reset, which clears the instance, leaves the shift in force.
int64_t TimeManager::adjustTime = 0;

namespace {
using engine::NumberFormat;

int64_t NearestWhole(double v) { return static_cast<int64_t>(std::nearbyint(v)); }  // halves to even

int64_t NowMillis() { return engine::Clock::UnixMillis(); }

// Fraction dropped toward zero, as an integer conversion of the seconds does.
int64_t NowSecondsTruncated() { return NowMillis() / 1000; }

DateTime LocalEpoch() { return DateTime::UnixEpoch().ToLocalTime(); }

std::string D2(int64_t v) { return NumberFormat::Format(v, "D2"); }

// Plain decimal text left-padded with '0' to two characters ("-5" stays "-5").
std::string Pad2(int64_t v) {
  std::string s = NumberFormat::ToString(v);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return s;
}

// Today's date is stored before the comparison, so tm is updated whatever the answer. Tuples
// compare year first, then month, then day: with today at month 3 day 1, month 2 day 28 of the
// same year is less and gives 1.
int CompareWithToday(TimeManager& tm, int y, int m, int d) {
  DateTime now = DateTime::Now();
  tm.year = now.Year();
  tm.month = now.Month();
  tm.day = now.Day();
  auto given = std::make_tuple(y, m, d);
  auto today = std::make_tuple(tm.year, tm.month, tm.day);
  if (given == today) return 0;
  return given < today ? 1 : -1;
}
}  // namespace

// Rounds where getTimeStamp truncates, so the two can differ by one: at 1600 ms this gives 2 and
// getTimeStamp 1, before the offset.
int64_t TimeManager::GetTimeStamp(bool isSecond) {
  double ms = static_cast<double>(NowMillis());
  if (isSecond) return NearestWhole(ms / 1000.0) + adjustTime;
  return NearestWhole(ms) + adjustTime * 1000;
}

int64_t TimeManager::getTimeStamp() { return NowSecondsTruncated() + adjustTime; }

// The two quotients are truncated separately, so the odd hours of the offset are not added to
// those of the clock: an offset of 90000 s adds one day, one of 80000 s none.
int64_t TimeManager::GetTimeStameByDay() { return NowMillis() / 86400000 + adjustTime / 86400; }

int64_t TimeManager::GetTimeStameByDateTime(const DateTime& dt, bool isSecond) {
  double ticks = static_cast<double>(dt.TicksSince(LocalEpoch()));
  if (isSecond) return NearestWhole(ticks / DateTime::TicksPerSecond) + adjustTime;
  return NearestWhole(ticks / DateTime::TicksPerMillisecond) + adjustTime * 1000;
}

DateTime TimeManager::GetDateTimeByTimeSpan(int64_t timeSpan, bool isSecond) {
  DateTime t = isSecond ? DateTime::UnixEpoch().AddSeconds(timeSpan) : DateTime::UnixEpoch().AddMilliseconds(timeSpan);
  return t.ToLocalTime();
}

int64_t TimeManager::GetTimeStampByHourMinuteSecond(int y, int m, int d, int h, int mi, int s) {
  auto local = DateTime::Make(y, m, d, h, mi, s, DateTimeKind::Local);
  if (!local) {
    engine::Debug::LogError("TimeManager.GetTimeStampByHourMinuteSecond: no such date or time");
    return 0;
  }
  return NearestWhole(local->ToUniversalTime().TotalSecondsSince(DateTime::UnixEpoch()));
}

std::string TimeManager::GetTodayDayID() {
  DateTime now = DateTime::Now();
  return NumberFormat::Compose("{0:D4}{1:D2}{2:D2}", {now.Year(), now.Month(), now.Day()});
}

int TimeManager::isEqualToDay(int y, int m, int d) { return CompareWithToday(*this, y, m, d); }

int TimeManager::isEqualToDay(int64_t timeStamp) {
  DateTime t = LocalEpoch().AddMilliseconds(timeStamp);
  return CompareWithToday(*this, t.Year(), t.Month(), t.Day());
}

bool TimeManager::IsBetweenTwoDay(int minMonth, int minDay, int maxMonth, int maxDay) {
  DateTime now = DateTime::Now();
  int y = now.Year();
  int firstYear = y, lastYear = y;
  // A window over the new year needs its ends in different years. From month 11 to month 2: in
  // December the end moves to next year, in January the start moves to last year, and in June
  // neither moves, so the start lies after the end and the answer is false.
  if (maxMonth < minMonth) {
    if (now.Month() >= minMonth)
      lastYear = y + 1;
    else if (now.Month() <= maxMonth)
      firstYear = y - 1;
  }
  if (maxMonth == minMonth && maxDay < minDay) {
    if (now.Day() >= minDay)
      lastYear = y + 1;
    else if (now.Day() <= maxDay)
      firstYear = y - 1;
  }
  auto from = DateTime::Make(firstYear, minMonth, minDay, 0, 0, 0, DateTimeKind::Local);
  auto to = DateTime::Make(lastYear, maxMonth, maxDay, 23, 59, 59, DateTimeKind::Local);
  if (!from || !to) {
    engine::Debug::LogError("TimeManager.IsBetweenTwoDay: the window names no valid date");
    return false;
  }
  return *from <= now && now <= *to;
}

std::string TimeManager::GetCurrentTimeStr(bool isAdjustTime) {
  DateTime now = DateTime::Now();
  if (isAdjustTime) now = now.AddSeconds(adjustTime);
  return NumberFormat::Compose("{0:D4} {1:D2} {2:D2} {3:D2} {4:D2}",
                               {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute()});
}

void TimeManager::Settime(const std::vector<std::string>& args) {
  if (args.size() < 3) return;
  // Hour, minute and second stay 0 when not given, and entries past the sixth are ignored.
  // adjustTime is assigned only at the end, so an early return keeps the previous shift.
  int parts[6] = {0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < args.size() && i < 6; ++i)
    if (!engine::Strings::TryParse(args[i], parts[i])) return;
  auto local = DateTime::Make(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], DateTimeKind::Local);
  if (!local) return;
  // Whole seconds on both sides, as 64-bit values: a 32-bit difference would overflow in 2038.
  int64_t target = local->ToUniversalTime().TicksSince(DateTime::UnixEpoch()) / DateTime::TicksPerSecond;
  // Measured from the unshifted clock, so a second call replaces the shift instead of adding to
  // it. With the clock at 1000 s and a target of 4600 s it becomes 3600, and getTimeStamp, which
  // truncates the same way, then answers 4600.
  adjustTime = target - NowSecondsTruncated();
}

void TimeManager::ResetTime() { adjustTime = 0; }

// Without showHour the whole hours drop out of the text: 3725 gives "01:02:05" with it and "02:05"
// without.
std::string TimeManager::GetSecondString(int64_t second, bool showHour) {
  int64_t mm = (second % 3600) / 60;
  int64_t ss = second % 60;
  if (showHour) return D2(second / 3600) + ":" + D2(mm) + ":" + D2(ss);
  return D2(mm) + ":" + D2(ss);
}

std::string TimeManager::GetTimeFormatString(int64_t second) {
  return GetTimeFormatString(second, true, true, true, true);
}

std::string TimeManager::GetTimeFormatString(int64_t second, bool isHour, bool isMinute, bool isSecond, bool isDay) {
  // Above two days only the bare day count is returned and the other flags are not looked at:
  // 172801 gives "2", while 172800 still gives "48:00:00" with all parts on.
  if (second > 172800 && isDay) return NumberFormat::ToString(second / 86400);
  int64_t hh = second / 3600;
  int64_t mm = (second - hh * 3600) / 60;
  int64_t ss = second % 60;
  std::string out;
  auto add = [&](int64_t v) {
    if (!out.empty()) out += ":";
    out += D2(v);
  };
  if (isHour) add(hh);
  if (isMinute) add(mm);
  if (isSecond) add(ss);
  return out;
}

std::string TimeManager::GetTimeFormatString2(int64_t second) {
  int64_t days = second / 86400;
  int64_t hours = (second - days * 86400) / 3600;
  // 93784 s is 1 day, 2 hours, 3 minutes and 4 seconds; the seconds are dropped, giving "1d 2h
  // 3m".
  int64_t minutes = (second - days * 86400 - hours * 3600) / 60;
  return NumberFormat::ToString(days) + "d " + NumberFormat::ToString(hours) + "h " + NumberFormat::ToString(minutes) +
         "m";
}

std::string TimeManager::GetTimeFormatString3(int64_t second, int showNum) {
  int64_t hours = second / 3600;
  int64_t minutes = (second - hours * 3600) / 60;
  int64_t seconds = second % 60;
  // Two parts show the larger units: 3599 gives "59:59" and 3600 gives "01:00", now hours and
  // minutes. A showNum other than 2 gives all three parts.
  if (showNum == 2) {
    if (second >= 3600) return Pad2(hours) + ":" + Pad2(minutes);
    return Pad2(minutes) + ":" + Pad2(seconds);
  }
  return Pad2(hours) + ":" + Pad2(minutes) + ":" + Pad2(seconds);
}

// Minutes run past 59 here: 3725 gives "62:05".
std::string TimeManager::GetSecondStringOfMinutes(int64_t second) { return D2(second / 60) + ":" + D2(second % 60); }

}  // namespace Orv

/*
 * Calendar arithmetic on a tick count that starts at 0001-01-01. Make turns date fields into
 * ticks, the getters split ticks up again, and ToString and ParseExact translate between fields
 * and text. Both directions pass through a day number, built by DaysFromCivil and undone by
 * CivilFromDays. The ticks hold the clock reading of the value's own kind, so the zone offset is
 * applied only when the kind changes.
 */
#include "core/DateTime.h"

#include <cctype>

#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"

namespace Orv {
namespace {
constexpr int64_t kDaysTo1970 = 719162;  // days from 0001-01-01 to 1970-01-01

// Days from 0001-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March here, so January and February belong to the year before and a
  // leap day comes last in its year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Months run from March as 0 to February as 11, and the formula gives the days before each: 1
  // March is 2 / 5 = 0, 1 April is 155 / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Check with 0001-01-01: it becomes year 0, day 306, and 306 - 719468 + 719162 = 0.
  return era * 146097 + doe - 719468 + kDaysTo1970;  // the classic form counts from 1970
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days - kDaysTo1970 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days so that dividing by 365 gives the year within the 400-year era. The
  // era's last day shows why each term is needed: 146096 - 100 + 4 - 1 = 145999, which gives year
  // 399 and not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February get back the year that DaysFromCivil takes off.
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

int64_t ZoneTicks() {
  // The clock is asked anew at each call and is not told which date is being converted.
  return static_cast<int64_t>(engine::Clock::TimeZoneOffsetMinutes()) * 60 * DateTime::TicksPerSecond;
}

// Pads but never cuts: 5 at width 2 gives 05, while 2024 at width 2 stays 2024.
void AppendPadded(std::string& out, int64_t v, int width) {
  std::string digits = engine::NumberFormat::ToString(v < 0 ? -v : v);
  if (v < 0) out.push_back('-');
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out.push_back('0');
  out += digits;
}

// Length of the run of `c` starting at `i`.
size_t RunLength(std::string_view s, size_t i) {
  size_t n = 1;
  while (i + n < s.size() && s[i + n] == s[i]) ++n;
  return n;
}
}  // namespace

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       DateTimeKind kind) {
  // The month must be tested before DaysInMonth, which uses it as a table index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
  // Values past the end, such as hour 24 or second 60, are refused and not carried over.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
  int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * TicksPerDay + (int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond, kind);
}

DateTime DateTime::UnixEpoch() { return DateTime(kDaysTo1970 * TicksPerDay, DateTimeKind::Utc); }
DateTime DateTime::UtcNow() { return UnixEpoch().AddMilliseconds(engine::Clock::UnixMillis()); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(ticks_ / TicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks_ / TicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks_ / TicksPerDay, y, m, d);
  return d;
}
int DateTime::Hour() const { return static_cast<int>((ticks_ % TicksPerDay) / (TicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>((ticks_ % (TicksPerSecond * 3600)) / (TicksPerSecond * 60)); }
int DateTime::Second() const { return static_cast<int>((ticks_ % (TicksPerSecond * 60)) / TicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ % TicksPerSecond) / TicksPerMillisecond); }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

DateTime DateTime::ToUniversalTime() const {
  // Every kind other than Utc is taken as local time; ToLocalTime likewise takes every kind other
  // than Local as UTC.
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ticks_ - ZoneTicks(), DateTimeKind::Utc);
}
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + ZoneTicks(), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  // The kind goes into the top two bits. Ticks up to the end of year 9999 (about 3.16e18) stay
  // below 2^62 (about 4.61e18), so the two do not overlap; a kind of 2 sets the sign bit and makes
  // the result negative.
  return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

std::string DateTime::ToString(std::string_view pattern) const {
  int y, mo, d;
  CivilFromDays(ticks_ / TicksPerDay, y, mo, d);
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    // Quoted text is copied without its quotes and its letters are not read as fields; an unclosed
    // quote runs to the end of the pattern.
    if (c == '\'') {
      size_t end = pattern.find('\'', i + 1);
      if (end == std::string_view::npos) end = pattern.size();
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    size_t n = RunLength(pattern, i);
    switch (c) {
      case 'y':
        // For 2005, y gives 5, yy gives 05 and yyyy gives 2005.
        if (n <= 2)
          AppendPadded(out, y % 100, static_cast<int>(n));
        else
          AppendPadded(out, y, static_cast<int>(n));
        break;
      case 'M': AppendPadded(out, mo, static_cast<int>(n)); break;
      case 'd': AppendPadded(out, d, static_cast<int>(n)); break;
      case 'H': AppendPadded(out, Hour(), static_cast<int>(n)); break;
      case 'm': AppendPadded(out, Minute(), static_cast<int>(n)); break;
      case 's': AppendPadded(out, Second(), static_cast<int>(n)); break;
      case 'f': {
        // The fraction is cut, not rounded: 0.1239 seconds is 1239000 ticks, so fff gives 123.
        std::string frac;
        AppendPadded(frac, (ticks_ % TicksPerSecond), 7);
        out += frac.substr(0, n > 7 ? 7 : n);
        break;
      }
      default: out.append(n, c); break;
    }
    i += n;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
  // Fields the pattern leaves out keep these values, so 08:30 read with HH:mm is 0001-01-01
  // 08:30:00.
  int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
  size_t t = 0;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    size_t n = RunLength(pattern, i);
    int* field = nullptr;
    switch (c) {
      case 'y': field = &y; break;
      case 'M': field = &mo; break;
      case 'd': field = &d; break;
      case 'H': field = &h; break;
      case 'm': field = &mi; break;
      case 's': field = &s; break;
      default: break;
    }
    if (field) {
      // A field takes exactly as many digits as its letter is repeated: yy reads 24 as the year
      // 24, and 15 read with a single d fails because the 5 is left over.
      if (t + n > text.size()) return {};
      int v = 0;
      for (size_t k = 0; k < n; ++k) {
        char ch = text[t + k];
        if (!std::isdigit(static_cast<unsigned char>(ch))) return {};
        v = v * 10 + (ch - '0');
      }
      *field = v;
      t += n;
    } else {
      // Every other character must match as it stands. Quotes and f are not special here as they
      // are in ToString.
      for (size_t k = 0; k < n; ++k, ++t)
        if (t >= text.size() || text[t] != c) return {};
    }
    i += n;
  }
  if (t != text.size()) return {};
  // Make has the last word on ranges, so a well-formed text such as 2023-02-30 still gives
  // nothing.
  return Make(y, mo, d, h, mi, s, kind);
}

}  // namespace Orv

#pragma once
// A calendar date and time of day, counted in 100-nanosecond ticks from 0001-01-01 00:00:00, with a
// kind that says whether it is UTC, local, or unspecified, as the game's date code expects.
//
// "Local" is the engine clock's time zone (engine::Clock::TimeZoneOffsetMinutes, settable in tests).
// Arithmetic never changes the kind. Years 1 to 9999.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orv {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t TicksPerMillisecond = 10000;
  static constexpr int64_t TicksPerSecond = 10000000;
  static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  // Empty when the parts make no valid date or time.
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      DateTimeKind kind = DateTimeKind::Unspecified);

  // 1970-01-01 00:00:00 UTC.
  static DateTime UnixEpoch();
  static DateTime UtcNow();  // the engine clock
  static DateTime Now();     // UtcNow in the local zone, kind Local

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DateTime Date() const;  // midnight at the start of the day, same kind

  DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
  DateTime AddMilliseconds(int64_t ms) const { return AddTicks(ms * TicksPerMillisecond); }
  DateTime AddSeconds(int64_t s) const { return AddTicks(s * TicksPerSecond); }
  DateTime AddDays(int64_t d) const { return AddTicks(d * TicksPerDay); }

  // Local and unspecified values are taken as local when converting to UTC; UTC values as UTC when
  // converting to local; a value already of the asked kind is returned unchanged.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Ticks between this and `o`, ignoring kinds (as subtracting two dates does).
  int64_t TicksSince(const DateTime& o) const { return ticks_ - o.ticks_; }
  double TotalSecondsSince(const DateTime& o) const {
    return static_cast<double>(TicksSince(o)) / static_cast<double>(TicksPerSecond);
  }
  // The 64-bit stored form: ticks in the low 62 bits and the kind in the top two.
  int64_t ToBinary() const;

  // Writes the value with a pattern of the fields yyyy, MM, dd, HH, mm, ss (also M, d, H, m, s, yy,
  // fff); other characters are copied, text in single quotes is copied without the quotes.
  std::string ToString(std::string_view pattern) const;
  // Reads `text` with exactly `pattern` (the same fields, digits only, every field at its full
  // width); empty when the text does not fit or gives no valid date.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                            DateTimeKind kind = DateTimeKind::Unspecified);

  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Orv

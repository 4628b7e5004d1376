/*
 * Converts between second or millisecond counts, DateTime values and display text. Dates are built
 * from one shared epoch and GetTimestamp subtracts the same one, so a count turned into a date
 * comes back unchanged.
 */
#include "core/TimeUtils.h"

#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"

using Orv::DateTime;
using Orv::DateTimeKind;

namespace {
// The ticks are those of the Unix epoch, but the kind is Unspecified.
DateTime Epoch() { return DateTime(DateTime::UnixEpoch().Ticks(), DateTimeKind::Unspecified); }
}  // namespace

std::string TimeUtils::GetTimeFormat(int64_t timer) {
  std::string text = Orv::TimeManager::GetTimeFormatString(timer);
  if (text.find(':') != std::string::npos) return text;
  // Whole days, rounded down: 172799 gives 1 and takes gift_day, 172800 gives 2 and takes
  // gift_days.
  int64_t days = timer / 86400;
  return text + LocalizedLang::GetUIValueByKey(days < 2 ? LangTypeKey::gift_day : LangTypeKey::gift_days);
}

std::string TimeUtils::DaysWithWord(int64_t days, const std::string& wordKey) {
  const std::string word = LocalizedLang::GetUIValueByKey(wordKey);
  // A word of blanks only gives npos here, and substr(npos) would throw, hence the empty string
  // below.
  const size_t start = word.find_first_not_of(' ');
  return engine::NumberFormat::ToString(days) + " " + (start == std::string::npos ? std::string() : word.substr(start));
}

DateTime TimeUtils::GetDateTimeByString(const std::string& timeStr) {
  static const char* const kPatterns[] = {"yyyyMMdd", "yyyyMMddHH", "yyyyMMddHHmm", "yyyyMMddHHmmss"};
  // The first pattern that fits wins. A caller cannot tell the fallback from a parsed date.
  for (const char* p : kPatterns)
    if (auto dt = DateTime::ParseExact(timeStr, p)) return *dt;
  return DateTime::UtcNow();
}

int64_t TimeUtils::GetTimestamp(const DateTime& dt) { return dt.TicksSince(Epoch()) / DateTime::TicksPerSecond; }

int64_t TimeUtils::GetDifferenceWithTime(int64_t totalSeconds) {
  return Orv::TimeManager::GetTimeStamp(true) - totalSeconds;
}

DateTime TimeUtils::GetDateTime(int64_t seconds) { return Epoch().AddSeconds(seconds); }

std::string TimeUtils::Format(int64_t timestamp, const std::string& format) {
  return GetDateTime(timestamp).ToString(format);
}

DateTime TimeUtils::GetDateTimeFromMS(int64_t milliseconds) { return Epoch().AddMilliseconds(milliseconds); }

// Seconds from 86400 up reach a later day: 90000 gives 01:00 on the next one.
DateTime TimeUtils::GetNowDateTime(const DateTime& dt, int64_t seconds) { return dt.Date().AddSeconds(seconds); }

int64_t TimeUtils::GetTimeSeconds() { return engine::Clock::UnixMillis() / 1000; }

int64_t TimeUtils::GetBinaryTimestamp() { return DateTime::UtcNow().ToBinary(); }

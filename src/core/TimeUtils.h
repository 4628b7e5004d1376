#pragma once
// Date utilities without state. The epoch is 1970-01-01 00:00:00 and no time-zone conversion happens
// unless an operation says so. Stamps are 64-bit seconds (32-bit ones run out in 2038).
#include <cstdint>
#include <string>

#include "core/DateTime.h"

class TimeUtils {
 public:
  // The count-down text of TimeManager::GetTimeFormatString; a bare day count gets the UI word
  // gift_day (below 2) or gift_days appended directly.
  static std::string GetTimeFormat(int64_t timer);
  // A day count, one space and the UI text of `wordKey`, the word's own leading blanks dropped (the
  // day words begin with a blank so that GetTimeFormat can append them directly).
  static std::string DaysWithWord(int64_t days, const std::string& wordKey);
  // Reads "yyyyMMdd", "yyyyMMddHH", "yyyyMMddHHmm" or "yyyyMMddHHmmss" (no time zone); any other
  // text gives now in UTC.
  static Orv::DateTime GetDateTimeByString(const std::string& timeStr);
  // dt minus the epoch in whole seconds (fraction dropped); dt is taken as UTC.
  static int64_t GetTimestamp(const Orv::DateTime& dt);
  // TimeManager::GetTimeStamp(true) (with the debug offset) minus totalSeconds.
  static int64_t GetDifferenceWithTime(int64_t totalSeconds);
  static Orv::DateTime GetDateTime(int64_t seconds);
  static std::string Format(int64_t timestamp, const std::string& format);
  static Orv::DateTime GetDateTimeFromMS(int64_t milliseconds);
  // Midnight at the start of dt's date plus the seconds.
  static Orv::DateTime GetNowDateTime(const Orv::DateTime& dt, int64_t seconds);
  // Unix seconds of now, fraction dropped, without the debug offset.
  static int64_t GetTimeSeconds();
  // Now in UTC in the 64-bit stored date form.
  static int64_t GetBinaryTimestamp();
};

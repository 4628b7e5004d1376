#pragma once
// The game's timer service and clock.
//
// Timers. Every timer has an owner (ScheduleTarget); the timers of an owner that the engine has
// destroyed never run again and are dropped at the next advance. Update(dt) advances all timers once
// per frame (the scene entry calls it first among its per-frame services). A new timer's first
// advance only clears its first-frame mark; an interval's excess time is dropped, not carried, so a
// one-second repeat drifts later than wall-clock seconds (the design wants this).
//
// Walk rules: an advance visits each timer that existed when its list's walk began at most once,
// from the newest to the oldest; timers added during the advance wait for the next one; a timer
// removed before its turn is not advanced.
//
// Clock. Unix stamps (64-bit), day numbers and ids, and the count-down texts of the game. The debug
// offset `adjustTime` shifts the operations that say so. "Local" is the engine clock's time zone.
//
// Main thread only. Reached through Instance()/GetInstance(); the engine reset discards it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/ScheduleTarget.h"
#include "engine/scene/Callback.h"
#include "engine/text/OrderedDict.h"

namespace Orv {

// A timer's action; it is handed the elapsed time of the run, in seconds.
using ScheduleAction = engine::Callback<void(float)>;

class TimeManager {
 public:
  class ScheduleEvent {
   public:
    ScheduleTarget target;
    float duration = 0;
    float delay = -1;      // negative: no delay
    int repeatTimes = 1;   // negative: for ever; 0 and 1 both mean once
    float delayCount = 0;
    float durationCount = 0;
    int repeatCount = 0;
    bool isDone = false;
    bool isFirstFrame = true;
    ScheduleAction updateAction;
    std::function<void(ScheduleEvent&)> OnDoneCallback;

    static std::shared_ptr<ScheduleEvent> CreateScheduleEvent(float duration, int repeatTimes, ScheduleAction action,
                                                              float delay, ScheduleTarget target,
                                                              std::function<void(ScheduleEvent&)> done);
    void Update(float dt);
    void ExecAction(float elapsed);
    // The timer as a log line names it: its key (when readable) and its interval.
    std::string Describe() const;

   private:
    friend class TimeManager;
    uint64_t seq_ = 0;  // creation order over the scheduler; lets a walk recognise timers it has passed
  };
  using TimerList = std::vector<std::shared_ptr<ScheduleEvent>>;

  static TimeManager& Instance();
  static TimeManager& GetInstance() { return Instance(); }

  // ---- timers
  void Schedule(ScheduleTarget target, const ScheduleAction& action, float duration, int repeatTimes, float delay);
  // Runs once, at the second advance after the call.
  void ScheduleOnce(const ScheduleAction& action, ScheduleTarget target);
  // Removes the owner's oldest timer with an equal action (one per call).
  void UnSchedule(const ScheduleAction& action, ScheduleTarget target);
  void ClearSchedule(ScheduleTarget target);
  // A wait for something to come true. `check` is asked `firstDelay` seconds from now, then every
  // `interval` seconds, until it answers true: it has acted (or given up) and is not asked again.
  // Each wait is a fresh once-timer of the owner named `key`, as if `check` scheduled itself again,
  // so a wait lasts its seconds plus the new timer's first advance. The owner's destruction ends the
  // waiting; with no owner it outlives whatever it waits on (a closed view). `check` may keep state
  // from one asking to the next (a mutable lambda).
  void PollUntil(ScheduleTarget owner, const std::string& key, float firstDelay, float interval,
                 std::function<bool()> check);
  void Update(float dt);
  void Clear();
  // Replaces the scheduler's state with an empty one (timers and the stored date).
  static void Reset();
  void OnScheduleOver(ScheduleEvent& timer);

  // For tests and tools.
  const TimerList& eventList() const { return eventList_; }
  bool HasOwnerEntry(ScheduleTarget target) const { return targetEventList_.contains(target); }
  int TimerCount(ScheduleTarget target) const;

  // ---- clock
  // The debug offset, seconds; only Settime and ResetTime change it.
  static int64_t adjustTime;
  int year = 0, month = 0, day = 0;  // today's local date, as last computed by isEqualToDay

  // Unix time of now in seconds or milliseconds, nearest whole number, plus the offset.
  static int64_t GetTimeStamp(bool isSecond);
  // Unix seconds of now, fraction dropped, plus the offset.
  static int64_t getTimeStamp();
  // Whole days since the epoch, plus the offset's whole days.
  static int64_t GetTimeStameByDay();
  // A local date-time against the epoch in local time, seconds or milliseconds, plus the offset.
  static int64_t GetTimeStameByDateTime(const DateTime& dt, bool isSecond);
  // The epoch plus the span, in local time.
  static DateTime GetDateTimeByTimeSpan(int64_t timeSpan, bool isSecond);
  // A local date and time as Unix seconds.
  static int64_t GetTimeStampByHourMinuteSecond(int y, int m, int d, int h, int mi, int s);
  // Today's local date as "yyyyMMdd".
  static std::string GetTodayDayID();
  // 0 when the date is today (local), 1 when it is earlier, -1 when later; stores today's date.
  int isEqualToDay(int year, int month, int day);
  // The same for the local date of a millisecond time stamp.
  int isEqualToDay(int64_t timeStamp);
  // Whether the local now lies in the yearly window minMonth/minDay 00:00:00 to maxMonth/maxDay
  // 23:59:59 (which may wrap over the new year).
  static bool IsBetweenTwoDay(int minMonth, int minDay, int maxMonth, int maxDay);
  // "yyyy MM dd HH mm" of the local now.
  static std::string GetCurrentTimeStr(bool isAdjustTime);
  // Shifts the clock to the local date and time in args (year, month, day[, hour[, minute[, second]]]).
  // Fewer than three entries, non-numbers or an invalid date change nothing.
  static void Settime(const std::vector<std::string>& args);
  static void ResetTime();
  void updateTime() {}

  // ---- time texts (seconds; callers pass non-negative values)
  static std::string GetSecondString(int64_t second, bool showHour);
  static std::string GetTimeFormatString(int64_t second);
  static std::string GetTimeFormatString(int64_t second, bool isHour, bool isMinute, bool isSecond, bool isDay);
  static std::string GetTimeFormatString2(int64_t second);
  static std::string GetTimeFormatString3(int64_t second, int showNum);
  static std::string GetSecondStringOfMinutes(int64_t second);

 private:
  void Add(std::shared_ptr<ScheduleEvent> timer);
  void PollAgain(ScheduleTarget owner, const std::string& key, float delay, float interval,
                 std::shared_ptr<std::function<bool()>> check);
  // Advances the timers of one list, looked up again before every step by `find`.
  template <class Find>
  void Walk(Find find, float dt, const ScheduleTarget* owner);

  TimerList eventList_;
  engine::OrderedDict<ScheduleTarget, TimerList, ScheduleTargetHash> targetEventList_;
  std::vector<ScheduleTarget> keyList_;
  uint64_t nextSeq_ = 1;
};

}  // namespace Orv

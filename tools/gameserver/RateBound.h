#pragma once
// How fast one key (a client's address, a report's sender) may do something: a bucket of `burst` turns
// per key, refilled at `perSecond`. A key whose bucket is full again is forgotten, so the keys held are
// those used lately, however many a client makes up.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace gameserver {

class RateBound {
 public:
  RateBound(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

  // Takes a turn of `key`; false (nothing taken) when its turns are used up for now.
  bool Take(const std::string& key);
  // Gives a taken turn back (what it was taken for did not count).
  void Give(const std::string& key);
  // Whole seconds until `key` has a turn again (0 when it has one): a Retry-After.
  int SecondsToWait(const std::string& key);

 private:
  using Clock = std::chrono::steady_clock;
  struct Bucket {
    double turns;
    Clock::time_point at;
  };
  // The key's bucket, refilled up to now; the caller holds mutex_.
  Bucket& Refilled(const std::string& key, Clock::time_point now);
  void Forget(Clock::time_point now);

  const double burst_;
  const double perSecond_;
  std::unordered_map<std::string, Bucket> buckets_;
  size_t takesSinceForget_ = 0;
  std::mutex mutex_;
};

}  // namespace gameserver

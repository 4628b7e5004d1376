#include "RateBound.h"

#include <algorithm>
#include <cmath>

namespace gameserver {

RateBound::Bucket& RateBound::Refilled(const std::string& key, Clock::time_point now) {
  auto [it, made] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!made) {
    const double seconds = std::chrono::duration<double>(now - b.at).count();
    b.turns = std::min(burst_, b.turns + std::max(0.0, seconds) * perSecond_);
    b.at = now;
  }
  return b;
}

void RateBound::Forget(Clock::time_point now) {
  // Now and then, every bucket that has filled up again since it was last used goes: it would be made
  // full the next time anyway.
  if (++takesSinceForget_ < std::max<size_t>(1024, buckets_.size())) return;
  takesSinceForget_ = 0;
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    const double seconds = std::chrono::duration<double>(now - it->second.at).count();
    if (it->second.turns + seconds * perSecond_ >= burst_)
      it = buckets_.erase(it);
    else
      ++it;
  }
}

bool RateBound::Take(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  const Clock::time_point now = Clock::now();
  Forget(now);
  Bucket& b = Refilled(key, now);
  if (b.turns < 1.0) return false;
  b.turns -= 1.0;
  return true;
}

void RateBound::Give(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  Bucket& b = Refilled(key, Clock::now());
  b.turns = std::min(burst_, b.turns + 1.0);
}

int RateBound::SecondsToWait(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  const Bucket& b = Refilled(key, Clock::now());
  if (b.turns >= 1.0 || perSecond_ <= 0) return 0;
  return static_cast<int>(std::ceil((1.0 - b.turns) / perSecond_));
}

}  // namespace gameserver

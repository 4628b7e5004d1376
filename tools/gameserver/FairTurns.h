#pragma once
// A few turns at something costly (the game routes' turns at reading a body and making its answer),
// handed out in turn among the clients waiting for one (FairQueue): a client whose many requests wait
// for turns has the next turn only after every other waiting client had one, so that another player's
// request waits for a turn or two, not for all of theirs.
#include <condition_variable>
#include <mutex>
#include <string>

#include "FairQueue.h"

namespace gameserver {

class FairTurns {
 public:
  explicit FairTurns(int turns) : free_(turns) {}

  // One turn, taken (waiting as long as it takes) for the client `who` and given back when it goes.
  class Turn {
   public:
    Turn(FairTurns& turns, const std::string& who) : turns_(turns) {
      std::unique_lock<std::mutex> lock(turns_.mutex_);
      bool granted = false;
      turns_.waiting_.Push(who, &granted);
      turns_.Grant();
      turns_.changed_.wait(lock, [&granted] { return granted; });
    }
    ~Turn() {
      std::lock_guard<std::mutex> lock(turns_.mutex_);
      ++turns_.free_;
      turns_.Grant();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    FairTurns& turns_;
  };

 private:
  // The free turns to the waiting clients in turn; the caller holds mutex_.
  void Grant() {
    bool any = false;
    while (free_ > 0) {
      auto next = waiting_.Pop([](const std::string&) { return true; });
      if (!next) break;
      *next->second = true;
      --free_;
      any = true;
    }
    if (any) changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int free_;
  FairQueue<bool*> waiting_;
};

}  // namespace gameserver

#pragma once
#include "core/Command.h"

namespace Orv {

// Waits a number of seconds of frame time (its data, a decimal number). Even a delay of 0 ends at its
// first update, one frame after it started.
class CmdDelay : public Command {
 public:
  void Init(const std::string& data) override;
  void Upate() override;
  float endTime() const { return mEndTime; }

 private:
  float mTime = 0;
  float mEndTime = 0;
};

}  // namespace Orv

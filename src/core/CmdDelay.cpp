/*
 * Adds up frame time at each update and finishes once the sum reaches the parsed seconds.
 */
#include "core/CmdDelay.h"

#include "engine/base/Time.h"
#include "engine/text/Strings.h"

namespace Orv {

void CmdDelay::Init(const std::string& data) { engine::Strings::TryParse(data, mEndTime); }

void CmdDelay::Upate() {
  mTime += engine::Time::deltaTime();
  if (mTime >= mEndTime) SetState(CommandState::Finish);
}

}  // namespace Orv

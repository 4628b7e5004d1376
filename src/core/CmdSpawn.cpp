/*
 * Starts all children in one call, then updates those still executing, in list order. Execute and
 * Upate both close with CheckFinish, which ends the group once no child is in the Execute state.
 */
#include "core/CmdSpawn.h"

namespace Orv {

void CmdSpawn::Execute() {
  mState = CommandState::Execute;
  if (commands.empty()) {
    SetState(CommandState::Finish);
    return;
  }
  // Ended is tested before each child, so that once one of them ends the group the rest are not
  // started.
  for (size_t i = 0; i < commands.size() && !Ended(); ++i) commands[i]->Execute();
  CheckFinish();
}

void CmdSpawn::CheckFinish() {
  // A child may have ended this group (finished or removed its script) inside its own call.
  if (Ended()) return;
  for (const auto& c : commands)
    if (c->State() == CommandState::Execute) return;
  SetState(CommandState::Finish);
}

void CmdSpawn::Upate() {
  if (Ended()) return;
  for (size_t i = 0; i < commands.size() && !Ended(); ++i)
    if (commands[i]->State() == CommandState::Execute && !commands[i]->IsDestroyed()) commands[i]->Upate();
  CheckFinish();
}

void CmdSpawn::Finish() {
  for (size_t i = 0; i < commands.size(); ++i)
    if (commands[i]->State() != CommandState::Finish) commands[i]->Finish();
  SetState(CommandState::Finish);
}

void CmdSpawn::QuickExecute() {
  for (size_t i = 0; i < commands.size(); ++i)
    if (commands[i]->State() != CommandState::Finish) commands[i]->QuickExecute();
  SetState(CommandState::Finish);
}

bool CmdSpawn::SkipToCmd(const CmdTypeTest& isT) {
  if (!isT || Ended()) return false;
  for (const auto& c : commands) {
    if (isT(*c)) {
      // The matching child is finished along with the others, not executed as in a sequence.
      Finish();
      return true;
    }
  }
  return false;
}

}  // namespace Orv

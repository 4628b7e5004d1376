/*
 * Steps through the children with indexCmd, which is -1 before the first. Execute and Upate both
 * move on through NextCommand, which starts children until one is still running or the list is
 * used up. Each child call may end or move this sequence, so state is checked again afterwards.
 */
#include "core/CmdSequence.h"

namespace Orv {

void CmdSequence::Execute() {
  indexCmd = -1;
  mState = CommandState::Execute;
  if (commands.empty()) {
    SetState(CommandState::Finish);
    return;
  }
  NextCommand();
}

void CmdSequence::NextCommand() {
  while (true) {
    // A child may have ended this sequence (finished or removed its script) inside its own call.
    if (Ended()) return;
    // With three children, index 2 ends the run. The cast keeps the sum signed, so that -1
    // compares correctly.
    if (indexCmd >= static_cast<int>(commands.size()) - 1) {
      SetState(CommandState::Finish);
      return;
    }
    ++indexCmd;
    CommandPtr child = commands[static_cast<size_t>(indexCmd)];
    child->Execute();
    if (child->State() != CommandState::Finish) return;
  }
}

void CmdSequence::Upate() {
  if (Ended() || indexCmd < 0 || indexCmd >= static_cast<int>(commands.size())) return;
  CommandPtr child = commands[static_cast<size_t>(indexCmd)];
  if (child->State() == CommandState::Execute && !child->IsDestroyed()) child->Upate();
  // A skip from inside the child has moved the sequence on already.
  if (commands[static_cast<size_t>(indexCmd)] != child) return;
  if (child->State() == CommandState::Finish) NextCommand();
}

void CmdSequence::Finish() {
  // The current child is included, since it may still be running.
  for (size_t i = FirstUnstarted(); i < commands.size(); ++i) commands[i]->Finish();
  SetState(CommandState::Finish);
}

void CmdSequence::QuickExecute() {
  for (size_t i = FirstUnstarted(); i < commands.size(); ++i) commands[i]->QuickExecute();
  SetState(CommandState::Finish);
}

bool CmdSequence::SkipToCmd(const CmdTypeTest& isT) {
  if (!isT || Ended()) return false;
  size_t found = commands.size();
  for (size_t i = FirstUnstarted(); i < commands.size(); ++i) {
    if (isT(*commands[i])) {
      found = i;
      break;
    }
  }
  if (found == commands.size()) return false;
  for (size_t i = FirstUnstarted(); i < found; ++i) commands[i]->Finish();
  // One before the target, because NextCommand steps forward first: for a target at 2 the index
  // becomes 1, then child 2 executes.
  indexCmd = static_cast<int>(found) - 1;
  NextCommand();
  return true;
}

}  // namespace Orv

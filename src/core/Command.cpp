/*
 * Keeps a command's state and tells its listeners when it reaches Finish; Destroy runs its
 * one-time cleanup apart from that state.
 */
#include "core/Command.h"

namespace Orv {

void Command::SetState(CommandState state) {
  mState = state;
  if (state != CommandState::Finish) return;
  const std::vector<CommandListener> listeners = mListener;  // a listener may register or remove others
  for (const auto& l : listeners) l(*this);
}

void Command::RegisteListener(const CommandListener& listener) {
  if (!listener) return;
  if (mState == CommandState::Finish) {
    listener(*this);
    return;
  }
  mListener.push_back(listener);
}

void Command::UnRegisteListener(const CommandListener& listener) {
  if (!listener || mListener.empty()) return;
  // Takes out the first equal entry only, so a listener registered twice is still called once
  // after one removal.
  for (auto it = mListener.begin(); it != mListener.end(); ++it) {
    if (*it == listener) {
      mListener.erase(it);
      return;
    }
  }
}

void Command::Destroy() {
  if (isDestroy) return;
  isDestroy = true;
  OnDestroy();
}

}  // namespace Orv

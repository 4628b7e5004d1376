#pragma once
// Base of every script command: a small state machine with completion listeners. Subclasses override
// the virtual operations; the base ones do nothing but move the state.
#include <vector>

#include "core/ICommand.h"

namespace Orv {

class Command : public ICommand {
 public:
  using ICommand::SkipToCmd;
  CommandState State() const override { return mState; }
  // Stores the state; entering Finish calls every listener (again on every entry, also from Finish).
  void SetState(CommandState state);

  void Init(const std::string& data) override { (void)data; }
  void Upate() override {}
  void Execute() override { mState = CommandState::Execute; }
  void Finish() override { SetState(CommandState::Finish); }
  void QuickExecute() override { mState = CommandState::Execute; }
  void OnDestroy() override {}
  // A listener given to a finished command is called at once and not kept; one may be registered
  // several times and is then called as often.
  void RegisteListener(const CommandListener& listener) override;
  void UnRegisteListener(const CommandListener& listener) override;
  bool SkipToCmd(const CmdTypeTest& isT) override { return isT && isT(*this); }
  // The first call marks the command destroyed and runs OnDestroy; later calls do nothing.
  void Destroy() override;
  bool isDestroyed() const { return isDestroy; }
  bool IsDestroyed() const override { return isDestroy; }

 protected:
  std::vector<CommandListener> mListener;
  CommandState mState = CommandState::Wait;
  bool isDestroy = false;
};

}  // namespace Orv

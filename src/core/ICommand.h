#pragma once
// What every command of the script engine offers. Scripts are trees of commands: groups own their
// children; a running script's root lives in CmdSystem. Commands are shared (std::shared_ptr) so that
// the code that started a script can still finish or remove its root.
#include <functional>
#include <memory>
#include <string>

#include "core/CommandState.h"
#include "engine/scene/Callback.h"

namespace Orv {

class ICommand;
// A completion listener: called with the command each time it enters Finish. Listeners compare by
// owner and key (engine::Bind), so code removes one by naming it again.
using CommandListener = engine::Callback<void(ICommand&)>;
// "Is this command of type T", for SkipToCmd; made by IsCmd<T>().
using CmdTypeTest = std::function<bool(const ICommand&)>;

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual CommandState State() const = 0;
  virtual void Init(const std::string& data) = 0;
  virtual void Upate() = 0;
  virtual void Execute() = 0;
  virtual void Finish() = 0;
  virtual void QuickExecute() = 0;
  virtual void OnDestroy() = 0;
  virtual void RegisteListener(const CommandListener& listener) = 0;
  virtual void UnRegisteListener(const CommandListener& listener) = 0;
  virtual bool SkipToCmd(const CmdTypeTest& isT) = 0;
  virtual void Destroy() = 0;
  // True once Destroy ran.
  virtual bool IsDestroyed() const = 0;
  // Finished or destroyed: from then on nothing advances the command again, whoever ended it (a
  // command may end its own script from inside its Execute or Upate).
  bool Ended() const { return IsDestroyed() || State() == CommandState::Finish; }

  template <class T>
  bool SkipToCmd() {
    return SkipToCmd(IsCmd<T>());
  }
  template <class T>
  static CmdTypeTest IsCmd() {
    return [](const ICommand& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  }
};

using CommandPtr = std::shared_ptr<ICommand>;

}  // namespace Orv

#pragma once
// Runs command scripts over frames: every frame it advances each running top-level command (newest
// first) and drops those that have finished. A singleton component on a persistent object, made on
// first use; the engine reset destroys it with the scripts it ran.
//
// The walk reads the live list: a command removed during it (by another command) is not advanced, one
// added during it waits for the next frame, and each command is advanced at most once per frame.
#include <string>
#include <vector>

#include "core/ICommand.h"
#include "engine/scene/Component.h"

namespace Orv {

class CmdSystem : public engine::Component {
 public:
  static CmdSystem& GetInstance();
  static CmdSystem& Instance() { return GetInstance(); }

  // Executes the command; keeps it running unless it finished at once (then it is destroyed).
  void PlayCmd(const CommandPtr& cmd);
  // One command from a command line, with an optional listener; null when the line names none.
  CommandPtr PlayCmd(const std::string& line, const CommandListener& listener = {});
  void RemoveCmd(const CommandPtr& cmd);
  // Asks the running commands, newest first, to skip to a command of the type; those that cannot,
  // before the first that can, are destroyed and removed.
  bool SkipToCmd(const CmdTypeTest& isT);
  template <class T>
  bool SkipToCmd() {
    return SkipToCmd(ICommand::IsCmd<T>());
  }

  const std::vector<CommandPtr>& running() const { return commands; }

 protected:
  void Update() override;

 private:
  std::vector<CommandPtr> commands;
};

}  // namespace Orv

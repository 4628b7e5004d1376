#pragma once
#include <vector>

#include "core/Command.h"

namespace Orv {

// A command made of child commands, which it owns; destroying the group destroys them in order.
class CmdGroup : public Command {
 public:
  virtual void AddCommand(CommandPtr cmd) {
    if (cmd) commands.push_back(std::move(cmd));
  }
  void OnDestroy() override {
    for (auto& c : commands) c->Destroy();
  }
  const std::vector<CommandPtr>& GetCmdList() const { return commands; }

 protected:
  std::vector<CommandPtr> commands;
};

}  // namespace Orv

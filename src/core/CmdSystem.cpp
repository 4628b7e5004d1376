/*
 * Holds the running top-level commands and advances them each frame. PlayCmd executes a command
 * before storing it, so one that ends at once never enters the list. Update and SkipToCmd walk
 * backwards by index and check it again each turn, because a command's own call can change the
 * list.
 */
#include "core/CmdSystem.h"

#include <algorithm>
#include <unordered_set>

#include "core/CmdFactory.h"
#include "engine/scene/GameObject.h"

namespace Orv {

namespace {
engine::Handle<CmdSystem>& InstanceHandle() {
  static engine::Handle<CmdSystem> h;  // weak: null once the engine reset destroyed the component
  return h;
}
}  // namespace

CmdSystem& CmdSystem::GetInstance() {
  if (CmdSystem* s = InstanceHandle().Get()) return *s;
  auto& go = engine::GameObject::Create("CmdSystem");
  engine::DontDestroyOnLoad(go);
  CmdSystem& s = go.AddComponent<CmdSystem>();
  InstanceHandle() = engine::Handle<CmdSystem>(&s);
  return s;
}

void CmdSystem::PlayCmd(const CommandPtr& cmd) {
  if (!cmd) return;
  cmd->Execute();
  if (!cmd->Ended())
    commands.push_back(cmd);
  else
    cmd->Destroy();  // finished at once, or removed from inside its own Execute
}

CommandPtr CmdSystem::PlayCmd(const std::string& line, const CommandListener& listener) {
  CommandPtr cmd = CmdFactory::GetInstance().CreateCommand(line);
  if (!cmd) return nullptr;
  // Registered before PlayCmd, so that the listener is in place during the first Execute.
  if (listener) cmd->RegisteListener(listener);
  PlayCmd(cmd);
  return cmd;
}

void CmdSystem::RemoveCmd(const CommandPtr& cmd) {
  if (!cmd) return;
  cmd->Destroy();
  std::erase(commands, cmd);
}

void CmdSystem::Update() {
  std::unordered_set<const ICommand*> atStart, advanced;
  for (const auto& c : commands) atStart.insert(c.get());
  for (int i = static_cast<int>(commands.size()) - 1; i >= 0; --i) {
    // With five commands, if the call at index 4 leaves two, index 3 is out of range: i becomes 2
    // and the loop's decrement makes it 1.
    if (i >= static_cast<int>(commands.size())) {
      // Earlier commands were removed while this walk ran: go on from the end of what is left.
      i = static_cast<int>(commands.size());
      continue;
    }
    CommandPtr cmd = commands[static_cast<size_t>(i)];
    // Removing an earlier command shifts later ones down, so the walk can meet the same one twice;
    // the failed insert then skips it.
    if (!atStart.count(cmd.get()) || !advanced.insert(cmd.get()).second) continue;
    if (cmd->State() == CommandState::Execute && !cmd->IsDestroyed()) cmd->Upate();
    if (cmd->Ended()) {
      cmd->Destroy();
      // Searched for again, since its index may have changed during Upate.
      auto it = std::find(commands.begin(), commands.end(), cmd);
      if (it != commands.end()) commands.erase(it);
    }
  }
}

bool CmdSystem::SkipToCmd(const CmdTypeTest& isT) {
  for (int i = static_cast<int>(commands.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(commands.size())) continue;
    CommandPtr cmd = commands[static_cast<size_t>(i)];
    if (cmd->SkipToCmd(isT)) return true;
    cmd->Destroy();
    std::erase(commands, cmd);
  }
  return false;
}

}  // namespace Orv

/*
 * Builds commands from text through a table of makers keyed by class name. CreateCommands cuts a
 * script into lines, keeps track of the open group and sends each plain line through
 * CreateCommand, which splits name from data, makes the object and calls Init before handing it
 * over.
 */
#include "core/CmdFactory.h"

#include <deque>

#include "core/CmdDelay.h"
#include "core/CmdSpawn.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Strings.h"

namespace Orv {

namespace {
std::string WithoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}
}  // namespace

CmdFactory& CmdFactory::GetInstance() { return engine::Singleton<CmdFactory>::Instance(); }

CmdFactory::CmdFactory() { Register<CmdDelay>("Orv.CmdDelay"); }

void CmdFactory::Register(const std::string& className, Maker make) { makers_[className] = std::move(make); }

CommandPtr CmdFactory::CreateCommandByName(const std::string& className) {
  auto it = makers_.find(className);
  if (it == makers_.end()) {
    // The registry look-up only chooses the message; both cases return null.
    if (engine::ComponentRegistry::Find(className))
      engine::Debug::LogError("CmdFactory Not Find Command:" + className);
    else
      engine::Debug::LogError("CmdFactory Not Find Class:" + className);
    return nullptr;
  }
  return it->second();
}

CommandPtr CmdFactory::CreateCommand(const std::string& className, const std::string& data) {
  CommandPtr cmd = CreateCommandByName(className);
  if (cmd) cmd->Init(data);
  return cmd;
}

CommandPtr CmdFactory::CreateCommand(const std::string& line) {
  if (line.empty()) return nullptr;
  // Blanks are removed from the name alone here: "Orv.CmdDelay : 2" gives the name "Orv.CmdDelay"
  // and the data " 2".
  return CreateCommand(WithoutBlanks(GetCmdName(line)), GetCmdData(line));
}

std::string CmdFactory::GetCmdName(const std::string& line) {
  const size_t colon = line.find(':');
  return colon == std::string::npos ? line : line.substr(0, colon);
}

std::string CmdFactory::GetCmdData(const std::string& line) {
  const size_t colon = line.find(':');
  // Only the first colon splits, so "A:b:c" has the data "b:c"; a line that starts with a colon
  // has no data.
  if (colon == std::string::npos || colon == 0) return {};
  return line.substr(colon + 1);
}

std::shared_ptr<CmdSequence> CmdFactory::CreateCommands(const std::string& script) {
  std::string text = script;
  std::erase(text, '\r');
  std::erase(text, ' ');
  auto root = std::make_shared<CmdSequence>();
  std::deque<CmdGroupData> open;  // stable addresses for the parent links
  open.push_back({root.get(), nullptr});
  CmdGroupData* current = &open.back();
  for (const std::string& line : engine::Strings::Split(text, '\n')) {
    if (line.empty()) continue;
    const char first = line[0];
    if (first == '[' || first == '{') {
      std::shared_ptr<CmdGroup> group;
      if (first == '[')
        group = std::make_shared<CmdSequence>();
      else
        group = std::make_shared<CmdSpawn>();
      // A group joins its parent when it opens, so one left open at the end of the text is already
      // in the tree.
      current->command->AddCommand(group);
      open.push_back({group.get(), current});
      current = &open.back();
    } else if (first == ']' || first == '}') {
      if (!current->parent) {
        engine::Debug::LogWarning("CmdFactory: a closing line with no group open is skipped");
        continue;
      }
      // Closing only steps back to the parent. The closed record stays in the deque until parsing
      // ends, so its last entry is not always the current group.
      current = current->parent;
    } else if (CommandPtr cmd = CreateCommand(line)) {
      current->command->AddCommand(cmd);
    }
  }
  return root;
}

}  // namespace Orv

#pragma once
// Parses command scripts into trees of commands. The grammar, which every script asset follows:
//   1. every carriage return and every blank is deleted from the whole text (data values never hold
//      blanks); the text is cut into lines at line feeds; empty lines are skipped;
//   2. the root is a sequence; a line starting "[" opens a sequence, "{" a parallel group (the rest of
//      the line is ignored), appended to the current group, which it then becomes;
//   3. a line starting "]" or "}" closes the current group (either closes either kind; the rest is
//      ignored); a closing line with no group open is skipped with a warning; groups left open at the
//      end are closed;
//   4. any other line is one command: "ClassName:data" (the name is the text before the first ':', the
//      data what follows; no ':' means no data). The command is made by its registered name, Init(data)
//      is called and it is appended to the current group. An unknown name logs
//      "CmdFactory Not Find Class:" + name; the name of a registered component type that is not a
//      command logs "CmdFactory Not Find Command:" + name; either line adds nothing.
// Game commands are registered by their class names (no namespace, "OpenWindowCmd"); the framework's
// delay is "Orv.CmdDelay". One instance, made on first use.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/CmdSequence.h"

namespace Orv {

class CmdFactory {
 public:
  using Maker = std::function<CommandPtr()>;

  static CmdFactory& GetInstance();
  static CmdFactory& Instance() { return GetInstance(); }
  CmdFactory();

  void Register(const std::string& className, Maker make);
  template <class T>
  void Register(const std::string& className) {
    Register(className, [] { return std::make_shared<T>(); });
  }
  bool IsRegistered(const std::string& className) const { return makers_.count(className) != 0; }

  std::shared_ptr<CmdSequence> CreateCommands(const std::string& script);
  // One command from a command line; null for an empty line or an unknown name.
  CommandPtr CreateCommand(const std::string& line);
  CommandPtr CreateCommand(const std::string& className, const std::string& data);
  CommandPtr CreateCommandByName(const std::string& className);
  static std::string GetCmdName(const std::string& line);
  static std::string GetCmdData(const std::string& line);

  // The tracking record of an open group while parsing.
  struct CmdGroupData {
    CmdGroup* command = nullptr;
    CmdGroupData* parent = nullptr;
  };

 private:
  std::unordered_map<std::string, Maker> makers_;
};

}  // namespace Orv

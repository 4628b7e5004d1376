#pragma once
// The server sync's handler of the data key "tasks". The server's task states are taken over only by
// TownTaskModel.CheckServerData while a server save is rebuilt, so adopting and conflicts do nothing here;
// a full upload gathers today's task states.
#include <optional>
#include <string>

class TaskRespond {
 public:
  void Process(const std::string& data) { (void)data; }
  void SpecialProcess(const std::string& data) { (void)data; }
  std::optional<std::string> Toobtain() const;
};

#pragma once
// The server sync's handler of the data key "tasks". The server's task states are taken over only by
// TownTaskModel.CheckServerData while a server save is rebuilt, so adopting and conflicts do nothing here;
// a full upload gathers today's task states.
#include <optional>
#include <string>

#include "server/IRespond.h"

class TaskRespond : public IRespond {
 public:
  void Process(const std::string& data) override { (void)data; }
  void SpecialProcess(const std::string& data) override { (void)data; }
  std::optional<std::string> Toobtain() override;
};

#pragma once
// The town's handlers of server data keys: each only forwards the key's value between server sync and
// the model that owns it (Process: the server's value is adopted; SpecialProcess: the local value wins a
// conflict and is queued again; Toobtain: the local value for a full upload, none to leave the key out).
// Server sync makes one of each and registers it under its key.
#include <optional>
#include <string>

#include "server/IRespond.h"

class OpenAreaRespond : public IRespond {
 public:
  static constexpr const char* kKey = "openarea";
  void Process(const std::string& value) override;
  void SpecialProcess(const std::string& value) override;
  std::optional<std::string> Toobtain() override;
};

class UnlockSlotRespond : public IRespond {
 public:
  static constexpr const char* kKey = "slots";
  void Process(const std::string& value) override;
  void SpecialProcess(const std::string& value) override;
  std::optional<std::string> Toobtain() override;
};

class TownIDRespond : public IRespond {
 public:
  static constexpr const char* kKey = "area";
  void Process(const std::string& value) override;
  void SpecialProcess(const std::string& value) override;
  std::optional<std::string> Toobtain() override;
};

class TownRewardRespond : public IRespond {
 public:
  static constexpr const char* kKey = "rewards";
  void Process(const std::string& value) override;
  void SpecialProcess(const std::string& value) override;
  std::optional<std::string> Toobtain() override;
};

#pragma once
// The town's handlers of server data keys: each only forwards the key's value between server sync and
// the model that owns it (Process: the server's value is adopted; SpecialProcess: the local value wins a
// conflict and is queued again; Toobtain: the local value for a full upload, none to leave the key out).
// Server sync makes one of each and registers it under its key.
#include <optional>
#include <string>

class OpenAreaRespond {
 public:
  static constexpr const char* kKey = "openarea";
  void Process(const std::string& value);
  void SpecialProcess(const std::string& value);
  std::optional<std::string> Toobtain();
};

class UnlockSlotRespond {
 public:
  static constexpr const char* kKey = "slots";
  void Process(const std::string& value);
  void SpecialProcess(const std::string& value);
  std::optional<std::string> Toobtain();
};

class TownIDRespond {
 public:
  static constexpr const char* kKey = "area";
  void Process(const std::string& value);
  void SpecialProcess(const std::string& value);
  std::optional<std::string> Toobtain();
};

class TownRewardRespond {
 public:
  static constexpr const char* kKey = "rewards";
  void Process(const std::string& value);
  void SpecialProcess(const std::string& value);
  std::optional<std::string> Toobtain();
};

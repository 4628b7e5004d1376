#pragma once
// The server sync's handlers of "photos" and "characters": they forward the key's JSON text (an array of
// collected ids) to the album model, and report the album's ids for a full upload (none while empty).
#include <optional>
#include <string>

#include "server/IRespond.h"

class PhotoRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

class CharacterRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

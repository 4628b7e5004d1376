#pragma once
// The server data handler of "guides": forwards to the guide model of the guide manager. The data is
// the key's JSON text (a list of guide ids).
#include <optional>
#include <string>

#include "server/IRespond.h"

class GuideRespond : public IRespond {
 public:
  static constexpr const char* kKey = "guides";
  // The server's save was adopted: take its list.
  void Process(const std::string& data) override;
  // A conflict kept the local save: send the local list again.
  void SpecialProcess(const std::string& data) override;
  // A full upload: the local list of finished guide ids ("[1,2]"), none when no guide has finished.
  std::optional<std::string> Toobtain() override;
};

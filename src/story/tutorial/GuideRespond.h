#pragma once
// The server data handler of "guides": forwards to the guide model of the guide manager. The data is
// the key's JSON text (a list of guide ids).
#include <string>
#include <vector>

class GuideRespond {
 public:
  static constexpr const char* kKey = "guides";
  // The server's save was adopted: take its list.
  void Process(const std::string& data);
  // A conflict kept the local save: send the local list again.
  void SpecialProcess(const std::string& data);
  // A full upload: the local list of ids.
  std::vector<int> Toobtain();
};

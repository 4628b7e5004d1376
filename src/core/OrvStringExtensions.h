#pragma once
// The `Language` operation on text keys: the key's text in a language from the framework text service
// (Orv::Localization), with optional arguments put into its numbered places ("{0}" first).
#include <string>
#include <vector>

namespace Orv {

class OrvStringExtensions {
 public:
  static std::string Language(const std::string& key, const std::string& code,
                              const std::vector<std::string>& args = {});
};

}  // namespace Orv

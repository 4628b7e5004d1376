#pragma once
// What a name typed into a name field must be before it is stored: not empty, at most kMaxLength
// characters, free of control characters (they would break the profile's text and the server copy)
// and not matching the nickname blacklist (StaticDataManager::CheckNameLimit). The name fields of the
// layouts stop at the same length, but a name also comes from outside them (the server's copy).
#include <string>

class PlayerNameRule {
 public:
  enum class Verdict { Ok, Empty, TooLong, ControlCharacter, Blacklisted };
  static constexpr size_t kMaxLength = 16;

  static Verdict Check(const std::string& name);
};

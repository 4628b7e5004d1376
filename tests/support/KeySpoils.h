#pragma once
// The ways a public key the stand-ins trust can be spoilt, for the tests that check it is then not
// trusted: others may change it, or another user owns it (only root can give a file away). Each carries
// the words the refusal names it with, after the file's path.
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace testsupport {

struct KeySpoil {
  const char* name;
  bool rootOnly;
  int (*spoil)(const char* path);
  const char* refusal;
};

inline const std::vector<KeySpoil>& PublicKeySpoils() {
  static const std::vector<KeySpoil> spoils = {
      {"others may change it", false, [](const char* path) { return ::chmod(path, 0666); },
       " may be changed by others (mode 0666)"},
      {"another user owns it", true, [](const char* path) { return ::chown(path, 4242, 4242); },
       " is owned by another user (uid 4242"},
  };
  return spoils;
}

// Whether this run can spoil a key so (`rootOnly` ones need root).
inline bool CanSpoil(const KeySpoil& s) { return !s.rootOnly || ::geteuid() == 0; }

}  // namespace testsupport

/*
 * Keeps one process-wide map from class name to factory, created on first use so registration can
 * come at any time.
 */
#include "story/engine/StoryClassRegistry.h"

namespace {
std::map<std::string, StoryClassRegistry::Entry, std::less<>>& Entries() {
  static std::map<std::string, StoryClassRegistry::Entry, std::less<>> m;  // filled by Register…() calls
  return m;
}
}  // namespace

// The pointer leads into the map and stays valid until that name is removed.
const StoryClassRegistry::Entry* StoryClassRegistry::Find(const std::string& name) {
  auto it = Entries().find(name);
  return it == Entries().end() ? nullptr : &it->second;
}

void StoryClassRegistry::Remove(const std::string& name) { Entries().erase(name); }

void StoryClassRegistry::Add(const std::string& name, Entry entry) { Entries()[name] = std::move(entry); }

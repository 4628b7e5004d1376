/*
 * Fills names into story texts and measures them for typewriter display. TypedPrefix and
 * VisibleLength step through a text by the same rule, a tag counting zero and a UTF-8 character
 * one, so a count equal to the visible length yields the whole text.
 */
#include "story/views/StoryTools.h"

#include <algorithm>

#include "core/ObjectManager.h"
#include "engine/text/Strings.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"

std::string StoryTools::ParseDialogText(const std::string& textKey) {
  std::string text = LocalizedLang::GetStoryValueByKey(textKey);
  if (text.empty()) text = textKey;
  UserDataModel& user = *ObjectManager::Instance().userDataModel;
  text = engine::Strings::Replace(text, "{USER}", user.UserName());
  return engine::Strings::Replace(text, "{DOG}", user.PetName());
}

std::string StoryTools::ParseNpcDialogText(const std::string& text, const std::string& name) {
  return engine::Strings::Replace(text, "{NAME}", name);
}

// For an opening tag, "Hi" and a closing tag, count 1 stops after the H, while count 2 returns
// everything.
std::string StoryTools::TypedPrefix(const std::string& text, size_t count) {
  size_t at = 0;
  size_t typed = 0;
  while (at < text.size() && typed < count) {
    if (text[at] == '<') {
      const size_t close = text.find('>', at);
      // A '<' with no '>' after it is not a tag and counts as an ordinary character.
      if (close != std::string::npos) {
        at = close + 1;
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(text[at]);
    // The lead byte gives the character's length: 0xE4 lies below 0xF0, so it takes 3 bytes.
    at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++typed;
  }
  // Tags right after the last typed character belong to it (a closing tag ends the line whole).
  while (at < text.size() && text[at] == '<') {
    const size_t close = text.find('>', at);
    if (close == std::string::npos) break;
    at = close + 1;
  }
  return text.substr(0, std::min(at, text.size()));
}

size_t StoryTools::VisibleLength(const std::string& text) {
  size_t n = 0;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '<') {
      const size_t close = text.find('>', at);
      if (close != std::string::npos) {
        at = close + 1;
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(text[at]);
    at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++n;
  }
  return n;
}

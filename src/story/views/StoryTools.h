#pragma once
// Story texts as shown: the story text of a key (the key itself when the table has no text or an empty
// one), with "{USER}" and "{DOG}" replaced by the player's and the pet's names.
#include <string>

class StoryTools {
 public:
  static std::string ParseDialogText(const std::string& textKey);
  // Replaces every "{NAME}" by `name`.
  static std::string ParseNpcDialogText(const std::string& text, const std::string& name);
  // For typewriter texts: the first `count` characters, a rich-text tag counting as none and never cut
  // (tags right after the last character come with it), and the number of characters without tags.
  static std::string TypedPrefix(const std::string& text, size_t count);
  static size_t VisibleLength(const std::string& text);
};

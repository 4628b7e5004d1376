#pragma once
// Story texts as shown: the story text of a key (the key itself when the table has no text or an empty
// one), with "{USER}" and "{DOG}" replaced by the player's and the pet's names.
#include <string>

class StoryTools {
 public:
  static std::string ParseDialogText(const std::string& textKey);
  // Replaces every "{NAME}" by `name`.
  static std::string ParseNpcDialogText(const std::string& text, const std::string& name);
};

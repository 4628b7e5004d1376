#pragma once
// What a character was made for: a town character (NONE) or one made by a replayed story (STORY), which
// the story removes again when it ends.
enum class CharacterUseType : int { NONE = 0, STORY = 1 };

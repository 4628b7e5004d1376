#pragma once
// What a character row stands for: a person with a model and animations, an object (a dish, a door)
// or an animal.
#include <cstdint>

enum class CharacterType : int32_t { Figure = 1, Prop = 2, Animal = 3 };

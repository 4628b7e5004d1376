#pragma once
// A character's walking-around behaviour: who walks, along which points, how fast and how it greets.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "characters/CharacterUseType.h"

class CharacterPoint {
 public:
  float x = 0, y = 0, z = 0;
  YELVO_RECORD(CharacterPoint, x, y, z)
};

class CharacterActionVo {
 public:
  int32_t ChaID = 0;
  int32_t ClickAction = 0;
  int32_t WelcomeAction = 0;
  std::vector<CharacterPoint> Points;
  float moveSpeed = 0;
  bool isRandom = false;
  int32_t SayBubbleDir = 0;
  std::string AfterAniSay;
  bool isLoop = false;
  float initAngle = 0;

  YELVO_RECORD(CharacterActionVo, ChaID, ClickAction, WelcomeAction, Points, moveSpeed, isRandom, SayBubbleDir,
               AfterAniSay, isLoop, initAngle)
};

enum class CharacterAiType : int32_t { Story = 0 };

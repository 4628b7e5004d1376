#pragma once
// A story character's patrol between stories, one JSON text asset per AI id ("Alice_R2_Default"): who
// walks, over which graph of points, how fast, what it plays on arrival, on a tap and when greeting.
//
// The asset writes a point's position as "Point": {"x","y","z"}; the record keeps it as x, y, z of the
// point (the reader lifts it), the place the character layer's positions use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "characters/CharacterUseType.h"

class CharacterPoint {
 public:
  int32_t PointID = 0;  // its position in Points: links and targets use ids as positions
  float x = 0, y = 0, z = 0;
  std::vector<int32_t> ToPoint;   // points reachable in one straight walk (directed)
  std::vector<int32_t> ActionID;  // AI action rows played on arrival when this point is the target
  int32_t bubbleDir = 0;          // 1 = right of the character, else left
  bool afterAction_Bubble = false;
  YELVO_RECORD(CharacterPoint, PointID, x, y, z, ToPoint, ActionID, bubbleDir, afterAction_Bubble)
};

class CharacterActionVo {
 public:
  int32_t ChaID = 0;
  std::vector<int32_t> ClickAction;
  std::vector<int32_t> WelcomeAction;
  std::vector<CharacterPoint> Points;
  float moveSpeed = 0.02f;  // not above 0 walks at 0.013
  bool isRandom = false;
  int32_t SayBubbleDir = 0;
  bool AfterAniSay = false;
  bool isLoop = false;
  float initAngle = 180;

  YELVO_RECORD(CharacterActionVo, ChaID, ClickAction, WelcomeAction, Points, moveSpeed, isRandom, SayBubbleDir,
               AfterAniSay, isLoop, initAngle)

  // The asset's text read into a record (members it lacks keep their defaults); none, with an error naming
  // `what`, for text that is no JSON object. A point whose "Point" is missing stands at the origin.
  static std::optional<CharacterActionVo> FromAssetText(std::string_view text, std::string_view what);
};

// The AI attached to a character; an NPC row's occupationType uses the same numbers.
enum class CharacterAiType : int32_t {
  Story = 0,
  Waiter = 1,
  Guest = 2,
  Chef = 3,
  Bartender = 4,
  Receptionist = 5,
  LobbyManager = 6,
  Purifier = 7,
  Musician = 8,
  Dancer = 9,
  Billiard = 10,
};

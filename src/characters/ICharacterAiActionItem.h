#pragma once
// A row of the AI action table "ChaAIAction": one thing a patrolling story character does, by the kind
// of moment (ChaAiActType): the character action it plays and the story-text key of the bubble it says.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

// Kinds of AI action rows; the patrol plays the first three.
enum class ChaAiActType : int32_t {
  Arrive = 1,
  Click = 2,
  Welcome = 3,
  Win = 4,
  Failed = 5,
  RepeatedlyFailed = 6,
  RestaurantNormal = 7,
};

class ICharacterAiActionItem : public IStoryBaseData {
 public:
  std::string Explain;  // a designer's note
  int32_t ChaID = 0;
  int32_t AniID = 0;     // the ICharacterActionItem whose clip is played
  std::string TextKey;   // a story-text key, or several joined by "|" (one is drawn); empty = no bubble
  int32_t Type = 0;      // a ChaAiActType

  YELVO_FIELDS(ICharacterAiActionItem, IStoryBaseData, Explain, ChaID, AniID, TextKey, Type)
};

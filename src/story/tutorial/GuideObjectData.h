#pragma once
// A tutorial target: what a guide command points at, resolved to scene objects by
// GuideManager::GetGuideGameObject.
#include <string>

#include "engine/scene/Fields.h"

enum class GuideObjectType : int { UI = 0, GameObject = 1, Word = 2, GamePlayType = 3, BuildedSlot = 4 };

struct GuideObjectData {
  // UI: a scene object's name or "a/b" path ("TaskItem(Clone)": the task row of a task guide;
  // "ChallengeSpotlight": the challenge's step or time panel); GameObject: a slot id; Word: a word of the
  // board; GamePlayType: a gameplay type number; BuildedSlot: the guide's current slot (Name not read).
  int Type = 0;
  std::string Name = "0";
  bool isSaveIndex = false;  // the highlight keeps the sibling index
  bool isRefresh = false;    // the highlight switches the object off and on when putting it back
  YELVO_RECORD(GuideObjectData, Type, Name, isSaveIndex, isRefresh)
};

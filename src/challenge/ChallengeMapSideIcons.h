#pragma once
// The column of event icons on the right of a challenge map, which hides the home screen while it is
// open: the same icon objects as the home screen's, each driven by its MainUIButtonLogic. Version 2
// offers the piggy bank, ice-breaker, furniture, mail, no-ads and the four gift packs and shows none
// during a story; version 1 offers fewer and checks the story per icon. Built once per visit, objects
// of hidden icons parked under "CacheObjecParent" until the map leaves.
#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "home/MainUIButtonType.h"

class CommonActivityGiftBaseModel;
class ResLoader;
namespace engine {
class GameObject;
}

class ChallengeMapSideIcons {
 public:
  ChallengeMapSideIcons(int version, engine::Handle<engine::GameObject> rightLayouParent, ResLoader* loader);
  ~ChallengeMapSideIcons();

  void LoadMainUIRightButton();
  void UpdateMainUIButton(MainUIButtonType type);
  bool IsMainButtonOpen(MainUIButtonType type) const;
  void ShowMainUIButton(MainUIButtonType type, bool show);
  bool LoadMainUIButton(MainUIButtonType type);
  // The loaded icons that are open play their show or hide clip.
  void ShowMainUIButton(bool show);
  void ClearRightButton();

  int version = 2;
  engine::Handle<engine::GameObject> RightLayouParent;
  ResLoader* loader = nullptr;
  std::map<MainUIButtonType, engine::Handle<engine::GameObject>> systemButtonMap;
  engine::Handle<engine::GameObject> cacheObjectParent;
  std::vector<CommonActivityGiftBaseModel*> commonModelList;  // gold, diamond, prop, mixture
};

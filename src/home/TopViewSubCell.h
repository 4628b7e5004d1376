#pragma once
// A view's request to the top bar while it is open: which view asks (cKey) and the bar items to show
// (uiList; empty shows none), with per-item integer data (uiDataDic, by item id). Views push it in
// OnEnter through TopUIViewLogic::PushSub and withdraw it with PopSub and the same object. On the bus
// it travels as the list [cKey, [items...], [[item, value]...]].
#include <utility>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

enum class TopUIInfoType : int {
  MENU = 0,
  SETTING = 1,
  COIN = 2,
  MONEY = 3,
  STAR = 4,
  COLLECTION = 5,
  BACK = 6,
  TITLE = 7,
  HEAD_PORTRAIT = 8,
  CHALLENGETICKE = 9,
};

// The clip an item of the bar plays.
enum class TopUIInfoAniType : int { SHOW = 0, HIDE = 1 };

class TopViewSubCell {
 public:
  TopViewSubCell() = default;
  TopViewSubCell(const engine::GameObject* key, std::vector<TopUIInfoType> items)
      : cKey(key), uiList(std::move(items)) {}

  engine::Handle<engine::GameObject> cKey;
  std::vector<TopUIInfoType> uiList;
  std::vector<std::pair<int, int>> uiDataDic;

  engine::EventData ToEventData() const;
  // A payload that is not such a list gives a request with no key and no items.
  static TopViewSubCell FromEventData(const engine::EventData& data);
};

#pragma once
// A view's request to the home screen while it is open: which view asks (cKey, its scene object) and
// whether the home screen's own controls show (ALL) or hide (EMPTY). Views push it in OnEnter through
// MainUIViewLogic::PushSub and withdraw it in OnExit with PopSub and the same object. On the bus the
// request travels as the list [cKey, visibleType].
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

enum class MainUIInfoType : int { EMPTY = 0, ALL = 1 };

class MainUIViewSubCell {
 public:
  MainUIViewSubCell() = default;
  MainUIViewSubCell(const engine::GameObject* key, MainUIInfoType type) : cKey(key), visibleType(type) {}

  engine::Handle<engine::GameObject> cKey;
  MainUIInfoType visibleType = MainUIInfoType::ALL;

  engine::EventData ToEventData() const;
  // A payload that is not such a list gives a request with no key.
  static MainUIViewSubCell FromEventData(const engine::EventData& data);
};

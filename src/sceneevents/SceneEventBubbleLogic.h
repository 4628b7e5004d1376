#pragma once
// The scene-event bubble over a character. For now it keeps its data and the character it belongs to,
// and hides by deactivating its object; its look and animation come with the scene events. Calls are
// noted in Orv::CallTrace ("SceneEventBubbleLogic.HideBubble False").
#include "engine/scene/Component.h"
#include "sceneevents/SceneEventBubbleData.h"

class CharacterBase;

class SceneEventBubbleLogic : public engine::Component {
 public:
  engine::Handle<CharacterBase> Character;
  SceneEventBubbleData data;

  void SetData(const SceneEventBubbleData& _data) { data = _data; }
  void HideBubble(bool animated);

  YELVO_NO_FIELDS(SceneEventBubbleLogic, engine::Component)
};

#pragma once
// The scene-event bubble over a character (layout "SceneEventBubble"), taken from the bubble layer's
// scene pool. For now it keeps its data and the character it belongs to; a hide parks it in its pool. Its
// look, animation and tap come with the scene events.
#include "sceneevents/SceneEventBubbleData.h"
#include "ui/BaseViewLogic.h"

class CharacterBase;

class SceneEventBubbleLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Town/SceneEventBubble")

  engine::Handle<CharacterBase> Character;
  SceneEventBubbleData data;

  void SetData(const SceneEventBubbleData& _data) { data = _data; }
  // Back to the bubble layer's pool (deactivated when there is no layer); the animation comes with the
  // scene events.
  void HideBubble(bool animated);

  YELVO_NO_FIELDS(SceneEventBubbleLogic, Orv::BaseViewLogic)
};

#pragma once
// The exchange event's home icon (left column, type 5): the running phase's count-down ("Level_Done"
// in the showing phase; hidden otherwise), a red point while a skin is affordable (held back while a
// collect animation is pending or playing), and, when the player comes home with pieces won in levels,
// one collect animation with their count (the count moves from the model to the icon then, so it shows
// once). The count follows the clock while enabled and reads the time now at once when the icon comes
// back from being put away. A tap opens the exchange view (state 1).
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class ExchangeIconViewLogic : public MainUIButtonLogic {
 public:
  static constexpr float kCollectDelay = 0.27f;
  static constexpr float kCollectShowDelay = 0.5f;

  engine::Handle<engine::Button> IconImg;
  engine::Handle<engine::GameObject> RedImg;
  engine::Handle<engine::Text> CountTimeText, CollectNumText;
  engine::Handle<engine::Animation> Anim, CollectAnim;
  bool isCollectAnim = false;
  bool isPlayCollect = false;

  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateCountTimeShow();
  void SetRedState(bool state);
  void OnUpdateTime(int tag, const engine::EventData& data);
  void OnClickIcon();
  void PlayCollectAnim(int num);

  YELVO_FIELDS(ExchangeIconViewLogic, MainUIButtonLogic, IconImg, RedImg, CountTimeText, CollectNumText, Anim, CollectAnim)
};

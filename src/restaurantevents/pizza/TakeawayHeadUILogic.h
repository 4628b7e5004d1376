#pragma once
// A customer's head on the pizza screen: a spot head on the map (one per order) or the detail head of
// the selected customer in the details panel. A spot head shows its order's state and time left, finishes
// and pays the order when the time is up, a video was watched or the event ended, and then plays the
// reward flight; the flight's end (or at once, when the order has no reward) removes the order, destroys
// the head and releases the screen's input lock. Clones of the screen's template set up by InitBoxData;
// heads talk to the screen and to each other only through the event bus. Timers and listeners go with the
// head.
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class TakeawayModel;
class TakeawayViewLogic;

struct TakeawayHeadUIData {
  TakeawayModel* model = nullptr;
  engine::Handle<TakeawayViewLogic> parentLogic;  // empty for the detail head
};

class TakeawayHeadUILogic : public Orv::BaseViewLogic {
 public:
  static constexpr const char* kBeginClip = "TakeawayHeadUI_begin_ani";
  static constexpr const char* kOverClip = "TakeawayHeadUI_over1_ani";
  static constexpr const char* kIdleClip = "TakeawayHeadUI_idle_ani";
  static constexpr const char* kGuideName = "GuideTakeawayHeadNode";
  static constexpr float kIdleGap = 5.5f;

  engine::Handle<engine::GameObject> ContentNode, LightEffect, ImgEffectTop, ImgEffectBottom, RewardNode;
  engine::Handle<engine::Image> ImgBg, ImgTop, ImgBottom, ImgHead;
  engine::Handle<engine::Text> LabTimer;
  engine::Handle<engine::Transform> RewardLayout;
  engine::Handle<engine::GameObject> RewardFinishItem;
  engine::Handle<engine::Animation> Anim;

  TakeawayHeadUIData Data;
  bool mIsMapNpc = true;
  int32_t mShowType = 0;
  bool mIsSelect = false;
  int32_t mPositionIdx = -1;
  bool mIsVideoFinish = false;
  bool mIsStateReward = false;
  int32_t mNowAnimState = 0;
  engine::Handle<TakeawayViewLogic> mMainLogic;

  void OnEnter() override {}
  void OnDestroy() override;
  void InitBoxData(const TakeawayHeadUIData& data, int32_t positionIdx, bool isMapNpc, bool isSelect);
  void UpdateHeadInfo(int32_t posIdx) { _UpdateHead(posIdx, false, true, false); }
  int32_t GetPositionIdx() const { return mPositionIdx; }
  void PlayHeadDetailsChange(int effectType, engine::Action then);
  void OnClickHeadUI();

  void _UpdateHead(int32_t spot, bool isMapNpc, bool isSelect, bool isInit);
  void _UpdateShowUI(bool isDispatch);
  void _UpdateOrderRewardUI();
  void _PlayHeadAnim(int index, engine::Action then);
  void _PlayHeadAnimIdle();
  void _StopHeadAnim();

  void _OnUpdateTime(int tag, const engine::EventData& data);
  void _EventUpdateSelectHead(int tag, const engine::EventData& data);
  void _EventOrderFinish(int tag, const engine::EventData& data);
  void _EventStateReward(int tag, const engine::EventData& data);

  YELVO_FIELDS(TakeawayHeadUILogic, Orv::BaseViewLogic, ContentNode, LightEffect, ImgEffectTop, ImgEffectBottom,
               RewardNode, ImgBg, ImgTop, ImgBottom, ImgHead, LabTimer, RewardLayout, RewardFinishItem, Anim)

 private:
  TakeawayModel* Model() const;
  // Pays the order now, brings its replacement's head and reports whether a new customer came.
  void FinishOrder(int32_t spot, bool createNew);
  void SelectNext();
  // Removes the order and the head and releases the lock the reward display took (once).
  void EndRewardDisplay();
  void SetFrameSprite(engine::Image* image, const std::string& name);
  bool lockHeld_ = false;
};

#pragma once
// The dining-car screen: owned letters and their costs per slot, three customer cells, the make button
// that composes every possible ice cream at once and flies the pieces in stages, the progress bar with
// three boxes, the count-down, and once the period has ended the exchange of the letters left for coins.
// Opened from the home icon (state 2), the town object (state 3) and the home pop-up queue (pop-up 27,
// also queued after won levels with show type SETTLEMENT). The touch mask blocks input while the
// choreography runs.
#include <cstdint>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarPeopleItemLogic.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

enum class DiningCarViewShowType : int32_t { NONE = 0, SETTLEMENT = 100 };

class DiningCarViewData : public Orv::ViewData {
 public:
  int32_t state = 0;  // 2 from the home icon, 3 from the town object, else the pop-up queue's
  DiningCarViewShowType showType = DiningCarViewShowType::NONE;
};

// On the box row: the row's clip calls it from its event, which redraws the boxes.
class DiningCarProgressMoveLogic : public engine::Component {
 public:
  void OnEventMoveCallBack();
};

class DiningCarViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/DiningCar/DiningCarView")

 public:
  static constexpr const char* kRowClip = "DiningCarNodeMove_ani";
  static constexpr float kLaunchStep = 0.2f;
  static constexpr float kDeliverAfter = 1.85f;
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;
  // Box states as the screen computes them.
  enum BoxState { kBoxLocked = 0, kBoxClaimable = 1, kBoxOpened = 2 };

  engine::Handle<engine::GameObject> ViewNode;
  engine::Handle<engine::Text> CountDownTimeText;
  engine::Handle<engine::Button> UiBtn;
  engine::Handle<engine::Text> UiBtnLab, UiBtnLabGrey;
  engine::Handle<engine::Text> m_OwnNumA, m_OwnNumE, m_OwnNumI, m_OwnNumO, m_OwnNumU;
  engine::Handle<engine::Text> m_NeedNumA, m_NeedNumE, m_NeedNumI, m_NeedNumO, m_NeedNumU;
  engine::Handle<engine::GameObject> m_ItemBgA, m_ItemBgE, m_ItemBgI, m_ItemBgO, m_ItemBgU;
  engine::Handle<engine::Image> m_ItemIconA, m_ItemIconE, m_ItemIconI, m_ItemIconO, m_ItemIconU;
  engine::Handle<engine::Image> m_NeedIconA, m_NeedIconE, m_NeedIconI, m_NeedIconO, m_NeedIconU;
  engine::Handle<engine::Transform> m_EffectPosU, m_EffectPosE, m_EffectPosA, m_EffectPosI, m_EffectPosO;
  std::vector<engine::Handle<engine::GameObject>> m_FlyEffectArr;  // in the fly order U, E, A, I, O
  engine::Handle<DiningCarPeopleItemLogic> m_PeopleItem1, m_PeopleItem2, m_PeopleItem3;
  engine::Handle<engine::GameObject> PeopleNode, ProgressNode, ItemNode, EndNode;
  engine::Handle<engine::Animation> RewardBoxContentNode;
  engine::Handle<engine::Slider> Slider;
  engine::Handle<engine::RectTransform> SliderBg;
  engine::Handle<engine::Text> OrderLab;
  engine::Handle<engine::GameObject> BoxNode1, BoxNode2, BoxNode3;
  engine::Handle<engine::Text> BoxLab1, BoxLab2, BoxLab3;
  engine::Handle<engine::Text> EndInfoLab, EndAwardLab;
  engine::Handle<engine::Transform> EndAwardItem;

  std::shared_ptr<DiningCarViewData> Data;
  int32_t mMaxProgress = 1;
  int32_t mCurProgress = 0;
  int32_t mComposeAniIdx = 0;
  bool mIsDoing = false;
  int32_t mInitDoing = 0;  // 0 undecided, 1 running mode, 2 end mode
  int32_t mEndRewardNum = 0;

  void OnEnter() override;
  void OnExit() override;
  void CloseCountCallBack() override;

  void OnClickCompose();
  void OnClickBox(int box);
  void OnClickHelp();
  void OnClickClose(int clickType = 0);
  void _CloseView();

  void InitUIView();
  // 0 redraws every slot, n only slot n − 1.
  void UpdateCenterUI(int32_t itemId);
  void UpdateCountTimeShow(int tag = 0, const engine::EventData& data = {});
  void InitEndUIView();
  void UpdateBoxUI(int tag = 0, const engine::EventData& data = {});
  BoxState _CheckBoxState(int32_t box);
  void _OpenReward(int32_t box, bool byItself = false);
  // The boxes whose chest is open or withdrawn unseen to come again, not yet paid (they stay claimable).
  static inline std::vector<int32_t> chestsComing_;
  void _ReceiveEndReward();
  // Box k's rewards in a bubble at the box; closes by itself after `autoClose` seconds when above 0.
  void PreviewBox(int32_t box, float autoClose);
  // The first claimable box of 1, 2, 3 is opened; false when none is.
  bool OpenFirstClaimableBox();
  DiningCarPeopleItemLogic* PeopleItem(int32_t seat) const;

  YELVO_FIELDS(DiningCarViewLogic, Orv::BaseViewLogic, ViewNode, CountDownTimeText, UiBtn, UiBtnLab, UiBtnLabGrey, m_OwnNumA,
               m_OwnNumE, m_OwnNumI, m_OwnNumO, m_OwnNumU, m_NeedNumA, m_NeedNumE, m_NeedNumI, m_NeedNumO, m_NeedNumU,
               m_ItemBgA, m_ItemBgE, m_ItemBgI, m_ItemBgO, m_ItemBgU, m_ItemIconA, m_ItemIconE, m_ItemIconI, m_ItemIconO,
               m_ItemIconU, m_NeedIconA, m_NeedIconE, m_NeedIconI, m_NeedIconO, m_NeedIconU, m_EffectPosU, m_EffectPosE,
               m_EffectPosA, m_EffectPosI, m_EffectPosO, m_FlyEffectArr, m_PeopleItem1, m_PeopleItem2, m_PeopleItem3,
               PeopleNode, ProgressNode, ItemNode, EndNode, RewardBoxContentNode, Slider, SliderBg, OrderLab, BoxNode1,
               BoxNode2, BoxNode3, BoxLab1, BoxLab2, BoxLab3, EndInfoLab, EndAwardLab, EndAwardItem)

 private:
  void SetButton(bool interactable, bool grey);
  void LaunchElement(const DiningCarComposeData& entry, const DiningCarComposeReturenData& result, float at);
  void DeliverElement(engine::Handle<engine::GameObject> effect, const DiningCarComposeData& entry,
                      const DiningCarComposeReturenData& result);
  void FinishElement(const DiningCarComposeData& entry, const DiningCarComposeReturenData& result);
  void DrawProgress();
  void OnCloseTaskView(int tag, const engine::EventData& data);
  void PlaySound(const char* name);
  void SetMask(bool on);
  DiningCarModel* mModel = nullptr;
  bool mMaskUp = false;
  // Set once the screen is leaving: a callback still due in its last frame opens nothing over the town.
  bool mLeaving = false;
  // The box preview this screen opened; it goes with the screen.
  engine::Handle<engine::GameObject> mPreview;
};

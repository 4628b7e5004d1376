#pragma once
// The exchange event's screen, opened on the NORMAL layer from the home icon (state 1), by the pop-up
// queue (2) or when the skin chooser or the town preview opened from it ends (3). It lists the row's
// skins (each tradable once the unlock pointer reaches it; the pointer always stands past every owned
// skin), shows the progress bar with its two boxes (one box is claimed per opening), the running
// phase's count-down, and after the end the conversion of the pieces left; its play button starts the
// next main-line level (after the end: claims the conversion). Trading itself happens in the town's
// skin chooser, which this view opens with an exchange context and which calls back after a trade.
// It owns the event's analytics ("g_ExchangeSkin").
#include <memory>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "seasonevents/NoviceExchangeViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/CircularListView.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class ExchangeModel;
class INoviceExchangeVO;

class NoviceExchangeViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Exchange/NoviceExchangeView")

 public:
  // The dot types of EventDotMethod.
  static constexpr int kOpenKind = 0, kCloseKind = 1, kEnterLevelKind = 2, kRewardKind = 3, kGiftKind = 4,
                       kPreviewOpenKind = 5, kPreviewCloseKind = 6;
  // "g_ExchangeSkin" with the keys of the dot type: 0 "g_open_type" = type; 1 "g_close_type" = type and
  // "g_end_schedule" = parameter1; 2 "g_enter_level" = type; 3 "g_reward_skin" (type 1) or
  // "g_reward_stage_id" (type 0) = parameter1, then "g_reward_skin_num" = parameter2; 4 by type "g_gift_num",
  // "g_gift_preview", "g_gift_open", "g_gift_close" = parameter1; 5 "g_preview_type_open" = type;
  // 6 "g_preview_type_close" = type. Other dot types and gift types send no key.
  static void EventDotMethod(int dotType, int type, int parameter1 = 0, int parameter2 = 0);
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  engine::Handle<engine::RectTransform> ContentNode, Content;
  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Text> TitleText, GoBtnText, countDownTimeText, ExchangeGoldText, FinishDescText, BubbleText;
  engine::Handle<engine::Button> HelpBtn, CloseBtn, LookBtn, GoBtn;
  engine::Handle<Orv::CircularListView> RewardList;
  engine::Handle<engine::GameObject> ProgressNode, ListGo, FinishGo, CloseGift1, OpenGift1, CloseGift2, OpenGift2, BubbleGo;
  engine::Handle<engine::Slider> ProgressSlider;
  engine::Handle<engine::Image> FinishRewardIcon;
  engine::Handle<engine::Transform> BubbleTrans;

  std::shared_ptr<NoviceExchangeViewData> Data;
  ExchangeModel* exchangeModel = nullptr;
  const INoviceExchangeVO* exchangeConfig = nullptr;
  int closeType = 2;
  bool isPopNext = true;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int, const engine::EventData&) override {}
  bool OnBackPressed() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnUpdateTime(int tag, const engine::EventData& data);
  void CloseSelf(int tag, const engine::EventData& data);
  void UpdateItemShow(int tag, const engine::EventData& data);
  void EventPreviewClose(int tag, const engine::EventData& data);
  void OnClickHelp();
  void OnClickClose();
  void OnClickLook();
  void OnClickGo();
  void OnBubbleClick();
  // The lock hint bubble beside a cell at `pos` (world).
  void ShowUnlockTip(const std::string& message, const engine::Vector3& pos);

  void InitData();
  void InitView();
  void UpdateListItem();
  void InitRewardProgress();
  void UpdateCountTimeShow();
  void ExitExchangeView();
  void ExchangeGold();
  int ExchangeIndex() const;

  YELVO_FIELDS(NoviceExchangeViewLogic, Orv::BaseViewLogic, ContentNode, Content, GrayBg, TitleText, GoBtnText,
               countDownTimeText, ExchangeGoldText, FinishDescText, BubbleText, HelpBtn, CloseBtn, LookBtn, GoBtn,
               RewardList, ProgressNode, ListGo, FinishGo, CloseGift1, OpenGift1, CloseGift2, OpenGift2, BubbleGo,
               ProgressSlider, FinishRewardIcon, BubbleTrans)

 private:
  void CloseAnimated();
  void CloseNow();
  bool closing_ = false;
  bool entered_ = false;
};

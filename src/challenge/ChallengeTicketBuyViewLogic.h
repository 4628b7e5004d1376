#pragma once
// The challenge ticket purchase pop-up: one ticket for a rewarded video (scene "19") or for coins,
// each within the day's allowance. A gained ticket flies from the pop-up to the top bar's ticket
// counter along a Bezier path, with taps ignored, and the pop-up closes when it lands.
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeLevelModel;

class ChallengeTicketBuyViewData : public Orv::ViewData {
 public:
  engine::Action CloseCallback;  // a video failed
  engine::Action SureCallback;   // a ticket was gained
  int BuyCost = 0;               // coins per ticket
};

class ChallengeTicketBuyViewLogic : public Orv::BaseViewLogic,
                                    public Orv::IBaseViewAnimation,
                                    public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeTicketBuyView")

 public:
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;
  static constexpr const char* kVideoScene = "19";

  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleText, TipsText, VideoText, PriceText, VideoCountText, CoinCountText;
  engine::Handle<engine::Button> CloseBtn, VideoBtn, CoinBtn;
  engine::Handle<engine::Image> VideoBtnImage, CoinBtnImage, TicketIcon;
  engine::Handle<engine::GameObject> VideoCountNode, CoinCountNode;
  std::shared_ptr<ChallengeTicketBuyViewData> Data;
  ChallengeLevelModel* model = nullptr;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void InitView();
  void OnClickClose();
  void OnClickSeeVideo();
  void OnClickBuy();
  void onMoneyNotEnoughLogic();
  // The top bar's answer: its ticket counter (a child "ChallengeUIIcon" when present) is the target.
  void PlayTicketAnim(const std::vector<engine::GameObject*>& targets);
  // The control point of the flight from `start` to `end`.
  static engine::Vector3 FlightControlPoint(engine::Vector3 start, engine::Vector3 end);

  // Opens the pop-up on the NORMAL layer, animated, with the model's coin price.
  static engine::GameObject* Open(engine::Action sure = {}, engine::Action close = {});

  YELVO_FIELDS(ChallengeTicketBuyViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, TipsText, VideoText,
               PriceText, VideoCountText, CoinCountText, CloseBtn, VideoBtn, CoinBtn, VideoBtnImage, CoinBtnImage,
               TicketIcon, VideoCountNode, CoinCountNode)

 private:
  void OnVideoDone();
  void AfterGain();
};

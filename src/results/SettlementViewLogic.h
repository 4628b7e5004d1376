#pragma once
// The results screen of the word-game-only build. It shows the level just won with the dog, a ribbon
// and a good-job banner, flies the combo stars of the level into the bar of the current star box and,
// when the box was full at opening (main line only), opens it: the box is paid during set-up, the
// screen only shows it. It then offers a rewarded advert for coins and leads to the next level, or to
// the level menu when no level row follows.
//
// The enter sequence keeps m_IsPlayAnim set, so the next and advert buttons ignore presses; on the
// full-box path it stays set until the screen closes and only the full-screen button leads on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/State.h"
#include "core/StateMachine.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/GameDataVO.h"
#include "player/ItemVO.h"
#include "results/IStarBoxVO.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/SliderAnimation.h"
#include "ui/ViewData.h"

class SettlementViewData : public Orv::ViewData {
 public:
  std::vector<ItemVO> rewardList;
};

// The dog's opening jump; after m_animTime it settles into the idle loop.
class JieSuanBeginState : public State {
 public:
  explicit JieSuanBeginState(StateMachine* machine);
  void OnEnter() override;
  void OnUpdate() override;
  void OnLeave() override {}
  void OnDestroy() override {}
  float m_curTime = 0;
  float m_animTime = 1.53f;
  bool m_canAnim = false;
};

class JieSuanIdleState : public State {
 public:
  explicit JieSuanIdleState(StateMachine* machine);
  void OnEnter() override;
  void OnLeave() override {}
  void OnDestroy() override {}
};

class SettlementViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/WordGame/SettlementView")

 public:
  static constexpr int kDefaultAdCoins = 25;
  // Opens the screen on the NORMAL layer (the level-end hand-off of this build).
  static void Open(std::shared_ptr<SettlementViewData> data);
  // The coins of the advert: "ADVideoRewardCoinNum" when it is an integer above 0, else 25. The label
  // and the grant both use this one value.
  static int AdRewardCoins();
  // The coins a box row pays: the first "1001|n" entry of its reward (0 without one).
  static int BoxCoinEntry(const IStarBoxVO& row);
  // How long the enter sequence keeps the buttons busy on the plain path.
  static float EnterSeconds(bool starBoxOpen, bool hasRow, int awardStars);

  // ---- layout
  engine::Handle<engine::Image> viewBg;
  engine::Handle<engine::GameObject> contentNode, TopAnim, StarSliderAnim, FragmentSliderAnim, ButtonNode;
  engine::Handle<engine::Text> levelText, StarProgress, AdAwardNum, boxRewardText, BoxRewardValue;
  engine::Handle<Orv::SliderAnimation> StarSlider;
  engine::Handle<engine::Image> StarIcon, BoxIcon, BoxComplete, StarParent, BoxBubble, ThemeBubble;
  engine::Handle<Orv::AniButton> AdButton, NextButton, NextBigButton, fullNextButton;
  engine::Handle<engine::GameObject> fullScreenNode, bravoNode, openBoxNode, BubbleNode, Dog;
  engine::Handle<engine::Animation> GoodJobAnim, BravoAnim, HongDaiAnim, OpenBoxAnim;
  std::string HongDaiClip, GoodJobIdle, GoodJobBegin, GoodJobOver, BravoIdle, BravoBegin, BravoOver, OpenBoxBegin,
      OpenBoxOver;
  engine::Handle<engine::GameObject> BoxAnimCopy, StarTemplate;
  std::vector<engine::Handle<engine::GameObject>> EffectList, Star1PathList, Star2PathList, Star3PathList;

  // ---- state (read by tests)
  std::shared_ptr<SettlementViewData> Data;
  int m_AwardStarNum = 0;
  int m_AwardFragmentNum = 0;
  int m_AdRewardNum = kDefaultAdCoins;
  std::optional<IStarBoxVO> m_StarBoxVo;
  bool m_StarBoxIsFull = false;
  int m_BoxRewardNum = 0;
  bool m_IsPlayAnim = false;
  bool m_IsPlayFullAnim = false;
  bool m_IsExitFullAnim = false;
  Orv::GameDataVO* curGameVO = nullptr;
  std::unique_ptr<StateMachine> m_dogStateMachine;
  int NodeType = 0;
  // Stars that have started their flight, and the calls of the bar (tests read them).
  int starsFlown = 0;
  int sliderMoves = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int, const engine::EventData&) override {}
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  void OnNextClick();
  void OnAdClick();
  void OnFullNextClick();
  void ShowAdButton();
  void ShowNextBigButton();
  void BoxOnDown();
  void BoxThemeOnUp();
  // The way points of star k: its own position, those of the list k mod 3, then StarIcon.
  std::vector<engine::Vector3> GetStarPath(engine::Transform& begin, engine::Transform& end, int k) const;

  YELVO_FIELDS(SettlementViewLogic, Orv::BaseViewLogic, viewBg, contentNode, TopAnim, levelText, StarSliderAnim,
               StarSlider, StarIcon, BoxIcon, BoxComplete, StarParent, StarProgress, FragmentSliderAnim, ButtonNode,
               AdButton, AdAwardNum, NextButton, NextBigButton, fullScreenNode, bravoNode, openBoxNode, boxRewardText,
               fullNextButton, BubbleNode, BoxBubble, ThemeBubble, BoxRewardValue, Dog, GoodJobAnim, BravoAnim,
               HongDaiAnim, OpenBoxAnim, HongDaiClip, GoodJobIdle, GoodJobBegin, GoodJobOver, BravoIdle, BravoBegin,
               BravoOver, OpenBoxBegin, OpenBoxOver, BoxAnimCopy, StarTemplate, EffectList, Star1PathList,
               Star2PathList, Star3PathList)

 protected:
  void Update() override;

 private:
  void InitData();
  void PlayEnterAnim();
  void PlayExitAnim();
  void ShowNextSmallButton();
  void ShowMainButtonAnim();
  void AdvertisingCallBack();
  void CloseSettlementView();
  void InitStar();
  // The stars' flight, resumed each frame: creates the won stars and starts the first one's move (with
  // no star won, a full box shakes 0.01 s later).
  engine::Routine PlayStarFlyAnim();
  void StartStarMove(int k);
  void PlayStarSliderAnim();
  void BoxShakeAnim();
  void PlayOpenBoxAnim();
  void ShowFullButton();
  void PlayBoxExitAnim();
  void PlayEffect(size_t index);
  void PopButton(Orv::AniButton* button);
  void After(float seconds, const char* key, std::function<void()> fn);
  float ClipLength(const engine::Handle<engine::Animation>& player, const std::string& clip) const;

  std::vector<engine::Handle<engine::GameObject>> starQueue_;
  bool closed_ = false;
};

#pragma once
// What both challenge map versions share around their pages and rewards: the title, the star count and
// reward bar's widgets, the light and bird effects, the top bar and the right column while the map is
// open, the ticket, shop and help buttons, the reward bubble's time-out, paying a collected reward, and
// leaving to the town. Each version adds its pages, its reward track and its own taps.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/SliderAnimation.h"

class ChallengeGiftPreviewLogic;
class ChallengeLevelModel;
class ChallengeMapSideIcons;
class GameCsvData;
class IChallengeRewardVO;
class ItemRewardVO;
class ItemVO;
enum class GuideNewFunctionType : int;

class ChallengeMapView : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  static constexpr int kCoinItem = 1001;
  static constexpr int kTicketItem = 1017;
  static constexpr float kEnterSeconds = 0.6f;
  static constexpr float kBarSeconds = 0.667f;
  static constexpr float kBubbleSeconds = 5;

  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  // ---- widgets
  engine::Handle<engine::GameObject> SliderEffect, RewardParent, EffectParent, ControlPoint, RightLayouParent;
  engine::Handle<engine::Text> TitleText, CurrentStar;
  engine::Handle<Orv::SliderAnimation> RewardSliderAnim;
  engine::Handle<engine::Animation> TitleNodeAnim, HelpNodeAnim, RewardNodeAnim;

  // ---- state
  ChallengeLevelModel* challengeLevelModel = nullptr;
  std::vector<std::shared_ptr<GameCsvData>> challengeList;
  engine::Handle<ChallengeGiftPreviewLogic> giftTipView;
  engine::Handle<engine::GameObject> LightEffectGo, BirdEffectGo;
  float hideTime = 0;
  int starChangeNum = 0;
  bool isPlayAnim = false;
  std::unique_ptr<ChallengeMapSideIcons> sideIcons;

  // `version` is the map's version (1 or 2), which picks the icons of its right column.
  explicit ChallengeMapView(int version);
  ~ChallengeMapView() override;

  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  void InitEffect();
  virtual void UpdateItem() = 0;

  // ---- operations of the buttons
  void OnTicketClick();
  void OnCoinClick();
  void OnHelpClick();
  void OnHomeClick();
  void CloseChallengeView();

  // ---- the right column
  void LoadMainUIRightButton();
  void ShowMainUIButton(bool show);
  void ClearRightButton();

  YELVO_FIELDS(ChallengeMapView, Orv::BaseViewLogic, SliderEffect, RewardParent, EffectParent, ControlPoint,
               RightLayouParent, TitleText, CurrentStar, RewardSliderAnim, TitleNodeAnim, HelpNodeAnim, RewardNodeAnim)

 protected:
  // The map opens over the home screen: marked open, counted, an empty top bar until its entry
  // animation, and the item and cover events listened to.
  void OpenMap();
  // The challenge guides are offered until the first one and the version's own (`guideKey`) are done:
  // `finished` once a level is won, the plain challenge guide before.
  void OfferGuide(const char* guideKey, GuideNewFunctionType finished);
  // The level rows of challenge set `set` (1 the period's, 2 the steps'), with their tables loaded.
  static std::vector<std::shared_ptr<GameCsvData>> LoadRows(int set);
  // A collected reward: its items paid, the reward marked taken and counted. Returns its skin entry
  // (null without one); `paid`, when given, gets the paid items.
  const ItemRewardVO* PayReward(const IChallengeRewardVO& reward, std::vector<ItemVO>* paid);
  // One frame of the reward bubble's time-out: hidden when it runs out.
  void TickGiftBubble();
  // The title, time and help nodes and the reward node of the version, shown or hidden.
  virtual void ShowUIViewItemAnima(bool show) = 0;
  // The marking of the level to play next.
  virtual void SetCurrentStageMarking(bool visible) = 0;

 private:
  void OnItemChange(int tag, const engine::EventData& data);
  void OnPushSubChange(int tag, const engine::EventData& data);
  void OnPopSubChange(int tag, const engine::EventData& data);
  void ShowCovered(bool covered);

  int version_;
};

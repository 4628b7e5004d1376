#pragma once
// The daily sign-in pop-up: seven day cells of the player's calendar, today's cell with its rolled or
// pending reward, a plain claim, a claim doubled by a rewarded video, and a banner of month-card products.
// The home pop-up queue opens it (id 1) on the POP layer; a claim records the day, credits the reward,
// shows or flies it, marks the pop-up as shown today and closes the view. Closed without a claim, the
// pending roll stays stored and the queue offers the view again.
//
// The day decision lives here as statics, because the queue asks it before any view exists:
// `CheckPopSignIn` says whether today's day can be claimed and leaves the day index in `today`.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentUtil.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/SingInViewData.h"
#include "shop/ShopVO.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"
#include "ui/FlipPageListView.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class ISignInRewardVO;
class ISignInVO;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SignInViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/SignIn/SignInView")

 public:
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;
  // The bounce of a button that receives a flying reward (the home screen's play button, the reward chest).
  static inline const Orv::ComponentUtil::StepList kvpPropBtn{{{1.1f, 0.9f, 1}, 0.2f},
                                                              {{0.9f, 1.1f, 1}, 0.1f},
                                                              {{1.05f, 0.95f, 1}, 0.15f},
                                                              {{0.98f, 1.02f, 1}, 0.15f},
                                                              {{1, 1, 1}, 0.1f}};
  // The flying copy of today's reward: swells, then shrinks away on its way.
  static inline const Orv::ComponentUtil::StepList kvpPropMove{{{1.2f, 1.2f, 1}, 0.5f}, {{0.5f, 0.5f, 1}, 0.2f},
                                                               {{0, 0, 1}, 0.1f}};
  // The day index the last day decision found (-1 before any).
  static inline int today = -1;

  // ---- from the layout
  engine::Handle<engine::RectTransform> blackBg, contentNode;
  engine::Handle<engine::Text> titleTxt, claimTxt, videoTxt;
  engine::Handle<Orv::AniButton> receive, receive_video;
  std::vector<engine::Handle<DayItemLogic>> DayItemLogics;
  engine::Handle<engine::CanvasGroup> CanvasGroup;
  engine::Handle<engine::Image> DoubleRewardImg;
  engine::Handle<engine::Text> DoubleRewardNum;
  engine::Handle<engine::GameObject> monthCardNode;
  engine::Handle<Orv::FlipPageListView> pageListView;

  // ---- state
  std::shared_ptr<SingInViewData> Data;
  std::vector<ISignInVO*> signInList;
  engine::Handle<DayItemLogic> todayLogic;
  // The arrival effect template, loaded through the view (so kept only while the view lives).
  const engine::GameObject* propEffect = nullptr;
  bool isDoubleReward = false;
  std::vector<ShopVO> monthCardProList;
  bool _isShowMonthCard = false;
  float _autoFilpPageTime = 0;
  float _configFilpPageTime = 5;
  // The pressed claim button's squash, and the check mark's pop.
  static inline const Orv::ComponentUtil::StepList kvpReciveBtn{{{0.8f, 0.8f, 1}, 0.3f},
                                                                {{1.1f, 0.9f, 1}, 0.2f},
                                                                {{0.95f, 1.05f, 1}, 0.15f},
                                                                {{1.02f, 0.92f, 1}, 0.15f},
                                                                {{1, 1, 1}, 0.2f}};
  static inline const Orv::ComponentUtil::StepList kvpGou{{{0, 0, 1}, 0}, {{1.2f, 1.2f, 1}, 0.3f}, {{1, 1, 1}, 0.2f}};
  // "1" once the video button was pressed (for the rest of the view's life), else "0".
  std::string signType = "0";
  static inline bool _canAutoFilpPage = false;
  static inline bool _autoFilpPage = false;

  void OnEnter() override;
  void OnExit() override;
  void Update() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void UpdateView();
  void ClickReceive(bool isClickVideo);
  void ClickPlainReceive() { ClickReceive(false); }
  void ClickVideoReceive();
  // Flies a copy of today's reward face to `target` (the answer to SIGNIN_PROP_FLY).
  void PlayFlyAnim(engine::GameObject* target);
  void VideoBtnScal();
  // The picture name of a reward: an item's icon, or the skin's picture; empty for other kinds.
  static std::string GetSpriteByTypeID(const ISignInRewardVO& reward, int& lifeTime);
  void SaveTodayReward(const std::string& text);
  std::string GetTodayReward();
  // Whether a claim has started (further taps are ignored).
  bool ClaimStarted() const { return claimStarted_; }

  // ---- the month-card banner
  void _initMonthCardRelevant();
  bool _updateMonthCardListView();
  void _initMonthCardPageView(int startPage);
  void UpdateMonthCardListView(int tag, const engine::EventData& data);
  void OnUpdateTime(int tag, const engine::EventData& data);
  void pageListViewFlipLogic();
  int CurrentMonthCardPage() const;

  // False while a guide plays, or between the first entry and the second while condition 4 does not
  // hold; otherwise the day decision's answer.
  static bool CheckPopSignIn();
  // The day index to claim today (0..6) and whether a claim is possible, from the stored last claim and
  // the local dates of the device's UTC clock. A stored time that cannot be read counts as a claim on an
  // earlier day (logged), so a broken save never locks the sign-in.
  static int CalTodaySignData(bool& isShow);

  // The claim of day `today` with `reward` (none: the day is recorded without reward and nothing is
  // credited): clears the pending roll, records the day, reports it ("1" only when a video paid, else
  // "0"), credits an item (reason WatchAD only when a video paid) and gives a skin to its slot as a
  // replayed order does. A booster asks the home screen for its flight target (SIGNIN_PROP_FLY) and
  // hands it to `fly`; any other item opens the reward pop-up from `from`. The view's own close marks
  // the pop-up shown today and asks the queue on (FinishClaim).
  static void ClaimToday(const std::shared_ptr<ISignInRewardVO>& reward, bool videoPaid, engine::Transform* from,
                         std::function<void(engine::GameObject*)> fly);

  YELVO_FIELDS(SignInViewLogic, Orv::BaseViewLogic, blackBg, contentNode, titleTxt, claimTxt, videoTxt, receive,
               receive_video, DayItemLogics, CanvasGroup, DoubleRewardImg, DoubleRewardNum, monthCardNode, pageListView)

 private:
  void RunClaim();
  // Fades the view out (or closes it with its exit animation), then marks the pop-up shown today and
  // raises MAIN_AUTO_POP_SHOW.
  void FinishClaim();
  void SetButtonsInteractable(bool on);

  bool claimStarted_ = false;
  bool videoPaid_ = false;
  bool closing_ = false;
  bool videoShowing_ = false;
  int monthCardPage_ = 0;
};

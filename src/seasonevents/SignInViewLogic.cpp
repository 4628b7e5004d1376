/*
 * Runs the daily sign-in pop-up from the day decision to the credited reward and the closing fade.
 * The decision compares the stored last claim with the local date and leaves the day index in
 * `today`; opening the view then fills seven cells and keeps the one at that index. Both buttons
 * lead into ClickReceive, which plays the check mark, whose callback credits the reward and closes
 * the view. The video path doubles the amount inside the cell's shared reward object first, so the
 * crediting step does no doubling itself. Separately, timer events turn the pages of the
 * month-card banner while nobody drags it.
 */
#include "seasonevents/SignInViewLogic.h"

#include <tuple>

#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "home/FlyTargetAnswer.h"
#include "home/MainPopModel.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RewardType.h"
#include "home/TopUIViewLogic.h"
#include "platform/InfoReport.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/ItemVO.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/ISignInRewardVO.h"
#include "seasonevents/SignInModel.h"
#include "shop/MonthCardModel.h"
#include "shop/ShopVO.h"
#include "skins/CosplayDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "town/TownSlotManager.h"
#include "ui/AudioManager.h"
#include "ui/CurveMoveList.h"
#include "ui/FlipPageListView.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewLogic.h"

namespace {

namespace tw = engine::tween;

// The colour of a doubled amount on the flying copy.
const engine::Color kSignInDoubledColour{0.9882f, 0.9569f, 0.0902f, 1};

// Writes only when the handle still resolves, so a label that is absent from the layout is passed
// over.
void SignInText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

// Null when the handle is unset or its object is gone; RunClaim passes the result on as the origin
// of the reward pop-up.
engine::Transform* SignInTransformOf(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* g = h.Get();
  return g ? &g->transform() : nullptr;
}

}  // namespace

const std::vector<TopUIInfoType> SignInViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
// Both amounts are zero, so the update sent in OnEnter names the two currencies without adding
// anything to them.
const std::vector<std::pair<TopUIInfoType, int>> SignInViewLogic::TopSubAddArr = {{TopUIInfoType::COIN, 0},
                                                                                  {TopUIInfoType::MONEY, 0}};

// The order matters: the model is initialised before its sign data is read, and the day is settled
// before UpdateView, which compares each cell's index with `today`. The video button's pulse and
// the banner do not depend on the day.
void SignInViewLogic::OnEnter() {
  Data = GetViewData<SingInViewData>();
  if (!Data) Data = std::make_shared<SingInViewData>();
  SignInModel& model = *ObjectManager::GetInstance().signInModel;
  model.InitModel();
  signInList = model.GetSignData();
  // The queue decides the day before it opens the view; a view opened some other way decides it here.
  if (today < 0) {
    // `today` is static and outlives the view, so a value from an earlier decision is reused. When
    // the day cannot be claimed it stays -1, and then no cell matches in UpdateView and todayLogic
    // stays empty.
    bool isShow = false;
    const int day = CalTodaySignData(isShow);
    if (isShow) today = day;
  }
  propEffect = Load<engine::GameObject>("effect_ui_qiandao_fankui");
  UpdateView();
  VideoBtnScal();
  _initMonthCardRelevant();
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), true);
  engine::EventData::List added;
  // Each entry is itself a two-element list, the type as an int followed by the amount.
  for (const auto& [type, amount] : TopSubAddArr) added.push_back(engine::EventData::List{static_cast<int>(type), amount});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void SignInViewLogic::UpdateView() {
  // The index ties a cell to its calendar entry and to a day, so with fewer than seven of either
  // nothing is filled at all, rather than a part of the week.
  if (DayItemLogics.size() < 7 || signInList.size() < 7) return;
  for (size_t i = 0; i < 7; ++i) {
    DayItemLogic* cell = DayItemLogics[i].Get();
    if (!cell) continue;
    cell->Init(signInList[i], this);
    // `today` counts from 0: the value 2 picks the third cell.
    if (static_cast<int>(i) == today) {
      todayLogic = DayItemLogics[i];
      cell->ShowTodayEffect();
    }
  }
  DayItemLogic* cell = todayLogic.Get();
  // Without a reward in today's cell the double preview keeps whatever the layout shows.
  if (!cell || !cell->rewardVO) return;
  const ISignInRewardVO& reward = *cell->rewardVO;
  int life = 0;
  // A skin has no item row: the preview shows its picture without an amount.
  const std::string icon = GetSpriteByTypeID(reward, life);
  if (engine::Image* img = DoubleRewardImg.Get()) {
    if (const engine::Sprite* s = icon.empty() ? nullptr : Load<engine::Sprite>(icon)) img->sprite = *s;
  }
  // The preview multiplies only for display; the reward object keeps its plain amount until a
  // video has paid. With Num 50 the text is "+100" while a plain claim still credits 50. For a
  // skin, Num is the skin's id and not an amount, so the text is emptied.
  SignInText(DoubleRewardNum,
             reward.Type == SignInRewardType::Cosplay ? std::string() : "+" + engine::NumberFormat::ToString(reward.Num * 2));
}

// ID and Num change meaning with the kind: for an item, ID selects the row, while for a skin, ID
// is the slot and Num the skin. `lifeTime` comes back as 0 on every path. A missing row or picture
// gives an empty name, which makes UpdateView leave the current sprite in place.
std::string SignInViewLogic::GetSpriteByTypeID(const ISignInRewardVO& reward, int& lifeTime) {
  lifeTime = 0;
  if (reward.Type == SignInRewardType::ItemProp) {
    const ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    const IItemVO* row = items ? items->GetIItemVOById(reward.ID) : nullptr;
    return row ? row->icon : std::string();
  }
  if (reward.Type == SignInRewardType::Cosplay)
    return StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(reward.ID, reward.Num).value_or("");
  return {};
}

void SignInViewLogic::SaveTodayReward(const std::string& text) { ObjectManager::GetInstance().signInModel->SaveTodayReward(text); }

std::string SignInViewLogic::GetTodayReward() { return ObjectManager::GetInstance().signInModel->GetTodayReward(); }

void SignInViewLogic::Update() {
  if (DayItemLogic* cell = todayLogic.Get()) cell->FrameUpdate(engine::Time::deltaTime());
  // Set only once the banner has products, so a view without a banner skips the drag check.
  if (!_isShowMonthCard) return;
  Orv::FlipPageListView* list = pageListView.Get();
  if (list && list->GetDragStatus()) {
    // A drag stops the automatic turning and also clears the elapsed count, so after the release a
    // full interval passes before the next turn.
    _autoFilpPage = false;
    _autoFilpPageTime = 0;
  } else {
    _autoFilpPage = true;
  }
}

// Starts the claim but credits nothing yet; that waits for the check mark. claimStarted_ is set
// only after today's cell is found and nothing here clears it again, so one view makes at most one
// claim however often the buttons are tapped.
void SignInViewLogic::ClickReceive(bool isClickVideo) {
  if (claimStarted_ || closing_) return;
  isDoubleReward = isClickVideo;
  DayItemLogic* cell = todayLogic.Get();
  if (!cell) return;
  claimStarted_ = true;
  if (!isClickVideo) {
    if (Orv::AniButton* b = receive.Get()) {
      b->EnableClickScal = false;
      Orv::ComponentUtil::SequenceScalAnim(&b->transform(), kvpReciveBtn, {}, 1);
    }
  }
  // RunClaim is the callback of the check mark, so the reward is credited and the view closed only
  // after ShowGou reports back.
  cell->ShowGou(engine::Action::Owned(this, "SignInViewLogic.Claim", [this] { RunClaim(); }));
}

void SignInViewLogic::RunClaim() {
  DayItemLogic* cell = todayLogic.Get();
  if (!cell) return;
  // The flight callback may be run after this view has closed, because ClaimToday puts it in an
  // event action that no object owns. It therefore holds a handle and drops the flight when the
  // view is gone; a captured `this` would dangle.
  const engine::Handle<SignInViewLogic> self(this);
  // The reward is read from the cell at this moment, so an amount doubled by a paid video is what
  // gets recorded and credited.
  ClaimToday(cell->rewardVO, videoPaid_, SignInTransformOf(cell->mainGo), [self](engine::GameObject* target) {
    if (SignInViewLogic* view = self.Get()) view->PlayFlyAnim(target);
  });
  FinishClaim();
}

void SignInViewLogic::FinishClaim() {
  // Set before anything else, so taps during the one-second fade are refused by both click
  // handlers.
  closing_ = true;
  if (engine::CanvasGroup* group = CanvasGroup.Get()) {
    // CloseView runs from the completion of the fade, so the view stays alive for that second,
    // while the lines after this block run at once.
    tw::DOFade(*group, 0, 1.0f)
        .SetEase(tw::Ease::Linear)
        .SetLink(&gameObject())
        .OnComplete(engine::Action::Owned(this, "SignInViewLogic.Faded", [this] { CloseView(); }));
  } else {
    CloseViewAin();
  }
  // Only once the view is on its way out: the pop-up counts as shown today and the queue is asked on.
  if (MainPopModel* signs = ObjectManager::GetInstance().mainPopModel.get()) signs->SavePopSign(1);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW);
}

// Called with false before a video starts. Both outcomes of the video go on to ClickReceive, so no
// path returns to waiting buttons.
void SignInViewLogic::SetButtonsInteractable(bool on) {
  if (Orv::AniButton* b = receive.Get()) b->set_interactable(on);
  if (Orv::AniButton* b = receive_video.Get()) b->set_interactable(on);
}

// Offers the video and claims from its callbacks. It refuses a tap while a claim, the closing or
// another video is under way; claimStarted_ is left alone here, because ClickReceive would
// otherwise turn the callback's own claim away.
void SignInViewLogic::ClickVideoReceive() {
  if (claimStarted_ || closing_ || videoShowing_) return;
  if (Orv::AniButton* b = receive_video.Get()) {
    b->EnableClickScal = false;
    tw::Kill(b->transform());  // the idle pulse gives way to the press, and comes back after it
    Orv::ComponentUtil::SequenceScalAnim(&b->transform(), kvpReciveBtn,
                                         engine::Action::Owned(this, "SignInViewLogic.VideoPulse", [this] { VideoBtnScal(); }), 1);
  }
  signType = "1";
  SDKManager& sdk = SDKManager::Instance();
  // Leaving here changes neither the claim flags nor the buttons, so the player can try the video
  // again or take the plain reward.
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get()) items->SaveSignInNoReady();
    return;
  }
  // The lock and the flag come before the SDK call. If a callback ran at once, setting them
  // afterwards would leave videoShowing_ true with no video running.
  SetButtonsInteractable(false);
  videoShowing_ = true;
  sdk.ShowRewardVdeo(
      "1",
      engine::Action::Owned(this, "SignInViewLogic.VideoPaid",
                            [this] {
                              videoShowing_ = false;
                              if (DayItemLogic* cell = todayLogic.Get(); cell && cell->rewardVO) {
                                // rewardVO is shared, and RunClaim passes the same object to
                                // ClaimToday. An amount of 50 becomes 100 here, is redrawn by
                                // SetRewardNum and is then credited as 100. This and videoPaid_
                                // must be settled before ClickReceive starts the claim.
                                cell->rewardVO->Num *= 2;
                                cell->SetRewardNum();
                              }
                              videoPaid_ = true;
                              ClickReceive(true);
                            }),
      engine::Action::Owned(this, "SignInViewLogic.VideoFailed", [this] {
        // A video that fails still claims the day, with the amount undoubled and videoPaid_ left
        // false, so the report carries "0".
        videoShowing_ = false;
        ClickReceive(true);
      }));
}

// Copies today's reward face, moves the copy out of the view and sends it along a curve to the
// target, where the target bounces and the arrival effect plays. The reward is already credited by
// then, so returning early costs only the animation.
void SignInViewLogic::PlayFlyAnim(engine::GameObject* target) {
  DayItemLogic* cell = todayLogic.Get();
  engine::GameObject* face = cell ? cell->mainGo.Get() : nullptr;
  if (!target || !face) return;
  // Taken by value: the flight ends where the target stood at this moment, even if the target
  // moves or disappears meanwhile.
  const engine::Vector3 end = target->transform().position();
  engine::Transform* parent = face->transform().parent();
  engine::GameObject& copy = engine::Instantiate(*face, parent, false);
  copy.transform().set_localPosition(face->transform().localPosition());
  copy.transform().set_localScale(engine::Vector3::one());
  // The glow belongs to the cell, not to the flying copy, and is removed at once so that no frame
  // shows it in flight.
  if (engine::Transform* glow = copy.transform().Find("effect")) engine::DestroyImmediate(&glow->gameObject());
  if (isDoubleReward) {
    if (engine::Transform* amount = copy.transform().Find("rewardNum"))
      if (auto* text = amount->GetComponent<engine::Text>()) text->color = kSignInDoubledColour;
  }
  // The copy is hung above the view's own parent when there is such a level, else beside the view.
  // Outside the view's hierarchy it survives the closing that FinchClaim starts at the same time.
  engine::Transform* above = transform().parent() ? transform().parent()->parent() : nullptr;
  copy.transform().SetParent(above ? above : transform().parent(), true);
  // Instantiated now and kept hidden, because the template is held only while the view lives and
  // the view may be gone at the landing.
  engine::GameObject* fx = propEffect ? &engine::Instantiate(*propEffect, nullptr, false) : nullptr;
  if (fx) fx->SetActive(false);
  engine::Transform* flying = &copy.transform();
  // The copy, the target and the effect can each be destroyed while the flight waits or runs, so
  // every later step resolves its handle again.
  const engine::Handle<engine::Transform> flyingH(flying), targetH(&target->transform());
  const engine::Handle<engine::GameObject> fxH(fx);
  Orv::TimeManager::Instance().Schedule(
      flying, Orv::ScheduleAction::Owned(flying, "SignInViewLogic.FlyStart", [flyingH, targetH, fxH, end](float) {
        engine::Transform* t = flyingH.Get();
        if (!t) return;
        // The curve's middle point lies at x 0 on the copy's current height: from (3, 2, 0) it is
        // (0, 2, 0).
        const engine::Vector3 middle{0, t->position().y, 0};
        Orv::CurveMoveList::GetEntity().StartMove(
            0.8f, 0.1f, middle, end, {t},
            Orv::CurveMove::TransformAction::Owned(t, "SignInViewLogic.FlyLanded", [targetH, fxH](engine::Transform* landed) {
              Orv::AudioManager::Instance().PlayEffect("sound_sign_in_ prop_fly");
              if (engine::Transform* to = targetH.Get()) {
                Orv::ComponentUtil::SequenceScalAnim(to, kvpPropBtn, {}, 1);
                if (engine::GameObject* effect = fxH.Get()) {
                  effect->transform().SetParent(to, false);
                  effect->transform().set_localPosition({0, 0, 0});
                  effect->transform().set_localScale(engine::Vector3::one());
                  effect->SetActive(true);
                  // The effect is now a child of the target and would stay there, so it is given
                  // one second and then removed.
                  engine::Destroy(effect, 1.0f);
                }
              } else if (engine::GameObject* effect = fxH.Get()) {
                // With the target gone nothing will ever show the hidden effect, so it is removed
                // here instead of being left in the scene.
                engine::Destroy(effect);
              }
              if (landed) engine::Destroy(&landed->gameObject());
            }),
            {}, true);
        // The steps of kvpPropMove add up to 0.5 + 0.2 + 0.1 = 0.8, the first figure given to
        // StartMove, and the 0.1 used here equals its second. Changing one side alone would let
        // the copy vanish before it lands or arrive unshrunk.
        Orv::TimeManager::Instance().Schedule(t, Orv::ScheduleAction::Owned(t, "SignInViewLogic.FlyShrink", [flyingH](float) {
                                                if (engine::Transform* f = flyingH.Get()) {
                                                  Orv::ComponentUtil::SequenceScalAnim(f, kvpPropMove, {}, 1);
                                                  if (engine::GameObject* trail = f->gameObject().FindDeep("Sign_tuowei"))
                                                    trail->SetActive(true);
                                                }
                                              }),
                                              0.1f, 1, -1);
      }),
      0.1f, 1, -1);
}

void SignInViewLogic::VideoBtnScal() {
  Orv::AniButton* b = receive_video.Get();
  if (!b) return;
  engine::Transform& t = b->transform();
  // The old tween and its scale are cleared first. This also runs after the press animation, and a
  // second endless loop on top of the first, or a start from a scale other than 1, would distort
  // the pulse between 1 and 1.05.
  tw::Kill(t);
  t.set_localScale(engine::Vector3::one());
  tw::DOScale(t, 1.05f, 0.6f).SetLoops(-1, tw::LoopType::Yoyo).SetLink(&b->gameObject());
}

// ---- the month-card banner

void SignInViewLogic::_initMonthCardRelevant() {
  // Without products no listener is added, so a banner that is empty at opening stays off for the
  // whole life of this view.
  if (!_updateMonthCardListView()) return;
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &SignInViewLogic::OnUpdateTime));
  AddEventListener(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW, engine::Bind(this, &SignInViewLogic::UpdateMonthCardListView));
  _isShowMonthCard = true;
  // Counted in UPDATE_TIMER events, not in frames; a configured text that is not a number gives 5.
  _configFilpPageTime = static_cast<float>(
      engine::Strings::ToInt(StaticDataManager::GetInstance().getConfigConstant("BannerConfig", "5"), 5));
}

// Rebuilds the banner and tells whether it is shown. It runs at opening and again on each
// month-card update, so the start page and the permission to turn pages are worked out afresh each
// time.
bool SignInViewLogic::_updateMonthCardListView() {
  MonthCardModel* cards = ObjectManager::GetInstance().monthCardModel.get();
  monthCardProList = cards ? cards->GetMonthCardViewShopList() : std::vector<ShopVO>{};
  // A missing model yields an empty list and leaves here, which is why `cards` is used below
  // without a check.
  if (monthCardProList.empty() || !pageListView.Get()) {
    if (engine::GameObject* node = monthCardNode.Get()) node->SetActive(false);
    return false;
  }
  if (engine::GameObject* node = monthCardNode.Get()) node->SetActive(true);
  // The first product whose card answers 2 becomes the start page and holds the banner still. If
  // the third product is the first such one, start is 2 and automatic turning is off; if there is
  // none, the banner starts at page 0 and turns.
  int start = -1;
  for (size_t i = 0; i < monthCardProList.size() && start < 0; ++i) {
    const MonthCardItemData* card = cards->GetMonthCardItemDataByShopVO(monthCardProList[i]);
    if (card && cards->JudgeIntradayIsGetReward(*card) == 2) start = static_cast<int>(i);
  }
  if (start < 0) {
    start = 0;
    _canAutoFilpPage = true;
  } else {
    _canAutoFilpPage = false;
  }
  _initMonthCardPageView(start);
  return true;
}

void SignInViewLogic::_initMonthCardPageView(int startPage) {
  monthCardPage_ = startPage;
  if (Orv::FlipPageListView* list = pageListView.Get())
    list->UpdateList(monthCardProList, engine::Handle<Orv::BaseViewLogic>(this), startPage);
}

// The live list knows the page the player is on; monthCardPage_ is only the page the banner last
// started from and serves when the list is gone.
int SignInViewLogic::CurrentMonthCardPage() const {
  const Orv::FlipPageListView* list = pageListView.Get();
  return list ? list->GetCurPageIndex() : monthCardPage_;
}

void SignInViewLogic::UpdateMonthCardListView(int, const engine::EventData&) {
  // Cleared so that the rebuilt banner shows its start page for a full interval.
  _autoFilpPageTime = 0;
  _updateMonthCardListView();
}

void SignInViewLogic::OnUpdateTime(int, const engine::EventData&) {
  // Two separate conditions: the first comes from the products when the list is built, the second
  // from Update and is false during a drag.
  if (!_canAutoFilpPage || !_autoFilpPage) return;
  _autoFilpPageTime += 1;
  // With an interval of 5 the fifth event turns the page and the count starts again from 0.
  if (_autoFilpPageTime >= _configFilpPageTime) {
    _autoFilpPageTime = 0;
    pageListViewFlipLogic();
  }
}

void SignInViewLogic::pageListViewFlipLogic() {
  Orv::FlipPageListView* list = pageListView.Get();
  if (!list || monthCardProList.empty()) return;
  const int pages = static_cast<int>(monthCardProList.size());
  const int current = list->GetCurPageIndex();  // from 0
  if (current + 1 >= pages) list->FlipPageLeftRight(false, 1);
  else list->FlipPageLeftRight(false, -1);
}

// ---- closing

void SignInViewLogic::OnExit() {
  // Undoes the two PushSub calls of OnEnter, with the same game object as the key.
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  // The flag is static, so without this it would carry over into the next view.
  _canAutoFilpPage = false;
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  RemoveEventListener(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW);
  Orv::BaseViewLogic::OnExit();
}

void SignInViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

void SignInViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(contentNode, blackBg, std::move(onComplete));
}

void SignInViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(contentNode, blackBg, std::move(onComplete), true);
}

void SignInViewLogic::SetLocalization(int, const engine::EventData&) {
  SignInText(titleTxt, LocalizedLang::GetUIValueByKey(LangTypeKey::Title_sign));
  SignInText(claimTxt, LocalizedLang::GetUIValueByKey(LangTypeKey::Claim_sign));
  SignInText(videoTxt, LocalizedLang::GetUIValueByKey(LangTypeKey::Spin_Doublereward));
}

// The early returns leave `today` untouched. Past them it is overwritten whatever the answer, with
// 0 when the day cannot be claimed, so the index means a day only together with a true result.
bool SignInViewLogic::CheckPopSignIn() {
  if (GuideManager::Instance().IsPlayGuide()) return false;
  ObjectManager& m = ObjectManager::GetInstance();
  if (m.userDataModel) {
    const auto& vo = m.userDataModel->userDataVo;
    if (vo.isFinishEnterGame && !vo.isSecondEnterGame && !ConditionCtrl::GetConditionById(4)) return false;
  }
  bool isShow = false;
  today = CalTodaySignData(isShow);
  return isShow;
}

// Reads the stored text as "day|milliseconds". No stored claim, or a text without the separator,
// means day 0 and claimable. A readable claim from an earlier date gives the next day, starting
// over at 0 after the seventh.
int SignInViewLogic::CalTodaySignData(bool& isShow) {
  isShow = true;
  const std::string stored = ObjectManager::GetInstance().signInModel->GetLastSignMap();
  if (stored.empty()) return 0;
  const std::vector<std::string> parts = engine::Strings::Split(stored, '|');
  if (parts.size() < 2) return 0;
  int lastDay = 0;
  const bool dayRead = engine::Strings::TryParse(engine::Strings::Trim(parts[0]), lastDay) && lastDay >= 0;
  const std::optional<int64_t> lastMs = SignInModel::ParseStoredMillis(parts[1]);
  if (!dayRead || !lastMs) {
    engine::Debug::LogError("SignInModel: the stored last sign-in \"" + stored +
                            "\" is unreadable; it counts as a claim on an earlier day");
    // The day is kept when only the time is unreadable: a stored day 3 gives 4, while an
    // unreadable or negative day gives 0.
    const int day = dayRead ? lastDay + 1 : 0;
    return day > SignInModel::Day7 ? 0 : day;
  }
  const Orv::DateTime last = SignInModel::GetLocalDateTime(*lastMs);
  const Orv::DateTime now = SignInModel::GetLocalDateTime(SignInModel::GetUTCMilliseconds());
  // Only calendar dates count, not elapsed hours: a claim at 23:50 allows the next one at 00:10.
  // Missed dates do not reset the run either, so day 2 claimed five dates ago is still followed by
  // day 3.
  const auto lastDate = std::make_tuple(last.Year(), last.Month(), last.Day());
  const auto nowDate = std::make_tuple(now.Year(), now.Month(), now.Day());
  // Year, then month, then day: the first field that differs decides (a tuple compares the same way).
  if (nowDate <= lastDate) {
    isShow = false;  // today again, or the device clock went back
    return 0;
  }
  const int day = lastDay + 1;
  return day > SignInModel::Day7 ? 0 : day;
}

void SignInViewLogic::ClaimToday(const std::shared_ptr<ISignInRewardVO>& reward, bool videoPaid, engine::Transform* from,
                                 std::function<void(engine::GameObject*)> fly) {
  ObjectManager& m = ObjectManager::GetInstance();
  SignInModel& model = *m.signInModel;
  model.SaveTodayReward("");
  // With no decision made the claim is recorded as day index 0. The stored index counts from 0 and
  // the reported one from 1, so index 0 is reported as "1".
  const int day = today < 0 ? 0 : today;
  model.SaveSignInMap(day, reward ? *reward : ISignInRewardVO{});
  InfoReport::ReportSignIn(std::to_string(day + 1), videoPaid ? "1" : "0");
  if (reward && reward->Type == SignInRewardType::ItemProp && m.itemDataModel) {
    ItemDataModel& items = *m.itemDataModel;
    items.ChangeItemNum(reward->ID, reward->Num, EItemChgReason::None, false);
    items.GetItem(reward->ID, reward->Num, videoPaid ? EItemChgReason::WatchAD : EItemChgReason::None, InfoReportSource::UISign);
    if (reward->ID >= 2000) {
      // The action keeps its own copy of `fly`, since it can run after this function has returned.
      // It reads the answered targets when it runs and uses the first; with no answer there is no
      // flight, but the item has been credited above.
      Orv::EventManager::Instance().DispatchEvent(UserEventType::SIGNIN_PROP_FLY, engine::Action::Forever([fly] {
        const auto& answer = FlyTargetAnswer::Current();
        if (fly && !answer.empty()) fly(answer.front());
      }));
    } else {
      // Num already includes the doubling of a paid video, so the pop-up shows the credited
      // amount.
      const RewardType kind = reward->ID == 1004 ? RewardType::SingMoney : RewardType::SingleCoin;
      items.OpenRewardView(ItemVO(reward->ID, reward->Num), nullptr, from, nullptr, kind, {videoPaid ? 2 : 1});
    }
  } else if (reward && reward->Type == SignInRewardType::Cosplay) {
    // A skin is given as a replayed order gives one: the slot's command is made only when the slot
    // has no skin yet.
    const bool firstSkin = m.cosplayDataModel && m.cosplayDataModel->isSlotLock(reward->ID);
    TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(reward->ID, reward->Num, -1, firstSkin);
  } else {
    // The day has been recorded before this point, so it is used up even though nothing is given.
    engine::Debug::LogError("SignInModel: day " + std::to_string(day + 1) + " was claimed without a reward");
  }
}

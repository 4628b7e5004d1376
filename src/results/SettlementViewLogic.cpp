/*
 * Runs the screen shown after a level: it moves the stars won into the box bar, then brings the
 * advert and next buttons or, when the box is full, opens it and shows its coins. OnEnter gathers
 * the numbers in InitData and starts the sequence in PlayEnterAnim; from there each step starts
 * the next through After timers, a coroutine and tween callbacks. m_IsPlayAnim and
 * m_IsPlayFullAnim hold back clicks while a sequence runs. The buttons' ways out all end in
 * CloseSettlementView, which goes on to the next level or to the level menu.
 */
#include "results/SettlementViewLogic.h"

#include <algorithm>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RewardType.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "level/LevelLine.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "results/UILevelMainLogic.h"
#include "ui/AudioManager.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/UIAnimationExtend.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
namespace tw = engine::tween;
constexpr int kCoin = static_cast<int>(EItemID::Coin);
constexpr int kComboStar = static_cast<int>(EItemID::ComboStar);
constexpr int kThemeChip = static_cast<int>(EItemID::ThemeChip);

ObjectManager& Models() { return ObjectManager::GetInstance(); }
ItemDataModel& Items() { return *Models().itemDataModel; }

// A handle to an object gives that object and a handle to a component gives its owner; an unset
// one gives null, which Show, Scales and SlideOut skip.
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& h) {
  if (T* c = h.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return c;
    else
      return &c->gameObject();
  }
  return nullptr;
}
template <class T>
void Show(const engine::Handle<T>& h, bool on) {
  if (engine::GameObject* go = ObjectOf(h)) go->SetActive(on);
}
template <class T>
void SetText(const engine::Handle<T>& h, const std::string& text) {
  if (T* t = h.Get()) t->text = text;
}
void Interactable(const engine::Handle<Orv::AniButton>& h, bool on) {
  if (Orv::AniButton* b = h.Get()) b->set_interactable(on);
}
Orv::AnimInformation Step(float to, float seconds, tw::Ease ease = tw::Ease::InOutSine) {
  Orv::AnimInformation s;
  s.endValue = to;
  s.durationTime = seconds;
  s.ease = ease;
  return s;
}
void Scales(engine::GameObject* go, std::vector<std::optional<Orv::AnimInformation>> steps) {
  if (go) Orv::UIAnimationExtend::DoScaleAnim(go->transform(), steps);
}
// Each of the three steps lasts `each` seconds: at 0.333 they add up to about 1 s, which is the
// wait callers use before the idle animation.
void PopIn(engine::GameObject* go, float a, float b, float c, float each) {
  Scales(go, {Step(a, each), Step(b, each), Step(c, each)});
}
// Adds the group on first use, so an object whose layout has none can be faded too.
engine::CanvasGroup* Group(engine::GameObject& go) {
  if (auto* g = go.GetComponent<engine::CanvasGroup>()) return g;
  return &go.AddComponent<engine::CanvasGroup>();
}
// The object is left active at alpha 0; nothing here switches it off.
void SlideOut(engine::GameObject* go, float y, float seconds) {
  if (!go) return;
  tw::DOLocalMoveY(go->transform(), y, seconds).SetEase(tw::Ease::InOutSine);
  tw::DOFade(*Group(*go), 0, seconds).SetEase(tw::Ease::InOutSine);
}
std::string Fraction(int a, int b) {
  return engine::NumberFormat::ToString(a) + "/" + engine::NumberFormat::ToString(b);
}
}  // namespace

// ---------------------------------------------------------------- dog states

JieSuanBeginState::JieSuanBeginState(StateMachine* machine) : State(machine) { m_Type = StateType::JieSuanBeginState; }

namespace {
// The machine's holder is the dog object. Without a valid skeleton the states still run and
// change, they just play nothing.
void DogAnimation(StateMachine* machine, const std::string& name, bool loop) {
  if (engine::GameObject* holder = machine->GetHolder<engine::GameObject>())
    if (auto* skeleton = holder->GetComponent<engine::skeletal::SkeletonAnimation>(); skeleton && skeleton->valid())
      skeleton->state().SetAnimation(0, name, loop);
}
}  // namespace

void JieSuanBeginState::OnEnter() {
  DogAnimation(m_Machine, "02jiesuan_begin", false);
  m_curTime = 0;
  m_canAnim = true;
}

void JieSuanBeginState::OnUpdate() {
  if (!m_canAnim) return;
  m_curTime += engine::Time::deltaTime();
  // The move to idle hangs on this timer, not on the clip's end, so a clip of another length needs
  // m_animTime changed with it.
  if (m_curTime < m_animTime) return;
  m_curTime = 0;
  m_Machine->ChangeState(StateType::JieSuanIdleState);
}

JieSuanIdleState::JieSuanIdleState(StateMachine* machine) : State(machine) { m_Type = StateType::JieSuanIdleState; }

// Loops and leads to no other state, so the dog stays here until the view goes.
void JieSuanIdleState::OnEnter() { DogAnimation(m_Machine, "02jiesuan_idle", true); }

// ---------------------------------------------------------------- rules

void SettlementViewLogic::Open(std::shared_ptr<SettlementViewData> data) {
  Orv::ViewManager::Instance().ShowView<SettlementViewLogic>(std::move(data), Orv::ViewManager::ViewLayer::NORMAL,
                                                             false);
}

int SettlementViewLogic::AdRewardCoins() {
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("ADVideoRewardCoinNum", "");
  if (text.empty()) return kDefaultAdCoins;
  int n = 0;
  // Parsing alone would let "0" or "-5" through; they take the default like any unreadable text,
  // with the error logged. A missing constant takes it silently above.
  if (!engine::Strings::TryParse(text, n) || n <= 0) {
    engine::Debug::LogError("SettlementView: \"ADVideoRewardCoinNum\" is not a coin count: " + text);
    return kDefaultAdCoins;
  }
  return n;
}

// Only the first coin entry counts: two coin entries of 50 and 20 give 50. A coin count that is
// not a number reads 0 and ends the search, and a row without coins gives 0 as well.
int SettlementViewLogic::BoxCoinEntry(const IStarBoxVO& row) {
  for (const auto& piece : engine::Strings::Split(row.reward, ';')) {
    const auto fields = engine::Strings::Split(piece, '|');
    int id = 0;
    if (fields.size() != 2 || !engine::Strings::TryParse(fields[0], id) || id != kCoin) continue;
    int n = 0;
    if (!engine::Strings::TryParse(fields[1], n)) n = 0;
    return n;
  }
  return 0;
}

// The wait before the buttons come: 4.11 s when stars fly into the bar, 2.51 s when the bar only
// slides in, 1 s when there is no bar to show.
float SettlementViewLogic::EnterSeconds(bool starBoxOpen, bool hasRow, int awardStars) {
  if (starBoxOpen && hasRow) return awardStars >= 1 ? 4.11f : 2.51f;
  return 1.0f;
}

// ---------------------------------------------------------------- opening

void SettlementViewLogic::OnEnter() {
  // Records that the top bar and home entries have been popped, so that CloseSettlementView and
  // OnExit do not both pop them.
  closed_ = false;
  Data = GetViewData<SettlementViewData>();
  if (!Data) Data = std::make_shared<SettlementViewData>();
  Orv::CallTrace::Record("SettlementViewLogic.OnEnter(" + engine::NumberFormat::ToString(Data->rewardList.size()) + ")");
  curGameVO = Models().gameDataModel->GetGameDataVO(GameViewLogicData::Instance().m_gameCsvType);
  // This screen counts its coins on the bar as it opens: nothing the win paid is held back for it.
  if (auto& level = GameViewLogicData::Instance().m_stageData) level->ReleaseForResults();
  // InitData must run first: PlayEnterAnim picks its path and its wait from the star count, the
  // box row and the full flag set there.
  InitData();
  PlayEnterAnim();
  if (Orv::AniButton* b = AdButton.Get())
    b->onClick.AddListener(engine::Bind(this, &SettlementViewLogic::OnAdClick));
  for (auto* h : {&NextButton, &NextBigButton})
    if (Orv::AniButton* b = h->Get()) b->onClick.AddListener(engine::Bind(this, &SettlementViewLogic::OnNextClick));
  if (Orv::AniButton* b = fullNextButton.Get())
    b->onClick.AddListener(engine::Bind(this, &SettlementViewLogic::OnFullNextClick));
  // Both entries are keyed by this view's object, and the pops use the same key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void SettlementViewLogic::OnExit() {
  if (Orv::AniButton* b = AdButton.Get()) b->onClick.RemoveListener(engine::Bind(this, &SettlementViewLogic::OnAdClick));
  for (auto* h : {&NextButton, &NextBigButton})
    if (Orv::AniButton* b = h->Get())
      b->onClick.RemoveListener(engine::Bind(this, &SettlementViewLogic::OnNextClick));
  if (Orv::AniButton* b = fullNextButton.Get())
    b->onClick.RemoveListener(engine::Bind(this, &SettlementViewLogic::OnFullNextClick));
  // Drops the After steps still waiting, which were scheduled under this view, so none of them
  // runs once it has gone.
  Orv::TimeManager::Instance().ClearSchedule(this);
  if (m_dogStateMachine) m_dogStateMachine->OnDestroy();
  // Closed from outside (all views closed at once): the top bar and home screen get their state back.
  if (!closed_) {
    closed_ = true;
    TopUIViewLogic::PopSub(&gameObject());
    MainUIViewLogic::PopSub(&gameObject());
  }
  Orv::BaseViewLogic::OnExit();
}

void SettlementViewLogic::Update() {
  // The begin state counts its time here; without this call the dog would not reach idle.
  if (m_dogStateMachine) m_dogStateMachine->OnUpdate();
}

void SettlementViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ObjectOf(viewBg), nullptr, nullptr, std::move(onComplete));
}

void SettlementViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ObjectOf(viewBg), nullptr, std::move(onComplete), true);
}

void SettlementViewLogic::InitData() {
  // Back to 0 first, so an item missing from this list does not keep the count of an earlier
  // opening.
  m_AwardStarNum = m_AwardFragmentNum = 0;
  for (const ItemVO& item : Data->rewardList) {
    if (item.id == kComboStar)
      m_AwardStarNum = item.num;
    else if (item.id == kThemeChip)
      m_AwardFragmentNum = item.num;
  }
  // The level model's count is the truth: the hand-off's list may have been sorted or merged.
  GameDataModel& progress = *Models().gameDataModel;
  if (m_AwardStarNum != progress.curStageRewardComostarCount) m_AwardStarNum = progress.curStageRewardComostarCount;
  // Taken once: cleared here so that the next opening does not count the same stars again.
  progress.curStageRewardComostarCount = 0;
  UserDataModel& user = *Models().userDataModel;
  // One star, won now or already owned, is enough to open the star box. It has to be set before
  // PlayEnterAnim, which asks IsOpenStarBox.
  if (m_AwardStarNum > 0 || Items().GetItemNum(kComboStar) > 0) user.SetStarBoxOpenState(true);
  if (m_AwardFragmentNum > 0 || Items().GetItemNum(kThemeChip) > 0) user.SetThemeChipOpenState(true);

  m_StarBoxVo.reset();
  m_StarBoxIsFull = false;
  m_BoxRewardNum = 0;
  // The row is copied, so the later steps keep the target and reward of this box whatever the
  // record holds by then.
  if (Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine))
    if (const IStarBoxVO* row = StaticDataManager::GetInstance().StarBoxMap.GetItem(main->StarBoxId)) m_StarBoxVo = *row;
  if (m_StarBoxVo && GameViewLogicData::Instance().m_gameCsvType == GameCSVType::MainLine) {
    // The box is opened here, before any animation, and only after a main-line level. InitStar and
    // PlayStarSliderAnim allow for it by adding Count back to the stars owned.
    if (Items().GetItemNum(kComboStar) >= m_StarBoxVo->Count) {
      m_StarBoxIsFull = true;
      Items().OpenStarBox(m_StarBoxVo->id);
    }
    m_BoxRewardNum = BoxCoinEntry(*m_StarBoxVo);
    const std::string coins = "x" + engine::NumberFormat::ToString(m_BoxRewardNum);
    SetText(boxRewardText, coins);
    SetText(BoxRewardValue, coins);
  }
  m_AdRewardNum = AdRewardCoins();
  SetText(AdAwardNum, engine::NumberFormat::ToString(m_AdRewardNum));

  Show(contentNode, true);
  Show(TopAnim, false);
  Show(StarSliderAnim, false);
  Show(FragmentSliderAnim, false);
  Show(BubbleNode, false);
  Show(fullScreenNode, true);
  // The parent goes on while its buttons go off, so that a later step has to switch on only the
  // one button it brings.
  Show(ButtonNode, true);
  Show(AdButton, false);
  Show(NextButton, false);
  Show(NextBigButton, false);
  // The record's stage is the level to play next, as CloseSettlementView uses it, so the one just
  // played is stage - 1: at stage 13 the text reads "level 12". Without a record it shows 0.
  SetText(levelText, "level " + engine::NumberFormat::ToString(curGameVO ? curGameVO->stage - 1 : 0));
}

void SettlementViewLogic::PlayEnterAnim() {
  // Next, advert and box presses are ignored until EnterDone clears this. With a full box it stays
  // set up to the close, as that path is left through fullNextButton, which has its own flag.
  m_IsPlayAnim = true;
  Show(TopAnim, true);
  // Both states are added before the first change, since the begin state later asks for idle by
  // its type.
  m_dogStateMachine = std::make_unique<StateMachine>(Dog.Get());
  m_dogStateMachine->AddState(std::make_unique<JieSuanBeginState>(m_dogStateMachine.get()));
  m_dogStateMachine->AddState(std::make_unique<JieSuanIdleState>(m_dogStateMachine.get()));
  m_dogStateMachine->ChangeState(StateType::JieSuanBeginState);
  if (engine::Animation* a = HongDaiAnim.Get()) a->Play(HongDaiClip);
  if (engine::Animation* a = GoodJobAnim.Get()) a->Play(GoodJobBegin);
  After(ClipLength(GoodJobAnim, GoodJobBegin), "SettlementView.GoodJobIdle", [this] {
    if (engine::Animation* a = GoodJobAnim.Get()) a->Play(GoodJobIdle);
  });
  // Read now to choose the wait below; the timer for InitStar asks again when it fires.
  const bool starBox = Models().userDataModel->IsOpenStarBox();
  After(0.133f, "SettlementView.InitStar", [this] {
    if (Models().userDataModel->IsOpenStarBox()) InitStar();
  });
  // A full box goes another way: the filled bar leads to BoxShakeAnim, the box opens and
  // fullNextButton ends the screen. The advert and small next buttons must not come up over that.
  if (m_StarBoxIsFull) return;
  After(EnterSeconds(starBox, m_StarBoxVo.has_value(), m_AwardStarNum), "SettlementView.EnterDone", [this] {
    ShowMainButtonAnim();
    m_IsPlayAnim = false;
    // The layout has no clip events: the end of the enter sequence brings the advert button, and with
    // it the small next button.
    ShowAdButton();
  });
}

// Only clears the panels away and does not close the view, as it also runs just before the box
// opens. The caller decides what follows.
void SettlementViewLogic::PlayExitAnim() {
  BoxThemeOnUp();
  if (engine::Animation* a = GoodJobAnim.Get()) a->Play(GoodJobOver);
  // The slides take 0.167 s; OnNextClick waits 0.17 s, just enough for them to end before the view
  // closes.
  SlideOut(ObjectOf(TopAnim), 60, 0.167f);
  SlideOut(ObjectOf(StarSliderAnim), -72, 0.167f);
  SlideOut(ObjectOf(FragmentSliderAnim), -72, 0.167f);
  SlideOut(ObjectOf(ButtonNode), -410, 0.167f);
}

// ---------------------------------------------------------------- buttons

void SettlementViewLogic::PopButton(Orv::AniButton* button) {
  if (!button) return;
  button->gameObject().SetActive(true);
  // Zero before the tween starts, so the button does not flash at full size first.
  button->transform().set_localScale({0, 0, 0});
  PopIn(&button->gameObject(), 1.1f, 0.95f, 1.0f, 0.333f);
  // Clickable from the start of the pop, not from its end.
  button->set_interactable(true);
}

void SettlementViewLogic::ShowAdButton() {
  PopButton(AdButton.Get());
  // The next button comes a second after the advert button, so the advert stands alone for that
  // time.
  After(1.0f, "SettlementView.AdIdle", [this] {
    if (Orv::AniButton* b = AdButton.Get()) b->set_PlayIdleAnim(true);
    ShowNextSmallButton();
  });
}

void SettlementViewLogic::ShowNextSmallButton() {
  Show(NextButton, true);
  Interactable(NextButton, true);
}

void SettlementViewLogic::ShowNextBigButton() {
  PopButton(NextBigButton.Get());
  After(1.0f, "SettlementView.NextIdle", [this] {
    if (Orv::AniButton* b = NextBigButton.Get()) b->set_PlayIdleAnim(true);
  });
}

void SettlementViewLogic::OnNextClick() {
  if (m_IsPlayAnim) return;
  // Both next buttons go dead at once, so a second press cannot start the exit again during the
  // 0.17 s before the close.
  Interactable(NextButton, false);
  Interactable(NextBigButton, false);
  PlayExitAnim();
  After(0.17f, "SettlementView.Close", [this] { CloseSettlementView(); });
}

void SettlementViewLogic::OnAdClick() {
  if (m_IsPlayAnim) return;
  SDKManager& sdk = SDKManager::Instance();
  // Asked before the button is disabled: with no video ready the player sees a tip and can press
  // again later.
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    return;
  }
  Interactable(AdButton, false);
  // A finished video pays and closes through the reward view. A failed one acts like a press on
  // next: no coins, but the player is not stuck on the screen.
  sdk.ShowRewardVdeo("4", engine::Action::Owned(this, "SettlementView.AdDone", [this] {
                       PlayExitAnim();
                       AdvertisingCallBack();
                     }),
                     engine::Action::Owned(this, "SettlementView.AdFailed", [this] { OnNextClick(); }));
}

void SettlementViewLogic::AdvertisingCallBack() {
  const int n = m_AdRewardNum;
  // The coins are granted before the reward view opens, so they do not depend on its callback.
  Items().ChangeItemNum(kCoin, n, EItemChgReason::None, false);
  // The callback holds a handle rather than this, because it may run after this view has gone; it
  // then does nothing.
  const engine::Handle<SettlementViewLogic> self(this);
  Items().OpenRewardView(ItemVO(kCoin, n), [self] {
    if (SettlementViewLogic* v = self.Get()) v->CloseSettlementView();
  }, nullptr, nullptr, RewardType::SingleCoin);
}

void SettlementViewLogic::BoxOnDown() {
  if (m_IsPlayAnim || m_IsPlayFullAnim) return;
  Show(BubbleNode, true);
  Show(BoxBubble, true);
  Show(ThemeBubble, false);
}

void SettlementViewLogic::BoxThemeOnUp() {
  Show(BubbleNode, true);
  Show(BoxBubble, false);
  Show(ThemeBubble, false);
}

// Brings no button itself: it clears the bubbles away before ShowAdButton does.
void SettlementViewLogic::ShowMainButtonAnim() {
  Show(BubbleNode, false);
  Show(BoxBubble, false);
  Show(ThemeBubble, false);
}

void SettlementViewLogic::CloseSettlementView() {
  // The close timer and the reward views' callbacks can each arrive here; only the first call goes
  // through.
  if (closed_) return;
  closed_ = true;
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_HIDE_ALL_SUB_UPDATE, {});
  m_IsPlayAnim = m_IsPlayFullAnim = false;
  GameDataModel& progress = *Models().gameDataModel;
  Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine);
  // The main line's stage decides, even when another line was played: with no row for it the level
  // menu opens instead of a level.
  const bool hasNext =
      main && CsvDataCached::GetCsvLineData<GameCsvData>(level::MainStageFile(), main->stage) != nullptr;
  // What follows uses only locals taken beforehand, so no field of this view is read after the
  // close.
  CloseView(false);
  if (hasNext)
    progress.DoPlayStageLogic();
  else
    Orv::ViewManager::Instance().ShowView<UILevelMainLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
}

// ---------------------------------------------------------------- star box

void SettlementViewLogic::InitStar() {
  if (!m_StarBoxVo) return;
  const int count = m_StarBoxVo->Count;
  // OpenStarBox has already run for a full box, so Count is added back: with Count 10, 2 stars
  // left and 5 won, owned is 12 and the bar starts at 7/10. The floor of 0 covers a win larger
  // than the number owned.
  const int owned = Items().GetItemNum(kComboStar) + (m_StarBoxIsFull ? count : 0);
  const int start = std::max(0, owned - m_AwardStarNum);
  SetText(StarProgress, Fraction(start, count));
  // A Count of 0 shows a full bar instead of dividing by zero.
  if (Orv::SliderAnimation* s = StarSlider.Get())
    s->SetSliderValue(count > 0 ? static_cast<float>(start) / static_cast<float>(count) : 1.0f);
  if (engine::GameObject* panel = ObjectOf(StarSliderAnim)) {
    panel->SetActive(true);
    // Starts below its place and unseen, rises past it and settles in ever smaller swings: 9.5,
    // -3.8, 0.9, 0. The four moves take 0.567 + 0.367 + 0.4 + 0.367 = 1.701 s.
    panel->transform().set_localPosition({0, -49.4f, 0});
    engine::CanvasGroup* g = Group(*panel);
    g->alpha = 0;
    tw::DOFade(*g, 1, 0.333f).SetEase(tw::Ease::InOutSine);
    engine::Transform& t = panel->transform();
    // The panel may be destroyed between two moves, so each callback fetches it again from the
    // handle and stops when it is gone.
    const engine::Handle<engine::GameObject> h(panel);
    tw::DOLocalMoveY(t, 9.5f, 0.567f).SetEase(tw::Ease::InOutSine).OnComplete([h] {
      engine::GameObject* p = h.Get();
      if (!p) return;
      tw::DOLocalMoveY(p->transform(), -3.8f, 0.367f).SetEase(tw::Ease::InOutSine).OnComplete([h] {
        engine::GameObject* q = h.Get();
        if (!q) return;
        tw::DOLocalMoveY(q->transform(), 0.9f, 0.4f).SetEase(tw::Ease::InOutSine).OnComplete([h] {
          if (engine::GameObject* r = h.Get()) tw::DOLocalMoveY(r->transform(), 0, 0.367f).SetEase(tw::Ease::InOutSine);
        });
      });
    });
  }
  // Runs beside the panel's moves and does not wait for them.
  StartRoutine(PlayStarFlyAnim());
}

engine::Routine SettlementViewLogic::PlayStarFlyAnim() {
  // With no star to land nothing would move the bar, so a box filled by earlier stars has to be
  // opened from here.
  if (m_AwardStarNum < 1) {
    co_await engine::WaitForSeconds(0.01f);
    if (m_StarBoxIsFull) BoxShakeAnim();
    co_return;
  }
  starQueue_.clear();
  engine::GameObject* tpl = StarTemplate.Get();
  engine::GameObject* parent = ObjectOf(StarParent);
  // All stars are cloned up front, inactive and at zero scale, and queue in the order they will
  // fly.
  for (int i = 0; i < m_AwardStarNum && tpl && parent; ++i) {
    engine::GameObject* star = CloneGamemObject(*tpl, &parent->transform(), {0, 0, 0});
    star->transform().set_localRotation(engine::Quaternion::identity());
    star->transform().set_localScale({0, 0, 0});
    star->SetActive(false);
    starQueue_.emplace_back(star);
  }
  co_await engine::WaitForSeconds(0.5f);
  StartStarMove(0);
}

// k is the number of the star being launched, while the queue holds those still to come. Each
// launch starts the next with k + 1, and an empty queue ends the chain.
void SettlementViewLogic::StartStarMove(int k) {
  if (starQueue_.empty()) return;
  const engine::Handle<engine::GameObject> star = starQueue_.front();
  starQueue_.erase(starQueue_.begin());
  engine::GameObject* go = star.Get();
  if (!go) return;
  go->SetActive(true);
  PopIn(go, 1.1f, 0.95f, 1.0f, 0.233f);
  if (k == 0) PlayEffect(1);
  // Counted from the first launch, the flight timers of stars 0 to 3 fire at 1.067, 1.567, 1.667
  // and 1.767 s: star 0 waits 0.433 s more before it launches star 1, while later stars launch the
  // next at once.
  const float wait = k == 0 ? 1.067f : k == 1 ? 0.067f : 0.1f;
  After(wait, "SettlementView.StarFlight", [this, star, k] {
    engine::GameObject* s = star.Get();
    engine::GameObject* icon = ObjectOf(StarIcon);
    if (!s || !icon) return;
    ++starsFlown;
    const auto path = GetStarPath(s->transform(), icon->transform(), k);
    Orv::AudioManager& audio = Orv::AudioManager::Instance();
    if (k == 0) {
      Scales(s, {Step(0.7f, 0.233f, tw::Ease::InSine), Step(1.2f, 0.45f, tw::Ease::OutCubic),
                 Step(0.6f, 0.45f, tw::Ease::InQuad)});
      // Only the first star carries an arrival callback: it moves the bar by the whole win in one
      // go. The later stars are just for show.
      Orv::UIAnimationExtend::DoLocalMovePathAnim(
          s->transform(), path, 0.9f, 0.233f, engine::Callback<void(int)>::Owned(this, "SettlementView.StarArrive",
                                                                                  [this](int) {
                                                                                    // PlayStarSliderAnim reads the row without a test of
                                                                                    // its own, so it must not be called without one.
                                                                                    if (m_StarBoxVo) {
                                                                                      PlayStarSliderAnim();
                                                                                      PlayEffect(0);
                                                                                    }
                                                                                    Orv::AudioManager::Instance().PlayEffect(
                                                                                        "sound_close_star_fly2");
                                                                                  }),
          k, tw::Ease::InOutSine, true);
      // The fly sound comes as the first scale step, also 0.233 s long, ends.
      After(0.233f, "SettlementView.StarSound", [] { Orv::AudioManager::Instance().PlayEffect("sound_close_star_fly1"); });
      After(0.433f, "SettlementView.NextStar", [this, k] { StartStarMove(k + 1); });
    } else {
      // The two scale steps add up to the 0.8 s of the path.
      Scales(s, {Step(1.2f, 0.4f, tw::Ease::InSine), Step(0.6f, 0.4f, tw::Ease::OutCubic)});
      Orv::UIAnimationExtend::DoLocalMovePathAnim(s->transform(), path, 0.8f, 0, {}, k, tw::Ease::InOutSine, true);
      audio.PlayEffect("sound_close_star_fly1");
      StartStarMove(k + 1);
    }
  });
}

std::vector<engine::Vector3> SettlementViewLogic::GetStarPath(engine::Transform& begin, engine::Transform& end,
                                                              int k) const {
  // The three lists take turns: stars 0 and 3 use the first, 1 and 4 the second, 2 and 5 the
  // third.
  const auto& lists = k % 3 == 0 ? Star1PathList : k % 3 == 1 ? Star2PathList : Star3PathList;
  // World positions from the star to the icon. Unset way points are left out; with none at all
  // just the two ends remain.
  std::vector<engine::Vector3> out{begin.position()};
  for (const auto& h : lists)
    if (engine::GameObject* p = h.Get()) out.push_back(p->transform().position());
  out.push_back(end.position());
  return out;
}

void SettlementViewLogic::PlayStarSliderAnim() {
  ++sliderMoves;
  if (engine::GameObject* icon = ObjectOf(StarIcon))
    Scales(icon, {Step(0.7f, 0.067f), Step(0.8f, 0.067f), Step(0.7f, 0.067f), Step(0.8f, 0.167f)});
  const int count = m_StarBoxVo->Count;
  const int owned = Items().GetItemNum(kComboStar);
  float target = 1;
  // The text may pass the target while the bar stops at 1: with Count 10 and 2 stars left after
  // the opening it reads 12/10.
  if (m_StarBoxIsFull) {
    SetText(StarProgress, Fraction(count + owned, count));
  } else {
    SetText(StarProgress, Fraction(owned, count));
    target = count > 0 ? static_cast<float>(owned) / static_cast<float>(count) : 1.0f;
  }
  // A full box opens only when the bar has finished filling. Without a slider the shake is called
  // directly, as no end of the bar would ever start it.
  if (Orv::SliderAnimation* s = StarSlider.Get())
    s->PlayAnim(target, 0.667f, engine::Action::Owned(this, "SettlementView.BarDone", [this] {
                  if (m_StarBoxIsFull) BoxShakeAnim();
                }));
  else if (m_StarBoxIsFull)
    BoxShakeAnim();
}

void SettlementViewLogic::BoxShakeAnim() {
  if (!m_StarBoxIsFull) return;
  Scales(ObjectOf(BoxIcon), {Step(1.1f, 0.133f), Step(1.0f, 0.133f)});
  // This timer and the next both count from the shake's start. The badge pops from 0.1 s to about
  // 0.5 s and so is done when the squash begins at 0.6 s.
  After(0.1f, "SettlementView.BoxComplete", [this] {
    if (engine::GameObject* badge = ObjectOf(BoxComplete)) {
      badge->SetActive(true);
      badge->transform().set_localScale({0, 0, 0});
      PopIn(badge, 1.2f, 0.95f, 1.0f, 0.133f);
    }
  });
  After(0.6f, "SettlementView.BoxSquash", [this] {
    engine::GameObject* box = ObjectOf(BoxIcon);
    // With no icon to squash there is no tween whose end could go on, so the next steps are called
    // here.
    if (!box) {
      PlayExitAnim();
      PlayOpenBoxAnim();
      return;
    }
    tw::DOScaleY(box->transform(), 0.85f, 0.333f)
        .SetEase(tw::Ease::Linear)
        .OnComplete(engine::Action::Owned(this, "SettlementView.BoxOpen", [this] {
          PlayExitAnim();
          PlayOpenBoxAnim();
        }));
  });
}

void SettlementViewLogic::PlayOpenBoxAnim() {
  m_IsExitFullAnim = false;
  // Tells OnFullNextClick to play the box's exit and show its coins instead of closing at once.
  NodeType = 1;
  Show(BoxIcon, false);
  Show(openBoxNode, true);
  if (engine::Animation* a = OpenBoxAnim.Get()) {
    a->Play(OpenBoxBegin);
    // The box's clip runs unseen while the copy plays the same clip in flight; landed then makes
    // it visible.
    Group(a->gameObject())->alpha = 0;
  }
  engine::GameObject* copy = BoxAnimCopy.Get();
  engine::GameObject* box = ObjectOf(BoxIcon);
  auto landed = [this] {
    if (engine::Animation* a = OpenBoxAnim.Get()) Group(a->gameObject())->alpha = 1;
    PlayEffect(5);
    Orv::AudioManager::Instance().PlayEffect("sound_level_gold");
  };
  if (copy && box) {
    if (auto* clip = copy->GetComponent<engine::Animation>()) clip->Play(OpenBoxBegin);
    engine::Transform& t = copy->transform();
    const engine::Vector3 p = t.position();
    t.set_localPosition(t.InverseTransformPoint(box->transform().position()));
    const engine::Vector3 q = t.position();
    // The copy flies from q back to p, its own place, over a middle point raised by 1: between (0,
    // 0) and (4, 2) that is (2, 2).
    const engine::Vector3 mid = (q + p) * 0.5f + engine::Vector3{0, 1, 0};
    const engine::Handle<engine::GameObject> flying(copy);
    Orv::UIAnimationExtend::DoLocalMovePathAnim(
        t, {q, mid, p}, 0.467f, 0,
        engine::Callback<void(int)>::Owned(this, "SettlementView.CopyLanded",
                                           [landed, flying](int) {
                                             if (engine::GameObject* c = flying.Get())
                                               if (auto* clip = c->GetComponent<engine::Animation>()) clip->Stop();
                                             landed();
                                           }),
        0, tw::Ease::Linear, true);
  } else {
    // No copy to fly, so a timer of the flight's length stands in for the landing.
    After(0.467f, "SettlementView.CopyLanded", landed);
  }
  After(0.467f, "SettlementView.Bravo", [this] {
    Show(bravoNode, true);
    if (engine::Animation* a = BravoAnim.Get()) a->Play(BravoBegin);
    After(ClipLength(BravoAnim, BravoBegin), "SettlementView.BravoIdle", [this] {
      // The player may have pressed the full button by now; the idle clip would then cut off the
      // closing one.
      if (m_IsExitFullAnim) return;
      if (engine::Animation* a = BravoAnim.Get()) a->Play(BravoIdle);
    });
  });
  Orv::AudioManager::Instance().PlayEffect("sound_level_settlement");
  m_IsPlayFullAnim = true;
  // The button starts to show at 1.8 s, but OnFullNextClick drops presses until the flag clears at
  // 2.0 s.
  After(1.8f, "SettlementView.FullButton", [this] { ShowFullButton(); });
  After(2.0f, "SettlementView.FullFree", [this] { m_IsPlayFullAnim = false; });
}

void SettlementViewLogic::ShowFullButton() {
  Orv::AniButton* b = fullNextButton.Get();
  if (!b) return;
  b->set_interactable(true);
  tw::DOFade(*Group(b->gameObject()), 1, 0.167f).SetEase(tw::Ease::InOutSine);
  PopButton(b);
  After(1.0f, "SettlementView.FullIdle", [this] {
    if (Orv::AniButton* f = fullNextButton.Get()) f->set_PlayIdleAnim(true);
  });
}

void SettlementViewLogic::OnFullNextClick() {
  if (m_IsPlayFullAnim) return;
  // Set again so that further presses during the exit do nothing; CloseSettlementView clears it.
  m_IsPlayFullAnim = true;
  Interactable(fullNextButton, false);
  if (NodeType == 1)
    PlayBoxExitAnim();
  else
    CloseSettlementView();
}

void SettlementViewLogic::PlayBoxExitAnim() {
  m_IsExitFullAnim = true;
  if (engine::Animation* a = BravoAnim.Get()) {
    a->Stop();
    a->Play(BravoOver);
  }
  if (engine::Animation* a = OpenBoxAnim.Get()) a->Play(OpenBoxOver);
  PlayEffect(4);
  const engine::Handle<SettlementViewLogic> self(this);
  // There is no ChangeItemNum here, unlike in AdvertisingCallBack: the box was already opened
  // through OpenStarBox in InitData, and this view only shows the amount.
  Items().OpenRewardView(ItemVO(kCoin, m_BoxRewardNum), [self] {
    if (SettlementViewLogic* v = self.Get()) v->CloseSettlementView();
  }, nullptr, nullptr, RewardType::SingleCoin);
  if (engine::GameObject* f = ObjectOf(fullNextButton)) tw::DOFade(*Group(*f), 0, 0.167f).SetEase(tw::Ease::InOutSine);
}

// ---------------------------------------------------------------- helpers

void SettlementViewLogic::PlayEffect(size_t index) {
  // An index past the end or an unset entry is skipped, so a layout with fewer effects still runs
  // the whole sequence.
  if (index >= EffectList.size()) return;
  engine::GameObject* fx = EffectList[index].Get();
  if (!fx) return;
  fx->SetActive(true);
  if (auto* helper = fx->GetComponent<Orv::ParticlePlayHelper>()) helper->PlayEffect(fx->transform());
}

// Runs fn once after the delay. It is scheduled under this view, so OnExit's ClearSchedule drops
// it while it waits; that is why fn may capture this.
void SettlementViewLogic::After(float seconds, const char* key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [fn = std::move(fn)](float) { fn(); }),
                                        seconds, 1, -1);
}

// A missing player or clip gives 0, so the step that waits for the clip is scheduled without delay
// instead of being lost.
float SettlementViewLogic::ClipLength(const engine::Handle<engine::Animation>& player, const std::string& clip) const {
  if (engine::Animation* a = player.Get())
    if (engine::AnimationClip* c = a->GetClip(clip)) return c->length;
  return 0;
}

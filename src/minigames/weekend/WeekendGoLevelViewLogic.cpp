#include "minigames/weekend/WeekendGoLevelViewLogic.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "boot/UILOGO2Logic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "minigames/weekend/WeekendGoLeveHelpViewLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"
#include "ui/ClickBeneath.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {

const std::vector<TopUIInfoType> kWeekendTopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};

WeekendGoLevelModel& WeekendViewModel() { return *ObjectManager::GetInstance().weekendGoLevelModel; }

// Sound number, effect index and reward id of each goal: section 2 first, then section 3.
struct WeekendClaimCue {
  int sound, effect, rewardId;
};
constexpr WeekendClaimCue kWeekendClaimCues[2][3] = {{{1, 0, 2}, {2, 0, 3}, {3, 1, 4}},
                                                      {{4, 1, 5}, {5, 2, 6}, {6, 2, 7}}};

// Sits on the touch blocker while the view waits to come back after its chest: the player who has seen
// the rewards come out and reaches for a button of the home (the level, the tasks, the top bar's) gets
// that button. Play leaves the town, and the view then stays shut (the scene being no longer the
// home's); a window the button opens takes the input at once and the view waits for its close. A press
// on nothing of the home is dropped as before.
class WeekendHomeButtonThrough : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override {
    engine::GameObject* target = Orv::ClickHandlerBeneath(gameObject(), eventData);
    Orv::ViewManager& views = Orv::ViewManager::Instance();
    if (!target || MainPopManager::Instance().GetCurrentSceneType() != CurrentSceneType::MAIN || views.GetOpenViewIdx() > 0)
      return;
    if (!target->GetComponentInParent<MainUIViewLogic>() && !target->GetComponentInParent<TopUIViewLogic>()) return;
    if (const engine::Button* button = target->GetComponent<engine::Button>(); button && !button->interactable()) return;
    engine::ExecuteEvents::Execute(target, eventData, engine::ExecuteEvents::pointerClickHandler);
    if (views.GetOpenViewIdx() == 0) return;
    WeekendGoLevelViewLogic::HoldTheFlightsBlocker(false);
    views.SetTouchMaskVisible(false);
  }

  YELVO_NO_FIELDS(WeekendHomeButtonThrough, engine::Component)
};

void LetHomeButtonsThroughTheBlocker(bool on) {
  engine::GameObject* mask = Orv::ViewManager::Instance().GetTouchMaskObject();
  if (!mask) return;
  WeekendHomeButtonThrough* through = mask->GetComponent<WeekendHomeButtonThrough>();
  if (on && !through) mask->AddComponent<WeekendHomeButtonThrough>();
  if (!on && through) engine::Destroy(through);
}

}  // namespace

void WeekendGoLevelViewLogic::PushTopRequests(engine::GameObject& view) {
  MainUIViewLogic::PushSub(MainUIViewSubCell(&view, MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&view, kWeekendTopSub), false);
  engine::EventData::List added;
  for (TopUIInfoType type : kWeekendTopSub) added.push_back(engine::EventData::List{static_cast<int>(type), 0});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
}

bool WeekendGoLevelViewLogic::Owed(int32_t section, int32_t goal) {
  return std::find(owedChests_.begin(), owedChests_.end(), std::pair{section, goal}) != owedChests_.end();
}

void WeekendGoLevelViewLogic::OpenRewardChest(const std::vector<ItemVO>& rewards, engine::Vector3 from,
                                              std::function<void()> afterReopen, bool byItself, int32_t section,
                                              int32_t goal, std::function<void()> onPaid) {
  auto box = std::make_shared<TaskView_openbox_nodeData>();
  const std::pair<int32_t, int32_t> owed{section, goal};
  owedChests_.push_back(owed);
  box->PaidCallback = engine::Action::Forever([owed, onPaid] {
    std::erase(owedChests_, owed);
    if (onPaid) onPaid();
  }, "WeekendGoLevelViewLogic.ChestPaid");
  // Closed unseen (the game closing, a scene change): nothing was paid and the goal is not recorded, so
  // the next opening claims it again in sight.
  box->UnpaidCallback =
      engine::Action::Forever([owed] { std::erase(owedChests_, owed); }, "WeekendGoLevelViewLogic.ChestUnpaid");
  box->boxType = 1;
  box->RewardList = TaskView_openbox_nodeData::Plain(rewards);
  box->reportTag = InfoReportSource::WeekendActivity;
  box->JudgeCloseShowViewCount = false;
  box->starItem = from;
  box->EndCallback = engine::Action::Forever([afterReopen] {
    LetHomeButtonsThroughTheBlocker(true);
    ReopenAfter(1.2f, afterReopen);
  }, "WeekendGoLevelViewLogic.ChestEnd");
  box->payOnceSeen = byItself;  // the gift stays owed (owedChests_) until the chest has been seen
  if (byItself)
    TaskView_openbox_nodeLogic::OpenByItself(box, Orv::ViewManager::ViewLayer::NORMAL);
  else
    Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(box, Orv::ViewManager::ViewLayer::NORMAL, false);
}

void WeekendGoLevelViewLogic::ReopenAfter(float seconds, std::function<void()> afterReopen, bool mayHold) {
  Orv::TimeManager::Instance().PollUntil(nullptr, "WeekendGoLevelViewLogic.Reopen", seconds, kReopenPoll,
                                         [afterReopen, mayHold]() mutable {
    Orv::ViewManager& views = Orv::ViewManager::Instance();
    const bool landing = !MainPopManager::Instance().CanPop;
    // The player has left the town (Play pressed, the queue's scene no longer the home's): the view
    // stays shut, or it would open over the way out and take the press meant for the level.
    if (MainPopManager::Instance().GetCurrentSceneType() != CurrentSceneType::MAIN) {
      LetHomeButtonsThroughTheBlocker(false);
      HoldTheFlightsBlocker(false);
      return true;
    }
    // The chest's rewards are still landing (their reward window up, home pop-ups held) or another
    // counted view is open: the view waits for them, so it never covers the window that shows what was paid.
    if (landing || views.GetOpenViewIdx() > 0) {
      // The flight's blocker stays up past the last landing until the view is back: the town would take a
      // press in between, and the view coming up under the finger would swallow it. Never over a window,
      // and once let go (a window opened meanwhile) never taken again: a blocker raised later is another
      // screen's (a task's start, its story), which must be able to put it down.
      mayHold = mayHold && landing && views.GetOpenViewIdx() == 0 &&
                (holdingTheFlightsBlocker_ || views.GetTouchMaskVisible());
      HoldTheFlightsBlocker(mayHold);
      return false;
    }
    // A finger on the screen (or let go in this very frame, its click not yet delivered) is the player at
    // work on the home: the view coming up under it would take the press meant for a button.
    if (engine::Input::PressHeldOrEnding()) return false;
    LetHomeButtonsThroughTheBlocker(false);
    HoldTheFlightsBlocker(false);
    views.SetTouchMaskVisible(false);
    auto again = std::make_shared<WeekendGoLevelViewLogicData>();
    again->ShowNextReward = true;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<WeekendGoLevelViewLogic>(again, Orv::ViewManager::ViewLayer::NORMAL, true);
    if (afterReopen) afterReopen();
    // It comes back by itself over the home, where the player may be at a button as it comes: in its
    // first moment a tap on one withdraws it (the next goal's claim not begun) and it comes back later.
    if (auto* view = go ? go->GetComponent<WeekendGoLevelViewLogic>() : nullptr) {
      const engine::Handle<WeekendGoLevelViewLogic> handle(view);
      MainPopFirstMoment::Start({engine::Handle<Orv::BaseViewLogic>(view)}, [handle] {
        if (WeekendGoLevelViewLogic* v = handle.Get()) v->WithdrawUnseen();
      });
    }
    return true;
  });
}

void WeekendGoLevelViewLogic::WithdrawUnseen() {
  if (IsClosed()) return;
  withdrawn_ = true;  // the home queue is not asked on: the view is still to come
  closing_ = true;
  CloseView();
  Orv::ViewManager::Instance().SetTouchMaskVisible(false);  // a claim it began held the blocker
  ReopenAfter(kReopenPoll, {});
}

void WeekendGoLevelViewLogic::HoldTheFlightsBlocker(bool hold) {
  if (hold == holdingTheFlightsBlocker_) return;
  holdingTheFlightsBlocker_ = hold;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  views.SetCanTouchMaskOff(!hold);
  // Let go once the rewards have landed: the flight's own hiding of the blocker was held back meanwhile.
  if (!hold && MainPopManager::Instance().CanPop) views.SetTouchMaskVisible(false);
}

void WeekendGoLevelViewLogic::_Event(int32_t viewIndex, bool isClickOpen) {
  const WeekendGoLevelVO& r = WeekendViewModel().userWeekendGoLevelVO;
  engine::json::Value p = engine::json::Value::object();
  p["weekendActivity_interface_open_id"] = viewIndex;
  p["weekendActivity_interface_open_way"] = isClickOpen ? 1 : 2;
  p["weekendActivity_interface_open_schedule"] = r.FristSectionPassStage + r.SecondSectionPassStage;
  AnalyticInit::OnEvent("g_weekendActivity", engine::json::Dump(p));
}

void WeekendGoLevelViewLogic::_RewardEvent(int32_t rewardId) {
  engine::json::Value p = engine::json::Value::object();
  p["weekendActivity_reward_id"] = rewardId;
  AnalyticInit::OnEvent("g_weekendActivity", engine::json::Dump(p));
}

std::vector<ItemVO> WeekendGoLevelViewLogic::PaidRewards(const ASectionData& goal) {
  std::vector<ItemVO> out = goal.rewardList;
  for (ItemVO& item : out)
    if (item.id == WeekendGoLevelModel::kMissingItemId) item.id = WeekendGoLevelModel::kMissingItemStandIn;
  return out;
}

void WeekendGoLevelViewLogic::After(float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

void WeekendGoLevelViewLogic::OnEnter() {
  WeekendViewModel().hasPopWeekendGolevelView = true;
  PushTopRequests(gameObject());
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &WeekendGoLevelViewLogic::UpdateTime));
  ReadData();
  if (CurSection != 2 && CurSection != 3) {
    // Nothing to show outside the counting sections (no opener asks for it then).
    engine::Debug::LogWarning("WeekendGoLevelViewLogic: opened outside sections 2 and 3; closed");
    closing_ = true;
    After(0, "WeekendGoLevelViewLogic.NoSection", [this] { Orv::ViewManager::Instance().CloseView(&gameObject(), false); });
    return;
  }
  BuildRuler();
  StartProgress();
  StartClaim();
  UpdateTime(0, {});
  const int32_t last = sectionDataConfigList.empty() ? 0 : sectionDataConfigList.back().stage;
  const char* content = sectionDataConfigList.empty() || passLevel_last < last ? "WeekGoLevel_Content"
                        : CurSection == 2                                      ? "WeekGoLevel_Tips1"
                                                                               : "WeekGoLevel_Tips2";
  LocalizedLang::SetUITextLocalization(lbContent.Get(), content);
  WeekendGoLevelModel& model = WeekendViewModel();
  model.RecordPopSectionView(CurSection, false);
  model.RecordSectionSee(CurSection, passLevel_now);
  _Event(CurSection == 2 ? 2 : 3, Data->isClickOpen);
}

void WeekendGoLevelViewLogic::ReadData() {
  Data = GetViewData<WeekendGoLevelViewLogicData>();
  if (!Data) Data = std::make_shared<WeekendGoLevelViewLogicData>();
  engine::Debug::Log("WeekendGoLevelViewLogic: " + Data->test);
  WeekendGoLevelModel& model = WeekendViewModel();
  CurSection = static_cast<int32_t>(model.GetCurActivitySection());
  sectionClaimList = model.SectionClaims(CurSection);
  const std::vector<ASectionData>* goals = model.SectionGoals(CurSection);
  if (!goals || !sectionClaimList) return;
  sectionDataConfigList = *goals;
  passLevel_last = model.SectionSeeStage(CurSection);
  passLevel_now = *model.SectionPassStage(CurSection);
  endTime = model.SectionEndTime(CurSection);
  // A reached goal that pays nothing has nothing to play out: it is marked claimed here, so that it
  // neither blocks the buttons nor brings the pop-up back.
  CanClaimIndex = model.GetUnClaimSectionReward(CurSection);
  // The goal's chest is still to come back (withdrawn unseen): this opening waits for it.
  if (Owed(CurSection, CanClaimIndex)) CanClaimIndex = -1;
  while (CanClaimIndex >= 0 && CanClaimIndex < static_cast<int32_t>(sectionDataConfigList.size()) &&
         sectionDataConfigList[CanClaimIndex].rewardList.empty()) {
    model.RecordClaimRewardIndex(CurSection, CanClaimIndex);
    CanClaimIndex = model.GetUnClaimSectionReward(CurSection);
  }
  if (!sectionDataConfigList.empty()) passLevel_now = std::min(passLevel_now, sectionDataConfigList.back().stage);
  if (CanClaimIndex >= 0 && CanClaimIndex < static_cast<int32_t>(sectionDataConfigList.size()))
    passLevel_now = std::min(passLevel_now, sectionDataConfigList[CanClaimIndex].stage);
}

int32_t WeekendGoLevelViewLogic::GoalStage(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(sectionDataConfigList.size()) ? sectionDataConfigList[index].stage
                                                                                  : 0;
}

void WeekendGoLevelViewLogic::BuildRuler() {
  ShowFlower(static_cast<float>(passLevel_last));
  const int32_t total = GoalStage(2);
  engine::RectTransform* plain = baseDailList.empty() ? nullptr : baseDailList[0].Get();
  size_t giftsPlaced = 0;
  for (int32_t i = 1; i <= total; ++i) {
    engine::RectTransform* tick = nullptr;
    const bool onGoal = i == GoalStage(0) || i == GoalStage(1) || i == GoalStage(2);
    if (onGoal && giftsPlaced + 1 < baseDailList.size()) {
      tick = baseDailList[giftsPlaced + 1].Get();
      if (tick) {
        if (engine::Transform* label = tick->Find("lbRulerProgress"))
          if (auto* t = label->GetComponent<engine::Text>()) t->set_text(std::to_string(GoalStage(static_cast<int32_t>(giftsPlaced))));
        engine::Transform* gift = tick->Find("gift");
        giftList.emplace_back(gift ? gift->GetComponent<engine::Image>() : nullptr);
      }
      ++giftsPlaced;
    } else if (plain) {
      engine::GameObject* copy = CloneGamemObject(plain->gameObject(), plain->parent(), {});
      tick = copy ? copy->rectTransform() : nullptr;
      if (tick) tick->set_localEulerAngles({0, 0, 0});
    }
    if (!tick) continue;
    tick->set_localPosition({0, RulerLength_use * static_cast<float>(i) / static_cast<float>(total), 0});
    tick->gameObject().SetActive(true);
    dialList.emplace_back(tick);
  }
  ShowRuler(static_cast<float>(passLevel_last));
  ShowGifts(static_cast<float>(passLevel_last));
  if (Data->ShowNextReward && sectionClaimList && sectionClaimList->size() < 3) {
    const int next = static_cast<int>(sectionClaimList->size());
    After(0.5f, "WeekendGoLevelViewLogic.NextBubble", [this, next] { OnClickGift(next); });
  }
}

void WeekendGoLevelViewLogic::ShowRuler(float value) {
  passLevel_run = value;
  if (value >= static_cast<float>(passLevel_now)) {
    passLevel_run = static_cast<float>(passLevel_now);
    ProgressRuning = false;
  }
  const int32_t total = GoalStage(2);
  const float fill = total > 0 ? passLevel_run / static_cast<float>(total) * (RulerLength_use / RulerLength_total) : 0;
  if (engine::Image* bar = RulerProgress.Get()) bar->set_fillAmount(fill);
  if (engine::RectTransform* marker = RulerVernier.Get()) marker->set_localPosition({0, fill * RulerLength_total, 0});
}

void WeekendGoLevelViewLogic::ShowGifts(float count) {
  for (size_t k = 0; k < giftList.size(); ++k) {
    engine::Image* gift = giftList[k].Get();
    if (!gift || static_cast<float>(GoalStage(static_cast<int32_t>(k))) > count) continue;
    if (const engine::Sprite* ticked = Load<engine::Sprite>(kTickedSprite)) {
      gift->sprite = *ticked;
      gift->SetNativeSize();
    }
    gift->transform().set_localScale({0.8f, 0.8f, 0.8f});
  }
}

void WeekendGoLevelViewLogic::ShowFlower(float count) {
  int reached = 0;
  for (int k = 0; k < 3; ++k)
    if (!sectionDataConfigList.empty() && static_cast<float>(GoalStage(k)) <= count) reached = k + 1;
  const size_t first = CurSection == 3 ? 3 : 0;
  for (size_t i = 0; i < flowerList.size(); ++i)
    if (engine::RectTransform* f = flowerList[i].Get()) f->gameObject().SetActive(i == first + static_cast<size_t>(reached));
}

void WeekendGoLevelViewLogic::StartProgress() {
  if (passLevel_run >= static_cast<float>(passLevel_now)) return;
  After(RulerProgressTimePre, "WeekendGoLevelViewLogic.Run", [this] {
    EveryFrameStage = (static_cast<float>(passLevel_now) - passLevel_run) / (RulerProgressTime * 60);
    ProgressRuning = true;
  });
}

void WeekendGoLevelViewLogic::Update() {
  if (!ProgressRuning) return;
  ShowRuler(passLevel_run + EveryFrameStage);
  if (ProgressRuning) return;
  ShowGifts(static_cast<float>(passLevel_now));
  if (afterTheRun_) std::exchange(afterTheRun_, nullptr)();
}

void WeekendGoLevelViewLogic::AfterTheRun(std::function<void()> next) {
  if (passLevel_run < static_cast<float>(passLevel_now)) {
    afterTheRun_ = std::move(next);
    return;
  }
  next();
}

void WeekendGoLevelViewLogic::StartClaim() {
  if (CanClaimIndex < 0 || CanClaimIndex >= static_cast<int32_t>(sectionDataConfigList.size()) || CanClaimIndex > 2) return;
  giftTransform = CanClaimIndex < static_cast<int32_t>(giftList.size()) ? giftList[CanClaimIndex] : engine::Handle<engine::Image>{};
  const WeekendClaimCue cue = kWeekendClaimCues[CurSection == 3 ? 1 : 0][CanClaimIndex];
  _RewardEvent(cue.rewardId);
  // The blocker stays up until the chest shows what it pays: the opening tween drops the touch mask when
  // it ends (0.8 s), and a press meant for the home (Play lies under the chest's claim button) would then
  // reach the chest before its claim button is shown. The chest lets input through once it is.
  // Under a window (the quit question standing as the queue opens the view) the window keeps the input.
  if (!Orv::ViewManager::Instance().IsCovered(*this)) RaiseTheBlocker();
  // Each step waits for a window over the view (the quit question, a view opened above it) to close: a
  // chest opened behind it would pay what the player never saw.
  const auto grow = [this, cue] {
    Orv::AudioManager::Instance().PlayEffect("sound_huodong_hua_chengzhang_" + std::to_string(cue.sound));
    if (cue.effect < static_cast<int>(flowerEffectList.size()))
      if (engine::RectTransform* fx = flowerEffectList[cue.effect].Get()) fx->gameObject().SetActive(true);
    float clipLength = 0;
    if (engine::Animation* anim = flowerAnimation.Get()) {
      anim->Play(kFlowerClip);
      if (const engine::AnimationClip* clip = anim->GetClip(kFlowerClip)) clipLength = clip->length;
    }
    After(0.05f, "WeekendGoLevelViewLogic.Flower", [this] { ShowFlower(static_cast<float>(passLevel_now)); });
    After(std::max(clipLength, 0.06f), "WeekendGoLevelViewLogic.Chest",
          [this] { WhenUncovered("WeekendGoLevelViewLogic.ChestHeld", [this] { OpenChest(); }); });
  };
  After(RulerProgressTimePre + RulerProgressTime, "WeekendGoLevelViewLogic.Grow",
        [this, grow] { AfterTheRun([this, grow] { WhenUncovered("WeekendGoLevelViewLogic.GrowHeld", grow); }); });
}

void WeekendGoLevelViewLogic::WhenUncovered(const char* key, std::function<void()> next) {
  if (!Orv::ViewManager::Instance().IsCovered(*this)) {
    RaiseTheBlocker();
    next();
    return;
  }
  ReleaseTheBlocker(true);
  After(kReopenPoll, key, [this, key, next] { WhenUncovered(key, next); });
}

void WeekendGoLevelViewLogic::RaiseTheBlocker() {
  if (claimRunning_) return;
  claimRunning_ = true;
  Orv::ViewManager::Instance().SetCanTouchMaskOff(false);
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
}

void WeekendGoLevelViewLogic::OpenChest() {
  engine::Vector3 from{};
  if (engine::Image* gift = giftTransform.Get()) from = gift->transform().position();
  // The claim is recorded as the chest pays (once the player has seen it come): an app closed while the
  // chest is up must not find the goal unpaid again, nor one closed while it waits to come again find it
  // paid unseen.
  const int32_t section = CurSection, goal = CanClaimIndex;
  ReleaseTheBlocker(false);
  OpenRewardChest(PaidRewards(sectionDataConfigList[CanClaimIndex]), from, {}, true, section, goal,
                  [section, goal] { WeekendViewModel().RecordClaimRewardIndex(section, goal); });
  closing_ = true;
  Orv::ViewManager::Instance().CloseView(&gameObject(), false);
}

void WeekendGoLevelViewLogic::OnClickGift(int index) {
  if (sectionDataConfigList.empty() || index < 0 || index >= static_cast<int>(sectionDataConfigList.size())) return;
  if (index >= static_cast<int>(giftList.size())) return;
  engine::Image* gift = giftList[index].Get();
  if (!gift) return;
  const engine::Vector3 local = transform().InverseTransformPoint(gift->transform().position());
  const engine::Vector2 size = gift->rectTransform()->sizeDelta();
  const std::vector<ItemVO> rewards = sectionDataConfigList[index].rewardList;
  const float k = static_cast<float>(index);
  After(0.2f, "WeekendGoLevelViewLogic.Bubble", [this, local, size, rewards, k] {
    auto data = std::make_shared<CosplayRewardViewData>(
        rewards, engine::Vector3{local.x + size.x * 0.84f, local.y + size.y * ((k - 2) / 30 + 0.14f), 1}, true);
    data->isSetRelativePos = true;
    data->autoClose = 3;
    engine::GameObject* shown = Orv::ViewManager::Instance().ShowItem<CosplayRewardViewLogic>(data, &gameObject(), this);
    if (auto* bubble = shown ? shown->GetComponent<CosplayRewardViewLogic>() : nullptr) KeepClearOfTheGifts(*bubble);
  });
}

void WeekendGoLevelViewLogic::KeepClearOfTheGifts(CosplayRewardViewLogic& bubble) const {
  engine::RectTransform* node = bubble.ViewNode.Get();
  engine::RectTransform* panel = bubble.Content.Get() ? bubble.Content->rectTransform() : nullptr;
  if (!node || !panel) return;
  // World boxes (x0, y0, x1, y1) of the bubble's panel and of every gift on the ruler.
  const auto box = [](const engine::RectTransform& rect) {
    engine::Vector3 c[4];
    rect.GetWorldCorners(c);
    std::array<float, 4> b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const engine::Vector3& p : c) b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return b;
  };
  const std::array<float, 4> own = box(*panel);
  bool covers = false;
  float columnRight = own[0];
  for (const auto& handle : giftList) {
    const engine::Image* gift = handle.Get();
    if (!gift || !gift->rectTransform() || !gift->gameObject().activeInHierarchy()) continue;
    const std::array<float, 4> g = box(*gift->rectTransform());
    columnRight = std::max(columnRight, g[2]);
    covers = covers || (own[0] < g[2] && g[0] < own[2] && own[1] < g[3] && g[1] < own[3]);
  }
  // The bubble opens upward from its place, and the gifts stand one above the other on the ruler: there it
  // would hide the gift above and read as that one's. It stands right of the gifts' column instead, its
  // middle at the height of its place.
  if (!covers) return;
  const float gap = transform().TransformVector({kBubbleGap, 0, 0}).x;
  const engine::Vector3 at = node->position();
  node->set_position(at + engine::Vector3{columnRight + gap - own[0], at.y - (own[1] + own[3]) / 2, 0});
}

void WeekendGoLevelViewLogic::UpdateTime(int, const engine::EventData&) {
  if (closing_) return;
  const int64_t remaining = endTime - Orv::TimeManager::GetTimeStamp(true);
  engine::Text* time = lbTime.Get();
  if (remaining < 0) {
    if (time) time->set_text("00:00:00");
    closing_ = true;
    CloseViewAin();
    return;
  }
  if (time) time->set_text(Orv::TimeManager::GetTimeFormatString(remaining));
}

void WeekendGoLevelViewLogic::OnClickClose() {
  if (CanClaimIndex >= 0 || closing_) return;
  closing_ = true;
  CloseViewAin();
}

void WeekendGoLevelViewLogic::OnClickGoLevel() {
  if (CanClaimIndex >= 0 || closing_) return;
  closing_ = true;
  isGoLevel = true;
  // The way out of the town starts with the press, as with the home's Play: nothing of the home comes
  // up over the curtain meanwhile (a goal's chest still to come again would open there, pay unseen and
  // stand under the level).
  MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::None);
  CloseViewAin();
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                       ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic();
                     }, "WeekendGoLevelViewLogic.Play"),
                     {});
}

void WeekendGoLevelViewLogic::OnClickHelp() {
  Orv::ViewManager::Instance().ShowView<WeekendGoLeveHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void WeekendGoLevelViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), "WeekGoLevel_Title");
  LocalizedLang::SetUITextLocalization(lbGoLevel.Get(), "WeekGoLevel_btnGoLevel");
}

void WeekendGoLevelViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void WeekendGoLevelViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void WeekendGoLevelViewLogic::CloseCountCallBack() {
  if (!isGoLevel && !withdrawn_) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void WeekendGoLevelViewLogic::ReleaseTheBlocker(bool hide) {
  if (!claimRunning_) return;
  claimRunning_ = false;
  Orv::ViewManager::Instance().SetCanTouchMaskOff(true);
  if (hide) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
}

void WeekendGoLevelViewLogic::OnExit() {
  // A claim cut short (the section's end closed the view) leaves no blocker behind.
  ReleaseTheBlocker(true);
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

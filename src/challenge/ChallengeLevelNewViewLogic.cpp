/*
 * Runs the paged level map: it groups the level rows by step, shows one step at a time in a single
 * reused page view, and pays out star and box rewards one after another. Opening goes from OnEnter
 * through Init, and InitRewards then starts the collecting chain: AddStarReward picks a reward,
 * its widget flies, FinishReward pays and opens a view, and that view's callback can lead back to
 * InitRewards for the next one. Two flags hold off input: isPlayAnim blocks level taps while
 * progress or a reward is playing, and isPlayRefreshAnim blocks paging during a turn. The level
 * model is shared state and may be null, so methods check it before use.
 */
#include "challenge/ChallengeLevelNewViewLogic.h"

#include <algorithm>

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewItemViewLogic.h"
#include "challenge/ChallengeLockViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/ChallengeNewIconViewLogic.h"
#include "challenge/ChallengeNewRewardLogic.h"
#include "challenge/ChallengeSlotLockViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainPopManager.h"
#include "player/LocalizedLang.h"
#include "skins/CosplayDataModel.h"
#include "story/tutorial/GuideData.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"

namespace {

using MapLayer = Orv::ViewManager::ViewLayer;
// Handed to the receive view only for a payout without a skin.
constexpr int kVideoDoubleScene = 28;

// Adds dy to the present y and keeps x, so a second call moves the node again.
void SetAnchoredPosition(const engine::Handle<engine::GameObject>& go, float dy) {
  engine::GameObject* g = go.Get();
  engine::RectTransform* rt = g ? g->rectTransform() : nullptr;
  if (!rt) return;
  const engine::Vector2 p = rt->anchoredPosition();
  rt->set_anchoredPosition({p.x, p.y + dy});
}

std::string MapChapter(int page, int pages) { return std::to_string(page) + "/" + std::to_string(pages); }

}  // namespace

// One handle for the whole class, not one per map, so it can be empty when SetCurrentStageMarking
// reads it.
engine::Handle<ChallengeNewIconViewLogic> ChallengeLevelNewViewLogic::CurrentStageIcon;

// The same 2 selects this map's rows in LoadRows and its rewards in GetChallengeReward.
ChallengeLevelNewViewLogic::ChallengeLevelNewViewLogic() : ChallengeMapView(2) {}
ChallengeLevelNewViewLogic::~ChallengeLevelNewViewLogic() = default;

// ---- opening

void ChallengeLevelNewViewLogic::OnEnter() {
  Data = GetViewData<ChallengeLevelNewViewData>();
  if (!Data) Data = std::make_shared<ChallengeLevelNewViewData>();
  challengeLevelModel = ObjectManager::GetInstance().challengeLevelModel.get();
  // Without a model nothing is opened and no listener is added.
  if (!challengeLevelModel) return;
  challengeLevelModel->NewStepUnlock = false;
  OpenMap();
  AddEventListener(UserEventType::CHALLENGE_CLOSE_VIEW, engine::Bind(this, &ChallengeLevelNewViewLogic::OnCloseChallenge));
  Init();
  // Offered last, when Init has already given the page's icons their rows.
  OfferGuide(ChallengeNewIconViewLogic::kGuideKey, GuideNewFunctionType::ChallengeFinishNew);
}

// The order matters. UpdateItem works out the star gain that InitRewards animates and then resets,
// and InitList finds the page view whose boxes RewardWidgetOf needs as soon as InitRewards starts
// collecting.
void ChallengeLevelNewViewLogic::Init() {
  InitFit();
  UpdateItem();
  InitEffect();
  InitList();
  InitRewards();
}

// Extra shift for screens taller than 640 by 1136. The height is first scaled to a width of 640,
// then its relative excess is multiplied by its absolute excess: 640 by 1280 gives 144 / 1136 *
// 144, cut to 18. Wider screens keep a at 1136 and get 0, and so does a width of 0, which must not
// reach the division.
int ChallengeLevelNewViewLogic::FitOffset(int width, int height) {
  int a = 1136;
  if (width > 0 && static_cast<float>(width) / 640 <= static_cast<float>(height) / 1136)
    a = static_cast<int>(static_cast<float>(height) / static_cast<float>(width) * 640);
  return static_cast<int>((static_cast<double>(a) / 1136 - 1) * (a - 1136));
}

void ChallengeLevelNewViewLogic::InitFit() {
  const float offset = static_cast<float>(FitOffset(engine::Screen::width(), engine::Screen::height()));
  // The top arrow moves against the other three nodes, so its offset has the opposite sign.
  SetAnchoredPosition(TopArrowGo, -offset);
  SetAnchoredPosition(BottomArrowGo, offset);
  SetAnchoredPosition(RewardNodeGo, offset);
  SetAnchoredPosition(ChapterGo, offset);
}

void ChallengeLevelNewViewLogic::UpdateItem() {
  // A stage id of -1 means no level changed its stars. Otherwise the gain is the new count minus
  // the old one: 3 stars after 1 gives 2.
  if (challengeLevelModel && challengeLevelModel->StarChangeStageId != -1)
    starChangeNum = challengeLevelModel->GetStageStar(challengeLevelModel->StarChangeStageId) - challengeLevelModel->OldStarValue;
}

void ChallengeLevelNewViewLogic::InitList() {
  engine::GameObject* item = LevelItem.Get();
  levelItemLogic = engine::Handle<ChallengeLevelNewItemViewLogic>(item ? item->GetComponent<ChallengeLevelNewItemViewLogic>() : nullptr);
  if (!levelItemLogic.Get() || !challengeLevelModel) return;
  challengeList = LoadRows(2);
  challengePageDic.clear();
  const ChallengeLevelVO& vo = challengeLevelModel->challengeLevelVo;
  int next = -1;
  for (const auto& row : challengeList) {
    challengePageDic[row->unlockStep].push_back(row);
    maxPage = std::max(maxPage, row->unlockStep);
    // The page to open is the step of the first level not yet finished. With level 12 as the
    // highest finished, it is the step that holds level 13.
    if (row->level_id == vo.maxChallengeLevelId + 1) next = row->unlockStep;
  }
  // No row follows the highest finished level, so the last step is used.
  if (next == -1) next = maxPage;
  currentPage = next;
  // When the player has just reached a new step, the map opens once on the step before it, so that
  // the finished page and its boxes are seen first. With stage 1 stored and next at 2, the stored
  // stage becomes 2 and page 1 opens; the next opening finds them equal and shows page 2. A stored
  // stage below 1 skips this.
  if (next != challengeLevelModel->currentChallengeStage && challengeLevelModel->currentChallengeStage >= 1) {
    challengeLevelModel->currentChallengeStage = next;
    currentPage = next - 1;
  }
  // Reaching a step's first level does not unlock the step, so the page is capped at the unlocked
  // stage.
  currentPage = std::min(currentPage, vo.challengeStage);
  RefreshPageButton();
  if (auto it = challengePageDic.find(currentPage); it != challengePageDic.end())
    levelItemLogic->Init(it->second, currentPage, this);
  if (engine::Text* t = ChapterText.Get()) t->text = MapChapter(currentPage, maxPage);
}

// The bottom arrow leads back and the top arrow leads on. The top one goes by MaxChallengeStage
// while OnNextClick goes by challengeStage, so it may be visible where OnNextClick only gives a
// toast.
void ChallengeLevelNewViewLogic::RefreshPageButton() {
  if (engine::GameObject* g = BottomArrowGo.Get()) g->SetActive(currentPage > 1);
  if (engine::GameObject* g = TopArrowGo.Get())
    g->SetActive(challengeLevelModel && currentPage < challengeLevelModel->MaxChallengeStage);
}

// ---- star progress and collecting

void ChallengeLevelNewViewLogic::InitRewards() {
  if (!challengeLevelModel) return;
  ChallengeLevelModel& m = *challengeLevelModel;
  if (m.GetChallengeReward(2, 1) || m.GetChallengeReward(2, 2)) MainPopManager::Instance().SetMarkPopState(false);
  if (engine::Text* t = CurrentStar.Get()) t->text = std::to_string(m.CollectStarNum());
  const IChallengeRewardVO* r = m.GetNextRewardVo();
  if (!r) {
    // With no star reward left to show, a step's box may still be waiting, so collecting runs all
    // the same.
    AddStarReward();
    starChangeNum = 0;
    return;
  }
  if (ChallengeNewRewardLogic* w = CurrentRewardLogic.Get()) w->Init(r, this);
  if (engine::Text* t = RewardText.Get()) t->text = std::to_string(r->need_num);
  Orv::SliderAnimation* bar = RewardSliderAnim.Get();
  if (m.GetRewardState(r->id) == 2) {
    if (bar) bar->SetSliderValue(1.0f);
    AddStarReward();
  } else {
    // The bar covers the stretch from c to n stars. With c 10, n 20, 16 stars collected and 2 of
    // them new, it runs from 0.4 to 0.6. Clamping keeps the start at 0 when the new stars began
    // below c, and a zero span shows a full bar instead of dividing by it.
    const int c = m.GetCostStar(*r), t = m.CollectStarNum(), n = r->need_num;
    const float span = static_cast<float>(n - c);
    const float start = span != 0 ? std::clamp(static_cast<float>(t - c - starChangeNum) / span, 0.0f, 1.0f) : 1.0f;
    const float end = span != 0 ? std::clamp(static_cast<float>(t - c) / span, 0.0f, 1.0f) : 1.0f;
    if (bar) bar->SetSliderValue(start);
    // Taps are blocked from here on, and the bar waits until the medals of the new stars have had
    // their time. Collecting starts only after the bar, from PlayStarProgress.
    if (starChangeNum >= 1 && end > start) {
      isPlayAnim = true;
      const float wait = static_cast<float>(starChangeNum) * ChallengeNewIconViewLogic::kMedalStep + ChallengeNewIconViewLogic::kMedalDelay;
      ChallengeMapSupport::After(this, wait, "ChallengeLevelNewView.Progress", [this, end] { PlayStarProgress(end); });
    } else {
      AddStarReward();
    }
  }
  // Used up, so that a later InitRewards in the same visit does not play the same gain again.
  starChangeNum = 0;
}

void ChallengeLevelNewViewLogic::PlayStarProgress(float end) {
  Orv::SliderAnimation* bar = RewardSliderAnim.Get();
  engine::GameObject* follower = SliderEffect.Get();
  if (follower) follower->SetActive(true);
  // The chain has to go on without a bar too: InitRewards has set isPlayAnim, and only collecting
  // clears it again.
  if (!bar) {
    if (follower) follower->SetActive(false);
    AddStarReward();
    return;
  }
  bar->SetExtensionGo(follower, false);
  bar->PlayAnim(end, kBarSeconds, engine::Action::Owned(this, "ChallengeLevelNewView.Progressed", [this] {
                  if (engine::GameObject* f = SliderEffect.Get()) f->SetActive(false);
                  AddStarReward();
                }));
}

// Finds the widget a reward flies from, or null if it has none. Type 1 uses the star reward
// widget. Type 2 needs two fields in unlockstep, split at the semicolon; the first is the step,
// and the reward's place in that step's list decides between wood (first) and red (second), the
// same order the page view uses to fill its boxes.
ChallengeNewRewardLogic* ChallengeLevelNewViewLogic::RewardWidgetOf(const IChallengeRewardVO& r) const {
  if (r.type == 1) return CurrentRewardLogic.Get();
  const std::vector<std::string> f = engine::Strings::Split(r.unlockstep, ';');
  ChallengeLevelNewItemViewLogic* page = levelItemLogic.Get();
  if (r.type != 2 || f.size() != 2 || !page || !challengeLevelModel) return nullptr;
  int step = 0;
  engine::Strings::TryParse(f[0], step);
  const std::vector<const IChallengeRewardVO*> list = challengeLevelModel->GetStageRewards(step);
  if (!list.empty() && list[0]->id == r.id) return page->WoodRewardLogic.Get();
  if (list.size() >= 2 && list[1]->id == r.id) return page->RedRewardLogic.Get();
  return nullptr;
}

void ChallengeLevelNewViewLogic::AddStarReward() {
  // One reward at a time: while one is flying, further calls return, and FinishReward clears the
  // mark.
  if (!challengeLevelModel || collecting) return;
  // A claimable reward that cannot be shown or paid is put aside with a data error, so it neither
  // stalls the chain nor leaves the map's taps dead for the visit.
  for (;;) {
    // Star rewards (type 1) go before step boxes (type 2).
    const IChallengeRewardVO* r = challengeLevelModel->GetChallengeReward(2, 1);
    if (!r) r = challengeLevelModel->GetChallengeReward(2, 2);
    if (!r) {
      // Nothing is left to collect, so level taps work again.
      isPlayAnim = false;
      return;
    }
    ChallengeNewRewardLogic* widget = RewardWidgetOf(*r);
    if (!widget || r->RewardList().empty()) {
      engine::Debug::LogError("ChallengeRewardList: the reward " + std::to_string(r->id) +
                              (widget ? " pays nothing" : " has no box on its step's page") + "; it is skipped");
      // State 2 takes the reward out of the claimable ones; the loop relies on that to get a
      // different reward, or none, on its next pass.
      challengeLevelModel->SetRewardState(r->id, 2);
      continue;
    }
    isPlayAnim = true;
    // Set before the animation starts, because its callback ends in FinishReward, which clears it;
    // set afterwards, it could stay on and stop the chain.
    collecting = r;
    widget->PlayFlyAnimation(r, engine::Action::Owned(this, "ChallengeLevelNewView.Collected", [this, r] { FinishReward(r); }));
    return;
  }
}

void ChallengeLevelNewViewLogic::FinishReward(const IChallengeRewardVO* r) {
  // Cleared first, since the views opened below lead back to AddStarReward, which returns at once
  // while this is set. The reward itself is still at hand as r.
  collecting = nullptr;
  std::vector<ItemVO> paid;
  const ItemRewardVO* skin = PayReward(*r, &paid);
  const TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  // A task_day below 1 ties the reward to no task. With a task_day but no task model the task
  // counts as not done.
  const bool taskDone = r->task_day < 1 || (tasks && tasks->IsTaskCompleteById(r->task_day));
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (!skin || taskDone) {
    auto data = std::make_shared<CommonReceiveRewardsViewData>();
    // PayReward has already run above, so the view is told not to add the reward again.
    data->isAddReward = false;
    if (skin) {
      data->itemRewardList = r->RewardList();
      data->isMoreCreate = true;
      data->centerSpecialId = skin->id;
      data->cosplayId = skin->itemValue;
      data->isGOUnLockSlot = true;
    } else {
      data->rewardList = paid;
      data->videoScene = kVideoDoubleScene;
      data->checkVideoDouble = true;
      // ToMoveNextPage refreshes the rewards first, so the next claimable one is picked up before
      // a page turn is considered.
      data->callBack = engine::Action::Owned(this, "ChallengeLevelNewView.NextPage", [this] { ToMoveNextPage(); });
    }
    views.ShowView<CommonReceiveRewardsViewLogic>(data, MapLayer::NORMAL, false);
  } else {
    // The skin's task is still open: the skin is stored for its slot and a lock view names the
    // day, in place of the usual receive view.
    if (CosplayDataModel* cosplay = ObjectManager::GetInstance().cosplayDataModel.get())
      cosplay->SaveCosplaySlot(skin->id, skin->itemValue, false);
    const ITownTaskVO* task = StaticDataManager::GetInstance().TaskMap.GetItem(r->task_day);
    // The slot is created here only if the task is found and its BuildID is not the skin's own id.
    if (task && task->BuildID != skin->id)
      TownSlotManager::Instance().CreateSlotSimpleCmd(skin->id, skin->itemValue, SlotAtionCmd::Slot_CosplayStatic);
    auto data = std::make_shared<ChallengeSlotLockViewData>();
    data->itemRewardList = r->RewardList();
    data->Text = engine::Strings::Replace(LocalizedLang::GetUIValueByKey("challenge_reward_tips"), "{0}",
                                          engine::NumberFormat::ToString(tasks ? tasks->GetTaskDayById(r->task_day) : 0));
    data->Callback = engine::Action::Owned(this, "ChallengeLevelNewView.Refresh", [this] { RefreshRewards(); });
    views.ShowView<ChallengeSlotLockViewLogic>(data, MapLayer::POP, false);
  }
  isPlayAnim = false;
}

// The star gain is 0 by now, so the bar jumps to its value and collecting goes on without the
// medal wait.
void ChallengeLevelNewViewLogic::RefreshRewards() { InitRewards(); }

void ChallengeLevelNewViewLogic::ToMoveNextPage() {
  InitRewards();
  if (!challengeLevelModel) return;
  const ChallengeLevelVO& vo = challengeLevelModel->challengeLevelVo;
  const int s = challengeLevelModel->GetStageByLevelId(vo.maxChallengeLevelId + 1);
  // The next level to play is on this page or an earlier one, so there is no reason to move on.
  if (currentPage >= s) return;
  // With page 1 shown and the next level in step 2, the map turns if stage 2 is unlocked. If the
  // unlocked stage is still 1, the lock view below names the level that opens step 2.
  if (currentPage < vo.challengeStage) {
    if (currentPage < std::min(maxPage, vo.challengeStage)) TurnTo(currentPage + 1, true);
    return;
  }
  auto data = std::make_shared<ChallengeLockViewData>();
  data->tipText = LocalizedLang::GetUIValueByKey(
      "challenge_step_unlock", {engine::NumberFormat::ToString(challengeLevelModel->GetStepOpenLv(currentPage + 1))});
  Orv::ViewManager::Instance().ShowView<ChallengeLockViewLogic>(data, MapLayer::POP, false);
}

// ---- pages

void ChallengeLevelNewViewLogic::TurnTo(int page, bool reverse) {
  // The page number and arrows change at once, but the page view keeps its old rows while the
  // ripple plays. Its new rows and the chapter text come after kTurnSeconds, and paging is blocked
  // until then. A page without rows returns before the block is set, as nothing would lift it.
  currentPage = page;
  RefreshPageButton();
  auto it = challengePageDic.find(page);
  ChallengeLevelNewItemViewLogic* view = levelItemLogic.Get();
  if (it == challengePageDic.end() || !view) return;
  isPlayRefreshAnim = true;
  view->PlayRefreshAnim(reverse);
  ChallengeMapSupport::After(this, kTurnSeconds, "ChallengeLevelNewView.Turned", [this, page] {
    if (ChallengeLevelNewItemViewLogic* v = levelItemLogic.Get()) v->Init(challengePageDic[page], page, this);
    if (engine::Text* t = ChapterText.Get()) t->text = MapChapter(page, maxPage);
    isPlayRefreshAnim = false;
  });
}

void ChallengeLevelNewViewLogic::OnPreviousClick() {
  engine::Debug::Log("ChallengeLevelNewView: previous page");
  // Page 1 is the lowest, so going back needs at least page 2.
  if (isPlayRefreshAnim || currentPage < 2) return;
  TurnTo(currentPage - 1, true);
}

void ChallengeLevelNewViewLogic::OnNextClick() {
  engine::Debug::Log("ChallengeLevelNewView: next page");
  if (isPlayRefreshAnim || !challengeLevelModel) return;
  const int unlocked = challengeLevelModel->challengeLevelVo.challengeStage;
  if (currentPage < unlocked) {
    // The unlocked stage can be higher than the last page with rows. On that last page the call
    // does nothing, not even a toast.
    if (currentPage < std::min(maxPage, unlocked)) TurnTo(currentPage + 1, false);
    return;
  }
  StepToast();
}

void ChallengeLevelNewViewLogic::StepToast() {
  // Uses the model unchecked; OnNextClick has tested it before calling.
  ChallengeMapSupport::Toast(LocalizedLang::GetUIValueByKey(
      "challenge_step_unlock", {engine::NumberFormat::ToString(challengeLevelModel->GetStepOpenLv(currentPage + 1))}));
}

void ChallengeLevelNewViewLogic::OnBeginDrag(engine::PointerEventData& e) { startDragY = e.position.y; }

void ChallengeLevelNewViewLogic::OnEndDrag(engine::PointerEventData& e) {
  if (isPlayRefreshAnim) return;
  const float dy = e.position.y - startDragY;
  // A drag that lowers y by more than the threshold goes on, one that raises it by more goes back,
  // and a shorter one is ignored.
  if (dy < -kDragThreshold)
    OnNextClick();
  else if (dy > kDragThreshold)
    OnPreviousClick();
}

// ---- taps

void ChallengeLevelNewViewLogic::OnItemClickCallBack(const std::shared_ptr<GameCsvData>& row) {
  // Level taps are dropped while star progress or a reward is playing, so no level is entered
  // halfway through collecting.
  if (isPlayAnim || !challengeLevelModel) return;
  ChallengeMapSupport::OpenLevelEntry(*this, row, true);
}

bool ChallengeLevelNewViewLogic::SpendAndEnter(const std::shared_ptr<GameCsvData>& row) {
  return ChallengeMapSupport::SpendAndEnter(*this, row);
}

void ChallengeLevelNewViewLogic::EnterToStage(const std::shared_ptr<GameCsvData>& row) {
  ChallengeMapSupport::EnterToStage(*this, row);
}

void ChallengeLevelNewViewLogic::PlayPointAnimById(int levelId, float delay) {
  if (ChallengeLevelNewItemViewLogic* page = levelItemLogic.Get()) page->PlayPointAnim(levelId, delay);
}

void ChallengeLevelNewViewLogic::OnRewardItemClick(const IChallengeRewardVO* reward, engine::Transform* at) {
  if (!reward || !challengeLevelModel) return;
  // A step box shows its contents even after it was collected, since the state check comes further
  // down and covers star rewards only.
  if (reward->type != 1) {
    std::vector<ItemVO> list;
    for (const ItemRewardVO& e : reward->RewardList())
      if (e.itemType == ItemRewardType::None) list.emplace_back(e.id, e.num);
    engine::Vector3 pos = at ? at->position() : engine::Vector3{};
    pos.y -= 0.2f;
    auto data = std::make_shared<CosplayRewardViewData>(list, pos, true);
    data->autoClose = kBubbleSeconds;
    Orv::ViewManager::Instance().ShowView<CosplayRewardViewLogic>(data, MapLayer::POP, true);
    return;
  }
  if (challengeLevelModel->GetRewardState(reward->id) == 2) return;
  // The closing time starts only when a bubble was really shown.
  if (!ChallengeMapSupport::ShowGiftBubble(*this, giftTipView, reward, RewardParent.Get(), at, {0, 90})) return;
  hideTime = kBubbleSeconds;
}

void ChallengeLevelNewViewLogic::OnRewardIconClick() { engine::Debug::Log("ChallengeLevelNewView: reward icon"); }

void ChallengeLevelNewViewLogic::Update() { TickGiftBubble(); }

// ---- views over the map

void ChallengeLevelNewViewLogic::ShowUIViewItemAnima(bool show) {
  for (engine::Animation* node : {TitleNodeAnim.Get(), HelpNodeAnim.Get(), RewardNodeAnim.Get()})
    ChallengeMapSupport::PlayClip(node, show ? kShowClip : kHideClip);
}

void ChallengeLevelNewViewLogic::SetCurrentStageMarking(bool visible) {
  // Acts on the icon that the shared handle holds at the moment and does nothing if it is empty.
  if (ChallengeNewIconViewLogic* icon = CurrentStageIcon.Get()) icon->SetCurrentEffectVisible(visible);
}

// ---- leaving

void ChallengeLevelNewViewLogic::OnCloseChallenge(int, const engine::EventData&) { ChallengeMapSupport::LeaveUnderLogo(*this); }

void ChallengeLevelNewViewLogic::OnExit() {
  // The map's own listener goes before the base class leaves, so a close event cannot reach a map
  // that is already being torn down.
  RemoveEventListener(UserEventType::CHALLENGE_CLOSE_VIEW);
  ChallengeMapView::OnExit();
}

/*
 * Fills the scrolling level map, animates the medal bar and collects a star reward. On opening,
 * the view height is measured, UpdateItem counts the new medals, InitList scrolls to the current
 * level, and InitRewards starts the bar. From there callbacks carry control: PlayStarProgress ends
 * in AddStarReward, whose fly animation ends in FinishReward. isPlayAnim blocks level taps along
 * that chain, so a new branch must clear it or hand on to a step that does. Update drives the
 * automatic scroll and the count-down.
 */
#include "challenge/ChallengeLevelViewLogic.h"

#include <algorithm>

#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelItemViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/ChallengeRewardItemViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainPopManager.h"
#include "skins/CosplayDataModel.h"
#include "story/tutorial/GuideData.h"
#include "ui/ViewManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/GameCsvData.h"

engine::Handle<ChallengeIconViewLogic> ChallengeLevelViewLogic::CurrentStageIcon;

ChallengeLevelViewLogic::ChallengeLevelViewLogic() : ChallengeMapView(1) {}
ChallengeLevelViewLogic::~ChallengeLevelViewLogic() = default;

// Only the last slice can be shorter than a full page, and PageIndex is fixed before the reversal.
// With 40 rows the pages hold 17, 17 and 6 rows under indices 0, 1 and 2 and come back in the
// order 2, 1, 0. No rows give no pages.
std::vector<ChallengePageItemData> ChallengeLevelViewLogic::BuildPages(
    const std::vector<std::shared_ptr<GameCsvData>>& rows) {
  std::vector<ChallengePageItemData> pages;
  for (size_t start = 0; start < rows.size(); start += kPageSize) {
    ChallengePageItemData page;
    page.PageIndex = static_cast<int>(start / kPageSize);
    const size_t end = std::min(rows.size(), start + kPageSize);
    page.pageList.assign(rows.begin() + static_cast<std::ptrdiff_t>(start), rows.begin() + static_cast<std::ptrdiff_t>(end));
    pages.push_back(std::move(page));
  }
  std::reverse(pages.begin(), pages.end());
  return pages;
}

// A level nearer than half the view to either end cannot be centred, so the scroll stops at 0 or
// 1. With content 1000, scroll 400 and 10 rows, index 5 gives c = 500 and d = 200, hence (500 -
// 200) / 600 = 0.5, while index 8 reaches 1000 - 200 and returns 1.
float ChallengeLevelViewLogic::ScrollTarget(float content, float scroll, int index, int rows) {
  if (rows <= 0) return 0;
  const float c = content * static_cast<float>(index) / static_cast<float>(rows);
  const float d = scroll * 0.5f;
  if (c >= content - d) return 1;
  if (c > d && content > scroll) return (c - d) / (content - scroll);
  return 0;
}

// v is the level's height over the lower edge of the view. With content 1000, scroll 400 and level
// 5 of 10, contentY 600 gives 500 + 600 - 600 = 500, more than the view's 400, so the button
// shows; contentY 300 gives 200 and hides it.
bool ChallengeLevelViewLogic::PositioningShown(float content, float scroll, int maxLevel, int rows, float contentY) {
  if (rows <= 0) return false;
  const float a = content * static_cast<float>(maxLevel) / static_cast<float>(rows);
  const float v = a + contentY - (content - scroll);
  return v < kPositioningBelow || v > scroll;
}

// On a track of 600 units with maxStar 120, a reward needing 30 medals sits at 150. The bar in
// InitRewards divides by the same maximum, which keeps bar and items in step.
float ChallengeLevelViewLogic::TrackY(float height, int needNum, int maxStar) {
  return maxStar > 0 ? height * static_cast<float>(needNum) / static_cast<float>(maxStar) : 0;
}

// Taking the later time means that a clock set back before the last reset adds nothing to the
// period. With openTime 1000, duration 600, now 1200 and lastResetTime 1300 the result is 300, not
// 400.
int64_t ChallengeLevelViewLogic::TimeLeft(int64_t openTime, int64_t duration, int64_t now, int64_t lastResetTime) {
  return openTime + duration - std::max(now, lastResetTime);
}

// The step is per call and not scaled by frame time. Stopping exactly on the target is what makes
// the equality test work: from 0.35 to 0.6 the position goes 0.45, 0.55 and then 0.6 instead of
// 0.65.
bool ChallengeLevelViewLogic::StepScroll(float& position, float target) {
  if (position < target) {
    position += kScrollStep;
    if (position >= target) position = target;
  } else {
    position -= kScrollStep;
    if (position <= target) position = target;
  }
  return position == target;
}

// ---- opening

void ChallengeLevelViewLogic::OnEnter() {
  Orv::BaseViewLogic::OnEnter();
  Data = GetViewData<ChallengeLevelViewData>();
  if (!Data) Data = std::make_shared<ChallengeLevelViewData>();
  challengeLevelModel = ObjectManager::GetInstance().challengeLevelModel.get();
  if (!challengeLevelModel) return;
  OpenMap();
  // ScrollTarget needs this height, so it is read before InitList does the first scroll.
  if (engine::ScrollRect* scroll = MapScrollRect.Get())
    if (engine::RectTransform* rt = scroll->rectTransform()) scrollHeight = rt->rect().height;
  if (engine::ScrollRect* scroll = MapScrollRect.Get())
    scroll->onValueChanged.AddListener(engine::Callback<void(engine::Vector2)>::Owned(
        this, "ChallengeLevelView.Scrolled", [this](engine::Vector2) {
          const engine::ScrollRect* sr = MapScrollRect.Get();
          const engine::RectTransform* content = sr ? sr->content.Get() : nullptr;
          if (content) ScrollRectListener(content->anchoredPosition().y);
        }));
  // This has to run before InitRewards, which derives the bar's start from starChangeNum, and
  // before the level icons play their medals, because an icon then sets StarChangeStageId and
  // OldStarValue back to -1.
  UpdateItem();
  InitEffect();
  InitList();
  InitRewards();
  UpdateCountTimeShow();
  SetLocalization(0, {});
  OfferGuide(ChallengeIconViewLogic::kGuideKey, GuideNewFunctionType::ChallengeFinish);
}

void ChallengeLevelViewLogic::UpdateItem() {
  // A stage that went from 1 to 3 medals gives 2; with StarChangeStageId at -1 the number stays as
  // it was.
  if (challengeLevelModel && challengeLevelModel->StarChangeStageId != -1)
    starChangeNum = challengeLevelModel->GetStageStar(challengeLevelModel->StarChangeStageId) - challengeLevelModel->OldStarValue;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  if (engine::Text* t = GoldText.Get()) t->text = std::to_string(items->GetItemNum(kCoinItem));
  if (engine::Text* t = TicketText.Get()) t->text = std::to_string(items->GetItemNum(kTicketItem));
}

void ChallengeLevelViewLogic::InitList() {
  challengeList = LoadRows(1);
  rowCount = static_cast<int>(challengeList.size());
  Orv::CircularListView* list = LevelList.Get();
  if (!list) return;
  pageList = BuildPages(challengeList);
  list->UpdateList(pageList, engine::Handle<ChallengeLevelViewLogic>(this));
  if (engine::ScrollRect* scroll = MapScrollRect.Get())
    if (engine::RectTransform* content = scroll->content.Get()) contentHeight = content->rect().height;
  if (challengeLevelModel) SetScrollRectPosition(challengeLevelModel->challengeLevelVo.maxChallengeLevelId, false);
}

void ChallengeLevelViewLogic::ResetItemIndex() {
  const Orv::CircularListView* list = LevelList.Get();
  if (!list) return;
  for (const auto& h : list->GetItemList()) {
    engine::GameObject* cell = h.Get();
    const auto* page = cell ? cell->GetComponent<ChallengeLevelItemViewLogic>() : nullptr;
    if (page && !page->data().pageList.empty()) cell->transform().SetSiblingIndex(page->data().PageIndex);
  }
}

// ---- the reward track and collecting

void ChallengeLevelViewLogic::InitRewards() {
  if (!challengeLevelModel) return;
  ChallengeLevelModel& m = *challengeLevelModel;
  if (m.GetChallengeReward(1, 1)) MainPopManager::Instance().SetMarkPopState(false);
  if (engine::Text* t = CurrentStar.Get()) t->text = std::to_string(m.CollectStarNum());
  engine::GameObject* track = RewardParent.Get();
  const engine::GameObject* tpl = track ? Load<engine::GameObject>("ChallengeRewardItem") : nullptr;
  if (track && !tpl) engine::Debug::LogError("ChallengeLevelView: the reward item ChallengeRewardItem is missing");
  // Items are built only while the list is empty, so a second call in the same opening does not
  // double them.
  if (tpl && rewardItemLogicList.empty()) {
    const float h = track->rectTransform() ? track->rectTransform()->rect().height : 0;
    for (const IChallengeRewardVO* row : m.GetOldChallengeVos()) {
      engine::GameObject& go = engine::Instantiate(*tpl, &track->transform(), false);
      go.transform().set_localPosition({0, 0, 0});
      go.transform().set_localEulerAngles({0, 0, 0});
      go.transform().set_localScale({1, 1, 1});
      auto* item = go.GetComponent<ChallengeRewardItemViewLogic>();
      if (!item) continue;
      item->Init(row, this);
      if (engine::RectTransform* rt = go.rectTransform()) rt->set_anchoredPosition({0, TrackY(h, row->need_num, m.RewardMaxStar())});
      rewardItemLogicList.emplace_back(item);
    }
  }
  // With 30 medals collected, 3 of them new, and a maximum of 120, the bar runs from 27 / 120 =
  // 0.225 to 0.25. Clamping holds both ends on the bar when the total passes the maximum.
  const float most = static_cast<float>(m.RewardMaxStar());
  const int t = m.CollectStarNum();
  const float start = most > 0 ? std::clamp(static_cast<float>(t - starChangeNum) / most, 0.0f, 1.0f) : 0.0f;
  const float end = most > 0 ? std::clamp(static_cast<float>(t) / most, 0.0f, 1.0f) : 0.0f;
  if (Orv::SliderAnimation* bar = RewardSliderAnim.Get()) bar->SetSliderValue(start);
  // A bar that was already full has start and end both at 1, so it goes straight to collecting.
  if (starChangeNum >= 1 && end > start) {
    isPlayAnim = true;
    // The wait lets the level icon finish first, since it plays its medals with the same delay and
    // step: 2 new medals take kMedalDelay plus 2 times kMedalStep.
    const float wait = static_cast<float>(starChangeNum) * ChallengeIconViewLogic::kMedalStep + ChallengeIconViewLogic::kMedalDelay;
    ChallengeMapSupport::After(this, wait, "ChallengeLevelView.Progress", [this, end] { PlayStarProgress(end); });
  } else {
    AddStarReward();
  }
  starChangeNum = 0;
}

void ChallengeLevelViewLogic::PlayStarProgress(float end) {
  Orv::SliderAnimation* bar = RewardSliderAnim.Get();
  engine::GameObject* follower = SliderEffect.Get();
  // Without a bar the chain still has to go on, or isPlayAnim would stay true and level taps would
  // be ignored.
  if (!bar) {
    AddStarReward();
    return;
  }
  if (follower) follower->SetActive(true);
  if (engine::Image* fill = SliderImage.Get()) {
    fill->gameObject().SetActive(true);
    fill->color.a = 1;
  }
  bar->SetExtensionGo(follower, true);
  bar->PlayAnim(end, kBarSeconds, engine::Action::Owned(this, "ChallengeLevelView.Progressed", [this] {
                  if (engine::GameObject* f = SliderEffect.Get()) f->SetActive(false);
                  if (engine::Image* fill = SliderImage.Get()) {
                    fill->color.a = 0;
                    fill->gameObject().SetActive(false);
                  }
                  AddStarReward();
                }));
}

ChallengeRewardItemViewLogic* ChallengeLevelViewLogic::RewardItemOf(int rewardId) const {
  for (const auto& h : rewardItemLogicList)
    if (ChallengeRewardItemViewLogic* item = h.Get(); item && item->data && item->data->id == rewardId) return item;
  return nullptr;
}

// Leaves either nothing claimable and isPlayAnim false, or one fly animation under way and
// isPlayAnim true. The loop relies on state 2 taking a skipped reward out of what
// GetChallengeReward returns; otherwise it would get the same reward again and never end.
void ChallengeLevelViewLogic::AddStarReward() {
  if (!challengeLevelModel) return;
  // A claimable reward that has no item on the track or pays nothing is put aside with a data error,
  // so it neither takes this visit's collection nor leaves the map's taps dead.
  for (;;) {
    const IChallengeRewardVO* r = challengeLevelModel->GetChallengeReward(1, 1);
    if (!r) {
      isPlayAnim = false;
      return;
    }
    ChallengeRewardItemViewLogic* item = RewardItemOf(r->id);
    if (!item || r->RewardList().empty()) {
      engine::Debug::LogError("ChallengeRewardList: the reward " + std::to_string(r->id) +
                              (item ? " pays nothing" : " has no item on the track") + "; it is skipped");
      challengeLevelModel->SetRewardState(r->id, 2);
      continue;
    }
    isPlayAnim = true;
    // Payment waits for the end of the flight. The callback keeps the plain pointer r, so the
    // reward object must outlive the animation.
    item->PlayFlyAnimation(engine::Action::Owned(this, "ChallengeLevelView.Collected", [this, r] { FinishReward(r); }));
    return;
  }
}

// PayReward runs before the view is requested and returns the skin among the goods, or null. Only
// with a skin are the centre item, the cosplay id and the slot lock filled in.
void ChallengeLevelViewLogic::FinishReward(const IChallengeRewardVO* r) {
  const ItemRewardVO* skin = PayReward(*r, nullptr);
  auto data = std::make_shared<CommonReceiveRewardsViewData>();
  data->itemRewardList = r->RewardList();
  data->isAddReward = false;
  if (skin) {
    data->isMoreCreate = true;
    data->centerSpecialId = skin->id;
    data->cosplayId = skin->itemValue;
    const CosplayDataModel* cosplay = ObjectManager::GetInstance().cosplayDataModel.get();
    data->isGOUnLockSlot = cosplay && cosplay->isSlotLock(skin->id);
  }
  Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::POP, false);
  isPlayAnim = false;
}

// ---- frames, scrolling and the count-down

void ChallengeLevelViewLogic::Update() {
  mDeltaTime += engine::Time::deltaTime();
  if (mDeltaTime >= 1) {
    // Subtracting 1 instead of resetting to 0 keeps the remainder, so the ticks do not drift: 1.02
    // seconds leaves 0.02 for the next one.
    mDeltaTime -= 1;
    UpdateCountTimeShow();
  }
  if (playScrollMove) {
    float at = VerticalPosition();
    const bool arrived = StepScroll(at, verticalTarget);
    SetVerticalPosition(at);
    // The flag falls only after the last position is written, so ScrollRectListener ignores a
    // change caused by that write.
    if (arrived) playScrollMove = false;
  }
  TickGiftBubble();
}

// The stored value lets the automatic scroll run and arrive even without a scroll area.
float ChallengeLevelViewLogic::VerticalPosition() {
  if (engine::ScrollRect* scroll = MapScrollRect.Get()) return scroll->verticalNormalizedPosition();
  return verticalPosition;
}

void ChallengeLevelViewLogic::SetVerticalPosition(float value) {
  verticalPosition = value;
  if (engine::ScrollRect* scroll = MapScrollRect.Get()) scroll->set_verticalNormalizedPosition(value);
  // The list binds the pages that came into view now, not only on the scroll area's next change.
  if (Orv::CircularListView* list = LevelList.Get()) list->ScrollRectListener();
}

void ChallengeLevelViewLogic::SetScrollRectPosition(int index, bool animated) {
  if (playScrollMove) return;
  const float target = ScrollTarget(contentHeight, scrollHeight, index, rowCount);
  if (animated) {
    playScrollMove = true;
    verticalTarget = target;
  } else {
    SetVerticalPosition(target);
  }
  // Hidden last, because setting the position can run the scroll listener, which may show the
  // button.
  if (engine::GameObject* b = PositioningBtn.Get()) b->SetActive(false);
}

void ChallengeLevelViewLogic::OnPositioning() {
  if (challengeLevelModel) SetScrollRectPosition(challengeLevelModel->challengeLevelVo.maxChallengeLevelId, true);
}

void ChallengeLevelViewLogic::ScrollRectListener(float contentY) {
  if (playScrollMove || !challengeLevelModel) return;
  const bool shown = PositioningShown(contentHeight, scrollHeight, challengeLevelModel->challengeLevelVo.maxChallengeLevelId,
                                      rowCount, contentY);
  if (engine::GameObject* b = PositioningBtn.Get()) b->SetActive(shown);
}

void ChallengeLevelViewLogic::UpdateCountTimeShow() {
  if (!challengeLevelModel || !challengeLevelModel->judgeChallengeLevelOpen()) return;
  const ChallengeLevelVO& vo = challengeLevelModel->challengeLevelVo;
  const int64_t left = TimeLeft(vo.openTime, challengeLevelModel->ChallengeDurationTime(),
                                Orv::TimeManager::GetTimeStamp(true), vo.lastResetTime);
  // Exactly 0 seconds left is still displayed; the period closes on the first tick below zero.
  if (left < 0) {
    challengeLevelModel->CloseChallengeLevel();
    CloseChallengeView();
    return;
  }
  if (engine::Text* t = CountDownTime.Get()) t->text = TimeUtils::GetTimeFormat(left);
}

// ---- taps

void ChallengeLevelViewLogic::OnItemClickCallBack(const std::shared_ptr<GameCsvData>& row) {
  if (isPlayAnim || !challengeLevelModel) return;
  ChallengeMapSupport::OpenLevelEntry(*this, row, false);
}

void ChallengeLevelViewLogic::OnRewardItemClick(const IChallengeRewardVO* reward, engine::Transform* at) {
  if (!reward) return;
  if (ChallengeMapSupport::ShowGiftBubble(*this, giftTipView, reward, RewardParent.Get(), at, {kBubbleShift, 0}))
    hideTime = kBubbleSeconds;
}

// ---- views over the map

void ChallengeLevelViewLogic::ShowUIViewItemAnima(bool show) {
  for (engine::Animation* node : {TitleNodeAnim.Get(), TimeNodeAnim.Get(), HelpNodeAnim.Get(), RewardNodeAnim.Get()})
    ChallengeMapSupport::PlayClip(node, show ? "TopUIView_begin_ani" : "TopUIView_over_ani");
}

void ChallengeLevelViewLogic::SetCurrentStageMarking(bool visible) {
  // The static handle holds the icon that last ran Init as unlocked and unfinished; once that icon
  // is gone nothing is marked.
  if (ChallengeIconViewLogic* icon = CurrentStageIcon.Get()) icon->SetCurrentEffectVisible(visible);
}

// ---- leaving

void ChallengeLevelViewLogic::ClearRewardItemList() {
  for (const auto& h : rewardItemLogicList)
    if (ChallengeRewardItemViewLogic* item = h.Get()) engine::Destroy(&item->gameObject());
  rewardItemLogicList.clear();
}

void ChallengeLevelViewLogic::OnExit() {
  // Emptying the list lets the next InitRewards build the items anew, and removing the listeners
  // keeps OnEnter from stacking a second one on the next opening.
  ClearRewardItemList();
  if (engine::ScrollRect* scroll = MapScrollRect.Get()) scroll->onValueChanged.RemoveAllListeners();
  ChallengeMapView::OnExit();
}

#include "challenge/ChallengeLevelViewLogic.h"

#include <algorithm>

#include "challenge/ChallengeGiftPreviewLogic.h"
#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelItemViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeMapSideIcons.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/ChallengeRewardItemViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "boot/res/ResLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainPopManager.h"
#include "home/TopUIViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "ui/ViewManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/text/Strings.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/GameCsvData.h"

engine::Handle<ChallengeIconViewLogic> ChallengeLevelViewLogic::CurrentStageIcon;
const std::vector<TopUIInfoType> ChallengeLevelViewLogic::TopSub = {TopUIInfoType::BACK, TopUIInfoType::COIN,
                                                                    TopUIInfoType::CHALLENGETICKE};
const std::vector<std::pair<TopUIInfoType, int>> ChallengeLevelViewLogic::topUIInfoTypeData = {
    {TopUIInfoType::COIN, 1}, {TopUIInfoType::CHALLENGETICKE, 1}};

ChallengeLevelViewLogic::ChallengeLevelViewLogic() = default;
ChallengeLevelViewLogic::~ChallengeLevelViewLogic() = default;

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

float ChallengeLevelViewLogic::ScrollTarget(float content, float scroll, int index, int rows) {
  if (rows <= 0) return 0;
  const float c = content * static_cast<float>(index) / static_cast<float>(rows);
  const float d = scroll * 0.5f;
  if (c >= content - d) return 1;
  if (c > d && content > scroll) return (c - d) / (content - scroll);
  return 0;
}

bool ChallengeLevelViewLogic::PositioningShown(float content, float scroll, int maxLevel, int rows, float contentY) {
  if (rows <= 0) return false;
  const float a = content * static_cast<float>(maxLevel) / static_cast<float>(rows);
  const float v = a + contentY - (content - scroll);
  return v < kPositioningBelow || v > scroll;
}

float ChallengeLevelViewLogic::TrackY(float height, int needNum, int maxStar) {
  return maxStar > 0 ? height * static_cast<float>(needNum) / static_cast<float>(maxStar) : 0;
}

int64_t ChallengeLevelViewLogic::TimeLeft(int64_t openTime, int64_t duration, int64_t now, int64_t lastResetTime) {
  return openTime + duration - std::max(now, lastResetTime);
}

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
  challengeLevelModel->ChallengeIsOpen = true;
  if (engine::ScrollRect* scroll = MapScrollRect.Get())
    if (engine::RectTransform* rt = scroll->rectTransform()) scrollHeight = rt->rect().height;
  challengeLevelModel->ChallengeAnalytic(0, 1);
  if (engine::ScrollRect* scroll = MapScrollRect.Get())
    scroll->onValueChanged.AddListener(engine::Callback<void(engine::Vector2)>::Owned(
        this, "ChallengeLevelView.Scrolled", [this](engine::Vector2) {
          const engine::ScrollRect* sr = MapScrollRect.Get();
          const engine::RectTransform* content = sr ? sr->content.Get() : nullptr;
          if (content) ScrollRectListener(content->anchoredPosition().y);
        }));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopUIViewLogic::EmptySubList), false);
  ChallengeMapSupport::SetHomeVisible(false);
  AddEventListener(UserEventType::ITEM_UPDATE, engine::Bind(this, &ChallengeLevelViewLogic::OnItemChange));
  AddEventListener(UserEventType::MAIN_PUSH_SUB_UPDATE, engine::Bind(this, &ChallengeLevelViewLogic::OnPushSubChange));
  AddEventListener(UserEventType::MAIN_POP_SUB_UPDATE, engine::Bind(this, &ChallengeLevelViewLogic::OnPopSubChange));
  UpdateItem();
  InitEffect();
  InitList();
  InitRewards();
  UpdateCountTimeShow();
  SetLocalization(0, {});
  const GuideModel& guides = GuideManager::Instance().mGuideModel;
  if (!guides.IsFinish("Guide_5_018") || !guides.IsFinish("Guide_5_019")) {
    const auto fn = challengeLevelModel->challengeLevelVo.maxChallengeLevelId != 0 ? GuideNewFunctionType::ChallengeFinish
                                                                                   : GuideNewFunctionType::ChallengeType;
    DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION, static_cast<int>(fn));
  }
}

void ChallengeLevelViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_title");
}

void ChallengeLevelViewLogic::UpdateItem() {
  if (challengeLevelModel && challengeLevelModel->StarChangeStageId != -1)
    starChangeNum = challengeLevelModel->GetStageStar(challengeLevelModel->StarChangeStageId) - challengeLevelModel->OldStarValue;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  if (engine::Text* t = GoldText.Get()) t->text = std::to_string(items->GetItemNum(kCoinItem));
  if (engine::Text* t = TicketText.Get()) t->text = std::to_string(items->GetItemNum(kTicketItem));
}

void ChallengeLevelViewLogic::OnItemChange(int, const engine::EventData& data) {
  const int id = data.AsInt();
  if (id == kCoinItem || id == kTicketItem) UpdateItem();
}

void ChallengeLevelViewLogic::InitEffect() {
  engine::GameObject* parent = EffectParent.Get();
  engine::Transform* at = parent ? &parent->transform() : nullptr;
  if (!LightEffectGo.Get())
    if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(this, "ChallengeLight_Effect", at))
      LightEffectGo = engine::Handle<engine::GameObject>(fx);
  if (!BirdEffectGo.Get())
    if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(this, "ChallengeBird_Effect", at))
      BirdEffectGo = engine::Handle<engine::GameObject>(fx);
}

void ChallengeLevelViewLogic::InitList() {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const std::string file = progress ? progress->ChallengeFileName() : std::string();
  CsvDataCached::CachedCsvFile<GameCsvData>(file);
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(engine::Strings::Replace(file, "stage", "gameplay"));
  challengeList = CsvDataCached::GetChallengeCSVDataList(file, 1);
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
  if (tpl && rewardItemLogicList.empty()) {
    const float h = track->rectTransform() ? track->rectTransform()->rect().height : 0;
    for (const IChallengeRewardVO* row : m.rewardVos) {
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
  const float most = static_cast<float>(m.RewardMaxStar());
  const int t = m.CollectStarNum();
  const float start = most > 0 ? std::clamp(static_cast<float>(t - starChangeNum) / most, 0.0f, 1.0f) : 0.0f;
  const float end = most > 0 ? std::clamp(static_cast<float>(t) / most, 0.0f, 1.0f) : 0.0f;
  if (Orv::SliderAnimation* bar = RewardSliderAnim.Get()) bar->SetSliderValue(start);
  if (starChangeNum >= 1 && end > start) {
    isPlayAnim = true;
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
    item->PlayFlyAnimation(engine::Action::Owned(this, "ChallengeLevelView.Collected", [this, r] { FinishReward(r); }));
    return;
  }
}

void ChallengeLevelViewLogic::FinishReward(const IChallengeRewardVO* r) {
  ChallengeLevelModel& m = *challengeLevelModel;
  const ItemRewardVO* skin = nullptr;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  for (const ItemRewardVO& e : r->RewardList()) {
    if (e.itemType == ItemRewardType::None) {
      if (items) items->ChangeItemNum(e.id, e.num, EItemChgReason::None, true);
    } else if (e.itemType == ItemRewardType::Cosplay) {
      skin = &e;
    }
  }
  m.SetRewardState(r->id, 2);
  m.ChallengeAnalytic(4, r->id);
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
    mDeltaTime -= 1;
    UpdateCountTimeShow();
  }
  if (playScrollMove) {
    float at = VerticalPosition();
    const bool arrived = StepScroll(at, verticalTarget);
    SetVerticalPosition(at);
    if (arrived) playScrollMove = false;
  }
  if (hideTime > 0) {
    hideTime -= engine::Time::deltaTime();
    if (hideTime <= 0) {
      if (ChallengeGiftPreviewLogic* tip = giftTipView.Get()) tip->gameObject().SetActive(false);
      hideTime = 0;
    }
  }
}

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
  const ChallengeLevelVo& vo = challengeLevelModel->challengeLevelVo;
  const int64_t left = TimeLeft(vo.openTime, challengeLevelModel->ChallengeDurationTime(),
                                Orv::TimeManager::GetTimeStamp(true), vo.lastResetTime);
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

void ChallengeLevelViewLogic::OnTicketClick() { ChallengeMapSupport::OpenTicketBuy(); }

void ChallengeLevelViewLogic::OnCoinClick() { ChallengeMapSupport::OpenShop(); }

void ChallengeLevelViewLogic::OnHelpClick() { ChallengeMapSupport::OpenHelp(); }

// ---- entry, exit and views over the map

void ChallengeLevelViewLogic::EnterAnimation(engine::Action onComplete) {
  ChallengeMapSupport::After(this, kEnterSeconds, "ChallengeLevelView.Entered", [this, onComplete] {
    ChallengeMapSupport::PushTopBar(*this, engine::Action::Owned(this, "ChallengeLevelView.Back", [this] { OnHomeClick(); }),
                                    TopSub, topUIInfoTypeData);
    LoadMainUIRightButton();
    ShowNodes(true);
    if (onComplete) onComplete();
  });
}

void ChallengeLevelViewLogic::ExitAnimation(engine::Action onComplete) {
  isPlayAnim = false;
  if (onComplete) onComplete();
}

void ChallengeLevelViewLogic::ShowNodes(bool show) {
  for (engine::Animation* node : {TitleNodeAnim.Get(), TimeNodeAnim.Get(), HelpNodeAnim.Get(), RewardNodeAnim.Get()})
    ChallengeMapSupport::PlayClip(node, show ? "TopUIView_begin_ani" : "TopUIView_over_ani");
}

void ChallengeLevelViewLogic::OnPushSubChange(int, const engine::EventData&) {
  ShowNodes(false);
  ShowMainUIButton(false);
  if (ChallengeIconViewLogic* icon = CurrentStageIcon.Get()) icon->SetCurrentEffectVisible(false);
}

void ChallengeLevelViewLogic::OnPopSubChange(int, const engine::EventData&) {
  ShowNodes(true);
  ShowMainUIButton(true);
  if (ChallengeIconViewLogic* icon = CurrentStageIcon.Get()) icon->SetCurrentEffectVisible(true);
}

void ChallengeLevelViewLogic::LoadMainUIRightButton() {
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  if (!sideIcons) sideIcons = std::make_unique<ChallengeMapSideIcons>(1, RightLayouParent, resLoader.get());
  sideIcons->LoadMainUIRightButton();
}

void ChallengeLevelViewLogic::ShowMainUIButton(bool show) {
  if (sideIcons) sideIcons->ShowMainUIButton(show);
}

void ChallengeLevelViewLogic::ClearRightButton() {
  if (sideIcons) sideIcons->ClearRightButton();
}

// ---- leaving

void ChallengeLevelViewLogic::OnHomeClick() {
  if (isPlayAnim) return;
  ChallengeMapSupport::LeaveUnderLogo(*this);
}

void ChallengeLevelViewLogic::CloseChallengeView() { ChallengeMapSupport::CloseTowardsTown(*this); }

void ChallengeLevelViewLogic::ClearRewardItemList() {
  for (const auto& h : rewardItemLogicList)
    if (ChallengeRewardItemViewLogic* item = h.Get()) engine::Destroy(&item->gameObject());
  rewardItemLogicList.clear();
}

void ChallengeLevelViewLogic::OnExit() {
  if (challengeLevelModel) challengeLevelModel->ChallengeAnalytic(1, 1);
  TopUIViewLogic::PopSub(&gameObject());
  for (auto tag : {UserEventType::ITEM_UPDATE, UserEventType::MAIN_PUSH_SUB_UPDATE, UserEventType::MAIN_POP_SUB_UPDATE})
    RemoveEventListener(tag);
  ChallengeMapSupport::SetHomeVisible(true);
  for (engine::GameObject* g : {giftTipView.Get() ? &giftTipView->gameObject() : nullptr, LightEffectGo.Get(), BirdEffectGo.Get()})
    if (g) engine::Destroy(g);
  ClearRightButton();
  ClearRewardItemList();
  if (engine::ScrollRect* scroll = MapScrollRect.Get()) scroll->onValueChanged.RemoveAllListeners();
  Orv::TimeManager::Instance().ClearSchedule(this);
  hideTime = 0;
  if (challengeLevelModel) challengeLevelModel->ChallengeIsOpen = false;
  Orv::BaseViewLogic::OnExit();
}

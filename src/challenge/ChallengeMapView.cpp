/*
 * Puts the challenge map over the home screen and takes it away again. OpenMap pushes an empty top
 * bar and registers three events; EnterAnimation's timer later brings the real bar, the side icons
 * and the widgets. From then on, push and pop events hide and show the map's parts through
 * ShowCovered, and item changes lead to UpdateItem. OnExit withdraws the bar, the listeners, the
 * effects and the timers. challengeLevelModel has to be set before OpenMap, OfferGuide and
 * PayReward, which use it unchecked.
 */
#include "challenge/ChallengeMapView.h"

#include "boot/res/ResLoader.h"
#include "challenge/ChallengeGiftPreviewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeMapSideIcons.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "home/TopUIViewLogic.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"

const std::vector<TopUIInfoType> ChallengeMapView::TopSub = {TopUIInfoType::BACK, TopUIInfoType::COIN,
                                                             TopUIInfoType::CHALLENGETICKE};
// BACK is in TopSub but has no pair here; EnterAnimation hands both lists to PushTopBar together.
const std::vector<std::pair<TopUIInfoType, int>> ChallengeMapView::topUIInfoTypeData = {
    {TopUIInfoType::COIN, 1}, {TopUIInfoType::CHALLENGETICKE, 1}};

ChallengeMapView::ChallengeMapView(int version) : version_(version) {}
ChallengeMapView::~ChallengeMapView() = default;

// ---- opening

void ChallengeMapView::OpenMap() {
  challengeLevelModel->ChallengeIsOpen = true;
  challengeLevelModel->ChallengeAnalytic(0, 1);
  // The request is filed under this view's game object, the same key OnExit uses to pop it.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopUIViewLogic::EmptySubList), false);
  ChallengeMapSupport::SetHomeVisible(false);
  AddEventListener(UserEventType::ITEM_UPDATE, engine::Bind(this, &ChallengeMapView::OnItemChange));
  AddEventListener(UserEventType::MAIN_PUSH_SUB_UPDATE, engine::Bind(this, &ChallengeMapView::OnPushSubChange));
  AddEventListener(UserEventType::MAIN_POP_SUB_UPDATE, engine::Bind(this, &ChallengeMapView::OnPopSubChange));
}

void ChallengeMapView::OfferGuide(const char* guideKey, GuideNewFunctionType finished) {
  const GuideModel& guides = GuideManager::Instance().mGuideModel;
  // Both guides must be finished to end the offers; with just one of them done the event still
  // goes out.
  if (guides.IsFinish("Guide_5_018") && guides.IsFinish(guideKey)) return;
  const auto fn = challengeLevelModel->challengeLevelVo.maxChallengeLevelId != 0 ? finished : GuideNewFunctionType::ChallengeType;
  DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION, static_cast<int>(fn));
}

std::vector<std::shared_ptr<GameCsvData>> ChallengeMapView::LoadRows(int set) {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const std::string file = progress ? progress->ChallengeFileName() : std::string();
  CsvDataCached::CachedCsvFile<GameCsvData>(file);
  // The gameplay table's name is derived from the stage table's, so a file named "stage_3" is
  // paired with "gameplay_3". The two names must differ in that word alone.
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(engine::Strings::Replace(file, "stage", "gameplay"));
  return CsvDataCached::GetChallengeCSVDataList(file, set);
}

void ChallengeMapView::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_title");
}

void ChallengeMapView::OnItemChange(int, const engine::EventData& data) {
  const int id = data.AsInt();
  // Changes to other items are dropped here, so UpdateItem runs just for ids 1001 and 1017.
  if (id == kCoinItem || id == kTicketItem) UpdateItem();
}

void ChallengeMapView::InitEffect() {
  engine::GameObject* parent = EffectParent.Get();
  engine::Transform* at = parent ? &parent->transform() : nullptr;
  // An effect that is still alive is kept, so a repeated call adds no second copy. If MakeEffect
  // returns null the handle stays empty and the next call tries again.
  if (!LightEffectGo.Get())
    if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(this, "ChallengeLight_Effect", at))
      LightEffectGo = engine::Handle<engine::GameObject>(fx);
  if (!BirdEffectGo.Get())
    if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(this, "ChallengeBird_Effect", at))
      BirdEffectGo = engine::Handle<engine::GameObject>(fx);
}

// ---- collecting

const ItemRewardVO* ChallengeMapView::PayReward(const IChallengeRewardVO& r, std::vector<ItemVO>* paid) {
  // Cosplay entries are not paid here but left to the caller; if a reward holds several, the last
  // one is returned.
  const ItemRewardVO* skin = nullptr;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  for (const ItemRewardVO& e : r.RewardList()) {
    if (e.itemType == ItemRewardType::None) {
      if (items) items->ChangeItemNum(e.id, e.num, EItemChgReason::None, true);
      if (paid) paid->emplace_back(e.id, e.num);
    } else if (e.itemType == ItemRewardType::Cosplay) {
      skin = &e;
    }
  }
  // The reward's state is written without being read first, so the caller must call this once per
  // reward.
  challengeLevelModel->SetRewardState(r.id, 2);
  challengeLevelModel->ChallengeAnalytic(4, r.id);
  return skin;
}

void ChallengeMapView::TickGiftBubble() {
  if (hideTime <= 0) return;
  hideTime -= engine::Time::deltaTime();
  if (hideTime > 0) return;
  if (ChallengeGiftPreviewLogic* tip = giftTipView.Get()) tip->gameObject().SetActive(false);
  hideTime = 0;
}

// ---- buttons

void ChallengeMapView::OnTicketClick() { ChallengeMapSupport::OpenTicketBuy(); }

void ChallengeMapView::OnCoinClick() { ChallengeMapSupport::OpenShop(); }

void ChallengeMapView::OnHelpClick() { ChallengeMapSupport::OpenHelp(); }

// ---- entry, exit and views over the map

void ChallengeMapView::EnterAnimation(engine::Action onComplete) {
  // The steps run together 0.6 seconds after the call, with onComplete last, so whoever waits for
  // it finds the bar, icons and widgets already requested.
  ChallengeMapSupport::After(this, kEnterSeconds, "ChallengeMap.Entered", [this, onComplete] {
    ChallengeMapSupport::PushTopBar(*this, engine::Action::Owned(this, "ChallengeMap.Back", [this] { OnHomeClick(); }),
                                    TopSub, topUIInfoTypeData);
    LoadMainUIRightButton();
    ShowUIViewItemAnima(true);
    if (onComplete) onComplete();
  });
}

// There is no closing motion: onComplete runs within this call, after isPlayAnim is cleared so
// that OnHomeClick is no longer blocked.
void ChallengeMapView::ExitAnimation(engine::Action onComplete) {
  isPlayAnim = false;
  if (onComplete) onComplete();
}

void ChallengeMapView::OnPushSubChange(int, const engine::EventData&) { ShowCovered(true); }

void ChallengeMapView::OnPopSubChange(int, const engine::EventData&) { ShowCovered(false); }

// The argument says whether the map is covered while the helpers ask whether to show, hence the
// negations: a push event gives covered = true and show = false.
void ChallengeMapView::ShowCovered(bool covered) {
  ShowUIViewItemAnima(!covered);
  ShowMainUIButton(!covered);
  SetCurrentStageMarking(!covered);
}

void ChallengeMapView::LoadMainUIRightButton() {
  // The icons are constructed with the loader's raw pointer, so the loader has to exist first.
  // Both are created once and reused by later calls.
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  if (!sideIcons) sideIcons = std::make_unique<ChallengeMapSideIcons>(version_, RightLayouParent, resLoader.get());
  sideIcons->LoadMainUIRightButton();
}

void ChallengeMapView::ShowMainUIButton(bool show) {
  // The push and pop listeners are registered in OpenMap, before the entry timer builds the icons,
  // so sideIcons can still be null here.
  if (sideIcons) sideIcons->ShowMainUIButton(show);
}

void ChallengeMapView::ClearRightButton() {
  if (sideIcons) sideIcons->ClearRightButton();
}

// ---- leaving

void ChallengeMapView::OnHomeClick() {
  // A tap on back is ignored, not queued, while isPlayAnim is set.
  if (isPlayAnim) return;
  ChallengeMapSupport::LeaveUnderLogo(*this);
}

void ChallengeMapView::CloseChallengeView() { ChallengeMapSupport::CloseTowardsTown(*this); }

void ChallengeMapView::OnExit() {
  if (challengeLevelModel) challengeLevelModel->ChallengeAnalytic(1, 1);
  TopUIViewLogic::PopSub(&gameObject());
  // These tags mirror the ones registered in OpenMap; a listener added there needs its tag here
  // too.
  for (auto tag : {UserEventType::ITEM_UPDATE, UserEventType::MAIN_PUSH_SUB_UPDATE, UserEventType::MAIN_POP_SUB_UPDATE})
    RemoveEventListener(tag);
  ChallengeMapSupport::SetHomeVisible(true);
  // giftTipView points to a component, so its game object is what gets destroyed; empty handles
  // yield null and are skipped.
  for (engine::GameObject* g : {giftTipView.Get() ? &giftTipView->gameObject() : nullptr, LightEffectGo.Get(), BirdEffectGo.Get()})
    if (g) engine::Destroy(g);
  ClearRightButton();
  // Timer callbacks capture this view, so pending ones must not outlast the exit.
  Orv::TimeManager::Instance().ClearSchedule(this);
  hideTime = 0;
  if (challengeLevelModel) challengeLevelModel->ChallengeIsOpen = false;
  Orv::BaseViewLogic::OnExit();
}

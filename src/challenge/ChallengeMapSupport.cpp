/*
 * Does the work that challenge maps have in common: timers, clips and effects, the state and star
 * layout of a level icon, and the ways into a level and back to town. A tap goes to
 * OpenLevelEntry, whose pop-up calls SpendAndEnter on confirm; once a ticket is spent,
 * EnterToStage loads the stage, starts it under the logo and closes the map. Callbacks that may
 * run after the map has gone hold it through a handle and test that first. Level progress is read
 * from ChallengeLevelModel, not kept here.
 */
#include "challenge/ChallengeMapSupport.h"

#include <algorithm>

#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "challenge/ChallengeGiftPreviewLogic.h"
#include "challenge/ChallengeHelpViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "challenge/ChallengeTicketBuyViewLogic.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "core/ObjectManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewCloseData.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "core/EventManager.h"
#include "home/MainPopEventData.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "ui/UIAnimationExtend.h"

namespace ChallengeMapSupport {

// `then` is copied into the scheduled action, so whatever it refers to must still exist when the
// timer fires. The float passed by the scheduler is dropped, and an empty `then` does nothing.
void After(const engine::Component* owner, float seconds, const std::string& key, std::function<void()> then) {
  Orv::TimeManager::Instance().Schedule(owner, Orv::ScheduleAction::Owned(owner, key, [then](float) {
                                          if (then) then();
                                        }),
                                        seconds, 1, -1);
}

bool PlayClip(engine::Animation* anim, const std::string& clip) {
  if (!anim) return false;
  // The stop comes before the clip is looked for, so a false result from Play still leaves the
  // earlier clip stopped.
  anim->Stop();
  return anim->Play(clip);
}

engine::GameObject* MakeEffect(Orv::BaseViewLogic* map, const std::string& name, engine::Transform* parent,
                               engine::Vector3 localPosition, engine::Vector3 scale) {
  const engine::GameObject* tpl = map ? map->Load<engine::GameObject>(name) : nullptr;
  if (!tpl) {
    engine::Debug::LogError("Challenge map: the effect " + name + " is missing; it is left out");
    return nullptr;
  }
  engine::GameObject& fx = engine::Instantiate(*tpl, parent, false);
  fx.transform().set_localPosition(localPosition);
  fx.transform().set_localEulerAngles({0, 0, 0});
  fx.transform().set_localScale(scale);
  // Activated last, so that a layout stored inactive appears only once it is placed and scaled.
  fx.SetActive(true);
  return &fx;
}

void SetSprite(Orv::BaseViewLogic* map, engine::Image* image, const std::string& sprite) {
  if (map && image) ChallengePopSupport::SetSprite(*map, image, sprite, true);
}

void SetSpriteKeepSize(Orv::BaseViewLogic* map, engine::Image* image, const std::string& sprite) {
  if (map && image) ChallengePopSupport::SetSprite(*map, image, sprite, false);
}

void FlyRewardCopy(engine::Component& widget, Orv::BaseViewLogic* map, engine::GameObject* icon,
                   engine::GameObject* anchor, engine::GameObject* control, engine::Action finish) {
  // Together these put the landing, and so `finish`, about 0.667 s after the call.
  constexpr float kFlyDelay = 0.167f, kFlySeconds = 0.5f;
  // `finish` still runs when there is nothing to fly, so a caller that continues its sequence
  // there is not left waiting.
  if (!icon || !anchor || !control) {
    if (finish) finish();
    return;
  }
  engine::Transform& at = widget.transform();
  engine::GameObject& copy = engine::Instantiate(*icon, &at, false);
  copy.transform().set_localPosition({0, 0, 0});
  copy.transform().set_localEulerAngles({0, 0, 0});
  copy.transform().set_localScale({1, 1, 1});
  copy.SetActive(true);
  MakeEffect(map, "TaskOpenBox_TuoWei", &copy.transform());
  // Moves the control object itself, keeping its x and z: with the widget at local y 100 and the
  // anchor at 300 it goes to 450. This has to precede the path, which reads the control's new
  // position.
  const engine::Vector3 c = control->transform().localPosition();
  const float top = std::max(at.localPosition().y, anchor->transform().localPosition().y);
  control->transform().set_localPosition({c.x, top + 150, c.z});
  const std::vector<engine::Vector3> path = Orv::UIAnimationExtend::GetBeizerList(
      copy.transform().position(), control->transform().position(), anchor->transform().position(), 10, true);
  // The callback is owned by the widget, and the copy is its child, so the flight depends on the
  // widget staying alive until the landing.
  Orv::UIAnimationExtend::DoLocalMovePathAnim(copy.transform(), path, kFlySeconds, kFlyDelay,
                                              engine::Callback<void(int)>::Owned(&widget, "ChallengeMap.RewardLanded",
                                                                                 [finish](int) {
                                                                                   if (finish) finish();
                                                                                 }),
                                              0, engine::tween::Ease::InOutSine, true);
}

// Both layouts set position and angle in full, so an icon can change between normal and hard
// without leftovers from the earlier state.
void PlaceStars(engine::Image* const (&slots)[4], bool hard) {
  struct Place {
    engine::Vector3 pos;
    float angle;
  };
  static constexpr Place kThree[3] = {{{-27, 47, 0}, 30}, {{0, 56, 0}, 0}, {{27, 47, 0}, -30}};
  // Only three places for four slots, because the fourth keeps its layout position. The first
  // star, for example, moves from (-27, 47) at 30 degrees to (-39, 40) at 42 to make room.
  static constexpr Place kFour[3] = {{{-39, 40, 0}, 42}, {{-16, 55, 0}, 12}, {{16, 55, 0}, -16}};
  const Place* places = hard ? kFour : kThree;
  for (int k = 0; k < 3; ++k)
    if (engine::Image* slot = slots[k]) {
      slot->transform().set_localPosition(places[k].pos);
      slot->transform().set_localEulerAngles({0, 0, places[k].angle});
    }
  // Set in both cases, so a fourth star shown for a hard level is hidden again on a normal one.
  if (engine::Image* fourth = slots[3]) fourth->gameObject().SetActive(hard);
}

const char* IconBackground(bool hard, bool complete) {
  if (hard) return complete ? "ui_challenge_hard_complete" : "ui_challenge_hard_doing";
  return complete ? "ui_challenge_complete" : "ui_challenge_doing";
}

void Toast(const std::string& text) {
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(text, 2.0f),
                                                            Orv::ViewManager::ViewLayer::POP, false);
}

void SetHomeVisible(bool visible) {
  // The home view is found by its type among the listed views. An empty handle gives a null cast
  // and is skipped, and without a home view nothing happens.
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* home = dynamic_cast<MainUIViewLogic*>(h.Get())) home->SetViewVisible(visible);
}

void OpenLevelEntry(Orv::BaseViewLogic& map, const std::shared_ptr<GameCsvData>& row, bool withRankList) {
  ChallengeLevelModel* model = ObjectManager::GetInstance().challengeLevelModel.get();
  if (!row || !model) return;
  // The same test as LevelLocked: with 4 as the highest level won, level 5 passes (4 < 4 is false)
  // and level 6 gets the toast (4 < 5). Levels already won pass too and can be played again.
  if (model->challengeLevelVo.maxChallengeLevelId < row->level_id - 1) {
    Toast(LocalizedLang::GetUIValueByKey("challenge_tips_unlock"));
    return;
  }
  auto data = std::make_shared<EnterChallengeAlertViewData>();
  data->title = LocalizedLang::GetUIValueByKey("Level") + " " + std::to_string(row->level_id);
  data->content = LocalizedLang::GetUIValueByKey("challenge_InLevel_des");
  data->btnStr = "-1";
  if (withRankList) data->gameData = row;
  // The pop-up may outlast the map, so its callbacks hold a handle rather than the reference. The
  // row is captured as a shared pointer, which keeps it alive until then.
  engine::Handle<Orv::BaseViewLogic> self(&map);
  data->confirmCallback = engine::Action::Forever([self, row] {
    Orv::BaseViewLogic* m = self.Get();
    ChallengeLevelModel* challenge = ObjectManager::GetInstance().challengeLevelModel.get();
    // The condition itself spends the ticket and enters the level, so the order matters: map and
    // model are tested first, and only a failed spend goes on to the purchase.
    if (!m || !challenge || SpendAndEnter(*m, row)) return;
    auto buy = std::make_shared<ChallengeTicketBuyViewData>();
    buy->BuyCost = challenge->coin_cost;
    // Buying does not enter by itself: the ticket is spent through the same path as before, and if
    // that fails again nothing more happens.
    buy->SureCallback = engine::Action::Forever([self, row] {
      if (Orv::BaseViewLogic* again = self.Get()) SpendAndEnter(*again, row);
    }, "ChallengeMap.BoughtAndEnter");
    Orv::ViewManager::Instance().ShowView<ChallengeTicketBuyViewLogic>(buy, Orv::ViewManager::ViewLayer::NORMAL, true);
  }, "ChallengeMap.Enter");
  Orv::ViewManager::Instance().ShowView<EnterChallengeAlertViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
}

// `row` must not be null, since EnterToStage reads its stage; OpenLevelEntry checks this before it
// builds the callbacks.
bool SpendAndEnter(Orv::BaseViewLogic& map, const std::shared_ptr<GameCsvData>& row) {
  ChallengeLevelModel* model = ObjectManager::GetInstance().challengeLevelModel.get();
  if (!model || !model->SpendEnterTicket()) return false;
  EnterToStage(map, row);
  return true;
}

void EnterToStage(Orv::BaseViewLogic& map, const std::shared_ptr<GameCsvData>& row) {
  // The game type is set before the stage's data is loaded and well before the stage starts in the
  // logo callback.
  GameViewLogicData::m_Instance().SetGameCsvType(GameCSVType::Challenge);
  if (GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get()) progress->LoadChallengeGameVO(row->stage);
  if (!map.resLoader) map.resLoader = std::make_unique<ResLoader>();
  engine::Handle<Orv::BaseViewLogic> self(&map);
  // The stage starts before the map closes, and does so even if the map has gone by then; only the
  // closing needs the map.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([self] {
                       if (GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get())
                         progress->DoPlayStageLogic();
                       if (Orv::BaseViewLogic* m = self.Get()) m->CloseViewAin();
                     }, "ChallengeMap.Play"),
                     {});
}

void OpenTicketBuy() {
  ChallengeLevelModel* model = ObjectManager::GetInstance().challengeLevelModel.get();
  auto buy = std::make_shared<ChallengeTicketBuyViewData>();
  buy->BuyCost = model ? model->coin_cost : 0;
  // A purchase made from the map's own button enters no level, so the callback is deliberately
  // empty, unlike the one in OpenLevelEntry.
  buy->SureCallback = engine::Action::Forever([] {}, "ChallengeMap.TicketBought");
  Orv::ViewManager::Instance().ShowView<ChallengeTicketBuyViewLogic>(buy, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void OpenShop() { Orv::ViewManager::Instance().ShowView<ShopViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false); }

void OpenHelp() {
  Orv::ViewManager::Instance().ShowView<ChallengeHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void PushTopBar(Orv::BaseViewLogic& map, engine::Action back, const std::vector<TopUIInfoType>& items,
                const std::vector<std::pair<TopUIInfoType, int>>& addButtons) {
  // The map's earlier entry is popped before the new one is pushed, so a repeated call does not
  // stack a second one. Both events go out once the new entry is in place.
  TopUIViewLogic::PopSub(&map.gameObject());
  TopUIViewLogic::PushSub(TopViewSubCell(&map.gameObject(), items), false);
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::TOP_BACK_SUB_UPDATE, TopUIViewCloseData(&map, std::move(back)).ToEventData());
  engine::EventData::List added;
  // Each pair becomes a two-element list: {A, 1} and {B, 2} are sent as [[A, 1], [B, 2]], with the
  // enum as an int. With no buttons an empty list is still sent.
  for (const auto& [type, n] : addButtons) added.push_back(engine::EventData::List{static_cast<int>(type), n});
  bus.DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
}

void LeaveUnderLogo(Orv::BaseViewLogic& map) {
  engine::Handle<Orv::BaseViewLogic> self(&map);
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([self] {
                       // If the map has gone before the logo calls back, the scene change and the
                       // events in CloseTowardsTown are skipped with it.
                       if (Orv::BaseViewLogic* m = self.Get()) CloseTowardsTown(*m);
                     }, "ChallengeMap.Home"),
                     {});
}

bool ShowGiftBubble(Orv::BaseViewLogic& map, engine::Handle<ChallengeGiftPreviewLogic>& bubble,
                    const IChallengeRewardVO* reward, engine::GameObject* parent, engine::Transform* at,
                    engine::Vector2 shift) {
  // The caller keeps the handle between calls, so the layout is instantiated only while that
  // handle is empty.
  if (!bubble.Get()) {
    const engine::GameObject* tpl = map.Load<engine::GameObject>("ChallengeGiftPreview");
    if (!tpl) {
      engine::Debug::LogError("Challenge map: the reward bubble ChallengeGiftPreview is missing");
      return false;
    }
    engine::GameObject& made = engine::Instantiate(*tpl, parent ? &parent->transform() : nullptr, false);
    bubble = engine::Handle<ChallengeGiftPreviewLogic>(made.GetComponent<ChallengeGiftPreviewLogic>());
  }
  ChallengeGiftPreviewLogic* tip = bubble.Get();
  if (!tip) return false;
  tip->gameObject().SetActive(true);
  // Runs on every call, because a reused bubble still carries the previous reward.
  tip->Init(reward, &map);
  if (parent) tip->transform().SetParent(&parent->transform(), false);
  tip->transform().set_localPosition({0, 0, 0});
  tip->transform().set_localScale({1, 1, 1});
  // World position first, then the shift in the parent's local units: if `at` lands at local (120,
  // 40), a shift of (10, -20) gives (130, 20). Without `at` the shift counts from the parent's
  // origin.
  if (at) tip->transform().set_position(at->position());
  const engine::Vector3 local = tip->transform().localPosition();
  tip->transform().set_localPosition({local.x + shift.x, local.y + shift.y, local.z});
  return true;
}

void CloseTowardsTown(Orv::BaseViewLogic& map) {
  map.CloseViewAin();
  // Set before the events are sent, so a handler that reads the scene type already finds
  // MainScene.
  GameConst::GAME_SCENE = GameSceneType::MainScene;
  MainPopEventData pop;
  pop.isDelay = false;
  pop.isUpdata = true;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, pop.ToEventData());
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  bus.DispatchEvent(UserEventType::STAGE_TO_HOMESCENE_END, 1);
}

// Missing data counts as locked. With 4 as the highest level won, level 5 is open but not
// complete, and level 6 is locked; with 0, level 1 is open, since 0 < 0 is false.
bool LevelLocked(const ChallengeLevelModel* model, const GameCsvData* row) {
  return !model || !row || model->challengeLevelVo.maxChallengeLevelId < row->level_id - 1;
}

// Missing data counts as not complete, so a level is never both locked and complete.
bool LevelComplete(const ChallengeLevelModel* model, const GameCsvData* row) {
  return model && row && model->challengeLevelVo.maxChallengeLevelId >= row->level_id;
}

// Hardness is not a flag of its own: it follows from exactly four medal scores, and any other
// count makes a normal level.
bool LevelHard(GameCsvData* row) { return row && row->GetMedalScoreConfig().size() == 4; }

}  // namespace ChallengeMapSupport

// The home screen's buttons and what they do: play, the task panel, skins, dress-up, staff, the recipe
// book and the challenge; the task button's clip, the play button's exchange badge, the reward fly-ins
// onto the play button, the hot-update icon and the translation-test panel.
#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "boot/HotPatchManager.h"
#include "boot/UILOGO2Logic.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/ComponentUtil.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/Tools.h"
#include "core/UserEventType.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CommonCompleteViewLogic.h"
#include "home/FlyTargetAnswer.h"
#include "home/GrowingButtonHit.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/MapMainUIButtonLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/EItemID.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "platform/AnalyticInit.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/cookbook/CookBookViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/SignInViewLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "skins/MoneyForSkinModel.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/MapPartName.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "ui/AudioManager.h"
#include "ui/CurveMoveList.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

// How the task panel was last asked for: 1 through showTaskView, 2 through the SLOTCOSPLAY_TOTASK
// event, 0 before either. Being static, the value outlives the home view.
int MainUIViewLogic::toTaskType = 0;

namespace {

// The play, task, cosplay and recipe handlers ask this first and return while a story runs, before
// anything is reported or opened.
bool Storying() { return VxStoryManager::Instance().isStorying; }

}  // namespace

// AutoEnterLevel and FROM_MAINUI_TO_STAGE both end in DoPlayGame, so a start by event passes the
// same checks as a press. The casts are there because the ids come from two different enums.
void MainUIViewLogic::RegisterButtonListeners() {
  using Ev = CustomEvent::EventTypeVal;
  AddEventListener(UserEventType::TASK_UPDATE, engine::Bind(this, &MainUIViewLogic::OnTaskUpdate));
  AddEventListener(UserEventType::SIGNIN_PROP_FLY, engine::Bind(this, &MainUIViewLogic::OnSignInPropFly));
  AddEventListener(static_cast<int>(Ev::AutoEnterLevel), engine::Bind(this, &MainUIViewLogic::OnPlayEvent));
  AddEventListener(UserEventType::FROM_MAINUI_TO_STAGE, engine::Bind(this, &MainUIViewLogic::OnPlayEvent));
  AddEventListener(UserEventType::STAGE_TO_HOMESCENE_END, engine::Bind(this, &MainUIViewLogic::OnStageToHome));
  AddEventListener(UserEventType::REQUEST_ACTIVITY_LIST_UPDATE, engine::Bind(this, &MainUIViewLogic::OnActivityListUpdate));
  AddEventListener(UserEventType::MAIN_COLLECT_ANI, engine::Bind(this, &MainUIViewLogic::OnCollectAni));
  AddEventListener(static_cast<int>(Ev::SLOTCOSPLAY_TOTASK), engine::Bind(this, &MainUIViewLogic::OnSlotCosplayToTask));
  AddEventListener(UserEventType::MAIN_EXCHANGE_ICON_UPDATE, engine::Bind(this, &MainUIViewLogic::_UpdatePlayGameExchangeIcon));
  AddEventListener(UserEventType::END_STORY_AFTER, engine::Bind(this, &MainUIViewLogic::OnEndStoryAfter));
  AddEventListener(static_cast<int>(Ev::Open_TownMapBtn), engine::Bind(this, &MainUIViewLogic::Open_TownMapBtn));
}

// Reports the home button used, as the field g_open_UI: 0 the task panel, 1 cosplay, 2 play. The
// callers report after their story check, so a press a story swallowed is not counted.
void MainUIViewLogic::SendMainUi(int n) {
  engine::json::Value v = engine::json::Value::object();
  v["g_open_UI"] = n;
  AnalyticInit::OnEvent("g_main_ui", engine::json::Dump(v));
}

// ---- play

void MainUIViewLogic::DoPlayGame() {
  if (Storying()) return;
  SendMainUi(2);
  // With no level left the notice takes the place of the exit. It returns before the button is
  // disabled and the scene type is cleared, so the home goes on working.
  if (AllLevelsDone()) {
    CommonCompleteViewLogic::showLevelOver();
    return;
  }
  // The play button stays off from here until OnEnable switches it on again, so a second press
  // during the exit cannot start another one.
  if (engine::Button* b = PlayGameBtn.Get()) {
    b->set_interactable(false);
    b->set_enabled(false);
  }
  // The way out of the town starts with the press: the home queue opens nothing more in this visit (a
  // pop-up asked for during the exit would take the press and the level would not start).
  MainPopManager::Instance().currentSceneType = CurrentSceneType::None;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_HIDE_SUB_UPDATE, [] {
    engine::EventData::List items;
    for (TopUIInfoType t : TopUIViewLogic::AllSubList) items.emplace_back(static_cast<int>(t));
    return engine::EventData(std::move(items));
  }());
  if (!CookBookManager::Instance().ViewJumping) Apply(MainUIInfoType::EMPTY);
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // The mask keeps touches out for the 0.4 s before the action below runs. That action has to lift
  // it, since nothing else in this method does.
  views.SetTouchMaskVisible(true);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "MainUIViewLogic.PlayExit", [](float) {
                                          Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                                          // Chosen before the logo screen is shown, so the main
                                          // line is already set when the logo's callback starts
                                          // the stage.
                                          GameViewLogicData::Instance().m_gameCsvType = GameCSVType::MainLine;
                                          // The logo screen gets a loader of its own, and its
                                          // callback captures nothing of the home view, so neither
                                          // depends on the home still being there.
                                          UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                                                               ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic();
                                                             }, "MainUIViewLogic.PlayStage"),
                                                             {});
                                        }),
                                        0.4f, 1, 0);
}

void MainUIViewLogic::OnPlayEvent(int, const engine::EventData&) { DoPlayGame(); }

// ---- the other buttons

void MainUIViewLogic::showTaskView() {
  if (Storying()) return;
  toTaskType = 1;
  SendMainUi(0);
  // Opened by hand, the panel spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::TASK);
  TaskViewLogic::Show();
}

void MainUIViewLogic::OnSlotCosplayToTask(int, const engine::EventData&) {
  showTaskView();
  // Must follow the call, because showTaskView itself writes 1 and would overwrite a 2 set
  // earlier.
  toTaskType = 2;
}

void MainUIViewLogic::DoCosplay() {
  if (Storying()) return;
  SendMainUi(1);
  Orv::ViewManager::Instance().ShowView<CosplayViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
}

void MainUIViewLogic::OnClickChangeCloth() { ChangeClothViewLogic::ShowChangeClothView(89, 1); }

void MainUIViewLogic::OnClickNpcEmploy() { CharacterHireManager::Instance().OpenCharacterHireView(); }

void MainUIViewLogic::showCookBookView() {
  // With a second finger on the screen the press is ignored, the same rule the event icons have in
  // IsMutipleTouch.
  if (Storying() || engine::Input::touchCount() > 1) return;
  Orv::ViewManager::Instance().ShowView<CookBookViewLogic>(std::make_shared<CookBookViewData>(),
                                                          Orv::ViewManager::ViewLayer::NORMAL, true);
}

void MainUIViewLogic::DoChallengeLevel() { ObjectManager::GetInstance().challengeLevelModel->OpenChallengeView(true); }

void MainUIViewLogic::OnStageToHome(int, const engine::EventData& data) {
  // Only a payload of 1 goes further; with another value the food list stays and the recipe
  // collection is not checked.
  if (data.AsInt() != 1) return;
  foodPropList.clear();
  CookBookManager::Instance().CheckCookBookCollectComplete();
}

void MainUIViewLogic::OnActivityListUpdate(int, const engine::EventData&) {
  MainPopManager& queue = MainPopManager::Instance();
  // DoPlayGame sets the scene type to None, so a list that arrives during the way into a level
  // refreshes nothing and opens nothing.
  if (queue.currentSceneType != CurrentSceneType::MAIN) return;
  CheckRightTopPopShow(false);
  // A new list can make other ids due, so the passes of an arrival are run again before the queue
  // is asked. The false asks for an opening without the 0.8 s wait.
  queue.EnterUpdatePopList();
  queue.UpdateTimePopList();
  queue.EnterUpdatePreferentialGiftPopList();
  queue.PopShowUpdate(false);
}

void MainUIViewLogic::OnEndStoryAfter(int, const engine::EventData&) {
  ObjectManager::GetInstance().moneyForSkinModel->CheckMoneyForSkinGuide();
}

// ---- the task button

std::string MainUIViewLogic::TaskButtonAnim(const TaskButtonState& s) {
  // The first rule that fits decides, so the order is the priority. Unfinished resources from task
  // area 7 on keep the button idle even when a finished task would show its red point.
  if (!s.resourcesComplete && s.taskArea >= 7) return "idle";
  if (s.allComplete && s.received.empty()) return "idle";
  // A finished task comes before the question of price, and also shows when no task is currently
  // received.
  if (s.completeRedPoint) return "show_T";
  if (s.received.empty()) return "idle";
  // A first task paid for with something other than stars gives no name, which tells
  // UpateTaskBtnView to leave the running clip alone.
  if (s.firstCostItem != static_cast<int>(EItemID::AD_Star) && s.firstCostItem != static_cast<int>(EItemID::Star)) return "";
  // With a price of 3, owning 3 stars gives show_W and owning 2 gives idle.
  return s.ownedStars >= s.firstCostNum ? "show_W" : "idle";
}

// Gathers everything the choice depends on into one plain state and leaves the decision to
// TaskButtonAnim, which asks no manager. A new condition therefore needs a field here and a rule
// there.
void MainUIViewLogic::UpateTaskBtnView() {
  engine::skeletal::SkeletonGraphic* skeleton = taskSkeleton.Get();
  if (!skeleton) return;
  TaskButtonState state;
  state.resourcesComplete = StaticDataManager::GetInstance().IsLoadFinish(false);
  if (TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get()) {
    for (const TownTaskVO* t : tasks->GetReceiveTaskList())
      if (t) state.received.push_back(t->TaskID);
    // Without a task model these fields keep their defaults and the button is still updated.
    state.allComplete = tasks->IsAllTaskComplete();
    state.taskArea = tasks->GetTaskDay();
    // Only the first received task sets the price the stars are compared with; later ones do not
    // count. If the table has no row for it, the cost fields keep their defaults.
    if (!state.received.empty())
      if (const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(state.received.front())) {
        state.firstCostItem = row->Props;
        state.firstCostNum = row->PropNum;
      }
  }
  state.completeRedPoint = TownTaskManager::Instance().IsShowTaskCompleteRedPoint;
  state.ownedStars = ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(EItemID::Star));
  const std::string anim = TaskButtonAnim(state);
  // A name the skeleton does not have is skipped, so the clip already playing goes on.
  if (!anim.empty() && skeleton->skeletonData().FindAnimation(anim)) skeleton->state().SetAnimation(0, anim, true);
}

void MainUIViewLogic::OnTaskUpdate(int, const engine::EventData&) { UpateTaskBtnView(); }

// ---- the exchange badge

void MainUIViewLogic::_UpdatePlayGameExchangeIcon(int, const engine::EventData&) {
  ObjectManager& m = ObjectManager::GetInstance();
  const Orv::GameDataVO* line = m.gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  // While the main line's record has HasShowCollectPanel set, the stored exchange item decides and
  // the status is not asked. The badge can thus still show when the status is no longer 1, as long
  // as that item is not empty.
  const bool shown = line && line->HasShowCollectPanel
                         ? !m.gameDataModel->GetItem(GameDataModel::ExchangeItemConfigKey).value_or("").empty()
                         : m.exchangeModel->GetStatus() == 1;
  if (engine::Image* icon = ExchangeIcon.Get()) {
    icon->gameObject().SetActive(shown);
    // This runs on every icon event, so the sprite is loaded only when the image does not carry it
    // yet. The native size is taken after the change because it comes from the new sprite.
    if (shown && icon->sprite.name() != "icon_exchanger_leafs") {
      if (!resLoader) resLoader = std::make_unique<ResLoader>();
      if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>("icon_exchanger_leafs")) {
        icon->sprite = *s;
        icon->SetNativeSize();
      }
    }
  }
  // Follows the purchase alone, whatever was decided for the badge above.
  if (engine::GameObject* d = ExchangeDouble.Get()) d->SetActive(m.exchangeModel->DoubleLeafIsBuy());
}

namespace {
// The open home screen on the view stack, if any.
const MainUIViewLogic* OpenHome() {
  // The loop does not stop at the first match: if the list holds several open homes, the last one
  // is returned. Closed views still in the list are passed over.
  const MainUIViewLogic* home = nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<const MainUIViewLogic*>(h.Get()); v && !v->IsClosed()) home = v;
  return home;
}
}  // namespace

bool MainUIViewLogic::GrowingBack() const {
  // Once the buttons are called back m_SubVisible alone cannot tell growing from fully shown, so
  // the clips are asked too. One of the three still playing its show clip is enough; a button that
  // is not active is ignored.
  if (!m_SubVisible) return false;
  for (const engine::Animation* clips : {PlayGameBtnAni.Get(), TaskBtnAni.Get(), ChangeClothBtnAni.Get()})
    if (clips && clips->gameObject().activeInHierarchy() && clips->IsPlaying(showAnim)) return true;
  return false;
}

bool MainUIViewLogic::ButtonsPutAway() {
  const MainUIViewLogic* home = OpenHome();
  // True from the moment the buttons are hidden until the last of the three show clips ends.
  // Without an open home the answer is false.
  return home && (!home->m_SubVisible || home->GrowingBack());
}

std::vector<engine::Rect> MainUIViewLogic::ButtonScreenAreas() {
  const MainUIViewLogic* home = OpenHome();
  if (!home || !home->m_SubVisible) return {};
  // Measured as the buttons stand at this moment, so during the show clip the areas are smaller
  // than the final ones. Labels reaching out of a button are not included.
  return home->ButtonAreasNow(false);
}

std::vector<engine::Rect> MainUIViewLogic::LabelledButtonScreenAreas() {
  const MainUIViewLogic* home = OpenHome();
  if (!home) return {};
  // During hiding and growing a fresh measurement would miss buttons or give shrunken ones, so the
  // remembered areas are returned instead. Callers get the places of the buttons at full size even
  // while nothing is drawn there.
  return home->m_SubVisible && !home->GrowingBack() ? home->ButtonAreasNow(true) : home->shownLabelledAreas_;
}

namespace {
// The least rectangle holding both.
engine::Rect Joined(const engine::Rect& a, const engine::Rect& b) {
  // The last two values of a rectangle are sizes, hence the subtraction. Corner (0, 0) with size
  // 10 by 10 and corner (5, -5) with size 10 by 10 give corner (0, -5) and size 15 by 15.
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}
}  // namespace

std::vector<engine::Rect> MainUIViewLogic::ButtonAreasNow(bool withLabels) const {
  const MainUIViewLogic* home = this;
  std::vector<engine::Rect> out;
  std::vector<const engine::GameObject*> buttons;
  // Takes null as well, so the lines below can pass on an unset handle; a button under an inactive
  // parent is left out too.
  const auto add = [&buttons](const engine::GameObject* go) {
    if (go && go->activeInHierarchy()) buttons.push_back(go);
  };
  add(home->PlayGameBtn.Get() ? &home->PlayGameBtn->gameObject() : nullptr);
  // The recipe button stands inside the play button's node but well outside its box.
  add(home->recipeFinishAnimation.Get() ? &home->recipeFinishAnimation->gameObject() : nullptr);
  add(home->TaskBtn.Get() ? &home->TaskBtn->gameObject() : nullptr);
  add(home->ChangeClothBtn.Get() ? &home->ChangeClothBtn->gameObject() : nullptr);
  add(home->CosplayBtnPosition.Get());
  add(home->NpcEmployBtnPosition.Get());
  // Event icons come and go with their features, so they are read from the map on each call; an
  // entry whose object is gone gives null and is dropped by add.
  for (const auto& [type, icon] : home->systemButtonMap) add(icon.Get());
  for (const engine::GameObject* go : buttons) {
    const auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) continue;
    engine::Rect area = Orv::Tools::ScreenRect(*rt);
    if (area.width < 4 || area.height < 4) continue;  // shrunk away with its clip
    if (withLabels)
      for (const engine::Text* text : go->GetComponentsInChildren<engine::Text>(false)) {
        // A disabled or empty text draws nothing, and counting its box would enlarge the area for
        // no visible reason.
        if (!text->enabled() || text->text.empty() || !text->rectTransform()) continue;
        engine::Rect label = Orv::Tools::ScreenRect(*text->rectTransform());
        // A label on a plate (an event's days left) shows the whole plate.
        const engine::Transform* plate = text->transform().parent();
        // The button's own node is excluded because its box is already in the area. A parent
        // without an image is not drawn, so it does not count as a plate.
        if (plate && plate != &go->transform() && plate->gameObject().GetComponent<engine::Image>())
          if (const auto* rt = plate->gameObject().GetComponent<engine::RectTransform>())
            label = Joined(label, Orv::Tools::ScreenRect(*rt));
        // The area only grows from label to label, so the result is one rectangle per button,
        // including the gaps between its parts.
        area = Joined(area, label);
      }
    out.push_back(area);
  }
  return out;
}

std::optional<engine::Rect> MainUIViewLogic::PlayScreenArea() {
  const MainUIViewLogic* home = OpenHome();
  // A hidden play button gives no value rather than an empty rectangle, so a caller cannot mistake
  // a corner of the screen for its place.
  if (!home || !home->m_SubVisible || !home->PlayGameBtn.Get() || !home->PlayGameBtn->gameObject().activeInHierarchy())
    return std::nullopt;
  const auto* rt = home->PlayGameBtn->GetComponent<engine::RectTransform>();
  if (!rt) return std::nullopt;
  const engine::Rect area = Orv::Tools::ScreenRect(*rt);
  // The same limit of 4 as in ButtonAreasNow: a button its clip has shrunk to almost nothing
  // counts as absent.
  if (area.width < 4 || area.height < 4) return std::nullopt;
  return area;
}

// ---- fly-ins

engine::Transform* MainUIViewLogic::FlyTarget() { return flyTarget_; }

void MainUIViewLogic::OnSignInPropFly(int, const engine::EventData& data) {
  // Without an action in the payload there is nobody to answer, and without the play button there
  // is no target to offer.
  if (!data.AsAction() || !PlayGameBtn.Get()) return;
  // Set only around the answer: code called by it can read the target through FlyTarget, and the
  // reset right after keeps a plain pointer to the button from outliving the call.
  flyTarget_ = &PlayGameBtn->transform();
  FlyTargetAnswer::Answer(data, {&PlayGameBtn->gameObject()});
  flyTarget_ = nullptr;
}

void MainUIViewLogic::OnCollectAni(int, const engine::EventData& data) {
  // Handles rather than pointers, because the flight starts 0.1 s later and an object may be
  // destroyed by then; PlayCollectFly drops those that are gone.
  std::vector<engine::Handle<engine::Transform>> list;
  for (const engine::EventData& e : data.AsList()) {
    engine::Object* o = e.AsObject();
    // The sender may mix transforms and game objects in one list. Anything else in it is ignored,
    // and a list with nothing usable starts no flight.
    if (auto* t = dynamic_cast<engine::Transform*>(o)) list.emplace_back(t);
    else if (auto* g = dynamic_cast<engine::GameObject*>(o)) list.emplace_back(&g->transform());
  }
  if (list.empty()) return;
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "MainUIViewLogic.CollectFly",
                                                                        [this, list](float) { PlayCollectFly(list); }),
                                        0.1f, 1, 0);
}

void MainUIViewLogic::PlayCollectFly(std::vector<engine::Handle<engine::Transform>> list) {
  engine::Button* play = PlayGameBtn.Get();
  engine::Transform* parent = play ? play->transform().parent() : nullptr;
  // The node two levels above the play button is the target, or its direct parent when there is
  // nothing higher. The bounce and the landing effect act on this node too, not on the button
  // alone.
  engine::Transform* target = parent && parent->parent() ? parent->parent() : parent;
  std::vector<engine::Transform*> flying;
  for (auto& h : list)
    if (engine::Transform* t = h.Get()) flying.push_back(t);
  if (!target || flying.empty()) return;
  const engine::Vector3 end = target->position();
  // The path bends through the horizontal centre, x = 0, at the height of the first flying object,
  // so all of them share one curve point.
  const engine::Vector3 middle{0, flying.front()->position().y, 0};
  // The landing code runs after the flight, when either object may already be destroyed, so it
  // keeps handles and checks them again.
  const engine::Handle<engine::Transform> first(flying.front()), targetH(target);
  Orv::CurveMoveList::GetEntity().StartMove(
      0.8f, 0.1f, middle, end, flying,
      Orv::CurveMove::TransformAction::Owned(this, "MainUIViewLogic.CollectLanded", [this, first, targetH](engine::Transform* t) {
        if (!t || t != first.Get()) return;  // one effect, sound and bounce: on the first arrival only
        engine::Transform* to = targetH.Get();
        if (!to) return;
        Orv::AudioManager::Instance().PlayEffect("sound_sign_in_ prop_fly");
        Orv::ComponentUtil::SequenceScalAnim(to, SignInViewLogic::kvpPropBtn, {}, 1);
        if (!resLoader) resLoader = std::make_unique<ResLoader>();
        const engine::GameObject* tpl = resLoader->LoadSync<engine::GameObject>("effect_ui_qiandao_fankui");
        // The sound and the bounce have already started here, so a missing effect asset costs only
        // the effect.
        if (!tpl) return;
        engine::GameObject& fx = engine::Instantiate(*tpl, to, false);
        // The copy is placed exactly on the target at normal size, whatever offset or scale the
        // template was saved with, and removes itself after one second.
        fx.transform().set_localPosition({0, 0, 0});
        fx.transform().set_localScale(engine::Vector3::one());
        fx.SetActive(true);
        engine::Destroy(&fx, 1.0f);
      }),
      {}, true);
}

// ---- hot update

void MainUIViewLogic::OnBackHotDownload(int, const engine::EventData&) {
  // Noted before the visibility check, so the request is remembered even when the buttons are away
  // and no icon is placed now.
  isShowHotUpdateUI = true;
  if (!m_SubVisible) return;
  const MainUIButtonType type = MainUIButtonType::HotUpdate_position_Right;
  auto it = systemButtonMap.find(type);
  engine::GameObject* icon = it != systemButtonMap.end() ? it->second.Get() : nullptr;
  // An icon that already exists is moved back into the right column instead of being loaded twice.
  // Its local position, rotation and scale are reset because it may bring values from another
  // parent.
  if (icon && RightLayouParent.Get()) {
    icon->transform().SetParent(&RightLayouParent->transform(), false);
    icon->transform().set_localPosition({0, 0, 0});
    icon->transform().set_localRotation(engine::Quaternion::identity());
    icon->transform().set_localScale(engine::Vector3::one());
  } else if (!LoadMainUIButton(type)) {
    return;
  }
  // Searched again because loading may just have added the entry, and the earlier result would
  // still say it is missing.
  it = systemButtonMap.find(type);
  if (it != systemButtonMap.end())
    if (engine::GameObject* g = it->second.Get()) HotPatchManager::Instance().MainUIHotButtonPosition = g->transform().position();
}

void MainUIViewLogic::OnBackHotDownloadSucceed(int, const engine::EventData&) {
  hotUpdateDone = true;
  CharacterHireManager::Instance().UpdateNpc(1);
}

// ---- the map icon

void MainUIViewLogic::Open_TownMapBtn(int, const engine::EventData& data) {
  // The icon is loaded before the status is read, so status 2 only makes sure it is there. Status
  // 1 goes on to the unlocking and any other value, 0 included, to the opening.
  const MainUIButtonType type = MainUIButtonType::UIMainMapBtn_Fixed;
  if (!LoadMainUIButton(type)) return;
  engine::GameObject* icon = systemButtonMap[type].Get();
  auto* map = icon ? icon->GetComponent<MapMainUIButtonLogic>() : nullptr;
  if (!map) return;
  const int status = data.AsInt();
  if (status == 2) return;
  if (status == 1) {
    map->TownMapUnLock(true);
  } else {
    map->TownMapOpen(true);
  }
}

// ---- translation test

void MainUIViewLogic::PlayStory() {
  engine::Text* t = StoryIdText.Get();
  if (!t || t->text.empty()) return;
  int id = 0;
  // Leading digits are enough, so "12a" gives 12. Text without a number, or one too large for an
  // int, throws and ends as id 0, which is then passed to GotoTask.
  try {
    id = std::stoi(t->text);
  } catch (const std::exception&) {
    id = 0;
  }
  if (TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get()) tasks->GotoTask(id);
  showTaskView();
}

void MainUIViewLogic::addCoinAndStar() {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  items.ChangeItemNum(static_cast<int>(EItemID::Star), 1000, EItemChgReason::None, true);
  items.ChangeItemNum(static_cast<int>(EItemID::Coin), 1000, EItemChgReason::None, true);
}

void MainUIViewLogic::onLockAllMap() {
  for (MapPartName part : {MapPartName::HallPart, MapPartName::KitchenPart, MapPartName::LobbyPart, MapPartName::SencePart})
    TownMapCtrl::Instance().TestOpenMap(part);
}

// ---- show and hide

void MainUIViewLogic::AnimateButton(engine::GameObject* button, engine::Animation* anim, bool show) {
  if (!button) return;
  // Switched on before the clip is started, since a clip does not run on an inactive object.
  // Hiding does not switch the object off: it stays active while its clip plays, which is why the
  // area methods also check the size.
  if (show && !button->activeSelf()) button->SetActive(true);
  if (!anim) return;
  // Stopping first makes the new clip start from its beginning and cuts off an opposite one that
  // is still running.
  anim->Stop();
  anim->Play(show ? showAnim : hideAnim);
  // Growing back in, it takes taps on the spot where it stands whole.
  if (show) GrowingButtonHit::Cover(*button, *anim, showAnim);
}

void MainUIViewLogic::HideAllSubVisble() {
  // Puts everything away at once, without clips. The flag has to change with the objects, because
  // the area methods and the hot-update icon go by it.
  m_SubVisible = false;
  for (engine::GameObject* g : {PlayGameBtn.Get() ? &PlayGameBtn->gameObject() : nullptr,
                                TaskBtn.Get() ? &TaskBtn->gameObject() : nullptr,
                                ChangeClothBtn.Get() ? &ChangeClothBtn->gameObject() : nullptr, NpcEmployBtnPosition.Get(),
                                CosplayBtnPosition.Get()})
    if (g) g->SetActive(false);
  // The icons are only switched off and keep their place in the map, so they can be shown again
  // without loading.
  for (auto& [type, icon] : systemButtonMap)
    if (engine::GameObject* go = icon.Get()) go->SetActive(false);
}

// ---- re-activation

void MainUIViewLogic::OnEnable() {
  Orv::BaseViewLogic::OnEnable();
  // The view can be enabled before it has been set up; the steps below need its buttons and
  // models, so that first time they are skipped.
  if (!m_Inited) return;
  engine::Assets::UnloadUnused();
  // Undoes what DoPlayGame did to the button; without it the play button would stay dead after the
  // return from a level.
  if (engine::Button* b = PlayGameBtn.Get()) {
    b->set_interactable(true);
    b->set_enabled(true);
  }
  // Stars and tasks may have changed while the home was inactive, so the clip is chosen afresh.
  UpateTaskBtnView();
  ResetFoodAnim();
  if (TownModel* town = ObjectManager::GetInstance().townModel.get()) town->IsCanOpenTownMapFunByCondition();
  TownSlotManager::Instance().SetSlotCosplayBtnVisibleToTask(true, true);
}

void MainUIViewLogic::OnDisable() {
  Orv::BaseViewLogic::OnDisable();
  // Unused assets are released when leaving as well as when coming back, in both cases only once
  // the view has been set up.
  if (m_Inited) engine::Assets::UnloadUnused();
}

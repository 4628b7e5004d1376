/*
 * Runs the home screen: its arrival in the town, its Play button, and the showing and hiding of
 * its controls as windows and stories come and go. Windows ask for a state through PushSub and
 * PopSub; the requests form a stack in subList whose front entry rules. The event handlers only
 * change that stack and set isSubViewChange, and Update later hands the result to Apply, which
 * plays the clips and refreshes the icons. OnEnter must come before OnEnterTown, because it
 * registers the listener that starts the arrival. The arrival and OnAutoPopShow also feed the
 * queue of home pop-ups, whose scene type tells Update whether the player is leaving.
 */
#include "home/MainUIViewLogic.h"

#include <algorithm>

#include "activities/ActivityManager.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "activities/MailModel.h"
#include "boot/HotViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/ConditionCtrl.h"
#include "core/StaticDataManager.h"
#include "engine/assets/Assets.h"
#include "home/MainPopEventData.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "home/PlayerPortrait.h"
#include "tasks/taskline/TownTaskManager.h"
#include "home/MainUIButtonLogic.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "engine/ui/Image.h"
#include "player/CsvDataCached.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "seasonevents/ExchangeModel.h"
#include "shop/PiggyBankModel.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/RoleClothModel.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryManager.h"
#include "town/TownCamera.h"
#include "town/TownModel.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"

// These flags belong to the class and outlive any one screen. ResetStatics repeats the same
// starting values, so a change here has to be made there as well.
bool MainUIViewLogic::hotUpdateDone = false;
bool MainUIViewLogic::isShowHotReward = true;
bool MainUIViewLogic::isShowHotUpdateUI = false;

void MainUIViewLogic::ResetStatics() {
  hotUpdateDone = false;
  isShowHotReward = true;
  isShowHotUpdateUI = false;
}

// The request travels as an event, so a window needs no pointer to the home screen. It takes
// effect only while the screen is listening, which starts in OnEnter.
void MainUIViewLogic::PushSub(const MainUIViewSubCell& cell) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_PUSH_SUB_UPDATE, cell.ToEventData());
}

// The key is the object that made the request; it serves only to find the entry again.
void MainUIViewLogic::PopSub(const engine::GameObject* key) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_SUB_UPDATE,
                                              engine::EventData(engine::HandleBase(key)));
}

void MainUIViewLogic::OnEnter() {
  AddEventListener(UserEventType::ENTER_TOWN, engine::Bind(this, &MainUIViewLogic::OnEnterTown));
  AddEventListener(UserEventType::MAIN_PUSH_SUB_UPDATE, engine::Bind(this, &MainUIViewLogic::OnPushSub));
  AddEventListener(UserEventType::MAIN_POP_SUB_UPDATE, engine::Bind(this, &MainUIViewLogic::OnPopSub));
  // Cleared first so that entering again doesn't list each place twice. The order of the children
  // matters, since GetFixedButtonParent takes the first match.
  fixedButtonParentList.clear();
  if (engine::GameObject* places = gameObject().Find("FixedPlaces"))
    for (size_t i = 0; i < places->transform().childCount(); ++i)
      fixedButtonParentList.emplace_back(&places->transform().GetChild(i)->gameObject());
  AddEventListener(UserEventType::BACK_HOT_DOWNLOAD, engine::Bind(this, &MainUIViewLogic::OnBackHotDownload));
  AddEventListener(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED, engine::Bind(this, &MainUIViewLogic::OnBackHotDownloadSucceed));
  const bool translation = TownTaskManager::Instance().IsTranslation;
  if (translation) GuideManager::Instance().FinishAllGuide();
  if (engine::GameObject* panel = translationTest.Get()) panel->SetActive(translation);
  if (engine::Button* play = PlayGameBtn.Get())
    ObjectManager::GetInstance().mailModel->Animation_TargetPosition = play->transform().position();
  isShowHotReward = HotViewLogic::CheckHotUpdateDone();
  // From here on CommonGiftModel answers from the list, not from its switch.
  BuildCommonModelList();
  PlayerPortrait::FillMissingProfile();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT, 1);
  CharacterHireManager::Instance().UpdateNpc(0);
  // No clip here: the place simply takes its starting state. Later changes go through
  // ShowStaffPlace, which tests the same condition 21.
  if (engine::GameObject* staff = NpcEmployBtnPosition.Get())
    staff->SetActive(m_SubVisible && ConditionCtrl::GetConditionById(21));
  m_Inited = true;
}

void MainUIViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  PopSub(&gameObject());
  if (engine::skeletal::SkeletonGraphic* skeleton = taskSkeleton.Get()) skeleton->state().ClearTracks();
  // Switched off directly, without the shrinking clip that ShowStaffPlace would play.
  if (engine::GameObject* staff = NpcEmployBtnPosition.Get()) staff->SetActive(false);
  Orv::BaseViewLogic::OnExit();
}

// The back key doesn't quit by itself; only the dialogue's confirm button does.
bool MainUIViewLogic::OnBackPressed() {
  auto data = std::make_shared<QuitGameAlertViewData>();
  data->content = LocalizedLang::GetUIValueByKey("exit_Context");
  data->SureBtnStr = LocalizedLang::GetUIValueByKey(LangTypeKey::Facebook_Confirm_Button);
  data->CancelBtnStr = LocalizedLang::GetUIValueByKey(LangTypeKey::Facebook_Cancel_Button);
  data->SureCallback = engine::Action::Forever([] { engine::Application::Get().Quit(); });
  // The key may have ended the home queue's wait for its next pop-up (ViewManager::SetBackKeyOverTouchMask):
  // staying in the game, the player meets that pop-up now.
  data->CancelCallback = engine::Action::Forever([] { MainPopManager::Instance().PopShowUpdate(true); });
  Orv::ViewManager::Instance().ShowView<QuitGameAlertViewLogic>(data, Orv::ViewManager::ViewLayer::MESSAGE, true);
  return true;
}

// Does the work that needs the town, once the town reports that it is entered: listeners, button
// texts, the screen's own requests, guides, the pop-up queue and lastly the icons.
void MainUIViewLogic::OnEnterTown(int, const engine::EventData&) {
  Orv::CallTrace::Record("MainUIViewLogic.OnEnterTown");
  SetViewVisible(true);
  AddEventListener(UserEventType::MAIN_AUTO_POP_SHOW, engine::Bind(this, &MainUIViewLogic::OnAutoPopShow));
  AddEventListener(UserEventType::MAIN_POP_CLOSE_SHOW, engine::Bind(this, &MainUIViewLogic::OnPopCloseShow));
  AddEventListener(UserEventType::START_STORY, engine::Bind(this, &MainUIViewLogic::OnStartStory));
  // The event icon follows the held scene event (shown from a start, gone at its end).
  AddEventListener(UserEventType::SCENE_EVENT_UPDATE,
                   Orv::EventListener::Owned(this, "MainUIViewLogic.SceneEventIcon", [this](int, const engine::EventData&) {
                     UpdateMainUIButton(MainUIButtonType::BigEventIconUIView_Fixed);
                   }));
  AddEventListener(UserEventType::END_STORY, engine::Bind(this, &MainUIViewLogic::OnEndStory));
  AddEventListener(UserEventType::COOK_BOOK_COMPLETE_COLLECTION, engine::Bind(this, &MainUIViewLogic::OnCookBookCollected));
  AddEventListener(UserEventType::STAGE_UPDATE, engine::Bind(this, &MainUIViewLogic::OnStageUpdate));
  AddEventListener(UserEventType::MAIN_SIDE_ICON_ALIGN, engine::Bind(this, &MainUIViewLogic::EventSideIconAlign));
  AddEventListener(Orv::EventManager::EVENT_BTN_TOUCH_BEGIN, engine::Bind(this, &MainUIViewLogic::OnButtonTouchBegin));
  RegisterButtonListeners();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT, 3);
  MainPopManager& queue = MainPopManager::Instance();
  // Set early because other steps depend on it: Update reads None as leaving the town and would
  // not bring the buttons back, and the arrow tip needs MAIN.
  queue.currentSceneType = CurrentSceneType::MAIN;
  UpateView();
  // Each arrival adds one more request of the screen's own to both stacks; they go only when it closes.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopUIViewLogic::AllSubList), false);
  PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::ALL));
  CookBookManager& cook = CookBookManager::Instance();
  cook.CheckCookBookCollectComplete();
  ObjectManager& models = ObjectManager::GetInstance();
  models.townModel->CheckMapGuide();
  models.moneyForSkinModel->CheckMoneyForSkinGuide();
  models.roleClothModel->ChangeClothGuide();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT, 5);
  // A completed cook book still waiting also keeps the pop-up queue from starting on this arrival.
  bool queueAllowed = !cook.IsHaveCompleteCookBook();
  if (models.cookBookModel->IsOpenCookBook() && !models.cookBookModel->IsFinishOpen()) {
    queueAllowed = false;  // the book's opening comes first; the queue starts when it has shown
    Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_FUNCTION_OPEN, false);
  }
  UserDataModel* user = models.userDataModel.get();
  if (user) UpdateExchangeDayMark(*user);
  // The very first arrival only clears its flag: no pop-ups and no camera move. Without user data
  // the other branch runs, and only the writes to the user are left out.
  if (user && user->userDataVo.isFirstEnterMain) {
    user->SetIsFirstEnterMain(false);
  } else {
    if (user) {
      user->SetFinishEnterGame(true, true);
      user->SetSecondEnterGame(true);
    }
    if (queueAllowed) {
      // The three lists are brought up to date before PopShowUpdate picks from them. OnAutoPopShow
      // keeps the same order.
      queue.EnterUpdatePopList();
      queue.UpdateTimePopList();
      queue.EnterUpdatePreferentialGiftPopList();
      queue.PopShowUpdate(true);
    }
    TownCamera::Instance().FocusToCharacter();
  }
  engine::Assets::UnloadUnused();
  // Comes before the hiding below because ShowMainUIButton loads new icons only while m_SubVisible
  // is true.
  CheckRightTopPopShow(true);
  // Hidden at once; the next frame shows the front request with its clips.
  HideAllSubVisble();
  AlignSideIcons(false);
}

// Steps a small state kept in exchangeSign: 0 means no day marked yet, a positive value is the
// time of the mark, and a negative one means the next day has been handled. A player with 0 gets
// the current time; an arrival on the following day finds nextDay true and stores -1; after that
// neither branch applies.
void MainUIViewLogic::UpdateExchangeDayMark(UserDataModel& user) {
  ExchangeModel* exchange = ObjectManager::GetInstance().exchangeModel.get();
  const int64_t sign = user.userDataVo.exchangeSign;  // Unix seconds of the last day mark
  bool nextDay = false;
  if (sign > 0) {
    // The sign is in seconds and the comparison takes milliseconds: 1700000000 is passed as
    // 1700000000000, which needs the 64-bit type.
    nextDay = Orv::TimeManager::Instance().isEqualToDay(sign * 1000) == 1;
  } else if (sign == 0) {
    user.SetExchangeSign(Orv::TimeManager::GetTimeStamp(true));
  }
  // The exchange model is told on every arrival, with false on ordinary days, and before the sign
  // is overwritten.
  if (exchange) exchange->UpdateLocalMarkData(nextDay);
  if (nextDay) {
    user.SetOpenNextDayMethod();
    user.SetExchangeSign(-1);
  }
}

// The main line counts as finished only when its stage has gone past the last one: with a maximum
// of 500, stage 500 is still to be played and 501 is done. Without progress data the answer is
// false.
bool MainUIViewLogic::AllLevelsDone() {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* line = progress ? progress->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return line && GameDataModel::GetMaxStage() < line->stage;
}

void MainUIViewLogic::UpateView() {
  UpateTaskBtnView();
  UpatePlayBtnView();
}

// Takes the button's label and picture from the current main line stage. Whenever data is missing
// it returns early and leaves what the button already shows.
void MainUIViewLogic::UpatePlayBtnView() {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* line = progress ? progress->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  if (!line) return;
  // Tested before the table lookup, since a stage past the maximum has no level to show. The
  // picture stays as it was.
  if (AllLevelsDone()) {
    if (engine::Text* t = PlayBtnText.Get()) t->set_text(LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done));
    return;
  }
  // The table's name is built from the base name and a file number: "stage" and 3 would ask for
  // "stage_3".
  const std::string file = progress->stageFileName() + "_" + std::to_string(GameDataModel::GetStageFileID());
  const std::shared_ptr<GameCsvData> row = CsvDataCached::GetCsvLineData<GameCsvData>(file, line->stage);
  if (!row) return;
  // The player sees the row's level_id; the stage is only the key that finds the row.
  if (engine::Text* t = PlayBtnText.Get()) t->set_text(std::to_string(row->level_id));
  engine::Button* btn = PlayGameBtn.Get();
  auto* image = btn ? btn->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  // Only the value 1 means hard; any other gets the normal picture.
  if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(row->isHardLevel == 1 ? "uimain_gameplayhard" : "uimain_gameplaynormal"))
    image->sprite = *s;
}

void MainUIViewLogic::OnStageUpdate(int, const engine::EventData&) { UpatePlayBtnView(); }

// The newest request goes to the front and rules at once, but nothing on the screen changes here.
// Update applies the outcome, so a push and a pop arriving between two updates cause no flicker.
void MainUIViewLogic::OnPushSub(int, const engine::EventData& data) {
  MainUIViewSubCell cell = MainUIViewSubCell::FromEventData(data);
  if (!cell.cKey.WasSet()) return;  // a request without an owner could never be withdrawn
  subList.insert(subList.begin(), cell);
  m_Current_TopSub = cell.visibleType;
  isSubViewChange = true;
}

void MainUIViewLogic::OnPopSub(int, const engine::EventData& data) {
  Withdraw(engine::Handle<engine::GameObject>(data.As<engine::GameObject>()));
}

// Removes the owner's newest request only; an owner that pushed twice has to withdraw twice.
// Whatever is then in front rules, and an empty stack means ALL. If a window's EMPTY lies over the
// screen's ALL, withdrawing the window brings the controls back. An unknown key removes nothing.
void MainUIViewLogic::Withdraw(const engine::Handle<engine::GameObject>& key) {
  auto it = std::find_if(subList.begin(), subList.end(), [&](const MainUIViewSubCell& c) { return c.cKey == key; });
  if (it != subList.end()) subList.erase(it);
  m_Current_TopSub = subList.empty() ? MainUIInfoType::ALL : subList.front().visibleType;
  isSubViewChange = true;
}

// Restarts the pop-up queue on the home screen. The event's flags decide how much is refreshed
// first; without isUpdata the queue goes on with the lists it has.
void MainUIViewLogic::OnAutoPopShow(int, const engine::EventData& data) {
  ObjectManager& models = ObjectManager::GetInstance();
  models.moneyForSkinModel->CheckMoneyForSkinGuide();
  const MainPopEventData e = MainPopEventData::FromEventData(data);
  MainPopManager& queue = MainPopManager::Instance();
  if (e.isFromSuccessView) {
    models.roleClothModel->ChangeClothGuide();
    Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT, 5);
    // A task pop-up must not come up over a guide in progress, so it is taken out before the queue
    // runs.
    if (GuideManager::Instance().IsPlayGuide()) queue.RemoveMainPop(MainPopId::TASK);
  }
  if (e.isUpdata) {
    models.exchangeModel->UpdateLocalMarkData(false);
    // A run that started just now shows its icon, and a running one plays the pieces won since the last visit.
    UpdateMainUIButton(MainUIButtonType::ExchangeIconView_Left);
    // These checks come before the lists are rebuilt below, so the queue works from the models'
    // latest state.
    models.piggyBankModel->CheckPiggyBankOpen();
    models.challengeLevelModel->CheckNewChallengeOpen();
    // Marks the player as back on the home screen; while the type is None, Update does not show
    // the buttons again.
    queue.currentSceneType = CurrentSceneType::MAIN;
    ActivityManager::Instance().RequestActivityList("");
    queue.EnterUpdatePopList();
    queue.UpdateTimePopList();
    queue.EnterUpdatePreferentialGiftPopList();
  }
  queue.PopShowUpdate(true);
}

void MainUIViewLogic::OnPopCloseShow(int, const engine::EventData&) { MainPopManager::Instance().PopShowUpdate(false); }

// Hides the controls with a request under the screen's own key. It lies in front of the screen's
// earlier ALL request, so the Withdraw in OnEndStory finds this one first, provided the screen has
// pushed nothing more in between.
void MainUIViewLogic::OnStartStory(int, const engine::EventData&) {
  subList.insert(subList.begin(), MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  m_Current_TopSub = MainUIInfoType::EMPTY;
  isSubViewChange = true;
}

void MainUIViewLogic::OnEndStory(int, const engine::EventData&) {
  Withdraw(engine::Handle<engine::GameObject>(&gameObject()));
  StartFoodAnim();
  GuideManager& guide = GuideManager::Instance();
  if (guide.IsOpenCosplay() && !guide.IsFinishCosplayAnim()) guide.SetFinishCosplayAnim(true);
  ExchangeModel& exchange = *ObjectManager::GetInstance().exchangeModel;
  exchange.UpdateLocalMarkData(false);
  if (exchange.isFirstOpen) MainPopManager::Instance().PopShowUpdate(false);
}

// Applies the pending change of the request stack, at most once per call, and then runs the arrow
// tip.
void MainUIViewLogic::Update() {
  // A pop-up the queue has just opened hides the controls once the player can see it come: until then
  // the home is what the player sees, and a tap on a button is the button's.
  // The controls stand meanwhile as the windows beneath that pop-up ask: a window that hid them and has
  // just closed (the reward screen whose Claim let the pop-up come) gives them back at once.
  const bool heldForThePopUp = m_Current_TopSub == MainUIInfoType::EMPTY && MainPopFirstMoment::PopUpUnseen();
  // On the way out of the town (Play pressed, or a level started from a window) a window closing does not
  // bring the buttons back: they would stand over the curtain and into the level. The next arrival's own
  // request shows them again.
  const bool leavingTheTown = MainPopManager::Instance().currentSceneType == CurrentSceneType::None;
  // On the way out the change is used up, but only hiding is carried out; a request to show is
  // dropped.
  if (isSubViewChange && leavingTheTown) {
    isSubViewChange = false;
    if (m_Current_TopSub == MainUIInfoType::EMPTY) Apply(MainUIInfoType::EMPTY);
  } else if (isSubViewChange && heldForThePopUp) {
    // Looks for the front request that doesn't belong to an unseen pop-up. With an unseen pop-up's
    // EMPTY over the screen's ALL, ALL is applied. isSubViewChange stays set, so this is repeated
    // on each update until the pop-up is seen, and then the last branch applies its EMPTY.
    MainUIInfoType beneath = MainUIInfoType::ALL;
    for (const MainUIViewSubCell& cell : subList) {
      const engine::GameObject* key = cell.cKey.Get();
      if (key && MainPopFirstMoment::OpenedUnseen(*key)) continue;
      beneath = cell.visibleType;
      break;
    }
    Apply(beneath);
  } else if (isSubViewChange) {
    isSubViewChange = false;
    Apply(m_Current_TopSub);
  }
  // Kept while shown: where they come back to when a window puts them away.
  if (m_SubVisible && !isSubViewChange && !GrowingBack()) shownLabelledAreas_ = ButtonAreasNow(true);
  UpdateArrowTip();
}

// The tip is meant for an idle home screen, so any guide, story, open window or hidden controls
// rule it out. UpdateArrowTip resets on a false answer, so the wait begins anew after each
// interruption.
bool MainUIViewLogic::ArrowTipAllowed() const {
  const MainPopManager& queue = MainPopManager::Instance();
  return queue.currentSceneType == CurrentSceneType::MAIN && queue.CanPop && !GuideManager::Instance().IsPlayGuide() &&
         !VxStoryManager::Instance().isStorying && Orv::ViewManager::Instance().GetOpenViewIdx() <= 0 &&
         m_Current_TopSub == MainUIInfoType::ALL;
}

// Goes back to state 0, from which the next allowed update starts a fresh wait.
void MainUIViewLogic::HideArrowTip() {
  if (engine::GameObject* arrow = PlayGameArrowNode.Get()) arrow->SetActive(false);
  arrowState = 0;
  arrowTime = 0;
}

// Moves through three states: 0 idle, 1 waiting, 2 arrow shown. If arrowTipTime were 5 and
// arrowTipTimeShow 3, a wait begun at second 100 would show the arrow at 105 and hide it at 108;
// the next update would start waiting again.
void MainUIViewLogic::UpdateArrowTip() {
  if (!ArrowTipAllowed()) {
    HideArrowTip();
    return;
  }
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // Only states 1 and 2 use this. In state 0 arrowTime is 0, and the difference would be the whole
  // timestamp.
  const float elapsed = static_cast<float>(now - arrowTime);
  engine::GameObject* arrow = PlayGameArrowNode.Get();
  if (arrowState == 0) {
    arrowState = 1;
    arrowTime = now;
    if (arrow) arrow->SetActive(false);
  } else if (arrowState == 1 && elapsed >= arrowTipTime) {
    arrowState = 2;
    arrowTime = now;
    if (arrow) arrow->SetActive(true);
  } else if (arrowState == 2 && elapsed >= arrowTipTimeShow) {
    HideArrowTip();
  }
}

// Touching any button counts as activity and restarts the wait.
void MainUIViewLogic::OnButtonTouchBegin(int, const engine::EventData&) { HideArrowTip(); }

// Shows or hides all controls together. Only ALL shows them; every other value hides them.
void MainUIViewLogic::Apply(MainUIInfoType v) {
  const bool show = v == MainUIInfoType::ALL;
  // Makes repeated calls harmless: Update may ask for the same state many times in a row, and the
  // clips must not start over.
  if (show == m_SubVisible) return;
  // Set before the icon walk below, because ShowMainUIButton reads it to decide whether to load
  // icons and whether to switch them on.
  m_SubVisible = show;
  const auto obj = [](const auto& h) -> engine::GameObject* { return h.Get() ? &h->gameObject() : nullptr; };
  AnimateButton(obj(PlayGameBtn), PlayGameBtnAni.Get(), show);
  CheckRightTopPopShow(true);
  for (auto& [type, icon] : systemButtonMap) {
    engine::GameObject* go = icon.Get();
    // Closed icons wait inactive in the cache and get no clip.
    if (!go || !go->activeSelf()) continue;
    if (auto* logic = go->GetComponent<MainUIButtonLogic>()) logic->PlayAim(show);
  }
  AnimateButton(obj(TaskBtn), TaskBtnAni.Get(), show);
  AnimateButton(obj(ChangeClothBtn), ChangeClothBtnAni.Get(), show);
  // Condition 3 is the one CheckRightTopPopShow uses for this button; without it the place must
  // stay hidden.
  if (CosplayBtnPosition.Get() && ConditionCtrl::GetConditionById(3))
    AnimateButton(CosplayBtnPosition.Get(), CosplayBtnAni.Get(), show);
  ShowStaffPlace(show);
}

// The staff button opens the hire view; its place stands with the other buttons once staff can be hired,
// and goes and comes back with their clips (it does not blink away while the others shrink).
void MainUIViewLogic::ShowStaffPlace(bool show) {
  engine::GameObject* staff = NpcEmployBtnPosition.Get();
  if (!staff) return;
  // Until staff can be hired the place is simply off, with no clip.
  if (!ConditionCtrl::GetConditionById(21)) {
    staff->SetActive(false);
    return;
  }
  // A place that is already hidden has nothing to shrink, so no clip is started on it.
  if (!show && !staff->activeSelf()) return;
  engine::Animation* clips = staff->GetComponent<engine::Animation>();
  AnimateButton(staff, clips, show);
  // Without clips nothing would end in the right state by itself, so it is set directly.
  if (!clips) staff->SetActive(show);
}

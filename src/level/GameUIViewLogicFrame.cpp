// The level screen's frame: what it shows and does around the wheel. Opening and closing, the stage
// label, the extra-word counter, the settings and back buttons and the back key, the exit animation,
// the mascot and hint-button machines, and the multi-board HUD (sub-level counter, lock mask, the
// caption's slide between boards).
#include <algorithm>

#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/text/Strings.h"
#include "wordpuzzle/LineImage.h"
#include "wordpuzzle/StaticGameUIViewData.h"
#include "engine/tween/Tweens.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "level/CheerState.h"
#include "level/DogHide.h"
#include "level/DogShow.h"
#include "level/GameUIViewLogic.h"
#include "level/HappyState.h"
#include "level/IdleState.h"
#include "level/LevelLine.h"
#include "level/SadOverState.h"
#include "level/SadState.h"
#include "level/ShowOffState.h"
#include "level/SleepyOverState.h"
#include "level/SleepyState.h"
#include "level/TishiIdleState.h"
#include "level/TishiShakeState.h"
#include "player/LocalizedLang.h"
#include "ui/AniButton.h"
#include "restaurant/CookBookManager.h"
#include "results/UILevelMainLogic.h"
#include "story/tutorial/GuideManager.h"
#include "minigames/wheel/WheelModel.h"
#include "story/VxStoryManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/Plane.h"

namespace {
using Ev = CustomEvent::EventTypeVal;

// An empty handle is skipped, so callers can pass widgets a layout lacks without checking first.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
// Takes component handles and toggles the whole object that carries the component. For a
// GameObject handle the plain overload above wins.
template <class C>
void Show(const engine::Handle<C>& h, bool on) {
  if (C* c = h.Get()) c->gameObject().SetActive(on);
}
std::string Num(int v) { return engine::NumberFormat::ToString(v); }
}  // namespace

// Prepares the screen in dependency order: the progress records and stage row first, then the
// widgets that depend on them, the state machines, the event listeners, and last the timers that
// finish the opening. DelayedOpening relies on the machines and curGameVO set here, and ExitFrame
// undoes the registrations with the guide and the two bars.
void GameUIViewLogic::EnterFrame() {
  GameDataModel& progress = level::Progress();
  // Held apart from curGameVO because the extra-word counter reads the main line's record
  // whichever line is being played.
  m_mainLineGameVO = progress.GetGameDataVO(GameCSVType::MainLine);
  UpdateWindowBg();
  WheelModel* wheel = ObjectManager::GetInstance().wheelModel.get();
  if (wheel) wheel->ParseGameWheelCondition();
  if (engine::Text* caption = levelLb.Get()) caption->text = LocalizedLang::GetUIValueByKey("Level");
  if (wheel) wheel->CanCheckWheel = true;
  StartOfferClocks();
  Show(boosterUi.WheelBtn, false);
  Show(goalsUi.CreamBtn, false);
  const GameCSVType line = level::PlayedLine();
  curGameVO = progress.GetGameDataVO(line);
  engine::Input::SetMultiTouchEnabled(false);
  // Without a saved record the stage is 0, which is neither the first main stage nor isFirstStage.
  curStage = curGameVO ? curGameVO->stage : 0;
  AddCacheLetters();
  gameConfig = level::StageRow(curStage);
  if (gameConfig && line == GameCSVType::MainLine) gameConfig->RejustCSVData(true);
  // The first main-line stage opens with a reduced screen: this flag hides the combo bar, two side
  // buttons, the settings button and the level caption.
  const bool firstMainStage = line == GameCSVType::MainLine && curStage == 1;
  if (firstMainStage)
    if (engine::GameObject* camera = VxStoryManager::Instance().m_townCamera.Get()) camera->SetActive(true);
  // A stage without a combo row has no combo bar: drawn, its label would stand beside an empty fill
  // that does not match it (the last combo stage's "1/3" over nothing).
  const bool hasCombo = gameConfig && gameConfig->comboPlayData;
  if (ComboViewLogic* bar = ComboView()) bar->gameObject().SetActive(!firstMainStage && hasCombo);
  Show(Shuaxin, !firstMainStage);
  Show(Xingxing, !firstMainStage);
  m_shandianBtnLogic = Shandian.Get() ? Shandian->GetComponent<GameButtonLogic>() : nullptr;
  Show(comboUi.ComboFullRewardImg, false);
  // These buttons play their own sounds from their handlers.
  for (const engine::Handle<engine::GameObject>* btn : {&comboUi.ComboBtn, &Shuaxin, &Xingxing, &Shandian, &Shouzhi, &Tishi})
    if (engine::GameObject* o = btn->Get())
      if (auto* ani = o->GetComponent<Orv::AniButton>()) ani->EnableClickSound = false;
  Show(comboUi.ComboTip, false);
  Show(goalsUi.CookBook, false);
  // The sprite name is built from the colour style, so "green" asks for "green_window". If it does
  // not load, the layout's picture stays.
  if (line == GameCSVType::MainLine)
    if (engine::Image* window = WindowImage.Get())
      if (const engine::Sprite* s = Load<engine::Sprite>(CrossTools::GetColor() + "_window")) window->sprite = *s;
  Show(comboUi.ClearComboEffect, false);
  Show(comboUi.ComoboTipsTraceEffect, false);
  // The handler ignores its arguments, so it is called directly for the first fill; the listener
  // added further down covers later changes.
  UpdateExtraWordInfo(0, {});

  m_dogStateMachine = std::make_unique<StateMachine>(Dog.Get());
  // The mascot's states exist only on the main line. On other lines the machine is still created,
  // but without states, and the mascot is hidden.
  if (line == GameCSVType::MainLine) {
    StateMachine* m = m_dogStateMachine.get();
    m->AddState(std::make_unique<IdleState>(m));
    m->AddState(std::make_unique<HappyState>(m));
    m->AddState(std::make_unique<SleepyState>(m));
    m->AddState(std::make_unique<CheerState>(m));
    m->AddState(std::make_unique<ShowOffState>(m));
    m->AddState(std::make_unique<SadState>(m));
    m->AddState(std::make_unique<SadOverState>(m));
    m->AddState(std::make_unique<SleepyOverState>(m));
    m->AddState(std::make_unique<DogShow>(m));
    m->AddState(std::make_unique<DogHide>(m));
  } else {
    Show(Dog, false);
  }
  // Unlike the mascot's, this machine gets its states on every line. Each state keeps a raw
  // pointer to the machine that owns it.
  m_tishiStateMachine = std::make_unique<StateMachine>(Tishi.Get());
  m_tishiStateMachine->AddState(std::make_unique<TishiShakeState>(m_tishiStateMachine.get()));
  m_tishiStateMachine->AddState(std::make_unique<TishiIdleState>(m_tishiStateMachine.get()));
  LoadLineImageCache();
  Data = GetViewData<GameUIViewData>();
  // From here on Data is not null, even when the view was opened without data.
  if (!Data) Data = std::make_shared<GameUIViewData>();
  // A callback that was already set is kept; this default only zeroes the shared error counter.
  if (!resetPropContinueErrorTimes) resetPropContinueErrorTimes = [] { Plane::PropContinueErrorTimes = 0; };

  isFirstStage = curStage == 1;
  level::Raise(Ev::AwakeDog);
  AddEventListener(Ev::ShowCurLevelInfo, engine::Bind(this, &GameUIViewLogic::ShowCurLevelInfo));
  AddEventListener(Ev::ShowLevelText, engine::Bind(this, &GameUIViewLogic::ShowLevelText));
  AddEventListener(Ev::ShowFanMap, engine::Bind(this, &GameUIViewLogic::ShowFanMap));
  AddEventListener(Ev::ShowCubeMap, engine::Bind(this, &GameUIViewLogic::ShowCubeMap));
  AddEventListener(Ev::ShowFanTile, engine::Bind(this, &GameUIViewLogic::ShowFanTile));
  AddEventListener(Ev::UIFanRotate, engine::Bind(this, &GameUIViewLogic::UIFanRotate));
  AddEventListener(Ev::ShowOneFanTile, engine::Bind(this, &GameUIViewLogic::ShowOneFanTile));
  AddEventListener(Ev::FinishOneFanTile, engine::Bind(this, &GameUIViewLogic::FinishOneFanTile));
  AddEventListener(Ev::SetTargetFan, engine::Bind(this, &GameUIViewLogic::SetTargetFan));
  // The cast selects the event-handler overload; a second overload without arguments exists and is
  // called from inside the handler.
  AddEventListener(Ev::SwitchPanel_UIAnimatin,
                   engine::Bind(this, static_cast<void (GameUIViewLogic::*)(int, const engine::EventData&)>(
                                          &GameUIViewLogic::SwitchPanel_UIAnimatin)));
  AddEventListener(Ev::OnFillLetter, engine::Bind(this, &GameUIViewLogic::OnFillLetter));
  AddEventListener(Ev::ChangeDogAnim, engine::Bind(this, &GameUIViewLogic::ChangeDogAnim));
  AddEventListener(Ev::ShakeTishiBtn, engine::Bind(this, &GameUIViewLogic::ShakeTishiBtn));
  AddEventListener(Ev::ShowUISlider, engine::Bind(this, &GameUIViewLogic::ShowUISlider));
  AddEventListener(UserEventType::UPDATE_EXTRAWORD_INFO, engine::Bind(this, &GameUIViewLogic::UpdateExtraWordInfo));
  AddEventListener(Ev::PlayUIExitAnim, engine::Bind(this, &GameUIViewLogic::PlayExitAnim));
  AddEventListener(Ev::CLOSE_GAME, engine::Bind(this, &GameUIViewLogic::OnCloseGame));
  AddEventListener(Ev::PlayLevelEndAnim, engine::Bind(this, &GameUIViewLogic::PlayLevelEndAinm));
  // Puts the multi-board widgets in their hidden starting state; the events subscribed above bring
  // them back when needed.
  InitMultipleLevelUI();

  const bool sub = GameConst::GAME_TYPE == GameConstType::SUB;
  // The back and settings buttons exclude each other: a SUB game shows only the back button, other
  // game types only the settings button, and that not on the first main stage.
  Show(BackBtn, sub);
  if (sub) {
    Show(Set, false);
  } else {
    Show(Set, !firstMainStage);
    if (firstMainStage) HideLevelCaption();
  }
  EnterSideFeatures();
  if (curGameVO) curGameVO->beginTime = engine::Time::timeSinceLevelLoad();
  // One length times both steps below. If the clip lasts 1 s, the letters start to move at 0.3 s
  // and DelayedOpening runs at 1 s; without the clip the constant takes its place.
  const float enter = PlayScreenClip(EnterAnim, kEnterAnimLength);
  Play("sound_level_entrance_on");
  Schedule(engine::Bind(this, &GameUIViewLogic::DelayedOpening), enter, 1, -1);
  Schedule(Orv::ScheduleAction::Owned(this, "GameUIViewLogic.LettersMove2Game",
                                      [](float) { level::Raise(Ev::LettersMove2Game); }),
           0.3f * enter, 1, -1);
  // Consumed by the next UpdateFrame, which sets the mascot's scale once.
  dogAnim = true;
  GuideManager& guide = GuideManager::Instance();
  guide.mGameUIViewLogic = engine::Handle<engine::GameObject>(&gameObject());
  // An automatic run shows this button even if the guide has not opened it; the two below depend
  // on the guide alone.
  Show(Shandian, guide.GetOpenState("2001") || RobotPassLevelController::IsAutoPassLevel);
  Show(Tishi, guide.GetOpenState("2002"));
  Show(Shouzhi, guide.GetOpenState("2003"));
  CookBookManager::Instance().ViewJumping = false;  // a jump from the recipe details ends here
  // Both entries are keyed by this view's object, and ExitFrame pops them with the same key, so
  // every push needs its pop there.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  // The bus carries no pairs: each (item, value) travels as two entries of a flat list.
  engine::EventData::List pairs;
  for (const auto& [item, value] : topUIInfoTypeData) {
    pairs.emplace_back(static_cast<int>(item));
    pairs.emplace_back(value);
  }
  level::Raise(UserEventType::TOP_ADD_SUB_UPDATE, engine::EventData(std::move(pairs)));
  // Coins fly to the top bar's coin counter when the bar answers; the layout's own target otherwise.
  level::Raise(UserEventType::PLAY_COLLECT_ANIM,
               engine::EventData(engine::Action::Owned(this, "GameUIViewLogic.CoinTarget",
                                                       [this] { GetCoinTransform(TopUIViewLogic::CollectTargets()); })));
}

// Entry 1 of the list is the coin counter. A list of fewer than two entries, or a null at that
// place, leaves GoldIcon as it was.
void GameUIViewLogic::GetCoinTransform(const std::vector<engine::GameObject*>& targets) {
  if (targets.size() > 1 && targets[1]) comboUi.GoldIcon = engine::Handle<engine::Transform>(&targets[1]->transform());
}

// Dresses the window for Challenge only. The main line picks its window sprite by colour in
// EnterFrame, so the two never write the same picture in one opening.
void GameUIViewLogic::UpdateWindowBg() {
  if (level::PlayedLine() != GameCSVType::Challenge) return;
  const auto show = [this](engine::Image* image, const std::string& sprite) {
    // An absent image or a sprite that does not load changes nothing, so the layout's picture
    // remains.
    if (!image) return;
    if (const engine::Sprite* s = Load<engine::Sprite>(sprite)) image->sprite = *s;
  };
  show(WindowImage.Get(), "blue_window");
  if (engine::Image* window = WindowImage.Get())
    if (engine::RectTransform* r = window->rectTransform()) r->set_anchoredPosition({0, -138});
  show(WindowImg.Get(), "challenge_bg");
  // The side pieces cross over: the left one shows the right-hand picture and the other way round.
  show(WindowLeft.Get(), "challenge_right");
  show(WindowRight.Get(), "challenge_left");
}

// Second half of the opening, run once the entrance clip's time has passed. It sets the first
// states of both machines; until the hint button is in its idle state, ShakeTishiBtn has no
// effect.
void GameUIViewLogic::DelayedOpening(float) {
  SetupExchangeAndCream();
  // The combo button, the bar's count and its markers (the combo box among them) wait for the board:
  // the level is set up only after the level screen opened.
  OnComboScreenEntered();
  if (m_tishiStateMachine) m_tishiStateMachine->ChangeState(StateType::TiShiIdleState);
  if (m_dogStateMachine) m_dogStateMachine->ChangeState(StateType::HappyState);
  OnComboBarEntered();
  UploadEnterGameData();
  if (curGameVO && curGameVO->newStage) {
    // The flag is cleared before the save so that the stored record already has it off, and
    // opening the same stage again skips this save.
    curGameVO->newStage = false;
    level::Progress().SaveGameData(GameCSVType::None);
  }
  // Starts at the end of the entrance, while beginTime was taken before it, so the animation does
  // not count as time without a right word.
  if (curGameVO) curGameVO->lastRightWordTime = engine::Time::timeSinceLevelLoad();
}

// Mirrors EnterFrame: the guide's handle is emptied and the bar entries are popped while this
// view's object can still serve as their key.
void GameUIViewLogic::ExitFrame() {
  CloseSideFeatures();
  GuideManager::Instance().mGameUIViewLogic = {};
  level::Raise(UserEventType::TOP_HIDE_ALL_SUB_UPDATE);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  // The skeleton's tracks are cleared before the machine and the states it owns are destroyed.
  if (engine::GameObject* dog = Dog.Get())
    if (auto* skeleton = dog->GetComponent<engine::skeletal::SkeletonAnimation>()) skeleton->state().ClearTracks();
  m_dogStateMachine.reset();
  m_tishiStateMachine.reset();
}

// The machines exist only between EnterFrame and ExitFrame, hence the null checks.
void GameUIViewLogic::UpdateFrame() {
  if (m_dogStateMachine) m_dogStateMachine->OnUpdate();
  if (m_tishiStateMachine) m_tishiStateMachine->OnUpdate();
  // Runs once per opening and after the machine's update, so this scale has the last word in that
  // frame.
  if (dogAnim) {
    dogAnim = false;
    if (engine::GameObject* dog = Dog.Get()) dog->transform().set_localScale({0.65f, 0.65f, 0.65f});
  }
}

// The settings button's visibility decides whether the key does anything: in a SUB game or on the
// first main stage it is hidden, and nothing opens. The result is true either way.
bool GameUIViewLogic::OnBackPressed() {
  if (engine::GameObject* set = Set.Get(); set && set->activeSelf()) DoCloseView();
  return true;
}

void GameUIViewLogic::DoCloseView() {
  // Ignored while a word is being drawn or once the board is won. A missing stage or board does
  // not block the settings, unlike in OnClickBack.
  if (isDrawingLetter || (m_stageData && m_stageData->m_NowPlaneData && m_stageData->m_NowPlaneData->IsWin())) return;
  Play("sound_button_click");
  // A handler set from outside replaces both built-in choices below.
  if (openSettings) {
    openSettings();
    return;
  }
  if (GameConst::GAME_TYPE == GameConstType::SUB) {
    Orv::ViewManager::Instance().ShowView<GameSingleSettingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  } else {
    OpenStageSetting();
  }
}

// Leaves for the level menu. A current board is required, because its unfinished result is
// uploaded before the exit animation starts.
void GameUIViewLogic::OnClickBack() {
  if (isDrawingLetter || !m_stageData || !m_stageData->m_NowPlaneData || m_stageData->m_NowPlaneData->IsWin()) return;
  m_stageData->m_NowPlaneData->UploadGameOverData(false);
  PlayExitAnim(0, {});
  // Only the length is read here; PlayExitAnim has already started the clip. Without the clip the
  // wait is the same constant that PlayScreenClip falls back to.
  const engine::AnimationClip* exit = UIAnimation.Get() ? UIAnimation->GetClip(ExitAnim) : nullptr;
  // The callback captures nothing, so it does not rely on this view outliving the delay. It raises
  // CLOSE_GAME, which OnCloseGame answers by closing the view, and only then shows the menu.
  engine::tween::DelayedCall(exit ? exit->length : kExitAnimLength, engine::Action::Forever(
                                                  [] {
                                                    level::Raise(Ev::CLOSE_GAME);
                                                    Orv::ViewManager::Instance().ShowView<UILevelMainLogic>(
                                                        nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
                                                  },
                                                  "GameUIViewLogic.BackToMenu"),
                             false);
}

// Serves both as event handler and as a direct call from OnClickBack, and ignores its arguments.
// Widgets are hidden at once, the letters shrink alongside the exit clip, and the pending timers
// are dropped last.
void GameUIViewLogic::PlayExitAnim(int, const engine::EventData&) {
  HideChallengeUI();
  ExitSideFeatures();
  HideComboScreenFx();
  isExitUI = true;
  // Line segments vanish at once, while the letters themselves are scaled down further below. Null
  // entries in the list are tolerated in both loops.
  for (LetterObject* l : LetterObjects)
    if (::LineImage* seg = l ? l->LineImage.Get() : nullptr) seg->gameObject().SetActive(false);
  ComboViewLogic* bar = ComboView();
  if (bar) bar->HideUI();
  // The counter is hidden through its parent, the same object SetLevelCounter switches on.
  if (engine::Text* counter = LevelFinishText.Get())
    if (engine::Transform* parent = counter->transform().parent()) parent->gameObject().SetActive(false);
  Show(Set, false);
  Show(comboUi.ComboFullCoin, false);
  Show(Preview, false);
  Show(ExtraWordCount, false);
  Show(comboUi.ComboBtn, false);
  HideLevelCaption();
  Show(BackBtn, false);
  for (const EItemID booster : {EItemID::Lightning, EItemID::Hint, EItemID::Finger})
    if (GameButtonLogic* widget = BoosterWidget(booster)) Show(widget->CountBg, false);
  PlayScreenClip(ExitAnim, kExitAnimLength);
  Play("sound_level_entrance_off");
  for (LetterObject* l : LetterObjects)
    if (engine::GameObject* node = l ? l->Obj() : nullptr)
      engine::tween::DOScale(node->transform(), {0, 0, 0}, kExitLetterScaleTime).SetLink(node);
  // Drops what is still pending for the view, such as DelayedOpening or the combo trace and bar
  // step, so that none of it fires on a closing screen. A timer scheduled for this view earlier in
  // this method would be lost too.
  Orv::TimeManager::Instance().ClearSchedule(this);
  // The bar is a timer owner of its own, so clearing the view's timers does not reach it.
  if (bar) Orv::TimeManager::Instance().ClearSchedule(bar);
}

// Plays a clip and returns its length so that callers can time what follows. With no player, an
// empty name or an unknown clip nothing plays, and the fallback keeps the callers' timing going.
float GameUIViewLogic::PlayScreenClip(const std::string& clip, float fallback) {
  engine::Animation* player = UIAnimation.Get();
  const engine::AnimationClip* c = player && !clip.empty() ? player->GetClip(clip) : nullptr;
  if (!c) return fallback;
  player->Play(clip);
  return c->length;
}

void GameUIViewLogic::OnCloseGame(int, const engine::EventData&) { CloseView(false); }

void GameUIViewLogic::PlayLevelEndAinm(int, const engine::EventData&) { Show(Preview, false); }

void GameUIViewLogic::UpdateExtraWordInfo(int, const engine::EventData&) {
  // Shows found against target, for example "7/20", always from the main line's record. Without
  // that record the text stays as it is.
  if (engine::Text* counter = ExtraWordCount.Get(); counter && m_mainLineGameVO)
    counter->text = Num(m_mainLineGameVO->extraWordCount) + "/" + Num(m_mainLineGameVO->extraWordTargetNum);
}

// Before the stage data exists the label comes from the config row, or is empty without one. A
// level with no extra boards shows its plain number, others add the board's place.
std::string GameUIViewLogic::StageLabel() const {
  const auto& main = m_stageData ? m_stageData->m_mainStage : nullptr;
  if (!main) return gameConfig ? Num(gameConfig->level_id) : "";
  if (main->extraStageList.empty()) return Num(main->level_id);
  // The stage index runs down as the boards advance: with 3 boards, index 2 gives "-1" and index 0
  // gives "-3".
  return Num(main->level_id) + "-" + Num(m_stageData->GetStateCount() - m_stageData->GetCurStageIndex());
}

void GameUIViewLogic::HideLevelCaption() {
  Show(levelLb, false);
  engine::Text* label = LevelNumLab.Get();
  engine::RectTransform* r = label ? label->rectTransform() : nullptr;
  if (!r) return;
  // Beside the caption the label fills the pill's right half from its middle; alone it spans the pill.
  r->set_anchorMin({0, r->anchorMin().y});
  r->set_anchorMax({1, r->anchorMax().y});
  // Only the horizontal values change; each y is read back and written again, so the label keeps
  // its height and vertical place.
  r->set_anchoredPosition({0, r->anchoredPosition().y});
  label->alignment = engine::TextAnchor::MiddleCenter;
}

void GameUIViewLogic::UpdateStageLbView(int) {
  if (engine::Text* label = LevelNumLab.Get()) label->text = StageLabel();
}

void GameUIViewLogic::EnterStage(int, const engine::EventData&) { canUpdateChallengeTime = true; }

// ---- mascot and hint button

void GameUIViewLogic::OnFillLetter(int, const engine::EventData&) {
  // Only a sad mascot reacts to a filled letter; in other states the event changes nothing.
  if (m_dogStateMachine && m_dogStateMachine->GetCurStateType() == StateType::SadState)
    m_dogStateMachine->ChangeState(StateType::SadOverState);
}

// Accepts a state as a number or as a name. The number is tried first and cast directly, so "2"
// selects the state whose enum value is 2 without any name lookup.
void GameUIViewLogic::ChangeDogAnim(int, const engine::EventData& data) {
  if (!m_dogStateMachine) return;
  const std::string text = data.ToString();
  int value = -1;
  if (engine::Strings::TryParse(text, value)) {
    m_dogStateMachine->ChangeState(static_cast<StateType>(value));
    return;
  }
  // The search ends with JieSuanIdleState included. A state type added after it in the enum would
  // not be found by name unless this bound moves.
  for (int t = 0; t <= static_cast<int>(StateType::JieSuanIdleState); ++t)
    if (StateTypeName(static_cast<StateType>(t)) == text) {
      m_dogStateMachine->ChangeState(static_cast<StateType>(t));
      return;
    }
  // An unknown name is only logged; the mascot stays in its current state.
  engine::Debug::LogWarning("ChangeDogAnim: no state named " + text);
}

void GameUIViewLogic::ShakeTishiBtn(int, const engine::EventData&) {
  // Requests that arrive during a shake are ignored, since only the idle state may start one.
  if (m_tishiStateMachine && m_tishiStateMachine->GetCurStateType() == StateType::TiShiIdleState)
    m_tishiStateMachine->ChangeState(StateType::TiShiShakeState);
}

// ---- multi-board HUD

void GameUIViewLogic::InitMultipleLevelUI() {
  // Every opening starts unlocked, with mask, fan and counter hidden, whatever the previous level
  // left behind.
  m_isLock = false;
  Show(MaskUI, false);
  if (::FanMap* fan = FanMap.Get()) {
    fan->gameObject().SetActive(false);
    // UIFanRotate and SetTargetFan turn the disc image inside the fan; this resets the fan's own
    // rotation.
    fan->transform().set_localRotation(engine::Quaternion::identity());
  }
  if (engine::Text* counter = LevelFinishText.Get())
    if (engine::Transform* parent = counter->transform().parent()) parent->gameObject().SetActive(false);
}

// Writes the text before switching on the parent, so the counter appears with its new value. It is
// the step that undoes the hiding in InitMultipleLevelUI.
void GameUIViewLogic::SetLevelCounter(int left, int total) {
  engine::Text* counter = LevelFinishText.Get();
  if (!counter) return;
  counter->text = Num(left) + "/" + Num(total);
  if (engine::Transform* parent = counter->transform().parent()) parent->gameObject().SetActive(true);
}

void GameUIViewLogic::ShowCurLevelInfo(int, const engine::EventData&) {
  if (!m_stageData || !curGameVO) return;
  // gameIndex is zero-based: index 0 of 4 boards shows "1/4".
  SetLevelCounter(curGameVO->gameIndex + 1, m_stageData->GetStateCount());
}

void GameUIViewLogic::ShowLevelText(int, const engine::EventData&) {
  // Adds the board's place even when the level has no extra boards, unlike StageLabel. Level 12
  // with 3 boards at index 1 reads "12-2".
  if (engine::Text* label = LevelNumLab.Get(); label && m_stageData && m_stageData->m_mainStage)
    label->text = Num(m_stageData->m_mainStage->level_id) + "-" +
                  Num(m_stageData->GetStateCount() - m_stageData->GetCurStageIndex());
}

// The counter changes at once, but the level text waits until the caption has slid away and
// changes just before it slides back.
void GameUIViewLogic::SwitchPanel_UIAnimatin(int, const engine::EventData&) {
  if (!m_stageData) return;
  const int n = m_stageData->GetStateCount();
  SetLevelCounter(n - m_stageData->GetCurStageIndex(), n);
  SwitchPanel_UIAnimatin();
  engine::Text* caption = levelLb.Get();
  if (!caption) return;
  engine::Transform& t = caption->transform();
  // Read before the tween starts, because this is the position the caption returns to.
  const float home = t.localPosition().x;
  const engine::Handle<engine::Text> h(caption);
  engine::tween::DOLocalMoveX(t, -400, kCaptionMoveTime)
      .SetLink(&caption->gameObject())
      .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.CaptionBack", [this, h, home] {
        ShowLevelText(0, {});
        if (engine::Text* c = h.Get())
          engine::tween::DOLocalMoveX(c->transform(), home, kCaptionMoveTime).SetLink(&c->gameObject());
      }));
}

// ---- the fan map

float GameUIViewLogic::FanStep() const {
  // Angle of one board on the disc: 4 boards give 90 degrees. Without boards it is 0, which avoids
  // a division by zero and means no turn.
  const int n = m_stageData ? m_stageData->GetStateCount() : 0;
  return n > 0 ? 360.0f / static_cast<float>(n) : 0.0f;
}

void GameUIViewLogic::ShowFanMap(int, const engine::EventData& data) {
  ::FanMap* fan = FanMap.Get();
  if (!fan) return;
  // Stored in shared view data as the letters' flight target. ShowCubeMap writes the same field,
  // so the map shown last decides it.
  StaticGameUIViewData::Instance().LetterFlyPosition = fan->transform().position();
  fan->gameObject().SetActive(true);
  fan->ResetFans(data.AsInt());
}

void GameUIViewLogic::ShowCubeMap(int, const engine::EventData& data) {
  engine::RawImage* map = CubeMap.Get();
  if (!map) return;
  // The payload may lack a picture; then the map is shown with the texture it already has.
  if (const auto* picture = data.As<engine::RawImage>()) map->texture = picture->texture;
  map->gameObject().SetActive(true);
  StaticGameUIViewData::Instance().LetterFlyPosition = map->transform().position();
}

void GameUIViewLogic::ShowFanTile(int, const engine::EventData& data) {
  if (::FanMap* fan = FanMap.Get()) fan->SetCurFan(data.AsInt());
}

// Turns the disc by one board relative to its present angle, over the duration carried in the
// event. With 4 boards a disc at 90 degrees goes to 180 during the welcome and to 0 after it.
void GameUIViewLogic::UIFanRotate(int, const engine::EventData& data) {
  ::FanMap* fan = FanMap.Get();
  engine::Image* bg = fan ? fan->BgImage.Get() : nullptr;
  if (!bg) return;
  // The disc turns with the boards: forwards while the welcome runs, backwards once it is over.
  const bool welcomed = curGameVO && curGameVO->welcomeFinish;
  engine::Vector3 to = bg->transform().localEulerAngles();
  to.z += welcomed ? -FanStep() : FanStep();
  engine::tween::DOLocalRotate(bg->transform(), to, data.AsFloat())
      .SetLink(&bg->gameObject());
}

void GameUIViewLogic::ShowOneFanTile(int, const engine::EventData& data) {
  if (::FanMap* fan = FanMap.Get()) fan->ShowOneFanTile(data.AsInt());
}

void GameUIViewLogic::FinishOneFanTile(int, const engine::EventData&) {
  if (::FanMap* fan = FanMap.Get()) fan->FinishOneFanTile();
}

void GameUIViewLogic::SetTargetFan(int, const engine::EventData& data) {
  ::FanMap* fan = FanMap.Get();
  if (!fan) return;
  const int index = data.AsInt();
  // Sets an absolute angle without animation, so earlier turns do not add up. With 4 boards index
  // 0 gives -90 degrees and index 3 gives -360, a full turn.
  if (engine::Image* bg = fan->BgImage.Get())
    bg->transform().set_localRotation(
        engine::Quaternion::Euler(0, 0, -static_cast<float>(index + 1) * FanStep()));
  // The fan receives the index even if it has no disc image to rotate.
  fan->SetTargetFan(index);
}

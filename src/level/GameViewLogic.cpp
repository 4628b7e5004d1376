/*
 * Runs the boards of a level: it loads the stage row, creates one board per stage, and drives a
 * state machine from the welcome video through drawing words to the ending. The level screen and
 * other parts talk to it through events, most of which are passed on to nowPlane, the board in
 * play. OnEnter registers the listeners before it opens the level screen and then calls
 * InitViewLogic, which builds the states and boards. SwitchPlane picks the current board and
 * restores its recorded letters. OnExit undoes all this and closes the level screen as well.
 */
#include "level/GameViewLogic.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

#include <algorithm>

#include "boot/res/ResCacheManager.h"
#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "debug/robot/RobotPassLevelController.h"
#include "player/EItemID.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "level/CubeEndingVideoState.h"
#include "level/CubeTransitVideoState.h"
#include "level/CubeWelcomVideoState.h"
#include "level/DrawingWordsState.h"
#include "level/EndingVideoState.h"
#include "level/FanEndingVideoState.h"
#include "level/FanTransitVideoState.h"
#include "level/FanWelcomVideoState.h"
#include "level/FingerHintViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/LevelLine.h"
#include "level/MultipleLevelWelcomVideoState.h"
#include "level/SingleWelcomVideoState.h"
#include "level/TileEndingVideoState.h"
#include "level/TileTransitVideoState.h"
#include "level/TileWelcomVideoState.h"
#include "level/TransitVideoState.h"
#include "level/UICollectItem.h"
#include "seasonevents/SignInModel.h"
#include "shop/UserADDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "ui/FxEffectManagerHelper.h"
#include "ui/ViewData.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GamePlayType.h"
#include "wordpuzzle/StaticGameUIViewData.h"
#include "wordpuzzle/TouchWordVo.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
// Seconds of automatic play allowed per board before the robot records the level and forces a win.
constexpr int kRobotWatchdogPerBoard = 30;
}  // namespace

GameViewLogic::GameViewLogic()
    : m_musicController(std::make_unique<Orv::GameMusicController>()),
      m_stageData(GameViewLogicData::Instance().m_stageData) {}

GameViewLogic::~GameViewLogic() = default;

// The order matters: the stage row and listeners are in place before the level screen opens, and
// the boards are built after it, so the events raised on the way find their receivers.
void GameViewLogic::OnEnter() {
  const int* s = Orv::UnboxViewData<int>(viewData);
  // Without a boxed stage number the view opens as stage 0, which is logged as a warning below; a
  // positive stage without a row is an error.
  stage = s ? *s : 0;
  Orv::CallTrace::Record("GameViewLogic.OnEnter(" + engine::NumberFormat::ToString(stage) + ")");
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  auto& timers = Orv::TimeManager::Instance();
  // Entering again must not leave two save timers running for the same view.
  timers.ClearSchedule(this);
  // The repeat count is the largest 32-bit integer, so in practice the timer runs until OnExit
  // clears it.
  timers.Schedule(this, engine::Bind(this, &GameViewLogic::SaveTick), kSaveInterval, 2147483647, -1);

  GameDataModel& progress = level::Progress();
  // The letter records are loaded before any board exists, because SwitchPlane restores letters
  // from the record.
  progress.LoadLetterRecords();
  csvData = level::StageRow(stage);
  if (csvData) {
    csvData->InitGamePlayList();
    // Set before the background is looked up below, since that picture's name contains the colour
    // CrossTools reports.
    CrossTools::InitCurStageStyle(*csvData);
  } else if (stage > 0) {
    engine::Debug::LogError("GameViewLogic: no stage row " + engine::NumberFormat::ToString(stage));
  } else {
    engine::Debug::LogWarning("GameViewLogic: opened without a stage; no boards");
  }
  Orv::FxEffectManagerHelper::PreloadLevelFx(resLoader.get());
  if (engine::Image* bg = BackBG.Get())
    if (const engine::Sprite* sp = resLoader->LoadSync<engine::Sprite>("ui_main_scene_theme_" + CrossTools::GetColor()))
      bg->sprite = *sp;

  AddListeners();
  const Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine);
  // Not raised while the main line stands on stage 1. OnExit applies the same test before it
  // raises the opposite value.
  if (!main || main->stage != 1) level::Raise(UserEventType::GAME_STATUS, true);
  m_musicController->PlayMusic();
  engine::GameObject* ui =
      Orv::ViewManager::Instance().ShowView<GameUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  // Kept so that OnExit can close the level screen together with this view.
  levelScreen_ = engine::Handle<engine::GameObject>(ui);
  InitViewLogic();
  // Gives the guide a way to reach this view; OnExit clears the handle again.
  GuideManager::Instance().mGameViewLogic = engine::Handle<engine::GameObject>(&gameObject());
  ObjectManager::GetInstance().signInModel->SaveEnterLevel();
  ObjectManager::GetInstance().userADDataModel->JudgeVideoCount();
  if (RobotPassLevelController::IsAutoPassLevel) {
    // Counts at least one board, also when there is no row or the extra list is empty. Three
    // boards allow 3 * 30 = 90 seconds, an ordinary level 30.
    const size_t boards = std::max<size_t>(1, csvData ? csvData->extraStageList.size() : 0);
    timers.Schedule(this,
                    Orv::ScheduleAction::Owned(this, "GameViewLogic.Robot",
                                               [this](float) {
                                                 // A level already playing its ending has been won,
                                                 // so the watchdog must neither record it nor raise a
                                                 // second win.
                                                 if (m_stateMachine &&
                                                     m_stateMachine->GetCurStateType() == StateType::EndingVideo)
                                                   return;
                                                 RobotPassLevelController::TryToWritePassLevelResult(
                                                     m_stageData->GetAllGamCsvData(),
                                                     level::Progress().GetGameDataVO(GameCSVType::MainLine));
                                                 level::Raise(Ev::LevelWin);
                                               }),
                    static_cast<float>(boards * kRobotWatchdogPerBoard), 1, -1);
  }
}

// The timer sets the pace, but the time of the last save decides. If the interval were 30 seconds
// and something else had saved 10 seconds ago, this tick would pass without writing.
void GameViewLogic::SaveTick(float) {
  GameDataModel& progress = level::Progress();
  if (engine::Time::timeSinceLevelLoad() - progress.lastSaveTime >= kSaveInterval) progress.SaveGameData(GameCSVType::None);
}

void GameViewLogic::AddListeners() {
  // Notes each tag as it registers the listener, so RemoveListeners takes off exactly what was
  // added here. A listener added past this helper would not be removed there.
  const auto add = [this](Ev tag, const Orv::EventListener& l) {
    AddEventListener(tag, l);
    listened_.push_back(static_cast<int>(tag));
  };
  add(Ev::ADDWORDTOGAME, engine::Bind(this, &GameViewLogic::FillWord));
  add(Ev::CLICK_COMBOBTN, engine::Bind(this, &GameViewLogic::OnClickCombo));
  add(Ev::CLOSE_GAME, engine::Bind(this, &GameViewLogic::OnCloseGame));
  add(Ev::SwitchPlane, engine::Bind(this, &GameViewLogic::SwitchPlane));
  add(Ev::InitViewLogic, engine::Bind(this, &GameViewLogic::InitViewLogic));
  add(Ev::SwitchGameState, engine::Bind(this, &GameViewLogic::SwitchGameState));
  add(Ev::LettersMove2Game, engine::Bind(this, &GameViewLogic::LettersMove2Game));
  add(Ev::UnScheduleLastWord, engine::Bind(this, &GameViewLogic::UnScheduleLastWord));
  add(Ev::CheckHidePlane, engine::Bind(this, &GameViewLogic::CheckHidePlane));
  add(Ev::ON_CLICK_TIP, engine::Bind(this, &GameViewLogic::FillLetterAtShortestWord));
  add(Ev::ON_CLICK_LIGHTNING, engine::Bind(this, &GameViewLogic::FillLetter));
  add(Ev::ON_CLICK_FINGER, engine::Bind(this, &GameViewLogic::DoFinger));
  add(Ev::FillGroupLetters, engine::Bind(this, &GameViewLogic::FillGroupLetters));
  add(Ev::FlyCollectItemToLetter, engine::Bind(this, &GameViewLogic::FlyCollectItemToLetter));
  add(Ev::BoxFlyItem2Letter, engine::Bind(this, &GameViewLogic::BoxFlyItem2Letter));
  add(Ev::LetterPlayRocketFx, engine::Bind(this, &GameViewLogic::LetterPlayRocketFx));
  add(Ev::RefreshLetterAlpha, engine::Bind(this, &GameViewLogic::RefreshLetterAlpha));
  add(Ev::CheckCreateComboWord, engine::Bind(this, &GameViewLogic::CheckCreateComboWord));
  add(Ev::OnChallengeScoreFly, engine::Bind(this, &GameViewLogic::OnChallengeScoreFly));
  add(Ev::CreateChallengeItem, engine::Bind(this, &GameViewLogic::CreateChallengeItem));
  add(Ev::OnChallengeItemFly2Letter, engine::Bind(this, &GameViewLogic::OnChallengeItemFly2Letter));
  add(Ev::OnChallengeJumpCookbookRefresh, engine::Bind(this, &GameViewLogic::OnChallengeJump2Letter));
}

void GameViewLogic::RemoveListeners() {
  for (int tag : listened_) RemoveEventListener(tag);
  // Emptying the list makes a second call harmless and lets a later OnEnter start afresh.
  listened_.clear();
}

void GameViewLogic::Update() {
  if (m_stateMachine) m_stateMachine->OnUpdate();
}

// Serves as a direct call from OnEnter and as an event handler, so it may run while a state
// machine already exists. It rebuilds the states, resets the fan anchor and the cube to their
// starting pose, creates the boards and enters the welcome state last.
void GameViewLogic::InitViewLogic(int, const engine::EventData&) {
  // The old machine ends its work before it is replaced.
  if (m_stateMachine) m_stateMachine->OnDestroy();
  m_stateMachine = std::make_unique<StateMachine>(this);
  if (engine::RectTransform* fan = FanAnchor.Get()) {
    fan->set_localRotation(engine::Quaternion::identity());
    fan->set_localScale({1, 1, 1});
    fan->set_localPosition({0, 800, 0});
    // Read after the pose reset above, so the stored world position is that of the resting anchor
    // and not of a fan turned by an earlier level.
    m_stageData->m_FanAnchorPos = fan->position();
  }
  const auto multi = csvData ? csvData->GetMultiLevelGamePlayCsvData() : nullptr;
  // A level without a multi-board row passes 0 and, like any type not listed there, gets the
  // single-board states.
  InitStateMachine(multi ? multi->gameplay_type : 0);
  if (engine::RectTransform* cube = Cube.Get()) {
    cube->set_localRotation(engine::Quaternion::identity());
    cube->set_localScale({1, 1, 1});
    cube->set_localPosition({0, 0, 282});
  }
  // CreateOnePlane parents each board to m_Parent, so this must be set before CreatePlanes.
  m_Parent = Cube;
  GameConst::InitCubePos();
  if (csvData) CreatePlanes(csvData);
  // Comes last because the welcome state starts at once and needs the states and boards created
  // above.
  m_stateMachine->ChangeState(StateType::WelcomeVideo);
}

// Chooses the stage type and the matching set of states. The stage type is also read by other
// handlers: LettersMove2Game acts on single boards and CheckHidePlane on cubes.
void GameViewLogic::InitStateMachine(int gameplayType) {
  StateMachine* m = m_stateMachine.get();
  const auto type = static_cast<GamePlayType>(gameplayType);
  if (type == GamePlayType::GPT_MULTI_LEVEL_Fan || type == GamePlayType::GPT_MULTI_LEVEL_Tile ||
      type == GamePlayType::GPT_MULTI_LEVEL_CUBE) {
    m_stageData->StageType = type == GamePlayType::GPT_MULTI_LEVEL_Fan    ? ::StageType::Multiple_Fan
                             : type == GamePlayType::GPT_MULTI_LEVEL_Tile ? ::StageType::Multiple_Tile
                                                                          : ::StageType::Multiple_Cube;
    if (type == GamePlayType::GPT_MULTI_LEVEL_Fan) {
      m->AddState(std::make_unique<FanWelcomVideoState>(m));
      m->AddState(std::make_unique<FanTransitVideoState>(m));
      m->AddState(std::make_unique<FanEndingVideoState>(m));
    } else if (type == GamePlayType::GPT_MULTI_LEVEL_Tile) {
      m->AddState(std::make_unique<TileWelcomVideoState>(m));
      m->AddState(std::make_unique<TileTransitVideoState>(m));
      m->AddState(std::make_unique<TileEndingVideoState>(m));
    } else {
      m->AddState(std::make_unique<CubeWelcomVideoState>(m));
      m->AddState(std::make_unique<CubeTransitVideoState>(m));
      m->AddState(std::make_unique<CubeEndingVideoState>(m));
    }
  } else {
    // A single board has no next board to move to, so no transit state is added here.
    m_stageData->StageType = ::StageType::Single;
    m->AddState(std::make_unique<SingleWelcomVideoState>(m));
    m->AddState(std::make_unique<NormalEndingVideoState>(m));
  }
  m->AddState(std::make_unique<DrawingWordsState>(m));
}

// Collects the stage rows, hands them to the stage data, and then creates a board for each. The
// stage data must be initialised first, because CreateOnePlane is given the logic data it holds.
void GameViewLogic::CreatePlanes(const std::shared_ptr<GameCsvData>& config) {
  const bool mainLine = level::PlayedLine() == GameCSVType::MainLine;
  std::vector<std::shared_ptr<GameCsvData>> stages;
  int32_t current = config->stage;
  const auto multi = config->GetMultiLevelGamePlayCsvData();
  if (multi && !multi->LevelList.empty()) {
    GameDataModel& progress = level::Progress();
    for (int32_t id : multi->LevelList) {
      // The rows are spread over paged files. With a stage file named "stage" and an id on page 2,
      // the row is read from "stage_2".
      const std::string file = progress.stageFileName() + "_" + engine::NumberFormat::ToString(GameDataModel::PageOf(id));
      // The page is cached before the lookup in the next statement reads a line from it.
      CsvDataCached::CachedCsvFile<GameCsvData>(file);
      auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, id);
      if (!row) {
        engine::Debug::LogError("GameViewLogic: no stage row " + engine::NumberFormat::ToString(id) + " of stage " +
                                engine::NumberFormat::ToString(config->stage));
        // A missing row costs only its own board; the level goes on with the others.
        continue;
      }
      // A row listed twice is kept once, so that no two boards share a stage id and FindPlane
      // stays unambiguous.
      if (std::find(stages.begin(), stages.end(), row) != stages.end()) continue;
      stages.push_back(row);
      row->InitGamePlayList();
      // The flag is true only for the row that is the level's own stage, and only on the main
      // line.
      row->RejustCSVData(row->stage == config->stage && mainLine);
    }
    // With no usable row the stage data is left alone and no board is made.
    if (stages.empty()) return;
    m_stageData->Init(stages, stages.front(), config);
    // The board takes its index from IndexList, or its position in the list of loaded rows when
    // IndexList is too short. With four rows and IndexList {2, 0}, the boards get 2, 0, 2 and 3.
    for (size_t i = 0; i < stages.size(); ++i)
      CreateOnePlane(m_stageData->GetPlaneLogicData(stages[i]->stage),
                     i < multi->IndexList.size() ? multi->IndexList[i] : static_cast<int>(i));
    // A level of several boards starts on the first loaded row, not on the level's own stage
    // number.
    current = stages.front()->stage;
  } else {
    stages.push_back(config);
    config->InitGamePlayList();
    config->RejustCSVData(mainLine);
    m_stageData->Init(stages, config, config);
    CreateOnePlane(m_stageData->GetPlaneLogicData(config->stage), 0);
  }
  m_stageData->RefreshCurStage(current);
  if (level::PlayedLine() == GameCSVType::Challenge) CreateChallengeCollection();
}

// Takes a board from the resource cache, places it under m_Parent, activates it and then
// initialises it. Missing logic data or an empty cache is logged and adds no board.
void GameViewLogic::CreateOnePlane(const std::shared_ptr<PlaneLogicData>& logicData, int index) {
  if (!logicData) {
    engine::Debug::LogError("CreateOnePlane Error! config null");
    return;
  }
  Plane* p = ResCacheManager::GetInstance().GetRes<Plane>();
  if (!p) {
    engine::Debug::LogError("GameViewLogic: no board from the resource cache");
    return;
  }
  p->transform().SetParent(m_Parent.Get(), false);
  p->gameObject().set_name("Plane_" + engine::NumberFormat::ToString(logicData->m_stage ? logicData->m_stage->stage : 0));
  p->gameObject().SetActive(true);
  p->Init(logicData, index);
  // Boards are appended in the order of the stage rows, because SwitchPlane uses the current
  // stage's index as the position in this list.
  m_planeList.emplace_back(p);
}

// Skips boards that are already gone and returns null when none has the stage id, so callers must
// test the result.
Plane* GameViewLogic::FindPlane(int stageId) const {
  for (const auto& h : m_planeList)
    if (Plane* p = h.Get(); p && p->Stage() == stageId) return p;
  return nullptr;
}

GeneralLetter* GameViewLogic::FindLetter(int stageId, const std::string& letter, const std::string& word,
                                         int letterIndex) const {
  const Plane* p = FindPlane(stageId);
  return p ? p->FindLetter(letter, letterIndex, word) : nullptr;
}

// Each live board gets the same callback, so the caller should not take one call as the end of the
// whole turn.
void GameViewLogic::PlanesFanToNext(float angle, float time, bool isClock, const RotateAroundItem::OnOver& onOver) {
  for (const auto& h : m_planeList)
    if (Plane* p = h.Get()) p->FanToNext(angle, time, isClock, onOver);
}

void GameViewLogic::PlanesTileToNext(float time, bool gotoRight, float delay) {
  engine::RectTransform* cube = Cube.Get();
  if (!cube) return;
  // One step is one and a half screen widths. With a width of 1080 the cube moves by +1620 to the
  // right or -1620 to the left.
  const float offset = GameConst::width * (gotoRight ? 1.5f : -1.5f);
  engine::Vector3 p = cube->localPosition();
  // A time of zero or less jumps straight to the target and ignores the delay.
  if (time <= 0) {
    cube->set_localPosition({p.x + offset, p.y, p.z});
    return;
  }
  // The link ends the tween together with the cube, so it does not write to a destroyed object.
  engine::tween::DOLocalMoveX(*cube, p.x + offset, time).SetDelay(delay).SetLink(&cube->gameObject());
}

// ---- in-level events

void GameViewLogic::FillWord(int, const engine::EventData& data) {
  const TouchWordVo vo = TouchWordVo::FromEventData(data);
  if (vo.Word.empty()) return;
  GuideManager& guide = GuideManager::Instance();
  // While a guide is open, a word it does not accept gets the error animation and never reaches
  // the board.
  if (guide.mIsOpenGuide && !guide.CrossWordValid(vo.Word)) {
    level::Raise(Ev::PlayErrorWordAni, 1);
    return;
  }
  Plane* plane = nowPlane.Get();
  if (!plane) return;
  // RIGHTWORD goes out only when the board takes the word. It carries the touched letter indices,
  // in the order in which they came.
  if (plane->FillWord(vo.Word)) {
    engine::EventData::List touched;
    for (int i : vo.TouchList) touched.emplace_back(i);
    level::Raise(Ev::RIGHTWORD, engine::EventData(std::move(touched)));
  }
}

void GameViewLogic::OnClickCombo(int, const engine::EventData&) {
  if (Plane* plane = nowPlane.Get()) plane->ContinueCombo();
}

void GameViewLogic::OnCloseGame(int, const engine::EventData&) { CloseView(); }

void GameViewLogic::SwitchPlane(int, const engine::EventData&) {
  const int i = m_stageData->GetCurStageIndex();
  Plane* plane = i >= 0 && static_cast<size_t>(i) < m_planeList.size() ? m_planeList[static_cast<size_t>(i)].Get() : nullptr;
  // An index outside the list leaves nowPlane empty, and the handlers that need a board then
  // return early. The level screen is told to update in either case.
  nowPlane = engine::Handle<Plane>(plane);
  if (plane) {
    plane->InitLetterByRecord();
    plane->InitCommboByRecord();
  }
  level::Raise(Ev::GAMEUIVIEW_UPDATE);
}

void GameViewLogic::SwitchGameState(int, const engine::EventData&) {
  // The state changes first, so the robot's first lightning press finds the game already in the
  // drawing state.
  if (m_stateMachine) m_stateMachine->ChangeState(StateType::DrawingWords);
  if (RobotPassLevelController::IsAutoPassLevel) level::Raise(Ev::AutoPressLighting);
}

void GameViewLogic::LettersMove2Game(int, const engine::EventData&) {
  Plane* plane = nowPlane.Get();
  // Levels of several boards do not use this entrance; they bring their boards in through their
  // own states.
  if (m_stageData->StageType != ::StageType::Single || !plane) return;
  // The animation may outlast the board, so the callback holds a handle and checks it.
  const engine::Handle<Plane> board(plane);
  plane->PlayLevelEnterAnim([board] {
    Plane* p = board.Get();
    if (!p) return;
    for (const auto& cell : p->GridObject)
      if (GeneralLetter* c = cell.Get()) c->transform().set_localScale({1, 1, 1});
    level::Raise(Ev::ShowUISlider);
    p->CheckLastWord();
  });
}

void GameViewLogic::UnScheduleLastWord(int, const engine::EventData&) {
  if (Plane* plane = nowPlane.Get()) {
    plane->CheckLastWord();
    plane->PlayChallengeScoreFly();
  }
}

// Shared last step of the hint, the lightning and the group fill. It does nothing without a
// current board or without letters.
void GameViewLogic::FillLetters(const std::vector<GeneralLetter*>& letters, bool isHide, bool needFly) {
  Plane* plane = nowPlane.Get();
  if (plane && !letters.empty()) plane->FillLetter(letters, isHide, needFly, true);
}

void GameViewLogic::FillLetterAtShortestWord(int, const engine::EventData&) {
  Plane* plane = nowPlane.Get();
  if (!plane) return;
  // Asks for one letter with the flag set, whereas the lightning passes its own count without it.
  const std::vector<GeneralLetter*> cells = plane->GetEmptyLetters(1, true);
  for (GeneralLetter* c : cells) c->PlayLightBtnFx();
  FillLetters(cells, false, false);
}

// Picks the cells for the robot's lightning: letters of waiting trigger words if there are any,
// otherwise all empty ones. The result has a fixed order and at most n cells.
std::vector<GeneralLetter*> GameViewLogic::RobotLightningCells(Plane& plane, int n) {
  std::vector<std::string> triggers;
  for (const auto& play : plane.m_GamePlayList)
    if (const auto* locked = dynamic_cast<const RotateAndMoveGamePlay*>(play.get())) {
      // An empty result makes FillLetter return without filling anything on this press.
      if (locked->Busy()) return {};  // the released words travel first
      for (const std::string& t : locked->WaitingTriggers()) triggers.push_back(t);
    }
  // The largest integer asks for all empty letters; the cut to n comes after filtering and
  // sorting.
  std::vector<GeneralLetter*> empty = plane.GetEmptyLetters(2147483647, false);
  const auto ofTrigger = [&](GeneralLetter* c) {
    return std::any_of(triggers.begin(), triggers.end(), [&](const std::string& t) { return c->ConfigData.WordIndexTab.contains(t); });
  };
  // While a trigger waits only its letters are filled, so no fill wins the board before the words it
  // releases have arrived.
  if (std::any_of(empty.begin(), empty.end(), ofTrigger)) std::erase_if(empty, [&](GeneralLetter* c) { return !ofTrigger(c); });
  // The names are compared as plain text, so "10" comes before "2". What matters is that the same
  // board gives the same order each time.
  std::stable_sort(empty.begin(), empty.end(),
                   [](GeneralLetter* a, GeneralLetter* b) { return a->gameObject().name() < b->gameObject().name(); });
  // Word starts move to the front and both groups keep their name order. For cells a, b, c, d with
  // b and d as first letters the order becomes b, d, a, c, and n = 3 leaves b, d, a.
  std::stable_partition(empty.begin(), empty.end(), [](GeneralLetter* c) { return c->ConfigData.IsFirstLetter(); });
  // A negative count is raised to zero, as its conversion to size_t would otherwise give a huge
  // size.
  if (static_cast<int>(empty.size()) > n) empty.resize(static_cast<size_t>(std::max(n, 0)));
  return empty;
}

void GameViewLogic::FillLetter(int, const engine::EventData& data) {
  Plane* plane = nowPlane.Get();
  if (!plane) return;
  const std::vector<GeneralLetter*> cells = RobotPassLevelController::IsAutoPassLevel
                                                ? RobotLightningCells(*plane, data.AsInt())
                                                : plane->GetEmptyLetters(data.AsInt(), false);
  // With nothing to fill, no laser event goes out either.
  if (cells.empty()) return;
  // The beams' targets are the same cells that are filled next, passed as objects so that the
  // listener can find them.
  engine::EventData::List beams;
  for (GeneralLetter* c : cells) beams.emplace_back(&c->gameObject());
  FillLetters(cells, true, false);
  level::Raise(Ev::ShowLaserFx, engine::EventData(std::move(beams)));
}

void GameViewLogic::DoFinger(int, const engine::EventData& data) {
  Plane* plane = nowPlane.Get();
  if (!plane) return;
  auto finger = std::make_shared<FingerHintViewData>();
  // The finger view gets all empty cells as handles, since it stays open for a while and a cell
  // may vanish meanwhile.
  for (GeneralLetter* c : plane->GetEmptyLetters(2147483647, false)) finger->letters.emplace_back(c);
  finger->isAd = data.AsBool();
  Orv::ViewManager::Instance().ShowView<FingerHintViewLogic>(finger, Orv::ViewManager::ViewLayer::POP, false);
}

namespace {
// A cell payload: the cell's object or the cell component itself.
GeneralLetter* CellOf(const engine::EventData& e) {
  engine::Object* o = e.AsObject();
  // The component is tried first, then the object that carries it. A null object fails both casts
  // and ends as null.
  if (auto* cell = dynamic_cast<GeneralLetter*>(o)) return cell;
  auto* obj = dynamic_cast<engine::GameObject*>(o);
  return obj ? obj->GetComponent<GeneralLetter>() : nullptr;
}
}  // namespace

void GameViewLogic::FillGroupLetters(int, const engine::EventData& data) {
  std::vector<GeneralLetter*> cells;
  // Entries that hold no cell are dropped, so the group may be filled in part.
  for (const engine::EventData& e : data.AsList())
    if (GeneralLetter* c = CellOf(e)) cells.push_back(c);
  FillLetters(cells, true, false);
}

// A goal cell of the level screen sends its icons to the letters that carry the goal. Its callback
// runs even when no letter is found: the cell's flight is what moves the level on to drawing words.
void GameViewLogic::FlyCollectItemToLetter(int, const engine::EventData& data) {
  auto* item = dynamic_cast<UICollectItem*>(data.AsObject());
  if (!item) return;
  std::vector<GeneralLetter*> letters;
  if (Plane* plane = nowPlane.Get())
    for (const ElementInfoVo& e : item->ItemVoList) {
      // The index counts characters, not bytes. "café" has four characters in five bytes, so index
      // 3 is valid and yields "é", while index 4 is skipped.
      if (e.Index < 0 || static_cast<size_t>(e.Index) >= engine::Utf8::Length(e.BelongWord)) continue;
      const std::string letter(engine::Utf8::At(e.BelongWord, static_cast<size_t>(e.Index)));
      if (GeneralLetter* cell = plane->FindLetter(letter, e.Index, e.BelongWord)) letters.push_back(cell);
    }
  if (item->FlyCallBack) item->FlyCallBack(letters);
}

void GameViewLogic::BoxFlyItem2Letter(int, const engine::EventData& data) {
  Plane* plane = nowPlane.Get();
  if (!plane) return;
  std::vector<engine::Handle<engine::GameObject>> coins;
  for (const engine::EventData& e : data.AsList())
    if (auto* o = dynamic_cast<engine::GameObject*>(e.AsObject())) coins.emplace_back(o);
  // The coins travel as handles; list entries that are not objects were left out above.
  plane->OpenComboRewardBox(0, 0, 0, true, coins);
}

void GameViewLogic::LetterPlayRocketFx(int, const engine::EventData& data) {
  Plane* plane = nowPlane.Get();
  if (!plane) return;
  GeneralLetter* picked = CellOf(data);
  // A payload that names no cell is read as an index, with -1 as the fallback when it is no
  // number.
  const int index = picked ? picked->Index : data.AsInt(-1);
  for (const auto& h : plane->GridObject) {
    GeneralLetter* cell = h.Get();
    // When the payload names a cell, that very cell must match as well as its index. Otherwise the
    // first cell with the index is taken.
    if (!cell || cell->Index != index || (picked && cell != picked)) continue;
    cell->PlayRocketFx();
    plane->SetLetterAlpha(*cell);
    break;
  }
  // The combo tips play even when no cell matched.
  if (const auto& logic = plane->GetPlaneLogicData()) logic->PlayComboTips();
}

void GameViewLogic::RefreshLetterAlpha(int, const engine::EventData& data) {
  Plane* plane = nowPlane.Get();
  if (GeneralLetter* cell = CellOf(data); plane && cell) plane->SetLetterAlpha(*cell);
}

void GameViewLogic::CheckCreateComboWord(int, const engine::EventData&) {
  Plane* plane = nowPlane.Get();
  const auto main = m_stageData->GetMainStage();
  const auto combo = main ? main->comboPlayData : nullptr;
  const auto& logic = plane ? plane->GetPlaneLogicData() : nullptr;
  if (!combo || !logic) return;
  // A row counts once the combo count is at least one above its own count: a row for 3 needs a
  // combo count of 4. The return after the first match keeps it to one reward word per event.
  for (const auto& [count, item] : combo->ComboStarTab)
    if (item.id == static_cast<int32_t>(EItemID::ComboExtraWord) && count <= logic->m_comboCount - 1) {
      plane->CreatComboRewardWord();
      return;
    }
}

void GameViewLogic::OnChallengeScoreFly(int, const engine::EventData&) {
  if (Plane* plane = nowPlane.Get()) plane->PlayChallengeScoreFly();
}

void GameViewLogic::CheckHidePlane(int, const engine::EventData& data) {
  if (m_stageData->StageType != ::StageType::Multiple_Cube) return;
  const bool show = data.AsBool();
  // The board in play is left out of the loop, so it stays as it is whether the others are shown
  // or hidden.
  Plane* current = nowPlane.Get();
  for (const auto& h : m_planeList)
    if (Plane* p = h.Get(); p && p != current) p->gameObject().SetActive(show);
}

void GameViewLogic::OnExit() {
  m_musicController->StopMusic();
  // Stops the save timer and the robot's watchdog before the data they read is cleared.
  Orv::TimeManager::Instance().ClearSchedule(this);
  m_stageData->Clear();
  StaticGameUIViewData::Instance().CleanUp();
  // The current state ends its work while the listeners and boards are still there.
  if (m_stateMachine) m_stateMachine->OnDestroy();
  m_stateMachine.reset();
  RemoveListeners();
  for (const auto& h : m_planeList) {
    if (Plane* p = h.Get()) {
      p->CleanUp();
      // Timers owned by the boards are separate from this view's and must be cleared for each
      // board, or they would fire after the clean-up.
      Orv::TimeManager::Instance().ClearSchedule(p);
    }
  }
  const Orv::GameDataVO* main = level::Progress().GetGameDataVO(GameCSVType::MainLine);
  if (!main || main->stage != 1) level::Raise(UserEventType::GAME_STATUS, false);
  GuideManager::Instance().mGameViewLogic = {};
  Orv::BaseViewLogic::OnExit();
  // CLOSE_GAME closes both views; a board view closed any other way takes its level screen along.
  if (engine::GameObject* ui = levelScreen_.Get())
    if (auto* view = ui->GetComponent<GameUIViewLogic>()) view->CloseView(false);
}

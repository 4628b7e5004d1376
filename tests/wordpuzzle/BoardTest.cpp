/*
 * Builds levels and boards for the tests and drives them frame by frame. SetUp makes the canvas
 * and the board area that Enter parents its boards to, so Enter has to run after it. Rows from
 * PackRow or MakeRow go into Enter, which fills the shared level data that Level reaches and
 * returns the boards in row order. A test then acts on a board, calls Step to let time pass or
 * LandFlight to finish a requested letter flight, and reads what Listen collected in events.
 */
#include "wordpuzzle/BoardTest.h"

#include "boot/res/ResCacheManager.h"
#include "boot/res/ResMgr.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "support/UiCanvas.h"
#include "support/WordGameModels.h"
#include "ui/AudioManager.h"
#include "ui/FxEffectManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterFly2PlaneData.h"

namespace yelvo::test {

void BoardTest::SetUp() {
  CoreTest::SetUp();
  StartWordGameModels();

  const UiSpace ui = CreateMainUiSpace();
  uiCamera = ui.camera;
  uiCamera->clearFlags = engine::CameraClearFlags::SolidColor;
  uiCamera->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
  canvas = ui.canvas;
  engine::GameObject& area = engine::GameObject::Create("BoardArea", &canvas->gameObject().transform(), true);
  area.set_layer(kUiLayer);
  boardArea = dynamic_cast<engine::RectTransform*>(&area.transform());
  boardArea->set_anchorMin({0.5f, 0.5f});
  boardArea->set_anchorMax({0.5f, 0.5f});
  boardArea->set_sizeDelta({600, 600});
  for (const char* fx : {"Effect_ui_huancifangkuan_hao", "Effect_ui_huancifangkuan_lizi", "Effect_ui_huancifangkuan_b",
                         "Effect_ui_qieyewanfa_liangbian"})
    Orv::FxEffectManager::Instance().PreLoadFx(nullptr, fx, 2, FxEffectType::InGame);
}

void BoardTest::TearDown() {
  events.clear();
  CoreTest::TearDown();
}

// Each round advances the scheduler first, then audio, then the engine frame, by the same dt. The
// time passed is n * dt: Step(60) at the default 0.02 gives 1.2 s.
void BoardTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    Orv::TimeManager::Instance().Update(dt);
    Orv::AudioManager::Instance().Update(dt);
    engine::Application::Get().Tick(dt);
  }
}

StageLogicData& BoardTest::Level() { return *GameViewLogicData::m_Instance().m_stageData; }

std::shared_ptr<GameCsvData> BoardTest::PackRow(int stage) {
  CsvDataCached::CachedCsvFile<GameCsvData>("stage_1");
  auto row = CsvDataCached::GetCsvLineData<GameCsvData>("stage_1", stage);
  // A stage that is not on the page gives a null row, which is handed back as it is.
  if (row) row->InitGamePlayList();
  return row;
}

std::shared_ptr<GameCsvData> BoardTest::MakeRow(int stage, int width, int height, const std::string& pool,
                                               const std::string& extras, int star) {
  auto row = std::make_shared<GameCsvData>();
  row->stage = stage;
  row->level_id = stage;
  row->width = width;
  row->height = height;
  row->wordPool = pool;
  row->extraPool = extras;
  row->star = star;
  // Analysis takes no arguments and works from the row itself, so it comes after the fields are
  // set.
  row->Analysis();
  return row;
}

std::vector<Plane*> BoardTest::Enter(const std::vector<std::shared_ptr<GameCsvData>>& rows, StageType type) {
  for (const auto& r : rows) r->RejustCSVData(r == rows.front());
  // The type is in place before Init builds the level data, and the boards come last because each
  // takes its logic data from the filled level.
  Level().StageType = type;
  Level().Init(rows, rows.front(), rows.front());
  CrossTools::InitCurStageStyle(*rows.front());
  std::vector<Plane*> boards;
  for (size_t i = 0; i < rows.size(); ++i) {
    Plane* p = ResCacheManager::GetInstance().GetRes<Plane>();
    // When no board can be had the loop ends, and the result is shorter than rows.
    if (!p) return boards;
    p->gameObject().set_name("Plane_" + std::to_string(rows[i]->stage));
    p->transform().SetParent(boardArea, false);
    p->gameObject().SetActive(true);
    p->Init(Level().GetPlaneLogicData(rows[i]->stage), static_cast<int>(i));
    boards.push_back(p);
  }
  return boards;
}

void BoardTest::LandFlight() {
  auto fly = LetterFly2PlaneData::Last();
  // No flight yet, or one without a landing callback, means there is nothing to land.
  if (!fly || !fly->EveryLetterFlyOver) return;
  for (size_t i = 0; i < fly->LetterPosList.size(); ++i) fly->EveryLetterFlyOver(static_cast<int>(i));
}

void BoardTest::Listen(std::initializer_list<int> tags) {
  for (int tag : tags)
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever(
                 [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + ":" + d.ToString()); },
                 "BoardTest.Listen"));
}

}  // namespace yelvo::test

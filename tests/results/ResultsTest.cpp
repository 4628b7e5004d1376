/*
 * Builds the world a results-screen test runs in and gives the test its grip on it: time, tables,
 * recorded calls and bus events. Set-up starts the player models, then the UI space, then the view
 * manager on that canvas, so that a view can be opened as soon as it returns. A test then advances
 * time by stepping the frame loop itself. Outcomes are read back from the call trace, the events
 * list and the item model.
 */
#include "results/ResultsTest.h"

#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserConfigModel.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "results/IStarBoxVO.h"
#include "support/UiCanvas.h"
#include "support/WordGameModels.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {

void ResultsTest::SetUp() {
  CoreTest::SetUp();
  StartWordGameModels();
  const UiSpace space = CreateMainUiSpace();
  uiCamera = space.camera;
  canvas = space.canvas;
  Orv::ViewManager::Instance().InitViewManager(canvas, &engine::GameObject::Create("GameRoot"));
  // Level() dereferences this pointer without a check, so an object has to exist. One that is
  // already there is kept.
  if (!GameViewLogicData::m_Instance().m_stageData)
    GameViewLogicData::m_Instance().m_stageData = std::make_shared<StageLogicData>();
  // Cleared last, so that a test sees none of the calls noted during set-up.
  Orv::CallTrace::Clear();
}

void ResultsTest::TearDown() {
  events.clear();
  CoreTest::TearDown();
}

void ResultsTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    Orv::TimeManager::Instance().Update(dt);
    Orv::AudioManager::Instance().Update(dt);
    engine::Application::Get().Tick(dt);
  }
}

// Rounds to the nearest whole frame: 0.1 s at 0.02 s gives 5 steps, even if the division lands
// just under 5.
void ResultsTest::StepSeconds(float seconds, float dt) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }

void ResultsTest::SetBoxes(const std::string& rowsJson) {
  auto& map = StaticDataManager::GetInstance().StarBoxMap;
  map.list.clear();
  engine::json::Value v;
  // A failed parse returns from this helper only, with the list already emptied. An empty string
  // parses as [] and gives a table without rows.
  ASSERT_TRUE(engine::json::TryParse("[" + rowsJson + "]", v));
  for (const auto& r : v) {
    IStarBoxVO row;
    row.id = r.value("id", 0);
    row.Count = r.value("Count", 0);
    row.reward = r.value("reward", "");
    map.list.push_back(row);
  }
  map.InitMap();
}

void ResultsTest::SetConstant(const std::string& key, const std::string& value) {
  StaticDataManager::GetInstance().userConfigModel->userConstantConfig.insert_or_assign(key, value);
}

std::vector<std::string> ResultsTest::Calls(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& c : Orv::CallTrace::Calls())
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

void ResultsTest::Listen(std::initializer_list<int> tags) {
  for (int tag : tags)
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever(
                 [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + ":" + d.ToString()); },
                 "ResultsTest.Listen"));
}

StageLogicData& ResultsTest::Level() { return *GameViewLogicData::m_Instance().m_stageData; }

int ResultsTest::Coins() {
  return ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin));
}

}  // namespace yelvo::test

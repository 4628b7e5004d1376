/*
 * Gives story tests a small scene to run in and a log of what the engine calls on its timeline
 * items. SetUp builds the engine, character view, cameras and dialog and hands them to the shared
 * story manager. A test then parses a story, builds it with Start and steps it with Play, which
 * does nothing unless the engine is playing. The recording items append to one static list, which
 * outlives a test and so is emptied in both SetUp and TearDown.
 */
#include "story/StoryTest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"
#include "story/engine/StoryClassRegistry.h"

namespace yelvo::test {

namespace {
// Default stream formatting drops trailing zeros, so 1.0f becomes "1" and 0.5f becomes "0.5";
// expected strings must be written that way.
std::string Num(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
VxStoryEngine* Engine() { return VxStoryManager::Instance().StoryEngine.Get(); }
// Gives "?" when the manager holds no engine, so recording a call then doesn't dereference null.
std::string Now() { return Engine() ? Num(Engine()->runningTime) : "?"; }
}  // namespace

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void TestGlobalEvent::Trigger() { Calls().push_back(id + " Trigger@" + Now()); }
void TestGlobalAction::Trigger() { Calls().push_back(id + " Trigger@" + Now()); }
void TestGlobalAction::UpdateTime(float time, float) { Calls().push_back(id + " Update " + Num(time) + "@" + Now()); }
void TestGlobalAction::End() { Calls().push_back(id + " End@" + Now()); }
void TestActorEvent::Trigger(engine::GameObject*) { Calls().push_back(id + " Trigger@" + Now()); }
void TestActorAction::Trigger(float, engine::GameObject*) { Calls().push_back(id + " Trigger@" + Now()); }
void TestActorAction::UpdateTime(float time, float, engine::GameObject*) {
  Calls().push_back(id + " Update " + Num(time) + "@" + Now());
}
void TestActorAction::End(float, engine::GameObject*) { Calls().push_back(id + " End@" + Now()); }
void TestActorAction::Pause(engine::GameObject*) { Calls().push_back(id + " Pause@" + Now()); }
void TestEndEvent::Trigger() {
  if (Engine()) Engine()->StopDuration(fireTime);
}

void StoryTest::SetUp() {
  CoreTest::SetUp();
  // The pack's asset tables and story tables: the cast are built from their rows and models.
  ResMgr::Instance().Init();
  StoryDataManager::Instance();
  Calls().clear();
  // Registered under the names a story's JSON uses, before any test builds a story with them.
  StoryClassRegistry::RegisterItem<TestGlobalEvent>("TestGlobalEvent");
  StoryClassRegistry::RegisterItem<TestGlobalAction>("TestGlobalAction");
  StoryClassRegistry::RegisterItem<TestActorEvent>("TestActorEvent");
  StoryClassRegistry::RegisterItem<TestActorAction>("TestActorAction");
  StoryClassRegistry::RegisterItem<TestEndEvent>("TestEndEvent");
  VxStoryManager& manager = VxStoryManager::Instance();
  engine_ = &engine::GameObject::Create("DIALOG").AddComponent<VxStoryEngine>();
  manager.StoryEngine = engine_;
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  characters_ = &view.AddComponent<CharacterViewLogic>();
  manager.mCharacter = &view;
  engine::GameObject& cameraObject = engine::GameObject::Create("town_camera");
  cameraObject.AddComponent<engine::Camera>().orthographic = true;
  camera_ = &cameraObject.AddComponent<StoryCamera>();
  townCamera_ = &cameraObject.AddComponent<TownCamera>();
  townCamera_->SetMoveRect({-100, -100, 200, 200}, 0);  // wide enough that no story pan meets its edge
  camera_->_tovelCamera = townCamera_;
  engine::GameObject& dialog = engine::GameObject::Create("DialogView");
  dialog_ = &dialog.AddComponent<DialogViewLogic>();
  manager.mDialog = &dialog;
  manager.m_storyCamera = camera_;
}

void StoryTest::TearDown() {
  CoreTest::TearDown();
  // Cleared after the base teardown, so calls recorded during it are dropped too.
  Calls().clear();
}

engine::json::Value StoryTest::Parse(const std::string& text) {
  engine::json::Value v;
  // A failed parse marks the test failed but doesn't stop it; the caller still gets a value.
  EXPECT_TRUE(engine::json::TryParse(text, v, "test story"));
  return v;
}

engine::json::Value StoryTest::Fixture(const std::string& name) {
  std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/tests/story/fixtures/" + name);
  std::stringstream s;
  s << in.rdbuf();
  // A file that can't be opened also reads as empty text, so this catches a wrong name.
  EXPECT_FALSE(s.str().empty()) << name;
  return Parse(s.str());
}

bool StoryTest::Start(const engine::json::Value& root) {
  if (!engine_->InitData(root, true, "test story")) return false;
  engine_->state = CutsceneState::Playing;
  return true;
}

void StoryTest::Play(int n, float dt) {
  // Stops early once the state leaves Playing: if the third step pauses the story, Play(10, dt)
  // makes three steps.
  for (int i = 0; i < n && engine_->state == CutsceneState::Playing; ++i) engine_->UpdateCutscene(dt);
}

}  // namespace yelvo::test

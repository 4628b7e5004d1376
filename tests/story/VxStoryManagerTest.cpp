// The story manager: starting by id and from a parsed file, the map switch, the story-playing contract,
// the ordered end with its events and callbacks, refused and failed starts, and the story camera's
// follow across stories.
#include <nlohmann/json.hpp>

#include "player/UserDataModel.h"
#include "boot/res/ResMgr.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterActionVo.h"
#include "characters/CharacterModel.h"
#include "core/CallTrace.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "story/StoryTest.h"
#include "support/CharacterRows.h"
#include "story/engine/EndStoryParams.h"
#include "story/engine/StoryCommandLine.h"
#include "story/views/StoryScreenViews.h"
#include "support/UiCanvas.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TouchManager.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using Strings = std::vector<std::string>;

// Fixture that logs bus events and end callbacks into one list, events_, so a test can compare the
// order across both channels with a single equality check. The manager, view manager and user data
// are singletons, so whatever a test changes in them outlives the fixture unless it is put back.
class VxStoryManagerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    ResMgr::Instance().Init();
    StaticDataManager::GetInstance().LoadAllStaticData();
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
    // Builds one listener per event. withId reads the story id through EndStoryParams for the
    // start event as well as the end event, giving lines such as "START_STORY 1".
    auto record = [this](const char* name, bool withId) {
      // The listener captures this, so it must not be called once the fixture is gone.
      return Orv::EventListener::Owned(&owner_, name, [this, name, withId](int, const engine::EventData& data) {
        std::string line = name;
        if (withId) line += " " + std::to_string(EndStoryParams::FromEventData(data).storyId);
        // This event carries a bare bool: true means clicks are being ignored, which is logged as
        // "TOUCH ignore", and false gives "TOUCH on".
        if (std::string(name) == "TOUCH") line += data.AsBool() ? " ignore" : " on";
        events_.push_back(line);
      });
    };
    auto& bus = Orv::EventManager::Instance();
    bus.AddEventListener(UserEventType::START_STORY, record("START_STORY", true));
    bus.AddEventListener(UserEventType::END_STORY, record("END_STORY", true));
    bus.AddEventListener(UserEventType::END_STORY_AFTER, record("END_STORY_AFTER", false));
    bus.AddEventListener(UserEventType::POLYGONTOUCH_IGNORE_CLICK, record("TOUCH", false));
    // The town's switch, shown at once (the town's own tests switch behind the clouds).
    VxStoryManager::Instance().openTownMap = [this](int id, std::function<void()> done) {
      // The map id is stored before done() runs, because done() carries the start on from inside
      // this call and the manager should already find the new map there.
      switches_.push_back(id);
      ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = id;
      done();
    };
  }
  void TearDown() override {
    // The map id sits in shared user data, so the value a test or its map switch left behind is
    // replaced before the next test.
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
    StoryTest::TearDown();
  }
  // The manager as before its first set-up, with the dialog layer the set-up puts the story engine on.
  static VxStoryManager& UnsetManager(engine::GameObject& dialog) {
    // Init keeps a camera that is already set, so the fields it fills are cleared first to make it
    // do the full set-up. The caller owns the dialog object, which has to exist before Init puts
    // the story engine on it.
    VxStoryManager& m = VxStoryManager::Instance();
    m.mCamera = nullptr;
    m.mCharacter = nullptr;
    m.StoryEngine = nullptr;
    Orv::ViewManager::Instance().dialog = &dialog;
    return m;
  }
  // Frames with the scheduler advanced as the scene entry does; a line waiting for the player is tapped.
  void Frames(int n, float dt = 0.1f) {
    // Time passes in steps of dt, so with the default 0.1 Frames(5) is half a second and
    // Frames(200) is twenty. The scheduler moves before the scene, so a delayed call that falls
    // due in a frame runs ahead of that frame's Step.
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      Step(1, dt);
      // Both conditions matter: the engine must be paused and the dialog must be waiting. Without
      // the tap a story with spoken lines would stay paused and no number of frames would bring it
      // to its end.
      if (engine_->state == CutsceneState::Paused && dialog_->GetProgress() == DialogProgress::WAIT) dialog_->OnClickDialog();
    }
  }
  // The id is read when the callback runs, not when it is made. "callback 1" therefore also proves
  // that curStoryId is still set at that moment, while a story started from parsed JSON logs -1.
  engine::Action EndCall(const std::string& name) {
    return engine::Action::Forever([this, name] {
      events_.push_back(name + " " + std::to_string(VxStoryManager::Instance().curStoryId));
    });
  }
  // The smallest story that plays: one group for character 1 with no tracks. It lasts 2 seconds by
  // default, so Frames(30), which is 3 seconds, runs past its end. The number at the end of the
  // map name is the town map id, so "TownMap_3" asks for map 3.
  static engine::json::Value Story(const std::string& map, float duration = 2) {
    return Parse(R"({"duration": )" + std::to_string(duration) + R"(, "mapName": ")" + map + R"(", "list": [
        {"Type": "VxCharacterTrackGroup", "ChaId": 1, "ChaName": "Grandpa Oren", "list": []}]})");
  }
  // The state that must hold after any end or failed start. IsBusy is checked apart from
  // isStorying because during a map switch the manager is busy while no story is playing yet.
  void ExpectTownRestored() {
    VxStoryManager& m = VxStoryManager::Instance();
    EXPECT_FALSE(m.isStorying);
    EXPECT_FALSE(m.IsBusy());
    EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
    EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
    for (CharacterBase* c : characters_->AllCharacters()) EXPECT_TRUE(c->isShow) << c->ChaId;
  }

  Strings events_;
  // Filled by the openTownMap hook; an id appears here only when the manager asked for a switch.
  std::vector<int> switches_;  // maps the town was asked to switch to
  // Only its address is used, as the owner of the bus listeners.
  int owner_ = 0;
};

// Covers the natural end: touch comes back, then the caller's callback runs while the story id is
// still set, then the two end events follow. The id, the task id and the source are cleared by the
// time the end is over.
TEST_F(VxStoryManagerTest, AStoryEndsInOrderCallbackFirstThenTheEndEvents) {
  VxStoryManager& m = VxStoryManager::Instance();
  CharacterModel& characters = *ObjectManager::Instance().characterModel;
  characters.InitModel();
  ASSERT_NE(characters.GetChaVOById(3), nullptr) << "the pack's Tilly";
  characters.SetChaSkinId(3, 4);  // left dirty: the story's end writes it
  m.StartStoryById(1, EndCall("callback"), 12, StorySource::TASK);
  EXPECT_TRUE(m.isStorying);
  // Clicks are already ignored when START_STORY is sent, so a listener of that event can rely on
  // it.
  EXPECT_EQ(events_, (Strings{"TOUCH ignore", "START_STORY 1"}));
  EXPECT_FALSE(Orv::ViewManager::Instance().backPressedActive);
  Frames(5);  // the touch blocker goes down 0.4 s after the start
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  Frames(200);
  EXPECT_EQ(events_, (Strings{"TOUCH ignore", "START_STORY 1", "TOUCH on", "callback 1", "END_STORY 1", "END_STORY_AFTER"}));
  EXPECT_EQ(m.curStoryId, -1);
  EXPECT_EQ(m.curTaskID, -1);
  EXPECT_EQ(m.source, StorySource::NONE);
  // The end of plot is reported once for a story that plays through; the forced end in the next
  // test reports none.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_plot_end").size(), 1u);
  // The store key ends in the character id, and the value is JSON holding the skin set above. An
  // empty dirty list shows that the write also cleared the mark.
  EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString("character_key_3"))["skinId"], 4);
  EXPECT_TRUE(characters.DirtyKeyList().empty());
  ExpectTownRestored();
}

// A forced end still runs the callback and END_STORY_AFTER but leaves out END_STORY, so code that
// listens only for END_STORY does not hear of a stopped story.
TEST_F(VxStoryManagerTest, AForcedEndCallsBackAndRestoresTheTownWithoutTheEndEvent) {
  VxStoryManager& m = VxStoryManager::Instance();
  m.StartStoryById(1, EndCall("first"), 12, StorySource::TASK);
  Frames(3);
  m.StopStory(true);
  // The first two entries, "TOUCH ignore" and "START_STORY 1", belong to the start and are
  // skipped.
  EXPECT_EQ(Strings(events_.begin() + 2, events_.end()), (Strings{"TOUCH on", "first 1", "END_STORY_AFTER"}));
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_plot_end").empty());
  ExpectTownRestored();
  m.StopStory(true);  // nothing plays: nothing more happens
  // Two entries from the start and three from the forced end make five; the second StopStory adds
  // nothing.
  EXPECT_EQ(events_.size(), 5u);

  events_.clear();
  // A fresh start after a forced end must run like a first one. The exact list also shows that the
  // callback "first" is not called again.
  m.StartStoryById(1, EndCall("second"), 12, StorySource::TASK);
  Frames(200);
  EXPECT_EQ(events_, (Strings{"TOUCH ignore", "START_STORY 1", "TOUCH on", "second 1", "END_STORY 1", "END_STORY_AFTER"}));
}

TEST_F(VxStoryManagerTest, TheTownCannotBeDraggedWhileAStoryPlays) {
  VxStoryManager& m = VxStoryManager::Instance();
  engine::GameObject& go = engine::GameObject::Create("town_camera");
  go.AddComponent<engine::Camera>();
  TownCamera& camera = go.AddComponent<TownCamera>();
  // The manager reaches the town camera through this field, so the hand-made object has to be put
  // there before a story starts.
  m.m_townCamera = &go;
  auto& began = TouchManager::Instance().touchBeganListener;
  // Taken after the camera component was added, so the count includes its own drag listener. That
  // listener is the one missing during the story.
  const size_t listening = began.size();
  ASSERT_TRUE(camera._isTouchVisible);
  // Both ways of ending must give the drag back. An exact count afterwards catches a listener that
  // was not restored as well as one added twice, and the second pass starts from the state the
  // first one left.
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced end" : "end");
    m.StartStoryById(1, EndCall("story"), 12, StorySource::TASK);
    ASSERT_TRUE(m.isStorying);
    EXPECT_FALSE(camera._isTouchVisible);
    EXPECT_EQ(began.size(), listening - 1) << "no drag reaches the camera during the story";
    if (forced) m.StopStory(true);
    else Frames(200);
    ASSERT_FALSE(m.isStorying);
    EXPECT_TRUE(camera._isTouchVisible);
    EXPECT_EQ(began.size(), listening);
  }
}

// An id below 1 calls back at once, inside the start call, so a caller that waits for the story
// can go on. No event is sent and the manager does not become busy.
TEST_F(VxStoryManagerTest, NoStoryBelowIdOne) {
  int calls = 0;
  VxStoryManager::Instance().StartStoryById(0, engine::Action::Forever([&] { ++calls; }), 3, StorySource::TASK);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(VxStoryManager::Instance().IsBusy());
}

TEST_F(VxStoryManagerTest, ATaskStoryPlaysInTheCurrentMapAndOthersSwitchFirst) {
  VxStoryManager& m = VxStoryManager::Instance();
  // Task id 12 makes this a task story: it starts inside the call and the town stays on map 1,
  // although the file names map 3.
  m.StartStoryByJson(Story("TownMap_3"), EndCall("task"), 12);
  EXPECT_TRUE(m.isStorying);
  EXPECT_EQ(ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID, 1);
  m.StopStory(true);

  events_.clear();
  // The same file with task id -1 goes through the map switch first, so the call returns with the
  // manager busy but no story playing.
  m.StartStoryByJson(Story("TownMap_3"), EndCall("replay"), -1);
  EXPECT_FALSE(m.isStorying);
  EXPECT_TRUE(m.IsBusy());
  // switches_ was not cleared after the first story, so the single entry also proves that the task
  // story asked for no switch.
  EXPECT_EQ(switches_, std::vector<int>{3});
  EXPECT_EQ(ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID, 3);
  // The hook finishes at once, yet the story waits: it is not playing after 0.9 seconds and is
  // playing after 1.2. A start that follows a map switch has to allow for this delay.
  Frames(9);
  EXPECT_FALSE(m.isStorying);
  Frames(3);
  EXPECT_TRUE(m.isStorying);
  EXPECT_EQ(events_, (Strings{"TOUCH ignore", "START_STORY -1"}));
}

TEST_F(VxStoryManagerTest, AStartDuringPlayOrDuringTheMapSwitchIsRefused) {
  VxStoryManager& m = VxStoryManager::Instance();
  int refused = 0;
  const auto count = engine::Action::Forever([&] { ++refused; });
  // Leaves the manager in the gap between the switch and the story, where isStorying is still
  // false. A guard that looked only at isStorying would let the next start through.
  m.StartStoryByJson(Story("TownMap_2"), EndCall("switching"), -1);
  ASSERT_TRUE(m.IsBusy());
  m.StartStoryById(1, count, 12, StorySource::TASK);
  Frames(12);
  ASSERT_TRUE(m.isStorying);
  m.StartStoryById(1, count, 12, StorySource::TASK);
  m.StartStoryByJson(Story("TownMap_1"), count, 5);
  Frames(100);
  // A refused start drops its callback without calling it. This differs from an id below 1 and
  // from a story that fails to load, which both call back.
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "START_STORY -1"), 1);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "START_STORY 1"), 0);
  EXPECT_EQ(events_.back(), "END_STORY_AFTER");
}

// Each case fails in a different place: in the content of the parsed file, in the table lookup by
// id, and in loading a file by name. All of them must end in the same restored town.
TEST_F(VxStoryManagerTest, AStoryThatCannotPlayRestoresTheTownAndCallsBackOnce) {
  struct Case {
    const char* name;
    std::function<void(VxStoryManager&, const engine::Action&)> start;
  };
  const Case cases[] = {
      {"a broken file", [](VxStoryManager& m, const engine::Action& cb) { m.StartStoryByJson(Parse(R"({"list": []})"), cb, 12); }},
      {"no table row", [](VxStoryManager& m, const engine::Action& cb) { m.StartStoryById(9999, cb, 12, StorySource::TASK); }},
      {"no file", [](VxStoryManager& m, const engine::Action& cb) { m.LoadDataStartStory("no_such_story", cb, 12); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events_.clear();
    // A town character on the scene makes the restoring visible, since a start hides the
    // characters its story does not use.
    CharacterBase* town = characters_->CreateCharacter(3, {}, 0, "Tilly");
    int calls = 0;
    // Declared inside the loop so that each case has to log an error of its own.
    ExpectErrors errors;
    c.start(VxStoryManager::Instance(), engine::Action::Forever([&] { ++calls; }));
    // The callback has already run when the start call returns.
    EXPECT_EQ(calls, 1);
    EXPECT_GE(errors.Count(), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "START_STORY -1") +
                  std::count(events_.begin(), events_.end(), "START_STORY 9999"),
              0);
    EXPECT_TRUE(town->isShow);
    ExpectTownRestored();
    // Three more seconds pass to show that no delayed step calls back a second time.
    Frames(30);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(VxStoryManagerTest, WhileAStoryPlaysTheTownsOtherCharactersHide) {
  CharacterBase* tilly = characters_->CreateCharacter(3, {}, 0, "Tilly");
  VxStoryManager::Instance().StartStoryByJson(Story("TownMap_1"), EndCall("end"), 5);
  EXPECT_FALSE(tilly->isShow);
  // Character 1 is named by a group of the story, so it stays shown while Tilly is hidden.
  EXPECT_TRUE(characters_->GetCharacterById(1)->isShow);
  Frames(30);
  EXPECT_TRUE(tilly->isShow);
}

TEST_F(VxStoryManagerTest, AReplayRemovesTheCharactersItMadeATaskStoryKeepsThem) {
  VxStoryManager& m = VxStoryManager::Instance();
  // StartStoryByJson takes no source, so it is set on the manager beforehand.
  m.source = StorySource::STORY;
  m.StartStoryByJson(Story("TownMap_1"), EndCall("replay"), 5);
  // The character made for the replay is found under the STORY use type, and the same lookup must
  // come back empty after the end.
  EXPECT_NE(characters_->GetCharacterById(1, "", CharacterUseType::STORY), nullptr);
  Frames(30);
  EXPECT_EQ(characters_->GetCharacterById(1, "", CharacterUseType::STORY), nullptr);

  // Set again because the end of a story puts the source back to NONE.
  m.source = StorySource::TASK;
  m.StartStoryByJson(Story("TownMap_1"), EndCall("task"), 5);
  Frames(30);
  EXPECT_NE(characters_->GetCharacterById(1), nullptr);
}

TEST_F(VxStoryManagerTest, TheEndOfAStoryGivesTheCameraBackToTheNextStorysCurves) {
  VxStoryManager& m = VxStoryManager::Instance();
  m.StartStoryByJson(Story("TownMap_1"), EndCall("first"), 5);
  // The first story ends with this follow still on. If the end did not release it, the scale set
  // in the second story would be ignored just like the one below.
  camera_->SetFollowTarget_always(characters_->GetCharacterById(1), {});
  camera_->SetCameraScale_Story(2);
  EXPECT_EQ(camera_->cameraSize, 1);  // a follow holds the camera
  Frames(30);
  m.StartStoryByJson(Story("TownMap_1"), EndCall("second"), 5);
  camera_->SetCameraScale_Story(2);
  EXPECT_EQ(camera_->cameraSize, 2);
}

TEST_F(VxStoryManagerTest, SetUpMakesTheCameraTheCharacterViewAndTheHeroine) {
  engine::GameObject& dialog = engine::GameObject::Create("DialogLayer");
  VxStoryManager& m = UnsetManager(dialog);
  // Half of 1136 is 568, which at 100 pixels to a unit is the 5.68 expected below; the zoom then
  // brings it to about 4.73.
  Orv::Display::DesignHeight = 1136;
  m.Init();
  ASSERT_NE(m.GetCameraSelf(), nullptr);
  EXPECT_EQ(m.GetCameraSelf()->gameObject().name(), "town_camera");
  // The town camera replaces the first size 3.2 with its own (half the design height) zoomed by 1 / 1.2.
  EXPECT_FLOAT_EQ(m.GetCameraSelf()->orthographicSize, 5.68f / 1.2f);
  ASSERT_NE(m.m_townCamera.Get(), nullptr);
  EXPECT_EQ(&TownCamera::Instance(), m.m_townCamera->GetComponent<TownCamera>());
  EXPECT_NE(m.GetStoryCamera(), nullptr);
  ASSERT_NE(m.StoryEngine.Get(), nullptr);
  EXPECT_EQ(&m.StoryEngine->gameObject(), &dialog);
  ASSERT_NE(m.Character(), nullptr);
  CharacterBase* heroine = m.Character()->GetCharacterById(89, "海岛爱丽丝");
  ASSERT_NE(heroine, nullptr);
  EXPECT_FLOAT_EQ(heroine->GetAngle(), 180);
  const engine::Camera* camera = m.GetCameraSelf();
  m.Init();  // once per town view: the camera is kept
  EXPECT_EQ(m.GetCameraSelf(), camera);
  // The second Init must not add a second heroine either.
  EXPECT_EQ(m.Character()->AllCharacters().size(), 1u);
  // A story's group names her "89_海岛爱丽丝": the same heroine, not a second one.
  m.StartStoryByJson(Parse(R"({"duration": 1, "list": [
      {"Type": "VxCharacterTrackGroup", "ChaId": 89, "ChaName": "89_海岛爱丽丝", "list": []}]})"), {}, 5);
  EXPECT_EQ(m.Character()->AllCharacters().size(), 1u);
  EXPECT_TRUE(heroine->isShow);
}

// The word-game-only build reads no story tables, yet its loading opens the town view hidden: without the
// heroine's row the set-up makes no heroine (it once turned a heroine it had not made, and the build crashed
// on start-up).
TEST_F(VxStoryManagerTest, WithoutTheHeroinesRowTheSetUpMakesNoHeroine) {
  // Has to come before Init, which looks the heroine up in these rows.
  StartCharacterRows({});
  engine::GameObject& dialog = engine::GameObject::Create("DialogLayer");
  VxStoryManager& m = UnsetManager(dialog);
  m.Init();
  ASSERT_NE(m.Character(), nullptr);
  EXPECT_TRUE(m.Character()->AllCharacters().empty());
}

TEST_F(VxStoryManagerTest, AnAiFileIsReadWithItsDefaultsAndItsPointsLifted) {
  struct Case {
    const char* text;
    // For text that is not read, the remaining columns are unused and the loop moves on after
    // checking that no value came back.
    bool read;
    size_t points;
    float x, moveSpeed, initAngle;
  };
  const Case cases[] = {
      {R"({"ChaID": 3, "Points": [{"PointID": 0, "Point": {"x": 4, "y": 5, "z": 0}, "ToPoint": [1]},
                                 {"PointID": 1, "Point": {"x": 6, "y": 5}}], "moveSpeed": 0.05, "initAngle": 90})",
       true, 2, 4, 0.05f, 90},
      {R"({"ChaID": 3})", true, 0, 0, 0.02f, 180},  // members it lacks keep their defaults
      {R"({"ChaID": 3, "Points": [{"PointID": 0}]})", true, 1, 0, 0.02f, 180},  // no "Point": the origin
      {"[1, 2]", false, 0, 0, 0, 0},
      {"{\"ChaID\": ", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<CharacterActionVo> vo = CharacterActionVo::FromAssetText(c.text, "test AI");
    ASSERT_EQ(vo.has_value(), c.read);
    if (!vo) continue;
    // An assertion rather than an expectation, because the next check indexes the first point.
    ASSERT_EQ(vo->Points.size(), c.points);
    if (c.points) {
      // In the file the coordinates sit in a nested "Point" object; after reading they are members
      // of the point itself.
      EXPECT_FLOAT_EQ(vo->Points[0].x, c.x);
    }
    EXPECT_FLOAT_EQ(vo->moveSpeed, c.moveSpeed);
    EXPECT_FLOAT_EQ(vo->initAngle, c.initAngle);
  }
  VxStoryManager& m = VxStoryManager::Instance();
  // An empty name and an unknown one both answer with no value, so callers have to test the result
  // before using it.
  EXPECT_FALSE(m.GetCharacterAiData("").has_value());
  EXPECT_FALSE(m.GetCharacterAiData("no_such_ai").has_value());
  const std::optional<CharacterActionVo> file = m.GetCharacterAiData("Alice_R2_Default");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->ChaID, 89);
}

TEST_F(VxStoryManagerTest, AnAiFileGoesOnTheCharacterAndStartsIt) {
  VxStoryManager& m = VxStoryManager::Instance();
  CharacterActionVo walk;
  walk.ChaID = 1;
  walk.Points.resize(2);
  walk.Points[0].x = 4;
  walk.Points[0].y = 5;
  // Entries placed in this map are found by name, so the test needs no AI files for them.
  m.characterAiData["walk"] = walk;
  m.characterAiData["empty"] = CharacterActionVo{};
  CharacterBase* oren = characters_->CreateCharacter(1, {9, 9, 0}, 0, "Grandpa Oren");

  m.AddCharacterAI(1, "walk", false);
  // Looked up afresh at each use, so no check relies on a pointer kept from before a later
  // AddCharacterAI.
  auto ai = [oren] { return dynamic_cast<CharacterAi*>(oren->GetCharacterAi()); };
  ASSERT_NE(ai(), nullptr);
  EXPECT_EQ(ai()->mState, ChaAiState::Move) << "started";
  EXPECT_EQ(MapPoint(oren->GetPosition()), (engine::Vector2{9, 9})) << "stays where it is unless asked";

  m.AddCharacterAI(1, "walk", true);
  EXPECT_EQ(MapPoint(oren->GetPosition()), (engine::Vector2{4, 5})) << "on the file's first point";

  // Compared as a difference, since the counter may already hold errors logged earlier.
  const int errors = engine::Debug::ErrorCount();
  m.AddCharacterAI(1, "empty", true);
  EXPECT_EQ(engine::Debug::ErrorCount(), errors + 1) << "a file without points is refused";
  ASSERT_NE(ai(), nullptr);
  EXPECT_EQ(ai()->vo.Points.size(), 2u) << "and the character keeps its AI";

  // An unknown name and an empty one leave the present AI alone: it still has the two points of
  // "walk".
  m.AddCharacterAI(1, "no_such_ai", true);
  m.AddCharacterAI(1, "", true);
  EXPECT_EQ(ai()->vo.Points.size(), 2u);
}

TEST_F(VxStoryManagerTest, TheStoryCameraShakesAndGlides) {
  int ends = 0;
  camera_->transform().set_position({1, 1, -20});
  // The shake lasts 0.5 seconds: after 4 frames it is still running, after 6 it has ended. It must
  // finish on the exact starting position, or repeated shakes would make the camera drift.
  camera_->ShakeCamera(0.5f, engine::Action::Forever([&] { ++ends; }));
  Frames(4);
  EXPECT_EQ(ends, 0);
  Frames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(camera_->transform().position(), (engine::Vector3{1, 1, -20}));

  engine::GameObject& target = engine::GameObject::Create("target");
  target.transform().set_position({3, 5, 0});
  // The glide takes 1 second from x 1 to x 3, so halfway x is 2. Follow mode comes on only at
  // arrival, together with the callback, and the camera keeps its own z of -20 rather than taking
  // the target's 0.
  camera_->SetFollowTarget(&target, 1, engine::Action::Forever([&] { ++ends; }));
  Frames(5);
  EXPECT_NEAR(camera_->transform().position().x, 2, 1e-4);
  EXPECT_FALSE(camera_->_isFollowMode);
  Frames(5);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(camera_->_isFollowMode);
  EXPECT_EQ(camera_->transform().position(), (engine::Vector3{3, 5, -20}));
}

TEST_F(VxStoryManagerTest, TheDeveloperSwitchStartsItsStoryWhenTheTownIsEntered) {
  // This only arms the switch; the story starts when ENTER_TOWN is sent.
  StoryCommandLine::Start(1);
  Step(3);  // no title screen in this test: nothing enters the game
  EXPECT_FALSE(VxStoryManager::Instance().IsBusy());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
  EXPECT_TRUE(StoryCommandLine::Started());
  EXPECT_TRUE(VxStoryManager::Instance().IsBusy());  // switching to the story's map, or playing
  // Thirty seconds leave room for a possible map switch, the delay after it and the whole story.
  Frames(300);
  EXPECT_NE(std::find(events_.begin(), events_.end(), "END_STORY 1"), events_.end());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);  // once per run
  Frames(30);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "START_STORY 1"), 1);
}

// A transition played without an end call leaves the curtain shown, and its image takes taps: the
// story's end takes it down, whether the story ends by itself or is forced to. A black fade that is
// still running at the end is left to finish and hide itself.
TEST_F(VxStoryManagerTest, TheStorysEndTakesDownAnIrisLeftShownAndLetsABlackFadeFinish) {
  // The curtain view comes from the screen views, which need the view manager and its canvas set
  // up first.
  Orv::ViewManager::Instance().InitViewManager(CreateMainUiSpace().canvas, &engine::GameObject::Create("GameLayer"));
  PlaceStoryScreenViews();
  CurtainViewLogic* curtain = CurtainViewLogic::Current();
  ASSERT_NE(curtain, nullptr);
  struct Case {
    const char* name;
    const char* item;
    bool forced;
    bool shownAfterEnd;
  };
  const Case cases[] = {
      {"iris, the story ends", "VxTransitionActionEvent", false, false},
      {"iris, a forced end", "VxTransitionActionEvent", true, false},
      {"black fade at the end", "VxStoryCurtainEvent", false, true},
  };
  VxStoryManager& m = VxStoryManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one script and differ in the item type, which fires 0.5 seconds into a 2
    // second story.
    const auto story = Parse(std::string(R"({"duration": 2, "list": [{"Type": "VxDirectorGroup", "list": [
        {"Type": "VxGlobalItemTrack", "list": [{"Type": ")") + c.item + R"(", "fireTime": 0.5, "firstTime": 0.2,
         "waitTime": 0.2, "secondTime": 0.2, "scope": 600}]}]}]})");
    m.StartStoryByJson(story, EndCall("end"), 12);
    // A forced case stops at 0.8 seconds, after the item has fired. The others stop at 1.9, and
    // the two frames further down carry them past the end at 2.
    Frames(c.forced ? 8 : 19);  // the iris is back open, or the fade still dark, before the end
    ASSERT_TRUE(curtain->gameObject().activeSelf()) << "shown while the story plays";
    if (c.forced) m.StopStory(true);
    Frames(2);
    ASSERT_FALSE(m.isStorying);
    EXPECT_EQ(curtain->gameObject().activeSelf(), c.shownAfterEnd);
    // Two more seconds let the running black fade finish and hide the curtain, so the next case
    // starts with it hidden.
    Frames(20);
    EXPECT_FALSE(curtain->gameObject().activeSelf()) << "and hidden once the fade is done";
    EXPECT_FALSE(curtain->IrisLeftShown());
  }
}

}  // namespace
}  // namespace yelvo::test

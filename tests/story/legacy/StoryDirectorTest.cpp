// The legacy command-script player: the start and end events with their story id, the end call, the
// lasting character effects written at the end, the saved characters placed by Init, and one script at
// a time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boot/res/AssetDatas.h"
#include "boot/res/ResType.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/CmdSystem.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "support/CharacterRows.h"
#include "core/IStoryItem.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "story/views/SceneViewLogic.h"
#include "story/engine/EndStoryParams.h"
#include "story/legacy/StoryDirector.h"
#include "story/VxStoryEngine.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/StoryScreenViews.h"
#include "story/views/StoryViewLogic.h"
#include "characters/BubbleViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// The fixture behind the director tests. It records the start and end events as they arrive, fills
// the character rows and initialises the character model, but leaves StoryDirector::Init to the
// tests. Several of them must put saved records or resources in place first, because Init reads
// them when it places characters and views.
class StoryDirectorTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& bus = Orv::EventManager::Instance();
    // Both tags push into the same vector, so a test can compare the whole sequence across the two
    // kinds, for example {start, 55} followed by {end, 55}. The tag is captured by value because
    // the loop variable is gone by the time the listener runs.
    for (auto tag : {UserEventType::START_STORY, UserEventType::END_STORY})
      bus.AddEventListener(tag, Orv::EventListener::Forever(
                                    [this, tag](int, const engine::EventData& d) {
                                      events_.push_back({tag == UserEventType::START_STORY ? "start" : "end",
                                                         EndStoryParams::FromEventData(d).storyId});
                                    },
                                    "StoryDirectorTest"));
    // Slots 0 to 2 get the ids 6, 7 and 8, and slot 3 gets id 3, the character the StoryTemp
    // fixtures use. Other ids, such as 2, have no row, and InitPlacesTheSavedShownCharacters
    // relies on that. The ids are filled in before InitMap, and the rows are complete before
    // InitModel.
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.resize(4);
    for (int i = 0; i < 3; ++i) rows.list[static_cast<size_t>(i)].id = 6 + i;
    rows.list[3].id = 3;
    rows.InitMap();
    GiveRowsTheTestFigure();
    Model().InitModel();
  }
  // Reads the saved text straight from PlayerPrefs and not through the model, so a check on it
  // proves that the value was written and not merely changed in memory. A missing key yields the
  // text "null", which parses to a JSON null; indexing that gives null again, so a comparison
  // fails instead of the parse throwing.
  static nlohmann::json Stored(int id) {
    return nlohmann::json::parse(engine::PlayerPrefs::GetString("character_key_" + std::to_string(id), "null"));
  }
  static CharacterModel& Model() { return *ObjectManager::Instance().characterModel; }
  static StoryDirector& Director() { return StoryDirector::Instance(); }

  struct Event {
    std::string kind;
    int storyId;
    // The defaulted comparison covers both kind and storyId, which lets the tests compare whole
    // vectors of events.
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events_;
};

TEST_F(StoryDirectorTest, AScriptRaisesStartAndEndWithItsIdAndCallsItsEndOnce) {
  Director().Init();
  int ends = 0;
  // Commands stand on lines of their own, and the square brackets make a group of them. The action
  // is a Forever one, so it could be called repeatedly; a count of 1 therefore says something
  // about the director and not about the action.
  Director().StartStoryByJson("[\nEndStoryCmd\n]\n", engine::Action::Forever([&] { ++ends; }));
  Step(2);
  EXPECT_EQ(events_, (std::vector<Event>{{"start", -1}, {"end", -1}})) << "started by text the id is -1";
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Director().IsStorying());

  events_.clear();
  // No script is running here. The event comes again, but the count stays at 1, so the director
  // must have let go of the end call when the script ended.
  Director().EndStory();
  EXPECT_EQ(events_, (std::vector<Event>{{"end", -1}})) << "without an end call END_STORY still comes";
  EXPECT_EQ(ends, 1) << "the end call is called once";
}

TEST_F(StoryDirectorTest, TheStoryHoldsTheTownUntilItsEndCommand) {
  Director().Init();
  // The two commands run in order, so EndStoryCmd has to wait for the 0.5 s delay. The two steps
  // below fall inside the delay, and the six after them go past it.
  Director().StartStoryByJson("Orv.CmdDelay:0.5\nEndStoryCmd", engine::Action::Forever([] {}));
  EXPECT_TRUE(Director().IsStorying());
  ASSERT_NE(Director().GetTownCamera(), nullptr);
  Step(2);
  EXPECT_TRUE(Director().IsStorying()) << "the delay holds the script";
  // One event so far, the start; the end event must not come while the delay runs.
  EXPECT_EQ(events_.size(), 1u);
  Step(6);
  EXPECT_FALSE(Director().IsStorying());
  EXPECT_EQ(events_.back(), (Event{"end", -1}));
}

TEST_F(StoryDirectorTest, TheEndWritesRemovedCharactersAndGivenAIsFromNestedGroups) {
  Director().Init();
  Director().CreateCharacter(7, {0, 0, 0}, 180);
  ASSERT_NE(Director().GetCharacter(7), nullptr);
  // Marked as shown first, so that the false read back at the end is a real change made by the
  // script and not a default.
  Model().SetChaShowing(7, true);
  // The script does not mention character 6. Its changed wait id is there to show that the end of
  // a story writes out whatever is dirty in the model, not just what the commands touched.
  Model().SetChaWaitId(6, 4);
  Orv::CallTrace::Clear();
  // The removal sits in a brace group inside the bracket group, next to a plain command, and
  // EndStoryCmd follows outside both. The effects of commands at either depth must reach the save.
  Director().StartStoryByJson(
      "[\n{\nRemoveCharacterCmd:{\"chaId\":7}\n}\nAddCharacterAICmd:{\"chaId\":8,\"aiId\":\"ai_walk_square\"}\n]\n"
      "EndStoryCmd",
      engine::Action::Forever([] {}));
  Step(3);
  ASSERT_FALSE(Director().IsStorying());
  EXPECT_EQ(Director().GetCharacter(7), nullptr) << "the command removed it";
  EXPECT_EQ(Stored(7)["isShowing"], false) << "saved as not shown";
  EXPECT_EQ(Stored(8)["aiId"], "ai_walk_square");
  EXPECT_EQ(Stored(6)["waitId"], 4) << "the end writes what the story left dirty";
  // An empty list means that nothing is left waiting to be written, so the saved records and the
  // model agree.
  EXPECT_TRUE(Model().DirtyKeyList().empty());
}

TEST_F(StoryDirectorTest, InitPlacesTheSavedShownCharacters) {
  // The records are set before Init because Init is what turns them into placed characters. The
  // arguments after the id are x, y and the angle.
  Model().SetChaTransform(6, 3, 4, 90);
  Model().SetChaShowing(6, true);
  // Character 7 has a full transform but is not shown, so a saved place alone must not put a
  // character on the map. Together with 8 (a row with an untouched record) and 2 (no row), it
  // covers the ways to be left out.
  Model().SetChaTransform(7, 1, 1, 0);
  Model().SetChaShowing(7, false);
  Director().Init();
  CharacterBase* placed = Director().GetCharacter(6);
  ASSERT_NE(placed, nullptr);
  const engine::Vector3 p = placed->GetPosition();
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FLOAT_EQ(p.y, 4);
  EXPECT_GT(p.z, 0) << "the figure's depth follows its height on the tilted map, not the saved angle";
  EXPECT_FLOAT_EQ(placed->GetAngle(), 90);
  EXPECT_EQ(Director().GetCharacter(7), nullptr) << "saved as not shown";
  EXPECT_EQ(Director().GetCharacter(8), nullptr) << "a default record is not shown";
  EXPECT_EQ(Director().GetCharacter(2), nullptr) << "no row, no record";
}

TEST_F(StoryDirectorTest, InitOpensTheStoryViewsOnTheirLayers) {
  EXPECT_EQ(Director().StoryView(), nullptr) << "none before Init";
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // The loop goes over pointers to the manager's own fields, so assigning through them fills in
  // the layers that are missing and leaves existing ones alone. This comes before Init, which puts
  // the views under these layers.
  for (auto* layer : {&views.gameLayer, &views.normal, &views.pop, &views.dialog})
    if (!layer->Get()) *layer = &engine::GameObject::Create("Layer");
  Director().Init();
  // The table is filled after Init, since the getters return the views that Init made; before it
  // StoryView() is null. The name goes into the failure trace.
  struct Case {
    const char* name;
    const engine::Component* view;
    const engine::GameObject* layer;
  } cases[] = {
      {"scene", Director().Scene(), views.gameLayer.Get()},   {"effects", Director().Effect(), views.gameLayer.Get()},
      {"bubbles", Director().Bubble(), views.normal.Get()},   {"animations", Director().Animation(), views.dialog.Get()},
      {"letterbox", Director().StoryView(), views.dialog.Get()}, {"dialog", Director().Dialog(), views.dialog.Get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.view, nullptr);
    // Compares the direct parent, so a view nested deeper below the right layer would fail too.
    EXPECT_EQ(c.view->gameObject().parent(), c.layer);
  }
  EXPECT_NE(Director().Curtain(), nullptr);
  ASSERT_NE(Director().Character(), nullptr);
  EXPECT_FLOAT_EQ(Director().Character()->transform().localPosition().z, 30);
  ASSERT_NE(views.dialog.Get(), nullptr);
  // The engine component sits on the dialog layer object itself, not on a child of it.
  EXPECT_NE(views.dialog->GetComponent<VxStoryEngine>(), nullptr);
}

TEST_F(StoryDirectorTest, ANewScriptReplacesTheRunningOneAndMissingStoriesStartNothing) {
  Director().Init();
  // A delay of 5 s is far longer than the steps below, so the first script cannot have ended by
  // itself when the test looks for it.
  Director().StartStoryByJson("Orv.CmdDelay:5\nEndStoryCmd", engine::Action::Forever([] {}));
  // Kept from before the second start, because LastCmd() is asked for the current script and this
  // handle is what identifies the replaced one.
  const Orv::CommandPtr first = Director().LastCmd();
  Director().StartStoryByJson("EndStoryCmd", engine::Action::Forever([] {}));
  // Checked before a single step, so the old script must leave the running commands within the
  // second start call and not on a later frame.
  for (const auto& running : Orv::CmdSystem::Instance().running()) EXPECT_NE(running, first);
  Step(2);
  EXPECT_FALSE(Director().IsStorying());

  // Cleared so that the check below sees just what the two failing starts raise.
  events_.clear();
  ExpectErrors missing;
  int ends = 0;
  // An id without a story row and a path without a resource fail in different places. Both log an
  // error, giving 2 in total, and neither may raise an event or call the shared end action.
  Director().StartStoryById(424242, engine::Action::Forever([&] { ++ends; }));
  Director().StartStory("Story/no_such_script", engine::Action::Forever([&] { ++ends; }));
  EXPECT_EQ(missing.Count(), 2);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(ends, 0) << "nothing started, so nothing ends";
}

TEST_F(StoryDirectorTest, AnEarlierCaptionsTimerLeavesALaterCaptionUpAndAGoneViewStillLetsItsScriptGoOn) {
  Director().Init();
  // This pointer is good until the view is destroyed further down; after that the test asks the
  // director again.
  SceneViewLogic* scene = Director().Scene();
  ASSERT_NE(scene, nullptr);
  std::vector<std::string> ends;
  scene->BuildTime("first", engine::Action::Forever([&] { ends.push_back("first"); }));
  Step(10);
  scene->BuildTime("second", engine::Action::Forever([&] { ends.push_back("second"); }));
  // The first caption is now 16 steps old and the second 6. The first timer has run out, and it
  // must call its own end without clearing text that belongs to the second.
  Step(6);
  EXPECT_EQ(ends, (std::vector<std::string>{"first"})) << "each end call at its own time";
  EXPECT_EQ(scene->Caption(), "second") << "the first timer leaves the later caption up";
  Step(10);
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(scene->Caption(), "");

  scene->BuildTime("third", engine::Action::Forever([&] { ends.push_back("third"); }));
  // The view goes at once, while the third timer is pending. The end call must not depend on the
  // view, or a script waiting on the caption would hang.
  engine::DestroyImmediate(&scene->gameObject());
  EXPECT_EQ(Director().Scene(), nullptr);
  Step(10);
  EXPECT_EQ(ends.size(), 2u) << "not before its time";
  Step(10);
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second", "third"})) << "the waiting script still goes on";
}

// The development entries over the test-only "StoryTemp" script and AI file (tests/story/fixtures),
// mounted as a bundle in place of the data the game does not ship.
class StoryDirectorEntriesTest : public StoryDirectorTest {
 protected:
  // Writes the bundle but does not mount it, so that a test can also run with the resources
  // absent. A fatal failure in here keeps the test body from running.
  void SetUp() override {
    StoryDirectorTest::SetUp();
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* file : {"story.txt", "chaai.json"}) {
      std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/tests/story/fixtures/StoryTemp/" + file);
      std::stringstream text;
      text << in.rdbuf();
      // A file that could not be opened reads as empty text, so this check catches a wrong path as
      // well as an empty file.
      ASSERT_FALSE(text.str().empty()) << file;
      entries.emplace_back(std::string("StoryTemp/") + file, text.str());
    }
    std::filesystem::create_directories(home_);
    ASSERT_TRUE(engine::Bundle::Write(home_ + "/storytemp.zip", entries));
  }
  // To be called before Init or the entries that use the files. The bundle supplies the bytes, and
  // the asset group maps the names the code asks for to paths inside it, for example
  // "StoryTemp/story" to "StoryTemp/story.txt". The dictionary is refreshed before the group is
  // moved away, as the local pointer is empty afterwards.
  void Mount() {
    engine::Assets::Mount(engine::Bundle::Open(home_ + "/storytemp.zip"));
    auto group = std::make_unique<AssetDataGroup>("storyTempTest");
    group->AddAssetData("StoryTemp/story", ResType::Internal, {}, "StoryTemp/story.txt");
    group->AddAssetData("StoryTemp/chaai", ResType::Internal, {}, "StoryTemp/chaai.json");
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  }
};

TEST_F(StoryDirectorEntriesTest, TheTestStoryPlaysItsScriptWithTheBuildCaptionAndTheInertSlotTest) {
  Mount();
  Director().Init();
  ASSERT_NE(Director().Scene(), nullptr) << "Init places the scene view";
  Orv::CallTrace::Clear();
  int ends = 0;
  Director().TestStory(engine::Action::Forever([&] { ++ends; }));
  // No step has run yet: the start event, the new character and the caption all come from within
  // the TestStory call.
  EXPECT_EQ(events_, (std::vector<Event>{{"start", -1}}));
  ASSERT_NE(Director().GetCharacter(3), nullptr) << "the script made Tilly";
  EXPECT_EQ(Director().Scene()->Caption(), "正在建造建筑物：12") << "the scene view shows the build caption";
  engine::Text* label = Director().Scene()->buildText.Get();
  ASSERT_NE(label, nullptr) << "the view comes from its layout \"SceneView\"";
  EXPECT_EQ(label->text, "正在建造建筑物：12");
  EXPECT_TRUE(label->gameObject().activeSelf());
  // Ten steps stay inside the caption's 1.5 s, and the next ten go past it and on to the end of
  // the script.
  Step(10);
  EXPECT_EQ(Director().Scene()->Caption(), "正在建造建筑物：12") << "for 1.5 s";
  Step(10);
  EXPECT_EQ(Director().Scene()->Caption(), "");
  EXPECT_FALSE(label->gameObject().activeSelf());
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("StoryDirector.TestPlaySlotCmd"),
            (std::vector<std::string>{"StoryDirector.TestPlaySlotCmd 1003"}));
  EXPECT_EQ(events_, (std::vector<Event>{{"start", -1}, {"end", -1}})) << "the inert slot test does not hold the script";
  EXPECT_EQ(ends, 1);
  // The record outlives the character: it is checked first in the model and then in the saved
  // text, which must agree.
  ASSERT_NE(Model().GetChaVOById(3), nullptr);
  EXPECT_FALSE(Model().GetChaVOById(3)->isShowing) << "removed in a nested group: saved as not shown";
  EXPECT_EQ(Stored(3)["isShowing"], false);
}

TEST_F(StoryDirectorEntriesTest, TheTestCharacterStandsAtTheOriginWithItsFilesAngleAndPoints) {
  Mount();
  Director().Init();
  Orv::CallTrace::Clear();
  CharacterBase* cha = Director().TestChaAI();
  ASSERT_NE(cha, nullptr);
  EXPECT_EQ(cha->ChaId, 3);
  EXPECT_FLOAT_EQ(cha->GetPosition().x, 0);
  EXPECT_FLOAT_EQ(cha->GetAngle(), 270);
  // GetCharacterAi returns a more general type, so the cast also checks that the character carries
  // this kind of AI.
  auto* ai = dynamic_cast<CharacterAi*>(cha->GetCharacterAi());
  ASSERT_NE(ai, nullptr);
  // Asserted and not merely expected, because the next line reads the second point.
  ASSERT_EQ(ai->vo.Points.size(), 2u);
  EXPECT_FLOAT_EQ(ai->vo.Points[1].x, 14) << "the file's \"Point\" places are read";
  EXPECT_EQ(ai->mState, ChaAiState::Stop) << "attached without the greeting and not started";
}

TEST_F(StoryDirectorEntriesTest, WithoutTheTestResourcesTheEntriesStartNothing) {
  // There is no Mount in this test. Character 3 still has a row, so its absence at the end comes
  // from the missing files and not from an unknown id.
  Director().Init();
  ExpectErrors missing;
  int ends = 0;
  Director().TestStory(engine::Action::Forever([&] { ++ends; }));
  EXPECT_EQ(Director().TestChaAI(), nullptr);
  EXPECT_GE(missing.Count(), 1);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(Director().IsStorying());
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Director().GetCharacter(3), nullptr);
}

TEST_F(StoryDirectorEntriesTest, ASavedAIFilePlacesTheCharacterOnOneOfItsPoints) {
  Mount();
  // The saved place (1, 1) is not one of the file's points, so finding the character on either
  // point shows that the AI file took precedence over the save.
  Model().SetChaTransform(7, 1, 1, 0);
  Model().SetChaShowing(7, true);
  Model().SetChaAiId(7, "StoryTemp/chaai");
  Director().Init();
  CharacterBase* cha = Director().GetCharacter(7);
  ASSERT_NE(cha, nullptr);
  const engine::Vector3 p = cha->GetPosition();
  // Exact comparison works here because 12.5, 7.25, 14 and 8.5 are all exact in binary floating
  // point. Either point is accepted, as the test does not settle which one is picked.
  const bool onAPoint = (p.x == 12.5f && p.y == 7.25f) || (p.x == 14.0f && p.y == 8.5f);
  EXPECT_TRUE(onAPoint) << "at (" << p.x << ", " << p.y << "): the file writes its places as \"Point\" objects";
  auto* ai = dynamic_cast<CharacterAi*>(cha->GetCharacterAi());
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->vo.Points.size(), 2u);
  // A script takes the town's characters off their AIs: the script moves them now.
  Director().StartStoryByJson("SetWaitAniNameCmd:{\"chaId\":7,\"waitId\":1}\n", engine::Action::Forever([] {}));
  // Checked without a step, so the AI is taken off as part of starting the script.
  EXPECT_EQ(cha->GetCharacterAi(), nullptr);
}

TEST_F(StoryDirectorEntriesTest, AScriptStartedByTextOrPathAfterOneStartedByIdIsStoryMinusOne) {
  Mount();
  // Story 55 points at the same file that the path case loads, so those two cases differ just in
  // how the script is started.
  auto& stories = StaticDataManager::Instance().storyMap;
  stories.list.resize(1);
  stories.list[0].id = 55;
  stories.list[0].filePath = "StoryTemp/story";
  stories.InitMap();
  Director().Init();
  // The order of the cases matters. A start by id comes right before the text case and again
  // before the path case, so an id left over from the earlier story would show up as 55 where -1
  // is expected.
  struct Case {
    const char* how;
    int expected;
  } cases[] = {{"id", 55}, {"text", -1}, {"id", 55}, {"path", -1}, {"test", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    events_.clear();
    const std::string how = c.how;
    auto done = engine::Action::Forever([] {});
    if (how == "id") Director().StartStoryById(55, done);
    else if (how == "text") Director().StartStoryByJson("EndStoryCmd", done);
    else if (how == "path") Director().StartStory("StoryTemp/story", done);
    else Director().TestStory(done);
    // Long enough for the StoryTemp script with its 1.5 s caption, so each round ends before the
    // next one starts.
    Step(20);
    EXPECT_EQ(events_, (std::vector<Event>{{"start", c.expected}, {"end", c.expected}}));
  }
}

}  // namespace
}  // namespace yelvo::test

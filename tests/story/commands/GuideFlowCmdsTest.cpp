// The tutorial's waits and flow commands, and the reader of their data records.
#include <gtest/gtest.h>

#include "../tutorial/GuideTestSupport.h"
#include "core/CmdFactory.h"
#include "core/CmdSystem.h"
#include "core/CustomEvent.h"
#include "core/UserEventType.h"
#include "engine/input/Input.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "story/commands/CmdDataReader.h"
#include "story/commands/GuideFlowCmds.h"
#include "story/tutorial/GuideOverlays.h"

namespace yelvo::test {
namespace {

using Orv::CommandState;
constexpr int kClick = Orv::EventManager::EVENT_CLICK_BUTTON;
constexpr int kShown = Orv::EventManager::EVENT_SHOW_VIEW_ANI_END;
// The two engine ids initialise an int directly, while UserEventType is cast explicitly, so that
// each of the three can be handed to Raise as a plain event number.
constexpr int kBuildOver = static_cast<int>(UserEventType::AWAIT_SLOT_BUILDOVER);

// Each test writes a guide as text, one command a line, and watches the first command through
// First(). The scripts mostly end in AwaitTouchCmd, which holds the guide open after the command
// under test has finished.
class GuideFlowCmdsTest : public GuideTest {
 protected:
  // Plays `script` as the running guide G (a trigger on the view "V").
  void Play(const std::string& script) {
    // The row's name and the script's key must both be "G", and the view name must match the one
    // raised below, or the guide does not start.
    GuideData r = Row(1, "G", GuideStartType::WindowPop);
    r.WindowPopName = "V";
    Start({r}, {{"G", script}});
    // Commands ahead of the first wait have already run when this returns; tests read their
    // results straight after Play without stepping a frame.
    Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
    // A failed ASSERT here leaves only Play, not the test that called it.
    ASSERT_TRUE(Guide().IsPlayGuide());
  }
  // The first command of the running guide.
  Orv::ICommand& First() { return *Guide().playCmd->GetCmdList().at(0); }
  // Tests that expect the guide to end ask this instead of First(), which reaches through playCmd
  // and needs a guide that is still there.
  bool Running() { return Guide().IsPlayGuide(); }
};

TEST_F(GuideFlowCmdsTest, AButtonWaitFinishesOnItsButtons) {
  struct Case {
    const char* name;
    const char* data;
    const char* click;
    bool twoFingers;
    bool finishes;
  } cases[] = {
      {"one of a list", R"({"ButtonName":"A,B"})", "B", false, true},
      {"the got-it button", R"({"ButtonName":"A,B"})", "GotitBtn", false, true},
      {"another button", R"({"ButtonName":"A,B"})", "C", false, false},
      {"any button for an empty name", R"({"ButtonName":""})", "Whatever", false, true},
      {"two fingers with the ban", R"({"ButtonName":"A","banMultiTouch":true})", "A", true, false},
      {"two fingers without the ban", R"({"ButtonName":"A"})", "A", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called SetUp once and will call TearDown once more at the end, so
    // this order keeps the pairs balanced and gives each row a fresh guide.
    TearDown();
    SetUp();
    Play(std::string("AwaitButtonClickCmd:") + c.data + "\nAwaitTouchCmd\n");
    // Touches are only queued, so a frame is stepped before the click is raised. The fingers need
    // different ids (0 and 1) to count as two, and multi-touch has to be enabled first.
    if (c.twoFingers) {
      engine::Input::SetMultiTouchEnabled(true);
      engine::Input::QueueTouch(0, {10, 10}, engine::TouchPhase::Began);
      engine::Input::QueueTouch(1, {50, 50}, engine::TouchPhase::Began);
      Step();
    }
    Raise(kClick, c.click);
    // Comparing two booleans also checks the rows that must not finish: button "C" against "A,B"
    // has to leave the command unfinished.
    EXPECT_EQ(First().State() == CommandState::Finish, c.finishes);
    if (c.finishes) {
      ASSERT_NE(Guide().InterceptView(), nullptr);
      // The whole call list is compared, so a second ClearTouchObject or any other call on the
      // intercept view would fail the row.
      EXPECT_EQ(Guide().InterceptView()->calls, (std::vector<std::string>{"ClearTouchObject"}));
    }
  }
}

// The click finishes only the first command and the guide moves on to AwaitTouchCmd. The build end
// must still be heard there, so what TimeOutFinish sets up has to outlive its own command.
TEST_F(GuideFlowCmdsTest, ABuildEndEndsTheGuideOfATimedButtonWaitAlsoAfterTheClick) {
  Play("AwaitButtonClickCmd:{\"ButtonName\":\"SlotBuildType\",\"TimeOutFinish\":true}\nAwaitTouchCmd\n");
  Raise(kClick, "SlotBuildType");
  Step();
  ASSERT_TRUE(Running());
  Raise(kBuildOver, 12);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
}

// Two events play different parts: the click on "SlotBuildType" finishes the command and lets the
// script go on, while a later build end closes the whole guide although the script stands at
// AwaitTouchCmd.
TEST_F(GuideFlowCmdsTest, AutoFinishGoesOnAfterTheBuildButtonAndEndsTheGuideOnABuildEnd) {
  Play("AutoFinishGuideCmd:{\"GuideName\":\"G\"}\nAwaitTouchCmd\n");
  Raise(kClick, "Other");
  EXPECT_EQ(First().State(), CommandState::Execute);
  Raise(kClick, "SlotBuildType");
  EXPECT_EQ(First().State(), CommandState::Finish);
  Step();
  Raise(kBuildOver, 3);
  EXPECT_FALSE(Running());
}

// A "(Clone)" suffix on the shown name is disregarded, so "TaskView(Clone)" satisfies "TaskView".
// "Shop" does not, and an empty wanted name accepts whichever view is shown.
TEST_F(GuideFlowCmdsTest, AnOpenedViewWaitComparesNamesWithoutClone) {
  struct Case {
    const char* want;
    const char* shown;
    bool finishes;
  } cases[] = {{"TaskView", "TaskView", true}, {"TaskView", "TaskView(Clone)", true}, {"TaskView", "Shop", false}, {"", "Shop", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.want) + " / " + c.shown);
    TearDown();
    SetUp();
    Play(std::string("AwaitOpenWindowEndCmd:{\"WindowName\":\"") + c.want + "\"}\nAwaitTouchCmd\n");
    // Play has already raised EVENT_SHOW_VIEW for "V". The wait answers to the end of the show
    // animation instead, which is a separate event.
    Raise(kShown, c.shown);
    EXPECT_EQ(First().State() == CommandState::Finish, c.finishes);
  }
}

TEST_F(GuideFlowCmdsTest, AWordWaitRefusesOtherWordsAndBansDrawingAfterItsWord) {
  std::vector<bool> bans;
  // Registered before Play because the command sends its first value, false, while it starts; a
  // later listener would miss it.
  Orv::EventManager::Instance().AddEventListener(
      static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION),
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { bans.push_back(d.AsBool()); }, "test.ban"));
  EXPECT_TRUE(Guide().CrossWordValid("dog")) << "without a word wait every word is valid";
  Play("AwaitCrossWordCmd:{\"Crossword\":\"cat\"}\nAwaitTouchCmd\n");
  EXPECT_EQ(bans, (std::vector<bool>{false}));
  // "act" has the letters of "cat" in another order, so this row also proves that the order of
  // letters counts.
  EXPECT_FALSE(Guide().CrossWordValid("act"));
  EXPECT_EQ(First().State(), CommandState::Execute);
  // CrossWordValid is more than a question: given the awaited word it finishes the command within
  // the call, with no frame in between.
  EXPECT_TRUE(Guide().CrossWordValid("cat"));
  EXPECT_EQ(First().State(), CommandState::Finish);
  EXPECT_EQ(Guide().mCurCrossWordCmd, nullptr);
  // The refused "act" sent nothing: there is one false from the start of the wait and one true
  // from the accepted word.
  EXPECT_EQ(bans, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Guide().CrossWordValid("act"));
}

// With frames of 0.1 s, a delay of 0.25 sees 0.1, 0.2 and 0.3 and finishes on the third. A delay
// of 0 still takes one frame, since finishing is left to the first update.
TEST_F(GuideFlowCmdsTest, DelaysCountFramesAndTheTweenClock) {
  struct Case {
    const char* script;
    int framesToFinish;
  } cases[] = {{"GuideDelayCmd:{\"time\":0}", 1},
               {"GuideDelayCmd:{\"time\":0.2}", 2},  // the summed frame times reach it exactly
               {"GuideDelayCmd:{\"time\":0.25}", 3},
               {"DelayTimeCmd:{\"delayTime\":0}", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TearDown();
    SetUp();
    Play(std::string(c.script) + "\nAwaitTouchCmd\n");
    int frames = 0;
    EXPECT_EQ(First().State(), CommandState::Execute) << "not within Execute";
    // The limit of 10 frames turns a delay that never finishes into a failed count instead of an
    // endless loop.
    while (First().State() != CommandState::Finish && frames < 10) {
      Step(1, 0.1f);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToFinish);
  }
}

TEST_F(GuideFlowCmdsTest, TheSlotCheckEndsTheGuideOfABuiltSlot) {
  struct Case {
    const char* name;
    std::optional<int> status;
    bool goesOn;
  } cases[] = {{"unbuilt", 0, true}, {"building", 1, true}, {"built", 2, false}, {"dressed", 3, false}, {"no record", std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::optional<int> status = c.status;
    // Play cannot be used here: the slot records must be in place before the guide starts, and
    // Play asserts a running guide, which the built slots end at once.
    GuideData r = Row(1, "G", GuideStartType::WindowPop);
    r.WindowPopName = "V";
    Start({r}, {{"G", "CheckSlotBuildStateCmd:{\"slotId\":5}\nAwaitTouchCmd\n"}});
    // Without a value the slot has no record at all, which the check treats like a built slot: the
    // guide ends.
    PutSlotStatus(5, status);
    PutSlotStatus(6, 2);  // another slot's record counts for nothing
    Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
    EXPECT_EQ(Running(), c.goesOn);
  }
}

TEST_F(GuideFlowCmdsTest, TheSaveAndTheItemGrantHappenOnce) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // Read before Play, because the grant has already happened when Play returns.
  const int coins = items.GetItemNum(1001);
  Play("AddPrpoCmd:{\"PrpoId\":1001,\"Count\":25}\nSaveGuideCmd:{\"GuideName\":\"G\"}\nSaveGuideCmd:{\"GuideName\":\"G\"}\nAwaitTouchCmd\n");
  EXPECT_EQ(items.GetItemNum(1001), coins + 25);
  // The script saves "G" twice, yet the model's list and the server's table hold one entry each:
  // saving a finished guide again adds nothing.
  EXPECT_EQ(Guide().mGuideModel.GuideVO.list, (std::vector<std::string>{"G"}));
  EXPECT_EQ(ServerManager::Instance().EntriesOf("guides").size(), 1u);
}

TEST_F(GuideFlowCmdsTest, OpeningAViewThatCannotLoadFinishesWithAnError) {
  // Has to exist before Play, since the view is opened, and the error logged, during that call.
  ExpectErrors errors;
  Play("OpenWindowCmd:{\"WindowName\":\"NoSuchView\"}\nAwaitTouchCmd\n");
  EXPECT_EQ(First().State(), CommandState::Finish);
  EXPECT_GE(errors.Count(), 1);
}

TEST_F(GuideFlowCmdsTest, EndedEarlyTheWaitsOnlyFinish) {
  Play("AwaitCrossWordCmd:{\"Crossword\":\"cat\"}\nAddPrpoCmd:{\"PrpoId\":1001,\"Count\":5}\nSaveGuideCmd:{\"GuideName\":\"G\"}\n");
  // The script is still held at the word wait, so the grant behind it has not run and this count
  // is the untouched one.
  const int coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);
  Guide().FinishCmd();
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins);
  EXPECT_FALSE(Guide().mGuideModel.IsFinish("G"));
  EXPECT_EQ(Guide().mCurCrossWordCmd, nullptr);
  EXPECT_TRUE(Guide().CrossWordValid("dog"));
  // The wait's listener must go with the command even on an early end; one left behind would still
  // answer the next guide's word event.
  EXPECT_EQ(Orv::EventManager::Instance().ListenerCount(static_cast<int>(UserEventType::GUIDE_CROSS_WORD_END)), 0);
}

TEST_F(GuideFlowCmdsTest, TheCardWaitsWaitUntilTheirScriptIsEnded) {
  for (const char* line : {"AwaitBoutEndCmd", "AwaitHandCardOverCmd", "AwaitDrawCardCmd:{\"Count\":2}", "AwaitMissCmd:{\"Count\":1}",
                           "AwaitCardTouchCmd:{\"CardId\":3}"}) {
    SCOPED_TRACE(line);
    TearDown();
    SetUp();
    // No AwaitTouchCmd follows here, so a running guide is itself the proof that the card wait has
    // not finished.
    Play(std::string(line) + "\n");
    Step(5);
    EXPECT_TRUE(Running());
  }
  auto draw = std::dynamic_pointer_cast<Orv::AwaitDrawCardCmd>(
      Orv::CmdFactory::GetInstance().CreateCommand("AwaitDrawCardCmd:{\"Count\":2}"));
  ASSERT_TRUE(draw);
  // Execute comes before the draws are reported. With Count 2, the first OnDrawCard leaves the
  // command waiting and the second finishes it.
  draw->Execute();
  draw->OnDrawCard();
  EXPECT_EQ(draw->State(), CommandState::Execute);
  draw->OnDrawCard();
  EXPECT_EQ(draw->State(), CommandState::Finish);
}

// ---- the data-record reader

struct Sample {
  // The defaults of Name and Names are not empty, so a test can tell a field the reader left alone
  // from one it cleared or replaced.
  int Count = 0;
  std::string Name = "start";
  bool Flag = false;
  float Time = 0;
  Orv::ExecuteFunctionType Kind = Orv::ExecuteFunctionType::Function_TEST;
  std::vector<std::string> Names{"first"};
  engine::Vector3 Where{};
  // Ties the field Kind to the names of its enumeration, which lets the reader accept text for it.
  // The list is a function static, so the returned reference stays valid.
  static const std::vector<Orv::CmdEnumField>& EnumFields() {
    static const std::vector<Orv::CmdEnumField> f{{"Kind", Orv::ExecuteFunctionData::EnumFields()[0].names}};
    return f;
  }
  YELVO_RECORD(Sample, Count, Name, Flag, Time, Kind, Names, Where)
};

TEST(CmdDataReaderTest, ReadsFieldsByNameThenIgnoringCase) {
  struct Case {
    const char* name;
    const char* json;
    int count;
    int kind;
    std::vector<std::string> names;
  } cases[] = {
      {"exact names", R"({"Count":3,"Kind":2})", 3, 2, {"first"}},
      {"other letter case", R"({"count":4,"KIND":1})", 4, 1, {"first"}},
      {"an enumeration by name", R"({"Kind":"Function_Prosperity_scroll"})", 0, 1, {"first"}},
      {"an enumeration by name ignoring case", R"({"Kind":"function_prosperity_prosperityreward"})", 0, 2, {"first"}},
      {"an enumeration by number text", R"({"Kind":"2"})", 0, 2, {"first"}},
      {"a list appended to the defaults", R"({"Names":["a","b"]})", 0, 0, {"first", "a", "b"}},
      {"unknown keys ignored", R"({"Nothing":1})", 0, 0, {"first"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each row matters because lists are appended: a reused one would carry "a"
    // and "b" into the next row.
    Sample s;
    std::string error;
    ASSERT_TRUE(Orv::CmdDataReader::Read(c.json, s, error));
    EXPECT_EQ(s.Count, c.count);
    EXPECT_EQ(static_cast<int>(s.Kind), c.kind);
    EXPECT_EQ(s.Names, c.names);
  }
  Sample s;
  std::string error;
  ASSERT_TRUE(Orv::CmdDataReader::Read(R"({"Where":{"x":1,"y":2,"z":3},"Flag":true,"time":0.5,"Name":"x"})", s, error));
  EXPECT_EQ(s.Where.z, 3.0f);
  EXPECT_TRUE(s.Flag);
  EXPECT_FLOAT_EQ(s.Time, 0.5f);
  EXPECT_EQ(s.Name, "x");
  EXPECT_TRUE(error.empty());
  // A wrong kind of value is not a failed read: the result is still true and only the error text
  // tells, so a caller has to look at both. Broken JSON and a top-level list, below, give false.
  EXPECT_TRUE(Orv::CmdDataReader::Read(R"({"Count":"many"})", s, error));
  EXPECT_FALSE(error.empty()) << "a value of the wrong kind is named";
  EXPECT_FALSE(Orv::CmdDataReader::Read(R"({"Count":)", s, error));
  EXPECT_FALSE(Orv::CmdDataReader::Read(R"([1,2])", s, error));
}

// Without data the record stays absent instead of being filled with defaults, so commands must
// check it before reading a field.
TEST(CmdDataReaderTest, ALineWithoutDataGivesNoRecord) {
  auto cmd = std::dynamic_pointer_cast<Orv::SaveGuideCmd>(Orv::CmdFactory::GetInstance().CreateCommand("SaveGuideCmd"));
  ASSERT_TRUE(cmd);
  EXPECT_FALSE(cmd->data.has_value());
  auto withData = std::dynamic_pointer_cast<Orv::SaveGuideCmd>(
      Orv::CmdFactory::GetInstance().CreateCommand("SaveGuideCmd:{\"guidename\":\"X\"}"));
  ASSERT_TRUE(withData && withData->data);
  EXPECT_EQ(withData->data->GuideName, "X");
}

}  // namespace
}  // namespace yelvo::test

// The dialog's logic: typing time in proportion to the line, a tap during typing, the tap that ends a
// line, the idle time-out, skip, the closed-dialog rules, both line formats in a story, photos that wait
// and the talk analytics.
#include <nlohmann/json.hpp>

#include "boot/res/ResMgr.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "story/StoryTest.h"
#include "story/views/StoryTools.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"

namespace yelvo::test {
namespace {

using Strings = std::vector<std::string>;

// Fixture for tests that either call the dialog directly or start a parsed story whose items call
// it. Time moves only through Frames, so a test can stop between two steps of typing, fading or
// waiting.
class DialogViewLogicTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
    ObjectManager::Instance().userDataModel->set_UserName("Mara");
    // These two ids come back in the talk analytics: story 1 as g_plot_id and task 12 as
    // g_task_id.
    VxStoryManager::Instance().curStoryId = 1;
    VxStoryManager::Instance().curTaskID = 12;
  }
  // Moves the time manager and the story by the same dt, so waits on either clock agree: Frames(5)
  // is 0.5 s on both.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      Step(1, dt);
    }
  }
  static TownTaskModel& Tasks() { return *ObjectManager::Instance().townTaskModel; }
  // Holds n by reference, so the counter must outlive the action. Counting calls instead of
  // setting a flag also exposes an end action that runs twice.
  engine::Action Count(int& n) {
    return engine::Action::Forever([&n] { ++n; });
  }
};

TEST_F(DialogViewLogicTest, ALineTypesInProportionToItsLengthAndATapEndsIt) {
  int ends = 0;
  dialog_->StartDialog({});
  const std::string line(150, 'a');
  // The text is not a table key, so it is shown as it stands. The sixth argument asks for typing;
  // with false the whole text is there at once.
  dialog_->PlayDialog(1, nullptr, line, -1, false, true, Count(ends));
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::ACTING);  // a new first speaker: the box fades in first
  Frames(5);
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::WRITING);
  Frames(14);
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::WRITING);
  // Typing starts once the box has faded in: 14 frames of 0.1 s at 10 letters a frame give 140 of
  // 150, and the 15th frame completes the line.
  EXPECT_EQ(dialog_->dialogText.size(), 140u);
  Frames(1);
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::WAIT);
  EXPECT_EQ(dialog_->dialogText, line);
  EXPECT_TRUE(dialog_->arrowShown);
  EXPECT_EQ(dialog_->chaNameText, "Grandpa Oren");
  // A fully typed line does not end by itself at this point; its end action waits for the tap.
  EXPECT_EQ(ends, 0);
  dialog_->OnClickDialog();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_talk_start").front(),
            R"(AnalyticInit.OnEvent(g_talk_start,{"g_task_id":12,"g_talk_id":")" + line + R"(","g_plot_id":1}))");
  const Strings talkEnd = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_talk_end");
  ASSERT_EQ(talkEnd.size(), 1u);
  // The match stops before the value of g_talk_dur, so it does not depend on the measured time.
  // End type 0 is the tap; a skip reports 1.
  EXPECT_NE(talkEnd[0].find(R"("g_plot_id":1,"g_end_type":0,"g_talk_dur":)"), std::string::npos) << talkEnd[0];
}

// The tap's analytics go out before the line's end action, which may play the next line at once: the
// report names the line that ended, not the next one.
// Grandpa Oren's greetings are said to the heroine on screen: they call her by the name her plate shows,
// never by the player's profile name.
TEST_F(DialogViewLogicTest, GreetingsToTheHeroineCallHerByTheNameHerPlateShows) {
  const ICharacterItem* heroine = StoryDataManager::Instance().GetCharacterById(89);
  ASSERT_NE(heroine, nullptr);
  const std::string plate = StoryTools::ParseDialogText(heroine->gameName);
  // An empty plate would be found in any line, and the checks below would then pass without
  // proving anything.
  ASSERT_FALSE(plate.empty());
  for (const char* key : {"story_1_001", "story_104_003", "story_201_001"}) {
    SCOPED_TRACE(key);
    const std::string line = StoryTools::ParseDialogText(key);
    EXPECT_NE(line.find(plate), std::string::npos) << line;
    EXPECT_EQ(line.find("Mara"), std::string::npos) << line;
  }
}

TEST_F(DialogViewLogicTest, TheTalkEndNamesTheLineThatEndedWhenTheNextFollowsAtOnce) {
  int ends = 0;
  dialog_->StartDialog({});
  // The end action plays the next line from inside the tap, so by the time OnClickDialog returns
  // the dialog has moved on to story_1_002. The report must still carry story_1_001.
  dialog_->PlayDialog(1, nullptr, "story_1_001", -1, false, false, engine::Action::Forever([&] {
                        ++ends;
                        dialog_->PlayDialog(1, nullptr, "story_1_002", -1, false, false, {});
                      }));
  dialog_->OnClickDialog();
  EXPECT_EQ(ends, 1);
  const Strings talkEnd = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_talk_end");
  ASSERT_EQ(talkEnd.size(), 1u);
  EXPECT_NE(talkEnd[0].find(R"("g_talk_id":"story_1_001")"), std::string::npos) << talkEnd[0];
}

TEST_F(DialogViewLogicTest, ATapDuringTypingShowsTheWholeLineAndTagsAreNeverCut) {
  int ends = 0;
  dialog_->StartDialog({});
  dialog_->PlayDialog(1, nullptr, "ab<color=#ff0000>cd</color>ef", -1, false, true, Count(ends));
  // The first call brings in a new speaker and starts with the fade; repeating it with the same
  // speaker goes straight to typing. The replaced line's end action does not run, so ends stays 0
  // until the last tap and finishes at 1, not 2.
  dialog_->PlayDialog(1, nullptr, "ab<color=#ff0000>cd</color>ef", -1, false, true, Count(ends));  // same speaker: typed
  Frames(3, 0.01f);
  // Three frames of 0.01 s show three letters: a, b and c. The colour tag does not count as
  // letters and goes in whole, so no half tag is ever on screen here.
  EXPECT_EQ(dialog_->dialogText, "ab<color=#ff0000>c");
  dialog_->OnClickDialog();
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::WAIT);
  EXPECT_EQ(dialog_->dialogText, "ab<color=#ff0000>cd</color>ef");
  EXPECT_EQ(ends, 0);
  dialog_->OnClickDialog();
  EXPECT_EQ(ends, 1);
}

TEST_F(DialogViewLogicTest, AWaitingLineAdvancesByItselfAfterThirtySeconds) {
  int ends = 0;
  dialog_->StartDialog({});
  dialog_->PlayDialog(1, nullptr, "story_1_001", -1, false, false, Count(ends));
  EXPECT_EQ(dialog_->dialogText, "Alice! You made it back to the island.");
  // 299 frames are 29.9 s, just short of the limit. The two frames after them reach 30.1 s, which
  // leaves room for rounding in the summed 0.1 steps.
  Frames(299);
  EXPECT_EQ(ends, 0);
  Frames(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(DialogViewLogicTest, SkipEndsTheDialogAndLaterLinesEndAtOnce) {
  int ends = 0, closed = 0;
  dialog_->StartDialog({});
  dialog_->PlayDialog(1, nullptr, "story_1_002", -1, false, true, Count(ends));
  Frames(6);
  // One skip both runs the current line's end action and finishes the dialog, without a second
  // tap.
  dialog_->OnClickSkip();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::FINISHED);
  EXPECT_NE(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_talk_end").back().find(R"("g_end_type":1)"),
            std::string::npos);
  // On a finished dialog the end action runs inside PlayDialog, before any frame passes, so
  // whoever waits for the line is not left hanging.
  dialog_->PlayDialog(1, nullptr, "story_1_003", -1, false, true, Count(ends));
  EXPECT_EQ(ends, 2);
  // Closing a closed dialog still lets its caller go on.
  dialog_->FinishDialog(Count(closed));
  EXPECT_EQ(closed, 1);
}

TEST_F(DialogViewLogicTest, FinishingEndsAfterTheBarsHaveLeft) {
  int opened = 0, closed = 0;
  dialog_->StartDialog(Count(opened));
  Frames(3);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog_->barsShown);
  dialog_->FinishDialog(Count(closed));
  // The flag drops at once, but the callback waits for the bars to leave: not yet called at 0.4 s,
  // called by 0.5 s.
  EXPECT_FALSE(dialog_->barsShown);
  Frames(4);
  EXPECT_EQ(closed, 0);
  Frames(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(DialogViewLogicTest, BothLineFormatsPlayThroughAStory) {
  characters_->CreateCharacter(89, {}, 0, "海岛爱丽丝");
  characters_->CreateCharacter(1, {}, 0, "Grandpa Oren");
  TownTaskModel& tasks = Tasks();
  // The dictionary is optional and must exist before the loop below can add tasks to it.
  tasks.ReceiveTaskDic.emplace();
  for (auto [id, state] : {std::pair{1001, TownTaskState::COMPLETE}, std::pair{1003, TownTaskState::STOP}}) {
    TownTaskVO vo;
    vo.InitVo(*StaticDataManager::GetInstance().TaskMap.GetItem(id));
    vo.TaskStatus = state;
    tasks.ReceiveTaskDic->try_emplace(id, vo);
  }
  // Action "1" opens the dialog, "2" closes it after its line and "3" does both. The fire times
  // lie 0.1 s apart, but a line that plays pauses the story, so the next one cannot fire before
  // the tap.
  ASSERT_TRUE(Start(Parse(R"({"duration": 5, "list": [{"Type": "VxDirectorGroup", "list": [{"Type": "VxDialogItemTrack", "list": [
      {"Type": "VxSayDialogEvent2_0", "fireTime": 0.1, "DialogAction": "1", "PotraitIdList": [1, 0, 3], "SayPotraitId": 3,
       "dialogId": "story_1_001", "taskIdList": [1001, 0], "foodRecipeIdList": [1003], "foodMaterialIdList": [0, 7]},
      {"Type": "VxSayDialogEvent", "fireTime": 0.2, "ChaId": 89, "ChaName": "海岛爱丽丝", "potraitImage": "heroine_smile",
       "dialogId": "story_1_002"},
      {"Type": "VxSayDialogEvent2_0", "fireTime": 0.3, "DialogAction": "2", "SayPotraitId": 2, "dialogId": "story_1_003"},
      {"Type": "VxSayDialogEvent2_0", "fireTime": 0.4, "SayPotraitId": 3, "dialogId": "story_1_004", "taskIdList": [1001]},
      {"Type": "VxSayDialogEvent2_0", "fireTime": 0.5, "DialogAction": "3", "SayPotraitId": 1, "dialogId": "story_1_005"}]}]}]})")));
  Frames(2);
  ASSERT_EQ(engine_->state, CutsceneState::Paused);
  // Portrait ids are not character ids: the 0 in [1, 0, 3] adds no portrait, and speaker portrait
  // 3 turns out to be character 1, on the right.
  ASSERT_EQ(dialog_->portraits.size(), 2u);
  EXPECT_EQ(dialog_->portraits[0].chaId, 89);
  EXPECT_EQ(dialog_->portraits[0].side, PortraitLocation::LEFT);
  EXPECT_EQ(dialog_->portraits[1].chaId, 1);
  EXPECT_EQ(dialog_->portraits[1].side, PortraitLocation::RIGHT);
  EXPECT_EQ(dialog_->speakerId, 1);
  // The icons are the task model's: task 1001 done opens 1002, 1003 and 1; task 1003 teaches recipe 1; the
  // foods [0, 7] show nothing (the first id is not above 0).
  Strings icons;
  for (const auto& icon : dialog_->icons) icons.push_back(std::to_string(static_cast<int>(icon.type)) + ":" + std::to_string(icon.id));
  const Strings wanted{"0:1002", "0:1003", "0:1", "1:1"};
  EXPECT_EQ(icons, wanted);
  Strings lines;
  // 99 is a count the story cannot produce, so the check for 0 fails if the last line is never
  // reached.
  size_t iconsAtTheLastLine = 99;
  // The limit of 200 frames (20 s) turns a story that never ends into a failed comparison instead
  // of a hang.
  for (int i = 0; i < 200 && engine_->state != CutsceneState::Inactive; ++i) {
    Frames(1);
    // Taps only when the line has been typed out. A tap during typing would just complete the
    // text, and the same line would then be recorded again.
    if (engine_->state == CutsceneState::Paused && dialog_->GetProgress() == DialogProgress::WAIT) {
      lines.push_back(dialog_->textKeyID);
      if (dialog_->textKeyID == "story_1_005") iconsAtTheLastLine = dialog_->icons.size();
      dialog_->OnClickDialog();
    }
  }
  // The middle line after the closing "2" is dropped without a pause (and without its icons); the "3"
  // line opens and closes again.
  EXPECT_EQ(lines, (Strings{"story_1_001", "story_1_002", "story_1_003", "story_1_005"}));
  EXPECT_EQ(iconsAtTheLastLine, 0u);
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::FINISHED);
}

TEST_F(DialogViewLogicTest, MissingPortraitsAndPhotosAreDroppedWithoutPausing) {
  IAlbumPhotoVO photo;
  photo.PhotoID = 9001;  // beside the rows the tables already hold
  photo.PicName = "photo_bakery";
  StaticDataManager::Instance().AlbumPhotoMap.list.push_back(photo);
  // The row went straight into the list, so the map is built again for lookups to find it.
  StaticDataManager::Instance().AlbumPhotoMap.InitMap();
  characters_->CreateCharacter(1, {}, 0, "Grandpa Oren");
  ASSERT_TRUE(Start(Parse(R"({"duration": 3, "list": [{"Type": "VxDirectorGroup", "list": [{"Type": "VxDialogItemTrack", "list": [
      {"Type": "VxSayDialogEvent2_0", "fireTime": 0.1, "DialogAction": "3", "SayPotraitId": 99, "dialogId": "story_1_001"},
      {"Type": "VxAddPhotoEvent", "fireTime": 0.2, "photoName": "no_such_photo", "isWait": true},
      {"Type": "VxAddPhotoEvent", "fireTime": 0.5, "photoName": "photo_bakery", "isWait": true}]}]}]})")));
  // Two errors are expected by 0.4 s: one for portrait 99 and one for the unknown photo. The story
  // keeps playing although that photo asks to wait, since nothing would be on screen to tap.
  ExpectErrors errors;
  Frames(4);
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_EQ(engine_->state, CutsceneState::Playing);
  Frames(2);
  EXPECT_EQ(engine_->state, CutsceneState::Paused);  // a photo that has its row waits
  EXPECT_EQ(dialog_->photoName, "photo_bakery");
  // The tap that ends a line also dismisses a waiting photo and lets the story run on.
  dialog_->OnClickDialog();
  EXPECT_EQ(engine_->state, CutsceneState::Playing);
}

TEST_F(DialogViewLogicTest, StoryTextsReplaceTheirPlaceholders) {
  ObjectManager::Instance().userDataModel->set_PetName("Biscuit");
  EXPECT_EQ(StoryTools::ParseDialogText("story_1_003"), "And who is this? Biscuit is wagging like mad!");
  // An unknown key comes back unchanged, which is what lets other tests pass plain text as a line.
  EXPECT_EQ(StoryTools::ParseDialogText("no_such_key"), "no_such_key");
  EXPECT_EQ(StoryTools::ParseNpcDialogText("Hi {NAME}, {NAME}!", "Ivo"), "Hi Ivo, Ivo!");
}

}  // namespace
}  // namespace yelvo::test

// The legacy player's story commands: when each finishes (at once, after its wait, or on its view's
// call), what each saves on its own and on an early end, the camera move, the walk's saved facing, the
// sound repeats, and a skipped dialog that still lets its script end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "characters/CharacterBase.h"
#include "support/CharacterRows.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "boot/res/AssetDatas.h"
#include "core/CallTrace.h"
#include "core/CmdFactory.h"
#include "core/CoreTest.h"
#include "core/IStoryAudioItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/store/Paths.h"
#include "story/commands/StoryCharacterCmds.h"
#include "story/commands/StoryDialogCmds.h"
#include "story/events/StoryCamera.h"
#include "story/legacy/LegacyStoryCmds.h"
#include "story/legacy/StoryDirector.h"
#include "story/views/DialogViewLogic.h"
#include "town/TownCamera.h"
#include "support/CharacterRows.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "town/TownModel.h"
#include "town/TownSlotVO.h"
#include "boot/res/AssetTableBuilder.h"
#include "ui/AudioManager.h"

namespace yelvo::test {
namespace {

using Orv::CommandState;

// The script lines below spell this id out as 7, so changing it here means changing them too.
constexpr int kCha = 7;
// Used twice: as the path of audio row 5, and to find the playing sound again among the audio
// manager's objects.
constexpr const char* kSound = "cound_plot_duihua";

// Most tests run one command by hand through Run and StepWith, which shows the exact frame it
// finishes on. Those about how a script goes on start it through the director instead.
class StoryCommandsTest : public CoreTest {
 protected:
  // The tables are filled before InitModel and the director's Init. Action rows 21 and 22,
  // character 7 and audio row 5 are the ones the tests count on; ids such as 99 and 77 are used
  // below as missing rows.
  void SetUp() override {
    CoreTest::SetUp();
    // Character 7 is a figure built as the pack's Tilly; its actions 21 and 22 are her wave and jump.
    StartCharacterRows({kCha});
    GiveRowsTheTestFigure();
    // The list is edited in place, so InitMap has to follow each edit for lookups by id to find
    // the new rows.
    auto& actions = StoryDataManager::Instance().characterActionMap;
    actions.list.resize(2);
    actions.list[0].id = 21;
    actions.list[0].aniName = "cm_tilly_wave";
    actions.list[1].id = 22;
    actions.list[1].aniName = "cm_tilly_jump";
    actions.InitMap();
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.resize(1);
    rows.list[0].id = kCha;
    rows.InitMap();
    GiveRowsTheTestFigure();
    Model().InitModel();
    auto& audio = StoryDataManager::Instance().storyAudioMap;
    audio.list.resize(1);
    audio.list[0].id = 5;
    audio.list[0].audioPath = kSound;
    audio.InitMap();
    Director().Init();
    // Make builds commands from their names through the factory, so the legacy ones have to be
    // registered before the first script line.
    Orv::RegisterLegacyStoryCmds();
  }
  static StoryDirector& Director() { return StoryDirector::Instance(); }
  static CharacterModel& Model() { return *ObjectManager::Instance().characterModel; }
  // Hands back an empty record when nothing is saved, so the failed expectation is reported and
  // the caller's field reads do not go through a null pointer.
  static const CharacterVO& Saved() {
    static const CharacterVO none;
    const CharacterVO* vo = Model().GetChaVOById(kCha);
    EXPECT_NE(vo, nullptr);
    return vo ? *vo : none;
  }
  static CharacterBase* Cha() { return Director().GetCharacter(kCha); }
  static CharacterBase& Place() { return *Director().CreateCharacter(kCha, {0, 0, 0}, 0); }
  // Builds the command without running it, for tests that act before Execute or end it early. It
  // uses EXPECT because a fatal ASSERT is not allowed in a function that returns a value.
  static Orv::CommandPtr Make(const std::string& line) {
    Orv::CommandPtr cmd = Orv::CmdFactory::Instance().CreateCommand(line);
    EXPECT_NE(cmd, nullptr) << line;
    return cmd;
  }
  static Orv::CommandPtr Run(const std::string& line) {
    Orv::CommandPtr cmd = Make(line);
    if (cmd) cmd->Execute();
    return cmd;
  }
  // Steps the frames a command's own waits need (the commands are not on the command engine here).
  static void StepWith(const Orv::CommandPtr& cmd, int frames) {
    // The frame goes first, so tweens and the figure have moved when the command looks at them. A
    // finished command gets no further update, which lets tests step past the end.
    for (int i = 0; i < frames; ++i) {
      Step(1);
      if (cmd->State() == CommandState::Execute) cmd->Upate();
    }
  }
};

// With frames of 0.1 s, the counts follow from the records: a "speed" of 1 is a turn lasting one
// second, so 10 frames, and a fade of 0.5 takes 5. Without isWait the same turn or fade finishes
// at once, as it does when the character is missing.
TEST_F(StoryCommandsTest, EachCommandFinishesAtOnceOrAfterItsWait) {
  struct Case {
    const char* line;
    bool character;
    int framesToFinish;  // 0: at once (frames of 0.1 s)
    // Rows that leave this out demand that the command logs no new warning, so a missing character
    // passes silently while a missing action, photo or audio row does not.
    bool warns = false;
  } cases[] = {
      {R"(RotateCharacterCmd:{"chaId":7,"rotation":90,"speed":1,"isWait":true})", true, 10},
      {R"(RotateCharacterCmd:{"chaId":7,"rotation":90,"speed":1})", true, 0},
      {R"(RotateCharacterCmd:{"chaId":7,"rotation":90,"speed":1,"isWait":true})", false, 0},
      {R"(CharacterFadeInCmd:{"chaId":7,"isWait":true,"duration":0.5})", true, 5},
      {R"(CharacterFadeInCmd:{"chaId":7,"duration":0.5})", true, 0},
      {R"(CharacterFadeOutCmd:{"chaId":7,"isWait":true})", false, 0},
      {R"(MoveChaCmd:{"chaId":7,"nodes":[{"x":1,"y":1}]})", false, 0},
      {R"(PlayAnimationCmd:{"chaId":7,"actionId":99,"isWait":true})", true, 0, true},
      {R"(PlayAnimationCmd:{"chaId":7,"actionId":21,"isWait":true})", false, 0},
      {R"(PlayAnimationGroupCmd:{"chaId":7,"actionIdList":[21,22]})", false, 0},
      {R"(CameraFollowCmd:{"chaId":7,"FollowType":0,"isWait":true,"moveTime":1})", true, 10},
      {R"(CameraFollowCmd:{"chaId":7,"FollowType":0,"isWait":false,"moveTime":1})", true, 0},
      {R"(CameraFollowCmd:{"chaId":7,"FollowType":0,"isWait":true,"moveTime":1})", false, 0},
      {R"(CameraFollowCmd:{"chaId":7,"FollowType":1})", true, 0},
      {R"(CameraFollowCmd:{"chaId":7,"FollowType":5})", true, 0, true},
      {R"(CameraShakeCmd:{"time":2})", false, 0},
      {R"(MoveCameraCmd:{"Points":{"x":4,"y":5},"Scale":2,"Time":1})", false, 10},
      {R"(MoveCameraCmd:{"Points":{"x":4,"y":5},"Time":0})", false, 0},
      {"SayDialogBeginCmd", false, 3},
      {"SayDialogEndCmd", false, 5},  // the bars leave first
      {R"(DialogImagineCmd:{"chaId":7})", false, 0},
      {R"(SayDialogCmd:{"chaId":7,"dialogId":"line"})", false, 0},
      {R"(AddPhotoCmd:{"chaId":424242,"isWait":true})", false, 0, true},
      {R"(PlayStoryAudioCmd:{"audioId":77,"isWait":true,"times":3})", false, 0, true},
      {R"(PlayBuildActionCmd:{"slotId":999,"isWait":true})", false, 0},
      {R"(PlaySlotAnimationCmd:{"slotId":1003,"slotActionType":15000})", false, 0},
      {R"(PlaySlotAnimationCmd:{"slotId":1003,"slotActionType":9999})", false, 0},
      {R"(PlaySlotAnimationCmd:{"slotId":1003,"slotActionType":9997})", false, 0},
      {R"(CreateBuilderCmd:{"buildId":12})", false, 15},
      {R"(TovelSlotTestCmd:{"slotId":1003,"isWait":true})", false, 0, true},
      {"CinemaEffectOpenCmd", false, 0, true},
      {"CinemaEffectCloseCmd", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.character ? " with the character" : " without it"));
    TearDown();
    SetUp();
    if (c.character) Place();
    // The count is a running total, so it is taken after the character is placed; only warnings
    // from the command itself make it grow.
    const int warnings = engine::Debug::WarningCount();
    Orv::CommandPtr cmd = Run(c.line);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(engine::Debug::WarningCount() > warnings, c.warns);
    // Rows that finish at once stop here, since the check below needs at least one frame of
    // waiting.
    if (c.framesToFinish == 0) {
      EXPECT_EQ(cmd->State(), CommandState::Finish);
      continue;
    }
    // Stepping to one frame short and then one more pins the exact frame: for 10, the command must
    // still run after the ninth and be finished after the tenth.
    StepWith(cmd, c.framesToFinish - 1);
    EXPECT_EQ(cmd->State(), CommandState::Execute) << "still waiting a frame before its end";
    StepWith(cmd, 1);
    EXPECT_EQ(cmd->State(), CommandState::Finish);
  }
}

TEST_F(StoryCommandsTest, TheCameraMoveReachesItsPointAndSizeOverItsTimeAndTheScriptGoesOn) {
  StoryCamera* camera = Director().GetStoryCamera();
  ASSERT_NE(camera, nullptr);
  // The player's story camera knows no town camera until a one-shot follow hands it one: until then
  // its zoom and pan only log.
  {
    // The inner braces end the error expectation here, so it covers this one call and not the
    // camera move that follows.
    ExpectErrors errors;
    camera->MoveCamera(4, 4);
    EXPECT_EQ(errors.Count(), 1);
  }
  TownCamera* town = Director().GetTownCamera();
  ASSERT_NE(town, nullptr);
  town->SetMoveRect({-100, -100, 200, 200}, 0);  // wide enough that the move meets no edge
  camera->_tovelCamera = town;
  // Position and size are set to known values because the checks below are computed from them: x
  // runs from 1 to 5, y from 1 to -3, and the size from 1 to 2.
  camera->transform().set_position({1, 1, -20});
  camera->cameraSize = 1;
  int ends = 0;
  // Ease 1 is linear, so half the time is half the way.
  Director().StartStoryByJson(R"(MoveCameraCmd:{"Points":{"x":5,"y":-3,"z":9},"Scale":2,"Time":1,"Ease":1})"
                              "\nEndStoryCmd\n",
                              engine::Action::Forever([&] { ++ends; }));
  // Five frames of 0.1 s are half of the move's one second, which gives x 3, y -1 and size 1.5.
  Step(5);
  EXPECT_NEAR(camera->transform().position().x, 3, 1e-3);
  EXPECT_NEAR(camera->transform().position().y, -1, 1e-3);
  EXPECT_NEAR(camera->cameraSize, 1.5f, 1e-3);
  EXPECT_TRUE(Director().IsStorying());
  // Five of these frames complete the move; the other two leave room for the script to reach
  // EndStoryCmd and call back.
  Step(7);
  EXPECT_FLOAT_EQ(camera->transform().position().x, 5);
  EXPECT_FLOAT_EQ(camera->transform().position().y, -3);
  // The point in the script carries z 9, which must not be applied, or the camera would leave its
  // depth of -20.
  EXPECT_FLOAT_EQ(camera->transform().position().z, -20) << "the camera keeps its depth";
  EXPECT_FLOAT_EQ(camera->cameraSize, 2);
  EXPECT_FALSE(Director().IsStorying()) << "the move no longer holds up its script";
  EXPECT_EQ(ends, 1);
}

TEST_F(StoryCommandsTest, AWalkGoesThroughTheScriptPointsAndAnEarlyEndSavesTheFacingOfTheLastStep) {
  CharacterBase& cha = Place();
  // From here the path through (1, 0), (1, 2) and (-2, 2) keeps at least 1 away from (0, 0).
  // Coming near the origin can therefore only mean that the record's leading point was walked.
  cha.SetPosition({1, -1, 0});
  Orv::CommandPtr walk =
      Run(R"(MoveChaCmd:{"chaId":7,"speed":0.05,"nodes":[{"x":1,"y":0},{"x":1,"y":2},{"x":-2,"y":2}]})");
  EXPECT_EQ(walk->State(), CommandState::Execute) << "the command waits for the figure's arrival";
  EXPECT_EQ(cha.GetAniState(), ChaAniState::WALK);
  bool nearOrigin = false;
  int frames = 0;
  // The limit of 600 frames ends the loop if the figure never arrives; the state check after it
  // then fails.
  for (; frames < 600 && walk->State() != CommandState::Finish; ++frames) {
    StepWith(walk, 1);
    const engine::Vector2 at = MapPoint(cha.GetPosition());
    // Squared distance, so 0.04 stands for a radius of 0.2 around the origin.
    if (at.x * at.x + at.y * at.y < 0.04f) nearOrigin = true;
  }
  EXPECT_EQ(walk->State(), CommandState::Finish);
  // The route is 1 + 2 + 3 = 6 units, which is 120 frames at 0.05. The bound is lower because
  // steps along the depth are longer.
  EXPECT_GT(frames, 90) << "walked 0.05 a frame (more along the map's depth)";
  EXPECT_FALSE(nearOrigin) << "the leading point of the record is not walked";
  EXPECT_EQ(MapPoint(cha.GetPosition()), (engine::Vector2{-2, 2}));
  EXPECT_NEAR(Saved().chaPos.z, 270, 1e-3) << "it arrived walking left";
  EXPECT_EQ(cha.GetAniState(), ChaAniState::WAIT);

  // An early end saves the last point as the position and the direction of the last step as the
  // angle: right is 90, down 180, left 270 and up 0.
  struct Case {
    const char* nodes;
    bool executed;
    float x, y, angle;
  } cases[] = {
      {R"([{"x":3,"y":0}])", false, 3, 0, 90},  // the leading (0, 0) counts as a point
      {R"([{"x":0,"y":-2}])", false, 0, -2, 180},
      {R"([{"x":-1,"y":0}])", false, -1, 0, 270},
      {R"([{"x":0,"y":5}])", false, 0, 5, 0},
      {R"([{"x":4,"y":6}])", true, 4, 6, 33},  // one point left: the position only, the angle stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nodes);
    Model().ClearAll();
    // A starting angle of 33 matches none of the four directions, so a saved 33 shows that the
    // angle was left alone.
    Model().SetChaAngle(kCha, 33);
    Orv::CommandPtr cmd = Make(std::string(R"(MoveChaCmd:{"chaId":7,"nodes":)") + c.nodes + "}");
    if (c.executed) {
      // Without its character the command has nobody to walk when it executes, so its own save
      // without a figure is what gets checked.
      Director().Character()->RemoveCharacter(kCha);
      cmd->Execute();
    }
    cmd->Finish();
    // The saved vector packs the angle into z. For the node (3, 0), the step from the leading (0,
    // 0) goes right, which gives (3, 0, 90).
    EXPECT_EQ(Saved().chaPos, (engine::Vector3{c.x, c.y, c.angle}));
  }
}

TEST_F(StoryCommandsTest, ATurnWithoutWaitingGoesOnAndSavesWhereTheTurnEnds) {
  CharacterBase& cha = Place();
  cha.SetPosition({2, 3, 0});
  Orv::CommandPtr turn = Run(R"(RotateCharacterCmd:{"chaId":7,"rotation":180,"speed":0.5,"Ease":1})");
  EXPECT_EQ(turn->State(), CommandState::Finish);
  // The command has finished but the turn is still running; saving now would record an angle the
  // figure has not reached.
  EXPECT_TRUE(Model().DirtyKeyList().empty()) << "nothing saved before the turn ends";
  EXPECT_EQ(Saved().chaPos, (engine::Vector3{0, 0, 0}));
  Step(3);
  // A "speed" of 0.5 makes the turn five frames long, and ease 1 is linear, so three frames give
  // 180 * 3 / 5 = 108.
  EXPECT_NEAR(cha.GetAngle(), 108, 1e-2) << "turning";
  Step(3);
  EXPECT_FLOAT_EQ(cha.GetAngle(), 180);
  EXPECT_EQ(Model().DirtyKeyList(), (std::vector<int32_t>{kCha}));
  // The position comes from where the figure stands, (2, 3), and z takes the angle at the end of
  // the turn.
  EXPECT_EQ(Saved().chaPos, (engine::Vector3{2, 3, 180}));
}

// These settings must reach the saved record by each route: run with the figure, run without it,
// or ended before running. Unlike the guide's item grant, an early end here still applies the
// change.
TEST_F(StoryCommandsTest, DressAndAnimationNamesAreSavedWithOrWithoutTheCharacterAndOnAnEarlyEnd) {
  struct Case {
    const char* line;
    bool character, earlyEnd;
    char kind;  // 'w' wait, 'k' walk, 's' skin
    int32_t value;
  } cases[] = {
      {R"(SetWaitAniNameCmd:{"chaId":7,"waitId":4})", false, false, 'w', 4},
      {R"(SetWaitAniNameCmd:{"chaId":7,"waitId":4})", true, true, 'w', 4},
      {R"(SetWalkAniNameCmd:{"chaId":7,"walkId":6})", false, false, 'k', 6},
      {R"(SetCharacterSkinCmd:{"chaId":7,"skinId":3})", true, false, 's', 3},
      {R"(SetCharacterSkinCmd:{"chaId":7,"skinId":3})", false, true, 's', 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.earlyEnd ? " ended early" : ""));
    TearDown();
    SetUp();
    if (c.character) Place();
    Orv::CommandPtr cmd = Make(c.line);
    if (c.earlyEnd) {
      // Finish is called on a command that never executed: it does the saving, but leaves the
      // state at Wait.
      cmd->Finish();
      EXPECT_EQ(cmd->State(), CommandState::Wait) << "the script is finished, not the command";
    } else {
      cmd->Execute();
      EXPECT_EQ(cmd->State(), CommandState::Finish);
    }
    const CharacterVO& saved = Saved();
    // Picks the saved field that belongs to the row's kind, so one table can cover wait, walk and
    // skin ids.
    EXPECT_EQ(c.kind == 'w' ? saved.waitId : c.kind == 'k' ? saved.walkId : saved.skinId, c.value);
    EXPECT_EQ(Model().DirtyKeyList(), (std::vector<int32_t>{kCha})) << "written at the story's end";
  }
  TearDown();
  SetUp();
  CharacterBase& cha = Place();
  // Id 21 has an action row, so the figure can take its animation name. The 4 and 6 above have
  // none and only test what is saved.
  Run(R"(SetWaitAniNameCmd:{"chaId":7,"waitId":21,"atOnce":false})");
  EXPECT_EQ(cha.WaitAniName, "cm_tilly_wave") << "the figure takes it too";
}

TEST_F(StoryCommandsTest, AnAnimationGroupPlaysItsRowsInOrderThroughTheFigure) {
  CharacterBase& cha = Place();
  Orv::CommandPtr group = Run(R"(PlayAnimationGroupCmd:{"chaId":7,"actionIdList":[22,99,21]})");
  EXPECT_EQ(group->State(), CommandState::Finish) << "the script goes on while the list plays";
  EXPECT_TRUE(cha.isPlayAniGroup);
  const engine::Animation* ani = cha.gameObject().GetComponentInChildren<engine::Animation>();
  ASSERT_NE(ani, nullptr);
  std::vector<std::string> played;  // ids without a row are left out
  // Sampled before each step, so the first clip is seen as well. Only enabled states at full
  // weight count, which leaves out clips still blending, and a clip that stays on is noted once.
  for (int f = 0; f < 40; ++f) {
    for (const auto& s : ani->states())
      if (s->enabled && s->weight >= 1 && (played.empty() || played.back() != s->name)) played.push_back(s->name);
    Step(1);
  }
  // At least two, not exactly two, because the sampling runs on past the group and may also see
  // what the figure plays after it.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[0], "cm_tilly_jump");
  EXPECT_EQ(played[1], "cm_tilly_wave");
}

TEST_F(StoryCommandsTest, BubblesAndPortraitsTakeTheLeftOnlyForZero) {
  struct Case {
    int side;
    bool left;
  } cases[] = {{0, true}, {2, false}, {5, false}};
  Place();
  DialogViewLogic* dialog = Director().Dialog();
  ASSERT_NE(dialog, nullptr);
  // Portraits live in the dialog view, so a dialog is opened before the commands add any.
  dialog->StartDialog({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    Orv::CallTrace::Clear();
    const std::string side = std::to_string(c.side);
    Run(R"(SayBubbleCmd:{"chaId":7,"dialogId":"hello","time":1,"dir":)" + side + "}");
    // The bubble layer has no text bubble to give yet, so the figure shows none (bubbles come next).
    EXPECT_EQ(Cha()->GetSayBubble(), nullptr);
    Run(R"(AddPotraitCmd:{"chaId":7,"posId":)" + side + "}");
    // Nothing is removed between the rounds, so a size of 1 on the second and third also shows
    // that a character's new portrait takes the place of its old one.
    ASSERT_EQ(dialog->portraits.size(), 1u);
    EXPECT_EQ(dialog->portraits[0].side, c.left ? PortraitLocation::LEFT : PortraitLocation::RIGHT);
  }
  Run(R"(RemovePotraitCmd:{"chaId":7})");
  EXPECT_TRUE(dialog->portraits.empty());
}

// The skip comes while the first line is showing, with the second line and SayDialogEndCmd still
// ahead. Each of these has to finish in a skipped dialog, or the script would stand still and the
// end callback would never come.
TEST_F(StoryCommandsTest, ASkippedDialogStillLetsItsScriptEnd) {
  Place();
  int ends = 0;
  Director().StartStoryByJson(
      "SayDialogBeginCmd\n"
      R"(SayDialogCmd:{"chaId":7,"dialogId":"first"})"
      "\n"
      R"(SayDialogCmd:{"chaId":7,"dialogId":"second"})"
      "\nSayDialogEndCmd\nEndStoryCmd\n",
      engine::Action::Forever([&] { ++ends; }));
  Step(9);  // the bars come in, the speaker's box fades in, the first line types
  ASSERT_TRUE(Director().IsStorying());
  const DialogProgress progress = Director().Dialog()->GetProgress();
  // Either state will do: the first line may still be typing after nine frames or already be
  // complete.
  ASSERT_TRUE(progress == DialogProgress::WRITING || progress == DialogProgress::WAIT);
  Director().Dialog()->OnClickSkip();
  Step(3);
  EXPECT_FALSE(Director().IsStorying()) << "the later line and the dialog's end go on after the skip";
  EXPECT_EQ(ends, 1);
}

// The real resource table is loaded first so that the sound's path can be resolved to a clip.
TEST_F(StoryCommandsTest, AWaitingSoundPlaysItsTimesBackToBack) {
  auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(built.table);
  // The dictionary is refreshed while the group is still held here, since the move below gives up
  // ownership.
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  Orv::AudioManager::Reset();
  // Looks the sound up afresh on each call. The null return is cast because both returns of a
  // lambda without a declared type must have the same type.
  auto source = [] {
    for (auto& o : Orv::AudioManager::Instance().audioObjectList)
      if (o.path == kSound) return o.source();
    return static_cast<engine::AudioSource*>(nullptr);
  };
  struct Case {
    bool wait;
    int times, plays;
  } cases[] = {{true, 3, 3}, {false, 3, 1}, {true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.times) + (c.wait ? " waiting" : ""));
    Orv::CommandPtr cmd = Run(R"(PlayStoryAudioCmd:{"audioId":5,"times":)" + std::to_string(c.times) +
                              ",\"isWait\":" + (c.wait ? "true" : "false") + "}");
    int plays = 0;
    // Stop stands in for the clip running out, and the step after it lets a waiting command start
    // the next play. With three times, the fourth pass finds silence and leaves plays at 3; a
    // command that does not wait has finished already and is heard once.
    for (int guard = 0; guard < 10; ++guard) {
      engine::AudioSource* playing = source();
      ASSERT_NE(playing, nullptr);
      if (!playing->isPlaying()) break;
      ++plays;
      // Checked while the sound plays: a waiting command must hold on through its last repeat and
      // not finish as that repeat starts.
      EXPECT_EQ(cmd->State(), c.wait ? CommandState::Execute : CommandState::Finish);
      playing->Stop();
      StepWith(cmd, 1);
    }
    EXPECT_EQ(plays, c.plays);
    EXPECT_EQ(cmd->State(), CommandState::Finish);
  }
}

// Three things must come together for a wait: a slot such as 2001, a saved status of SBS_COSPLAYED
// and isWait. Each other row changes one of them and must finish at once.
TEST_F(StoryCommandsTest, ABuildWaitsForTheSlotCompletionOnlyWhenItEndsSkinnedAndIsAskedTo) {
  struct Case {
    int slot;
    std::optional<SlotBuildStatus> status;
    bool isWait, waits;
  } cases[] = {
      {2001, SlotBuildStatus::SBS_COSPLAYED, true, true},
      {2001, SlotBuildStatus::SBS_COSPLAYED, false, false},
      {2001, SlotBuildStatus::SBS_BUILDED, true, false},
      {2001, std::nullopt, true, false},  // no saved record
      {999, SlotBuildStatus::SBS_COSPLAYED, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + (c.status ? " state " + std::to_string(static_cast<int>(*c.status)) : " no record") +
                 (c.isWait ? " waiting" : ""));
    TearDown();
    SetUp();
    // Left out for the row without a status, so that the model has no record for the slot.
    if (c.status) {
      TownSlotVO vo;
      vo.BuildStatus = *c.status;
      ObjectManager::GetInstance().townModel->SaveSlot(c.slot, vo);
    }
    // A completion before the command runs is not the one it waits for.
    Orv::CommandPtr cmd = Make(R"(PlayBuildActionCmd:{"slotId":)" + std::to_string(c.slot) +
                               ",\"isWait\":" + (c.isWait ? "true" : "false") + "}");
    // Sent between Make and Execute on purpose: a command that listened from its creation would
    // take this one as its own and not wait.
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, engine::EventData(c.slot));
    cmd->Execute();
    EXPECT_EQ(cmd->State(), c.waits ? CommandState::Execute : CommandState::Finish);
    auto* build = dynamic_cast<Orv::PlayBuildActionCmd*>(cmd.get());
    ASSERT_NE(build, nullptr);
    // Checked on rows that finish at once too, because a listener kept after the end would react
    // to a later completion of the slot.
    EXPECT_EQ(build->Listening(static_cast<int>(UserEventType::SLOT_UNLOCK_COMPLETE)), c.waits) << "no listener is left behind";
    if (!c.waits) continue;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, engine::EventData(c.slot));
    EXPECT_EQ(cmd->State(), CommandState::Finish);
    EXPECT_FALSE(build->Listening(static_cast<int>(UserEventType::SLOT_UNLOCK_COMPLETE)));
  }
}

// Both effects last ten frames and the character is removed after three. The command has to notice
// that its figure is gone, since no end of the turn or fade will be reported any more.
TEST_F(StoryCommandsTest, AWaitingTurnOrFadeFinishesWhenItsCharacterGoesMidWay) {
  for (const char* line : {R"(RotateCharacterCmd:{"chaId":7,"rotation":90,"speed":1,"isWait":true})",
                           R"(CharacterFadeOutCmd:{"chaId":7,"isWait":true,"duration":1})"}) {
    SCOPED_TRACE(line);
    TearDown();
    SetUp();
    Place();
    Orv::CommandPtr cmd = Run(line);
    StepWith(cmd, 3);
    ASSERT_EQ(cmd->State(), CommandState::Execute);
    Director().Character()->RemoveCharacter(kCha);
    // Ten frames are an upper limit, because StepWith stops updating the command once it has
    // finished.
    StepWith(cmd, 10);
    EXPECT_EQ(cmd->State(), CommandState::Finish) << "its script is not held up";
  }
}

// A prop (a "Prop" row of the character table) has no walk, no facing, no bubbles, no skins and no
// animation names: figure-only commands treat it as missing, and a walk or turn that would never end
// on it ends at once. The same lines on a figure act.
class StoryPropsTest : public StoryCommandsTest {
 protected:
  static constexpr int kProp = 9;
  void SetUp() override {
    // The base SetUp leaves one character row, so the table is widened afterwards, and both the
    // lookup and the model are built again to know the prop.
    StoryCommandsTest::SetUp();
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.resize(2);
    rows.list[0].id = kCha;
    rows.list[0].chaName = "Tilly";
    rows.list[1].id = kProp;
    rows.list[1].chaName = "桌子";
    rows.list[1].chaType = CharacterType::Prop;
    rows.InitMap();
    GiveRowsTheTestFigure();
    Model().InitModel();
  }
  // Puts the wanted id in place of the "chaId":0 that the table's lines carry, so one line serves
  // figure and prop: for 9 it becomes "chaId":9. The line must contain that exact text, since
  // replace throws when the search finds nothing.
  static std::string Line(const char* line, int chaId) {
    std::string s = line;
    const std::string tag = "\"chaId\":0";
    s.replace(s.find(tag), tag.size(), "\"chaId\":" + std::to_string(chaId));
    return s;
  }
};

TEST_F(StoryPropsTest, FigureOnlyCommandsTreatAPropAsMissingAndWalksAndTurnsOnItEndAtOnce) {
  struct Case {
    const char* line;
    std::function<bool(const CharacterBase&)> figureTook;  // what the figure shows afterwards (none: nothing to see)
    bool figureWaits;  // the figure's command is still running after the call
  } cases[] = {
      {R"(CharacterFadeInCmd:{"chaId":0,"isWait":true,"duration":0.5})", nullptr, true},
      {R"(CharacterFadeOutCmd:{"chaId":0,"isWait":true,"duration":0.5})", nullptr, true},
      {R"(PlayAnimationCmd:{"chaId":0,"actionId":21,"isWait":true})",
       [](const CharacterBase& f) { return f.GetAniState() == ChaAniState::OTHER; }, true},
      {R"(PlayAnimationGroupCmd:{"chaId":0,"actionIdList":[21,22]})",
       [](const CharacterBase& f) { return f.isPlayAniGroup; }, false},
      {R"(SetCharacterSkinCmd:{"chaId":0,"skinId":3})", nullptr, false},
      {R"(SetWaitAniNameCmd:{"chaId":0,"waitId":21})",
       [](const CharacterBase& f) { return f.WaitAniName == "cm_tilly_wave"; }, false},
      {R"(SetWalkAniNameCmd:{"chaId":0,"walkId":22})",
       [](const CharacterBase& f) { return f.WalkAniName == "cm_tilly_jump"; }, false},
      {R"(SayBubbleCmd:{"chaId":0,"dialogId":"hello"})", nullptr, false},
      {R"(RotateCharacterCmd:{"chaId":0,"rotation":90,"speed":1,"isWait":true})", nullptr, true},
  };
  for (const Case& c : cases) {
    // Running each line on the figure as well shows that it does act there; otherwise a command
    // that did nothing at all would pass the prop's checks.
    for (int id : {kCha, kProp}) {
      const std::string line = Line(c.line, id);
      SCOPED_TRACE(line);
      TearDown();
      SetUp();
      CharacterBase& cha = *Director().CreateCharacter(id, {0, 0, 0}, 0);
      // Read before the command runs, so a fade that touched the prop would show as a difference.
      const float opacity = cha.opacity;
      Orv::CommandPtr cmd = Run(line);
      ASSERT_NE(cmd, nullptr);
      const bool figure = id == kCha;
      // Rows without a check have nothing to read on the figure; calling an empty std::function
      // would throw.
      if (c.figureTook) {
        // One comparison covers both: the effect must be there on the figure and absent on the
        // prop.
        EXPECT_EQ(c.figureTook(cha), figure);
      }
      // A prop's command finishes even when the record says isWait, because the end it would wait
      // for never comes.
      EXPECT_EQ(cmd->State(), figure && c.figureWaits ? CommandState::Execute : CommandState::Finish);
      if (!figure) {
        EXPECT_FLOAT_EQ(cha.opacity, opacity) << "the prop is not faded";
        EXPECT_FLOAT_EQ(cha.GetAngle(), 0) << "the prop is not turned";
        EXPECT_TRUE(cha.bubbleKey.empty()) << "the prop says nothing";
      }
    }
  }
}

TEST_F(StoryPropsTest, APropIsPlacedAtItsPathsEndAndKnownByItsTableName) {
  // The angle of 135 is passed on purpose, to show that a prop drops it; the figure created with
  // the same angle at the end of the test keeps it.
  CharacterBase& prop = *Director().CreateCharacter(kProp, {0, 0, 0}, 135);
  EXPECT_EQ(prop.chaName, "桌子") << "props are found by their table name";
  EXPECT_FLOAT_EQ(prop.GetAngle(), 0) << "a prop has no facing";
  // The two lookups differ by kind: GetFigure leaves props out, which is how figure-only commands
  // come to treat them as missing, while GetCharacter returns both.
  EXPECT_EQ(Director().GetFigure(kProp), nullptr);
  EXPECT_EQ(Director().GetCharacter(kProp), &prop) << "commands that take any character still find it";

  Orv::CommandPtr walk = Run(R"(MoveChaCmd:{"chaId":9,"nodes":[{"x":1,"y":1},{"x":4,"y":2}]})");
  EXPECT_EQ(walk->State(), CommandState::Finish) << "a prop cannot walk, so the walk would never arrive";
  // Placing is the prop character's own (it comes with the props): the base kind places nothing.
  EXPECT_EQ(prop.GetPosition(), (engine::Vector3{0, 0, 0}));
  ASSERT_NE(Model().GetChaVOById(kProp), nullptr);
  // The saved record takes the last node, (4, 2), although the object itself still stands at the
  // origin.
  EXPECT_FLOAT_EQ(Model().GetChaVOById(kProp)->chaPos.x, 4);
  EXPECT_FLOAT_EQ(Model().GetChaVOById(kProp)->chaPos.y, 2);

  CharacterBase& figure = *Director().CreateCharacter(kCha, {0, 0, 0}, 135);
  EXPECT_FLOAT_EQ(figure.GetAngle(), 135);
  EXPECT_EQ(Director().GetFigure(kCha), &figure);
}

}  // namespace
}  // namespace yelvo::test

// The cube, fan and tile stages of the data pack (stages 42, 45 and 48, three boards each): the welcome
// tours and their timing, the faces and sectors shown, the transitions between boards, the tiles that
// fly from a solved board into the pits of the next, and whole stages played to the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "level/FanTransitVideoState.h"
#include "level/LevelTest.h"
#include "level/TileTransitVideoState.h"
#include "player/GameDataModel.h"
#include "results/SuccessViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;
int Id(Ev e) { return static_cast<int>(e); }
GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }

// The frame length RunUntil() both steps and adds to the clock, so stamped times are counted in
// these frames.
constexpr float kDt = 0.02f;

// The angle between two rotations, in degrees.
float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // The dot product is the cosine of half the angle: 0.7071 gives 90 degrees. Rounding can push it
  // just above 1, where acos would return NaN, hence the cap.
  return 2.0f * std::acos(std::min(1.0f, d)) * 57.29578f;
}

// How far (degrees, 0 ... 360) each fan board has turned about z from where it was placed: 120 degrees
// a face on a three-board fan (stage 45 + face).
std::vector<float> FanTurns(const GameViewLogic& view) {
  std::vector<float> out;
  for (const auto& h : view.m_planeList) {
    const float placed = 120.0f * static_cast<float>(h->Stage() - 45);
    // Adding 720 keeps the fmod argument positive, and the 0.25 shift makes a board a hair short
    // of a full circle read as about -0.1 instead of 359.9, so it compares near 0. Stage 46 is
    // placed at 120; standing at z = 0 it gives 600.25, then 240.25, then 240.
    out.push_back(std::fmod(h->transform().localEulerAngles().z - placed + 720.0f + 0.25f, 360.0f) - 0.25f);
  }
  return out;
}

// Keeps its own clock beside the fixture's stepping, so that events can be checked by when they
// came. The clock moves in RunUntil() and SolveCurrentBoard(); a bare Step() or Swipe() leaves it
// alone.
class MultiBoardStatesTest : public LevelTest {
 protected:
  // Opens the stage as the level progress does and steps until drawing words (at most `seconds`),
  // stamping each listened event with the time it came.
  void OpenStage(int stage, float seconds = 10) {
    if (Progress().gameDataVO->stage != stage)
      Progress().GotoStageLogic(stage, Progress().GetStageId(GameCSVType::MainLine, stage), false,
                                GameCSVType::MainLine);
    Progress().DoPlayStageLogic();
    RunUntil([this] { return LevelState() == StateType::DrawingWords; }, seconds);
  }
  template <class F>
  void RunUntil(F done, float seconds) {
    // The condition is tested before each frame, so one that already holds steps nothing. The
    // clock moves after the frame, so an event raised in the first frame is stamped 0 and one in
    // the hundredth 1.98.
    for (float t = 0; !done() && t < seconds; t += kDt) {
      Step(1, kDt);
      clock += kDt;
    }
  }
  void Stamp(std::initializer_list<Ev> ids) {
    for (Ev e : ids)
      Orv::EventManager::Instance().AddEventListener(
          Id(e), Orv::EventListener::Forever(
                     [this](int t, const engine::EventData& d) { stamped.push_back({t, d.ToString(), clock}); },
                     "MultiBoardStatesTest." + std::to_string(Id(e))));
  }
  struct Stamped {
    int id;
    std::string payload;
    float at;
  };
  // Returns copies in order of arrival, so a result taken earlier outlives a later
  // stamped.clear().
  std::vector<Stamped> Of(Ev e) const {
    std::vector<Stamped> out;
    for (const auto& s : stamped)
      if (s.id == Id(e)) out.push_back(s);
    return out;
  }
  // 0 stands for no board, which lets polling conditions call this at any moment.
  int CurrentStage() const { return Board() && Board()->GetNowPlane() ? Board()->GetNowPlane()->Stage() : 0; }
  // Swipes every word of the current board and steps until the level leaves drawing words.
  void SolveCurrentBoard() {
    Plane* p = Board()->GetNowPlane();
    ASSERT_NE(p, nullptr);
    for (const std::string& w : p->GetPlaneLogicData()->m_stage->RightWordsList) {
      // The board can be finished before the list runs out, and a further swipe would then hit a
      // transition.
      if (LevelState() != StateType::DrawingWords) break;
      Swipe(w);
      Step(30);
      // The frames inside Swipe() are not counted: a three-letter word takes 4 of them, 0.08 s.
      // Measure durations from a clock value read after this method returns, as the tile tests do
      // with `entered`.
      clock += 30 * kDt;
    }
    RunUntil([this] { return LevelState() != StateType::DrawingWords; }, 6);
  }
  float clock = 0;
  std::vector<Stamped> stamped;
};

TEST_F(MultiBoardStatesTest, AFreshCubeStageToursItsFacesEveryTwoSecondsThenHandsOverTheWheel) {
  // Listening starts before the stage opens because the first face's text comes in the very first
  // frame.
  Stamp({Ev::SwitchPanel_UIAnimatin, Ev::ShowLevelText, Ev::ShowUISlider, Ev::SwitchPlane});
  OpenStage(42);
  ASSERT_EQ(LevelState(), StateType::DrawingWords);
  EXPECT_EQ(Board()->m_stageData->StageType, StageType::Multiple_Cube);
  // LevelList reverses the row: positions 0, 1, 2 are stages 44, 43, 42 on faces 2, 1, 0.
  const auto planes = Of(Ev::SwitchPlane);
  ASSERT_GE(planes.size(), 3u);
  const auto turns = Of(Ev::SwitchPanel_UIAnimatin);
  // Three faces need two turns, each 2 s after the previous step.
  ASSERT_EQ(turns.size(), 2u) << "one tour step per turn, the last one included";
  EXPECT_NEAR(turns[0].at, 2.0f, 0.06f);
  EXPECT_NEAR(turns[1].at, 4.0f, 0.1f);
  ASSERT_EQ(Of(Ev::ShowLevelText).size(), 1u) << "the first face is shown at once";
  EXPECT_NEAR(Of(Ev::ShowLevelText)[0].at, 0, 0.001f);
  const auto slider = Of(Ev::ShowUISlider);
  ASSERT_EQ(slider.size(), 1u);
  EXPECT_NEAR(slider[0].at - turns[1].at, 1.0f, 0.06f) << "the wheel comes as the last turn ends";
  EXPECT_EQ(CurrentStage(), 42) << "the board played first is the last list position";
  // Stage 42 is face 0, so the tour must leave the cube at the first entry of cubeRot.
  EXPECT_LT(AngleBetween(Board()->Cube->localRotation(), engine::Quaternion::Euler(*GameConst::cubeRot.get(0))), 0.5f);
  EXPECT_TRUE(Progress().gameDataVO->welcomeFinish);
}

TEST_F(MultiBoardStatesTest, ACubeStagePlaysThroughItsThreeFacesToTheResults) {
  OpenStage(42);
  ASSERT_EQ(CurrentStage(), 42);
  // Registered after opening, so the welcome tour's turns are not recorded and the count below
  // covers transitions alone.
  Stamp({Ev::SwitchPanel_UIAnimatin});
  // The face is the stage's offset from 42, the first board.
  const struct {
    int stage;
    int face;
  } boards[] = {{43, 1}, {44, 2}};
  for (const auto& next : boards) {
    SCOPED_TRACE(next.stage);
    stamped.clear();
    // Clock and stamps restart for each board, so exactly one turn is expected per pass.
    clock = 0;
    SolveCurrentBoard();
    ASSERT_EQ(LevelState(), StateType::TransitVideo);
    RunUntil([this] { return LevelState() == StateType::DrawingWords; }, 4);
    ASSERT_EQ(LevelState(), StateType::DrawingWords);
    EXPECT_EQ(CurrentStage(), next.stage);
    EXPECT_EQ(Of(Ev::SwitchPanel_UIAnimatin).size(), 1u);
    EXPECT_LT(AngleBetween(Board()->Cube->localRotation(),
                           engine::Quaternion::Euler(*GameConst::cubeRot.get(next.face))),
              0.5f);
  }
  // The mark is filed under the stage's first board, 42, with the last face's index, 2, as the
  // inner key.
  const auto* marks = Progress().gameDataVO->everyGamePlayFinishTime.get(42);
  ASSERT_NE(marks, nullptr) << "entering the last face stores the cube's play-time mark";
  EXPECT_TRUE(marks->contains(2));
  SolveCurrentBoard();
  RunUntil([this] { return LevelState() == StateType::EndingVideo; }, 3);
  EXPECT_EQ(LevelState(), StateType::EndingVideo);
  EXPECT_EQ(Progress().gameDataVO->stage, 45) << "the line moves past the stage's three boards";
}

TEST_F(MultiBoardStatesTest, AFreshFanStageTurnsOneSectorAtOnceThenOneAStepAndMarksTheLast) {
  Stamp({Ev::ShowFanMap, Ev::ShowFanTile, Ev::UIFanRotate, Ev::ShowOneFanTile, Ev::ShowUISlider});
  // This index is static and carries over from whatever ran before, so the test sets its own
  // starting value.
  FanTransitVideoState::UIFanIndex = -1;
  OpenStage(45);
  ASSERT_EQ(LevelState(), StateType::DrawingWords);
  ASSERT_EQ(Of(Ev::ShowFanMap).size(), 1u);
  EXPECT_EQ(Of(Ev::ShowFanMap)[0].payload, "3");
  ASSERT_EQ(Of(Ev::ShowFanTile).size(), 1u);
  // The list is reversed here too: position 0 is stage 47, and 47 - 45 = 2.
  EXPECT_EQ(Of(Ev::ShowFanTile)[0].payload, "2") << "face of list position 0";
  const auto rotates = Of(Ev::UIFanRotate);
  ASSERT_EQ(rotates.size(), 2u);
  EXPECT_NEAR(rotates[0].at, 2.0f, 0.06f);
  EXPECT_NEAR(rotates[1].at, 4.0f, 0.1f);
  ASSERT_EQ(Of(Ev::ShowOneFanTile).size(), 1u);
  EXPECT_EQ(Of(Ev::ShowOneFanTile)[0].payload, "2");
  EXPECT_EQ(FanTransitVideoState::UIFanIndex, 2);
  EXPECT_NEAR(Of(Ev::ShowUISlider)[0].at, rotates[1].at, 0.001f) << "the fan welcome hands over at once";
  // Nothing is awaited here; the fixed 1.1 s lets the last turn finish before the angles are read.
  RunUntil([] { return false; }, 1.1f);
  // One sector at once and two more: each board has turned a whole circle.
  for (float turn : FanTurns(*Board())) EXPECT_NEAR(turn, 0, 0.5f);

  stamped.clear();
  // Only the new id is added, since the listeners from the first call are still recording.
  Stamp({Ev::FinishOneFanTile});
  SolveCurrentBoard();
  RunUntil([this] { return LevelState() == StateType::DrawingWords; }, 4);
  EXPECT_EQ(CurrentStage(), 46);
  ASSERT_EQ(Of(Ev::FinishOneFanTile).size(), 1u);
  ASSERT_EQ(Of(Ev::ShowOneFanTile).size(), 1u);
  EXPECT_EQ(Of(Ev::ShowOneFanTile)[0].payload, "0") << "the widget's sector wraps after the last";
  RunUntil([] { return false; }, 1.1f);
  for (float turn : FanTurns(*Board())) EXPECT_NEAR(turn, 240, 0.5f) << "one sector back, counter-clockwise";
}

TEST_F(MultiBoardStatesTest, AResumedFanStageTurnsStraightToItsBoardWithoutWidgetTurns) {
  // The stage is entered first and the saved position written over it afterwards. OpenStage() then
  // finds stage 45 already current and skips its own GotoStageLogic call, so gameIndex and
  // welcomeFinish reach the level as set here.
  Progress().GotoStageLogic(45, Progress().GetStageId(GameCSVType::MainLine, 45), false, GameCSVType::MainLine);
  Progress().gameDataVO->gameIndex = 1;
  Progress().gameDataVO->welcomeFinish = true;
  Stamp({Ev::UIFanRotate, Ev::SetTargetFan, Ev::ShowFanMap});
  FanTransitVideoState::UIFanIndex = -1;
  OpenStage(45, 2);
  // Position 1 in the reversed list 47, 46, 45 is stage 46, which is face 1.
  EXPECT_EQ(CurrentStage(), 46) << "position 3 - 1 - 1";
  EXPECT_TRUE(Of(Ev::UIFanRotate).empty());
  ASSERT_EQ(Of(Ev::SetTargetFan).size(), 1u);
  EXPECT_EQ(Of(Ev::SetTargetFan)[0].payload, "1");
  EXPECT_EQ(FanTransitVideoState::UIFanIndex, 1);
  // |3 - face 1| = 2 sectors of 120 degrees, clockwise.
  for (float turn : FanTurns(*Board())) EXPECT_NEAR(turn, 240, 0.5f);
}

TEST_F(MultiBoardStatesTest, AFreshTileStageFramesItsPitsAndSlidesTheRowEachStep) {
  // The limit is shorter than a frame, so a single frame runs and the tour is caught at its first
  // board.
  OpenStage(48, 0.01f);
  GameViewLogic* view = Board();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_stageData->StageType, StageType::Multiple_Tile);
  EXPECT_EQ(CurrentStage(), 50) << "list position 0 at once";
  // Taken before the row starts moving, as the base for the slide measured below.
  const float x0 = view->Cube->localPosition().x;
  // Board 50's pit word "bet": its b and t are framed at once.
  Plane* first = view->FindPlane(50);
  // The numbers are the letters' places within "bet": b is 0 and t is 2.
  for (auto [letter, index] : {std::pair{"b", 0}, std::pair{"t", 2}}) {
    GeneralLetter* c = first->FindLetter(letter, index, "bet");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->TileFx.Get(), nullptr) << letter;
  }
  // The clock already holds the opening frame, so the 2 s checked next count from the stage's
  // start.
  RunUntil([this] { return CurrentStage() == 49; }, 3);
  EXPECT_NEAR(clock, 2.0f, 0.06f);
  // Trails fly towards the fill word "but" of board 49, whose cells get their frames on arrival.
  RunUntil([] { return false; }, 2.0f);
  EXPECT_NEAR(view->Cube->localPosition().x - x0, 1.5f * GameConst::width, 1) << "one step right in 0.8 s after 0.3 s";
  GeneralLetter* fill = view->FindLetter(49, "t", "but", 2);
  ASSERT_NE(fill, nullptr);
  EXPECT_NE(fill->TileFx.Get(), nullptr);
  RunUntil([this] { return LevelState() == StateType::DrawingWords; }, 5);
  EXPECT_EQ(CurrentStage(), 48);
}

TEST_F(MultiBoardStatesTest, TheTilesOfASolvedBoardDropIntoThePitsOfTheNextAndTheStagePlaysThrough) {
  OpenStage(48);
  ASSERT_EQ(CurrentStage(), 48);
  // Listening begins after the welcome, so its own ShowUISlider is not among the stamps.
  Stamp({Ev::ShowUISlider, Ev::UpdateUICollectItem});
  clock = 0;
  SolveCurrentBoard();
  ASSERT_EQ(LevelState(), StateType::TransitVideo);
  GameViewLogic* view = Board();
  // Both pits belong to "tub" on the next board: t at place 0, b at place 2.
  GeneralLetter* pitB = view->FindLetter(49, "b", "tub", 2);
  GeneralLetter* pitT = view->FindLetter(49, "t", "tub", 0);
  ASSERT_NE(pitB, nullptr);
  ASSERT_NE(pitT, nullptr);
  EXPECT_TRUE(pitB->WaitForTile) << "held from the launch until its tile lands";
  EXPECT_FALSE(pitB->IsFill);
  // The cast also proves the tile kind of transition is running; any other state would give null.
  auto* transit = dynamic_cast<TileTransitVideoState*>(view->m_stateMachine->GetCurState());
  ASSERT_NE(transit, nullptr);
  EXPECT_EQ(transit->m_moveLetterCount, 2);
  const float entered = clock;
  RunUntil([this] { return !Of(Ev::ShowUISlider).empty(); }, 5);
  ASSERT_EQ(Of(Ev::ShowUISlider).size(), 1u);
  // A single event for two tiles: the hand-over waits for the last one. By the sum below the first
  // tile (k = 0) lands at about 2.42 s, outside the 0.12 s tolerance, so handing over on the first
  // landing would fail.
  ASSERT_EQ(Of(Ev::UpdateUICollectItem).size(), 1u);
  // 0.02 launch + 0.1 k + 0.45 to the slot + 1.5 + 0.1 k + 0.45 into the pit: the last (k = 1) ~2.62 s.
  EXPECT_NEAR(Of(Ev::ShowUISlider)[0].at - entered, 2.62f, 0.12f);
  EXPECT_FALSE(pitB->WaitForTile);
  EXPECT_TRUE(pitB->IsFill);
  EXPECT_TRUE(pitT->IsFill);
  RunUntil([this] { return LevelState() == StateType::DrawingWords; }, 2);
  ASSERT_EQ(CurrentStage(), 49);
  SolveCurrentBoard();
  RunUntil([this] { return LevelState() == StateType::DrawingWords; }, 5);
  ASSERT_EQ(CurrentStage(), 50);
  SolveCurrentBoard();
  RunUntil([this] { return LevelState() == StateType::EndingVideo; }, 3);
  EXPECT_EQ(LevelState(), StateType::EndingVideo);
  // Three boards on from 48, the same step as the cube stage's 42 to 45.
  EXPECT_EQ(Progress().gameDataVO->stage, 51);
}

TEST_F(MultiBoardStatesTest, ATransitionWhoseTilesCannotLaunchEndsAfterTheSlideAndHoldsNoPit) {
  OpenStage(48);
  ASSERT_EQ(CurrentStage(), 48);
  // The fill word's letters name no cell of its board: no tile can leave.
  auto multi = Board()->m_stageData->m_mainStage->GetMultiLevelGamePlayCsvData();
  // Fill words are keyed by word and stage, here "bat" on board 48.
  TileWord* fill = multi->TileWordsData.get("bat|48");
  ASSERT_NE(fill, nullptr);
  // Edited through a reference so the stored letters change, and before the board is solved, so
  // the transition already meets them when it looks for cells.
  for (TileLetter& l : fill->Letters) l.Letter = "z";
  Stamp({Ev::ShowUISlider});
  clock = 0;
  SolveCurrentBoard();
  ASSERT_EQ(LevelState(), StateType::TransitVideo);
  const float entered = clock;
  GeneralLetter* pitB = Board()->FindLetter(49, "b", "tub", 2);
  ASSERT_NE(pitB, nullptr);
  // With no tile under way the pit must not be held, or nothing would come to release it.
  EXPECT_FALSE(pitB->WaitForTile);
  RunUntil([this] { return !Of(Ev::ShowUISlider).empty(); }, 4);
  ASSERT_EQ(Of(Ev::ShowUISlider).size(), 1u) << "the transition used to wait for a landing that never came";
  // Well short of the 2.62 s a transition with two flying tiles takes, which shows that no landing
  // is being waited for.
  EXPECT_NEAR(Of(Ev::ShowUISlider)[0].at - entered, 1.5f, 0.06f);
}

}  // namespace
}  // namespace yelvo::test

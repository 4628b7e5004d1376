// The fan map: sectors laid out per board, the current (yellow), finished (blue) and waiting (grey)
// sectors, the background's turn, and indexes outside the lists.
#include <gtest/gtest.h>

#include <cmath>

#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/FanMap.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/WordPuzzleTest.h"

namespace yelvo::test {
namespace {

// Builds the disc in code: a background, then six sectors, each with an image and an outline held
// at the same index of FanList and FanOutlines. The disc starts without level data; a test that
// needs the number of boards calls Boards.
class FanMapTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    engine::GameObject& disc = engine::GameObject::Create("FanMap", &canvas->transform(), true);
    engine::GameObject& bg = engine::GameObject::Create("Bg", &disc.transform(), true);
    fan = &disc.AddComponent<FanMap>();
    fan->BgImage = engine::Handle<engine::Image>(&bg.AddComponent<engine::Image>());
    // Six sectors are more than the three or four boards used below, so surplus sectors exist to
    // be hidden and 6 is the first index past the lists.
    for (int i = 0; i < 6; ++i) {
      engine::GameObject& s = engine::GameObject::Create("Fan" + std::to_string(i), &disc.transform(), true);
      fan->FanList.emplace_back(&s.AddComponent<engine::Image>());
      fan->FanOutlines.emplace_back(&s.AddComponent<engine::Outline>());
    }
  }
  // A level of n boards, so that the disc knows the number of boards.
  void Boards(int n) {
    std::vector<std::shared_ptr<GameCsvData>> rows;
    for (int i = 0; i < n; ++i) rows.push_back(MakeRow(10 + i, 3, 3, "0;0;H;cat|1;0;V;act"));
    Level().StageType = StageType::Multiple_Fan;
    Level().Init(rows, rows.front(), rows.front());
    // The disc is built by hand, so it is given the level data here, once Init has filled it.
    fan->m_stageData = GameViewLogicData::m_Instance().m_stageData;
  }
  engine::Color ColourOf(int i) const { return fan->FanList[static_cast<size_t>(i)]->color; }
  bool Outlined(int i) const { return fan->FanOutlines[static_cast<size_t>(i)]->enabled(); }
  // The colours of the first four sectors (the boards of these tests).
  std::vector<engine::Color> Colours() const {
    std::vector<engine::Color> out;
    for (size_t i = 0; i < 4; ++i) out.push_back(fan->FanList[i]->color);
    return out;
  }
  // Brings an angle into 0 to 360 so that equal directions compare equal. The 720 keeps fmod's
  // argument positive for negative angles: -90 becomes 630, then 270.
  static float Degrees(const engine::Transform& t) { return std::fmod(t.localEulerAngles().z + 720.0f, 360.0f); }

  FanMap* fan = nullptr;
  const engine::Color grey = FanMap().m_normalColor;
  const engine::Color blue = FanMap().m_finishColor;
  const engine::Color yellow = FanMap::kCurrentColor;
};

TEST_F(FanMapTest, ResetLaysOutOneGreySectorPerBoardAndHidesTheRest) {
  fan->ResetFans(4);
  // Four boards make sectors of 360 / 4 = 90 degrees. The first stands at 1.5 * 90 = 135; the last
  // would be 405, which Degrees reads as 45.
  const float angles[] = {135, 225, 315, 45};  // 1.5 sector widths, then one per sector
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::Image& s = *fan->FanList[static_cast<size_t>(i)];
    EXPECT_TRUE(s.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.fillAmount(), 0.25f);
    EXPECT_EQ(s.color, grey);
    EXPECT_FALSE(Outlined(i));
    EXPECT_NEAR(Degrees(s.transform()), angles[i], 0.01f);
  }
  EXPECT_FALSE(fan->FanList[4]->gameObject().activeSelf());
  EXPECT_FALSE(fan->FanList[5]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(fan->m_fanAngle, 90.0f);
}

TEST_F(FanMapTest, TheTargetSectorIsCurrentAndTheOnesBeforeItFinished) {
  fan->ResetFans(4);
  fan->SetTargetFan(2);
  EXPECT_EQ(Colours(), (std::vector<engine::Color>{blue, blue, yellow, grey}));
  EXPECT_TRUE(Outlined(0) && Outlined(1) && Outlined(2));
  EXPECT_FALSE(Outlined(3));

  // Finishing turns only the first yellow sector in list order blue.
  fan->ShowOneFanTile(3);
  // Sectors 2 and 3 are both yellow at this point. The first call turns 2 blue and leaves 3, the
  // second turns 3.
  fan->FinishOneFanTile();
  EXPECT_EQ(Colours(), (std::vector<engine::Color>{blue, blue, blue, yellow}));
  fan->FinishOneFanTile();
  const auto done = Colours();
  fan->FinishOneFanTile();
  EXPECT_EQ(Colours(), done) << "without a yellow sector nothing changes";
}

TEST_F(FanMapTest, IndexesOutsideTheSectorsAreLoggedAndChangeNothing) {
  fan->ResetFans(4);
  Boards(3);
  // -1 and 6 lie just outside the six-entry lists. Indexes 4 and 5 would still be inside them,
  // although those sectors are hidden with four boards.
  for (int index : {-1, 6}) {
    SCOPED_TRACE(index);
    ErrorLines errors;
    ExpectErrors quiet;
    fan->ShowOneFanTile(index);
    fan->SetCurFan(index);
    EXPECT_TRUE(errors.Any("ShowOneFanTile Error!" + std::to_string(index)));
    EXPECT_TRUE(errors.Any("SetCurFan  Error fanIndex:" + std::to_string(index)));
    EXPECT_EQ(Colours(), std::vector<engine::Color>(4, grey));
    EXPECT_NEAR(Degrees(fan->BgImage->transform()), 0.0f, 0.01f);
  }
}

TEST_F(FanMapTest, EachCurrentSectorTurnsTheBackgroundOneBoardOn) {
  Boards(3);
  fan->ResetFans(3);
  // Three boards give 120 degrees a step, and board i turns the background to (i + 1) * 120. The
  // last, 360, reads as 0.
  const float expected[] = {120, 240, 0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    fan->SetCurFan(i);
    EXPECT_NEAR(Degrees(fan->BgImage->transform()), expected[i], 0.01f);
    // SetCurFan paints its sector in the finished colour, unlike SetTargetFan, which leaves its
    // target yellow.
    EXPECT_EQ(ColourOf(i), blue);
    EXPECT_TRUE(Outlined(i));
    // Later siblings are drawn over earlier ones. The move changes the child order but not
    // FanList, so the index i still finds the same sector.
    EXPECT_EQ(fan->FanList[static_cast<size_t>(i)]->transform().GetSiblingIndex(),
              static_cast<int>(fan->transform().childCount()) - 1)
        << "drawn on top";
  }
}

}  // namespace
}  // namespace yelvo::test

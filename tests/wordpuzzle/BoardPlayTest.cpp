#include <gtest/gtest.h>

#include <filesystem>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class BoardPlayTest : public BoardTest {
 protected:
  // Fills every word of the board, one swipe each, landing the letters after each.
  static void Solve(Plane& p) {
    std::vector<std::string> words;
    for (const auto& [w, cells] : p.GetPlaneLogicData()->WordList) words.push_back(w);
    for (const auto& w : words) {
      p.FillWord(w);
      LandFlight();
    }
  }
  // Frames of dt until `done` or `limit` seconds; the seconds it took.
  static float Until(const bool& done, float limit, float dt = 0.01f) {
    float t = 0;
    while (!done && t < limit) {
      Step(1, dt);
      t += dt;
    }
    return t;
  }
  static int Stars() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1002); }
};

TEST_F(BoardPlayTest, EveryBoardOfTheDataPackCanBeFilledWordByWord) {
  int boards = 0;
  for (int stage = 1; auto row = PackRow(stage); ++stage, ++boards) {
    SCOPED_TRACE(stage);
    Plane* p = EnterOne(row);
    ASSERT_NE(p, nullptr);
    events.clear();
    Orv::EventManager::Instance().RemoveAllListener();
    Listen({static_cast<int>(Ev::LockUI), static_cast<int>(Ev::LevelWin)});
    Solve(*p);
    // The pack's colour bands ("Uilevel"): blue from level 1, green from 21, orange from 41.
    const std::string back = std::string(stage < 21 ? "blue" : stage < 41 ? "green" : "orange") + "_fang_en";
    EXPECT_EQ(events, (std::vector<std::string>{"38:", "40:"}));
    EXPECT_TRUE(p->GetPlaneLogicData()->IsWin());
    for (const auto& h : p->GridObject)
      if (GeneralLetter* c = h.Get()) {
        EXPECT_TRUE(c->IsFill);
        EXPECT_TRUE(c->letterImg.Get()->sprite) << c->gameObject().name();
        EXPECT_EQ(c->BackImage.Get()->sprite.name(), back);
      }
  }
  EXPECT_EQ(boards, 50) << "the first page of the pack";
}

TEST_F(BoardPlayTest, TheBoardIsDrawnWithFilledAndEmptyCells) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  Plane* p = EnterOne(PackRow(4));  // 4 x 3 at scale 1.5: cells 150 px apart around the centre
  bool entered = false;
  p->PlayLevelEnterAnim([&] { entered = true; });
  Until(entered, 3);
  ASSERT_TRUE(entered);
  p->FillWord("star");
  LandFlight();
  Step(60);  // the fill effects end
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  if (const char* dir = std::getenv("YELVO_SCREENSHOT_DIR"))
    engine::Files::WriteAllBytes((std::filesystem::path(dir) / "board.png").string(), frame->EncodeToPNG());
  // Rows count from the bottom: the top row (star) is at 568 + 150, the bottom row (art) at 568 - 150.
  auto at = [&](int column, int row) { return frame->GetPixel32(320 - 225 + 150 * column + 30, 568 + 150 - 150 * row); };
  const engine::Color32 filled = at(0, 0), empty = at(1, 2), gap = frame->GetPixel32(320, 568);
  EXPECT_GT(filled.b, filled.r + 60) << "a filled tile of the blue style";
  EXPECT_GT(empty.r, 90) << "an empty tile is pale";
  EXPECT_LT(gap.r, 40) << "no cell in the middle of this board";
  // The glyph's white face at the centre of the filled s.
  const engine::Color32 glyph = frame->GetPixel32(320 - 225, 568 + 150 + 4);
  EXPECT_GT(glyph.r + glyph.g + glyph.b, 3 * 200) << "the letter is drawn";
  renderer.reset();
}

TEST_F(BoardPlayTest, EntryAndExitEndAtTheirTimes) {
  Plane* p = EnterOne(PackRow(1));  // 5 cells
  const float expected = 0.02f * (5 + 1) + 0.8f;
  bool entered = false;
  p->PlayLevelEnterAnim([&] { entered = true; });
  const float t = Until(entered, 3);
  EXPECT_NEAR(t, expected, 0.015f);
  for (const auto& h : p->GridObject)
    if (GeneralLetter* c = h.Get()) {
      EXPECT_NEAR(c->transform().localPosition().y, p->GetGridPosition(c->Index).y, 0.01f);
    }
  Step(40);
  EXPECT_NEAR(p->CellAt(0)->transform().localScale().x, 1.0f, 1e-4f);
  bool exited = false;
  p->PlayLevelEndAnim([&] { exited = true; });
  EXPECT_NEAR(Until(exited, 3), expected, 0.015f);

  Plane* none = EnterOne(MakeRow(9, 2, 2, ""));
  bool ran = false;
  none->PlayLevelEnterAnim([&] { ran = true; });
  none->PlayLevelEndAnim([&] { ran = true; });
  Step(200);
  EXPECT_FALSE(ran) << "a board without cells runs neither callback";
}

TEST_F(BoardPlayTest, TheNormalComboRewardIsGrantedOnceAtTheExit) {
  auto row = MakeRow(1, 3, 1, "0;0;H;abc");
  auto combo = std::make_shared<GamePlayCsvData>();
  combo->gameplay_type = static_cast<int>(GamePlayType::GPT_COMBO_NORMAL);
  combo->word_element = "1001;10";
  combo->condition = "3";
  row->GamePlayList.push_back(combo);
  row->comboPlayData = combo;
  Plane* p = EnterOne(row);
  auto& record = *ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  record.completeNormalCombo = true;
  Level().m_NowPlaneData->NormalComboComplete = true;
  auto& items = *ObjectManager::GetInstance().itemDataModel;
  const int coins = items.GetItemNum(1001);
  p->PlayLevelEndAnim({});
  p->PlayLevelEndAnim({});
  EXPECT_EQ(items.GetItemNum(1001), coins + 10);
  EXPECT_FALSE(record.completeNormalCombo);
}

// The stars of a won level are saved with the step that moves the line on, not only when the exit
// animation ends: a process killed in between keeps them, and the exit does not grant them again.
TEST_F(BoardPlayTest, AWonLevelsStarsAreSavedWithTheProgressStep) {
  auto row = PackRow(5);  // two stars
  Plane* p = EnterOne(row);
  Solve(*p);
  ASSERT_TRUE(p->GetPlaneLogicData()->IsWin());
  const int before = Stars();
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  progress.DoNextStageLogic(*row, false);
  EXPECT_EQ(Stars(), before + 2);
  // What a restart would read back.
  EXPECT_NE(engine::PlayerPrefs::GetString("ITEM_MAP_DATA").find("1002"), std::string::npos);
  bool exited = false;
  p->PlayLevelEndAnim([&] { exited = true; });
  Until(exited, 3);
  ASSERT_TRUE(exited);
  EXPECT_EQ(Stars(), before + 2) << "granted once";

  // Without a progress step first, the exit still grants them.
  Plane* q = EnterOne(PackRow(4));
  Solve(*q);
  const int mid = Stars();
  exited = false;
  q->PlayLevelEndAnim([&] { exited = true; });
  Until(exited, 3);
  EXPECT_EQ(Stars(), mid + 1);
}

TEST_F(BoardPlayTest, FanBoardsTurnAboutTheAnchor) {
  Level().SetFanAnchor(0, -500, 0);
  Plane* p = EnterOne(MakeRow(1, 2, 1, "0;0;H;ab"));
  Step(1, 0);  // the layout places the board's holder before its world position is read
  const engine::Vector3 start = p->transform().position();
  bool done = false;
  p->FanToNext(90, 0.5f, true, RotateAroundItem::OnOver::Forever([&](RotateAroundItem*) { done = true; }));
  Until(done, 2);
  ASSERT_TRUE(done);
  const engine::Vector3 r = start - engine::Vector3{0, -500, 0};
  EXPECT_NEAR(p->transform().position().x, -r.y, 0.01f) << "counter-clockwise on screen";
  EXPECT_NEAR(p->transform().position().y, -500 + r.x, 0.01f);
}

}  // namespace
}  // namespace yelvo::test

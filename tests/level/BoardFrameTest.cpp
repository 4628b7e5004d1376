// Where a board stands on the level screen: inside the clear middle of its window (within the rim,
// below the valance, between the curtains), and under no badge of the level screen or the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Display.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/TopUIViewLogic.h"
#include "level/ComboViewLogic.h"
#include "level/LevelTest.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/Plane.h"

namespace yelvo::test {
namespace {

struct Box {
  float left, bottom, right, top;  // screen pixels from the bottom-left
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  std::string Text() const {
    return "(" + std::to_string(static_cast<int>(left)) + ", " + std::to_string(static_cast<int>(bottom)) + ")-(" +
           std::to_string(static_cast<int>(right)) + ", " + std::to_string(static_cast<int>(top)) + ")";
  }
};

constexpr float kFrameRim = 14;  // the window picture's rim (tools/boardart/make_window_art.py)

class BoardFrameTest : public LevelTest {
 protected:
  // The screen rectangle of t, or of t moved by `shift` (world units).
  Box ScreenBox(const engine::Transform& t, engine::Vector3 shift = {}) const {
    const auto* r = dynamic_cast<const engine::RectTransform*>(&t);
    engine::Vector3 corners[4];
    r->GetWorldCorners(corners);
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : corners) {
      const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, c + shift);
      b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x), std::max(b.top, p.y)};
    }
    return b;
  }
  // The open board's cells, once its entry has brought them into place.
  std::vector<std::pair<std::string, Box>> Cells() const {
    std::vector<std::pair<std::string, Box>> out;
    Plane* board = Board() ? Board()->GetNowPlane() : nullptr;
    if (board)
      for (const auto& h : board->GridObject)
        if (GeneralLetter* c = h.Get()) out.emplace_back(c->gameObject().name(), ScreenBox(c->transform()));
    return out;
  }
  void OpenStage(int stage) {
    Open(stage);
    ASSERT_EQ(LevelState(), StateType::DrawingWords) << "stage " << stage;
    Step(100);  // the board's entry
  }
  // Stage 3 open with the combo's bubble ("COMBO x 3") showing; null when the screen, the bar or the
  // bubble is missing.
  ComboViewLogic* OpenWithTheCombosBubble() {
    OpenStage(3);
    GameUIViewLogic* ui = Screen();
    ComboViewLogic* bar = ui ? ui->ComboView() : nullptr;
    if (!bar || !bar->ComboInfoLayer.Get()) return nullptr;
    ui->ShowComboTip(3);
    Step(25);
    return bar->ComboInfoLayer->gameObject().activeInHierarchy() ? bar : nullptr;
  }
  // Every cell of the open board stands where its window shows it whole (the rim, the valance and the
  // side curtains cover its edges).
  void ExpectCellsInsideTheWindow() const {
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    const Box frame = ScreenBox(ui->WindowImage->transform());
    const Box valance = ScreenBox(ui->WindowImg->transform());
    const Box left = ScreenBox(ui->WindowLeft->transform()), right = ScreenBox(ui->WindowRight->transform());
    const Box clear{std::max(frame.left + kFrameRim, left.right), frame.bottom + kFrameRim,
                    std::min(frame.right - kFrameRim, right.left), std::min(frame.top - kFrameRim, valance.bottom)};
    const auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    for (const auto& [name, box] : cells) {
      EXPECT_GE(box.left, clear.left - 0.5f) << name << " " << box.Text() << " in " << clear.Text();
      EXPECT_LE(box.right, clear.right + 0.5f) << name << " " << box.Text() << " in " << clear.Text();
      EXPECT_GE(box.bottom, clear.bottom - 0.5f) << name << " " << box.Text() << " in " << clear.Text();
      EXPECT_LE(box.top, clear.top + 0.5f) << name << " " << box.Text() << " in " << clear.Text();
    }
  }
  // A main-line stage, or above 100000 a challenge level, once its board stands.
  void OpenStageOrChallenge(int stage) {
    if (stage > 100000) {
      OpenChallenge(stage);
      Step(100);
    } else {
      OpenStage(stage);
    }
  }
};

// Boards of every width from three to eight cells, short and tall: every cell stands where the window
// shows it whole (the rim, the valance and the side curtains cover its edges).
TEST_F(BoardFrameTest, EveryBoardStandsInsideTheClearMiddleOfItsWindow) {
  for (const int stage : {1, 4, 10, 12, 24, 60, 96}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    OpenStage(stage);
    ExpectCellsInsideTheWindow();
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
}

// On phones taller than the design the window, its board and the wheel keep together about the
// screen's middle: every cell stays inside the window, the wheel below it, and nothing of either passes
// the screen's edges.
TEST_F(BoardFrameTest, OnTallPhonesTheBoardStaysInItsWindowAndTheWheelBelowIt) {
  struct Shape {
    int width, height;
  };
  for (const Shape s : {Shape{1080, 2400}, Shape{1080, 2340}}) {
    engine::Screen::SetSize(s.width, s.height);
    Orv::Display::Init(640, 1136);
    for (const int stage : {1, 12, 96}) {
      SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + ", stage " + std::to_string(stage));
      OpenStage(stage);
      ExpectCellsInsideTheWindow();
      GameUIViewLogic* ui = Screen();
      ASSERT_NE(ui, nullptr);
      const Box frame = ScreenBox(ui->WindowImage->transform());
      const Box wheel = ScreenBox(*ui->LetterPanelBg);
      EXPECT_LT(wheel.top, frame.bottom) << "the wheel " << wheel.Text() << " under the window " << frame.Text();
      for (const Box& b : {frame, wheel}) {
        EXPECT_GE(b.left, -0.5f) << b.Text();
        EXPECT_LE(b.right, s.width + 0.5f) << b.Text();
        EXPECT_GE(b.bottom, -0.5f) << b.Text();
        EXPECT_LE(b.top, s.height + 0.5f) << b.Text();
      }
      Orv::ViewManager::Instance().CloseAllView();
      Step(5);
    }
  }
  engine::Screen::SetSize(640, 1136);
  Orv::Display::Init(640, 1136);
}

// Every badge that a level can show (the goals basket and dish, the exchange panel, the dining-car and
// lucky-wheel buttons, the combo recovery button and full-combo preview, the combo box on the bar, the
// fan and cube maps, the free buttons, the top bar) is shown at once over boards that fill their window:
// none covers a cell.
TEST_F(BoardFrameTest, NoBadgeCoversACell) {
  for (const int stage : {4, 5, 6, 10, 24, 96}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    OpenStage(stage);
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    std::vector<engine::GameObject*> badges = {
        ui->goalsUi.Basket.Get(),       ui->goalsUi.CookBook.Get(),
        ui->goalsUi.ExchangeItemPanelAnim.Get() ? &ui->goalsUi.ExchangeItemPanelAnim->gameObject() : nullptr,
        ui->goalsUi.CreamBtn.Get() ? &ui->goalsUi.CreamBtn->gameObject() : nullptr,
        ui->boosterUi.WheelBtn.Get(),   ui->boosterUi.ADBtn.Get(),      ui->boosterUi.Shuaxin.Get(),
        ui->boosterUi.Xingxing.Get(),   ui->comboUi.ComboBtn.Get(),     ui->comboUi.ComboFullCoin.Get(),
        ui->FanMap.Get() ? &ui->FanMap->gameObject() : nullptr,
        ui->CubeMap.Get() ? &ui->CubeMap->gameObject() : nullptr,
        ui->Dog.Get(),
    };
    if (ComboViewLogic* bar = ui->ComboView()) {
      if (bar->ComboBox.Get()) badges.push_back(bar->ComboBox.Get());
      if (engine::Transform* markers = bar->CollectItemParent.Get())
        for (size_t i = 0; i < markers->childCount(); ++i) badges.push_back(&markers->GetChild(i)->gameObject());
    }
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (Orv::BaseViewLogic* v = h.Get(); v && v->gameObject().name().starts_with("TopUIView"))
        for (engine::Transform* node : v->gameObject().GetComponentsInChildren<engine::Transform>())
          if (node->gameObject().activeInHierarchy() && node->gameObject().name().ends_with("Node"))
            badges.push_back(&node->gameObject());
    for (engine::GameObject* b : badges)
      if (b)
        for (engine::Transform* t = &b->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
    const auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    for (engine::GameObject* b : badges) {
      if (!b || !b->rectTransform()) continue;
      const Box box = ScreenBox(b->transform());
      for (const auto& [name, cell] : cells)
        EXPECT_FALSE(box.Overlaps(cell)) << b->Path() << " " << box.Text() << " covers " << name << " " << cell.Text();
    }
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
}

// The word being swiped is spelled in its pill over the wheel: on every level's board, short or as tall
// as its window allows, the pill covers no cell (nor the window it stands under) and no letter of the wheel.
TEST_F(BoardFrameTest, TheWordPreviewCoversNoCell) {
  for (int stage = 1; stage <= 40; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    OpenStage(stage);
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ui->SetPreviewText("ATE");
    ASSERT_TRUE(ui->Preview->activeInHierarchy());
    const Box pill = ScreenBox(ui->Preview->transform());
    const Box frame = ScreenBox(ui->WindowImage->transform());
    EXPECT_LE(pill.top, frame.bottom + kFrameRim + 0.5f) << "the pill " << pill.Text() << " on the window " << frame.Text();
    const auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    for (const auto& [name, cell] : cells)
      EXPECT_FALSE(pill.Overlaps(cell)) << "the pill " << pill.Text() << " covers " << name << " " << cell.Text();
    engine::Transform& wheel = ui->LetterPanel->transform();
    ASSERT_GT(wheel.childCount(), 0u);
    for (size_t i = 0; i < wheel.childCount(); ++i) {
      engine::Transform& letter = *wheel.GetChild(i);
      if (!letter.gameObject().activeSelf() || !letter.gameObject().rectTransform()) continue;
      const Box box = ScreenBox(letter);
      EXPECT_FALSE(pill.Overlaps(box)) << "the pill " << pill.Text() << " covers the wheel's " << letter.gameObject().name()
                                       << " " << box.Text();
    }
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
}

// The dining car's button stands off the window: wholly outside its frame (half over the frame's rim it
// read as dropped on the board's edge), on screen, and clear of every button beside and under the wheel
// and of the wheel itself, all shown at once.
TEST_F(BoardFrameTest, TheDiningCarButtonStandsOffTheWindowClearOfTheOtherButtons) {
  OpenStage(4);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  const auto shown = [ui](const char* path) -> engine::Transform* {
    engine::Transform* t = ui->transform().Find(path);
    if (t) t->gameObject().SetActive(true);
    return t;
  };
  engine::Transform* cream = shown("Goals/CreamBtn");
  ASSERT_NE(cream, nullptr);
  const Box button = ScreenBox(*cream);
  const Box frame = ScreenBox(ui->WindowImage->transform());
  EXPECT_FALSE(button.Overlaps(frame)) << button.Text() << " on the window " << frame.Text();
  EXPECT_GE(button.left, 0);
  EXPECT_LE(button.right, static_cast<float>(engine::Screen::width()));
  EXPECT_GE(button.bottom, 0);
  for (const char* path : {"FreeButtons/Shuaxin", "FreeButtons/ADBtn", "FreeButtons/WheelBtn", "Boosters/Tishi",
                           "Boosters/Shandian", "Boosters/Shouzhi", "LetterPanelBg", "XingXing", "Dog", "WordTab",
                           "ComboBtn"}) {
    SCOPED_TRACE(path);
    engine::Transform* other = shown(path);
    ASSERT_NE(other, nullptr);
    const Box box = ScreenBox(*other);
    EXPECT_FALSE(button.Overlaps(box)) << button.Text() << " on " << box.Text();
  }
}

// The combo bar's end picture (what the full bar pays) stands clear of the box and the markers placed
// along the bar, also of a box whose combo is the bar's target and so stands at its very end: a gap in
// sight between box and picture, and the goals panel's box icon, which lands a little right of and above
// the box before the box takes its place, does not land on the picture either.
TEST_F(BoardFrameTest, TheComboBarsEndPictureStandsClearOfItsBoxAndMarkers) {
  constexpr float kGap = 8;  // screen pixels between the box and the end picture
  const engine::Vector3 landing{0.27f, 0.13f, 0};  // where the goal's flight ends, from the box's centre
  int boxes = 0;
  for (int stage = 3; stage <= 40; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    OpenStage(stage);
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ComboViewLogic* bar = ui->ComboView();
    if (bar && bar->gameObject().activeInHierarchy() && bar->ComboRewardIcon.Get()) {
      std::vector<engine::GameObject*> badges;
      if (bar->ComboBox.Get()) {
        badges.push_back(bar->ComboBox.Get());
        ++boxes;
      }
      if (engine::Transform* markers = bar->CollectItemParent.Get())
        for (size_t i = 0; i < markers->childCount(); ++i)
          if (markers->GetChild(i)->gameObject().activeSelf()) badges.push_back(&markers->GetChild(i)->gameObject());
      const Box end = ScreenBox(bar->ComboRewardIcon->transform());
      for (engine::GameObject* b : badges) {
        const auto* image = b->GetComponent<engine::Image>();
        if (!image || image->color.a <= 0) continue;
        const Box box = ScreenBox(b->transform());
        EXPECT_FALSE(box.Overlaps(end)) << b->Path() << " " << box.Text() << " on the end picture " << end.Text();
        if (b != bar->ComboBox.Get()) continue;
        const Box apart{box.left - kGap, box.bottom - kGap, box.right + kGap, box.top + kGap};
        EXPECT_FALSE(apart.Overlaps(end)) << "the box " << box.Text() << " touches the end picture " << end.Text();
        const Box landed = ScreenBox(b->transform(), landing);
        EXPECT_FALSE(landed.Overlaps(end)) << "the goal icon lands at " << landed.Text() << " on the end picture "
                                           << end.Text();
      }
    }
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
  EXPECT_GT(boxes, 0) << "some stage carries a combo box";
}

// The full-combo reward (its pile and its count) stands in the top row beside the level's title, clear of
// the board's window and its valance, where the bar runs: it never hangs on the window's rim.
TEST_F(BoardFrameTest, TheFullComboRewardStandsClearOfTheWindow) {
  OpenStage(3);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->comboUi.ComboFullCoin.Get() && ui->comboUi.ComboFullRewardLab.Get());
  for (engine::Transform* t = &ui->comboUi.ComboFullCoin->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
  const Box frame = ScreenBox(ui->WindowImage->transform()), valance = ScreenBox(ui->WindowImg->transform());
  for (engine::Transform* part : {&ui->comboUi.ComboFullCoin->transform(), &ui->comboUi.ComboFullRewardLab->transform()}) {
    const Box box = ScreenBox(*part);
    EXPECT_FALSE(box.Overlaps(frame)) << part->gameObject().name() << " " << box.Text() << " on the window " << frame.Text();
    EXPECT_FALSE(box.Overlaps(valance)) << part->gameObject().name() << " " << box.Text() << " on the valance " << valance.Text();
  }
}

// The combo's captions stand in free room about the bar: the bubble ("COMBO x 2") above it, the tip's
// badge (word and number, short and long) between it and the board; neither covers the bar's figure,
// its box, the valance nor any cell, on short boards and on a board as tall as its window allows; in a
// challenge level, which shows the badge without a bar, neither the waiter nor the collectables under
// the awning.
TEST_F(BoardFrameTest, TheCombosCaptionsStandClearOfTheBarAndTheBoard) {
  for (const int stage : {3, 5, 28, 100001}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const bool challenge = stage > 100000;
    OpenStageOrChallenge(stage);
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->comboUi.ComboTip.Get(), nullptr);
    std::vector<std::pair<std::string, Box>> keepClear = {{"the valance", ScreenBox(ui->WindowImg->transform())}};
    ComboViewLogic* bar = ui->ComboView();
    if (!challenge) {
      ASSERT_TRUE(bar && bar->gameObject().activeInHierarchy() && bar->ComboInfoLayer.Get() && bar->ComboBarLab.Get());
      keepClear.emplace_back("the bar's figure", ScreenBox(bar->ComboBarLab->transform()));
      if (bar->ComboBox.Get()) keepClear.emplace_back("the box", ScreenBox(bar->ComboBox->transform()));
    } else {
      ASSERT_NE(ui->challengeUi.TopUI.Get(), nullptr);
      for (engine::Image* image : ui->challengeUi.TopUI->gameObject().GetComponentsInChildren<engine::Image>())
        if (image->gameObject().activeInHierarchy()) keepClear.emplace_back(image->gameObject().Path(), ScreenBox(image->transform()));
    }
    for (const auto& [name, cell] : Cells()) keepClear.emplace_back(name, cell);
    for (const int count : {3, 13}) {  // tips 2 (short number) and 12 (long digits)
      SCOPED_TRACE("combo " + std::to_string(count));
      ui->ShowComboTip(count);
      Step(25);  // the badge's pop has ended
      std::vector<std::pair<std::string, Box>> captions;
      if (!challenge) captions.emplace_back("the bubble", ScreenBox(bar->ComboInfoLayer->transform()));
      for (engine::Image* image : ui->comboUi.ComboTip->gameObject().GetComponentsInChildren<engine::Image>())
        if (image->gameObject().activeInHierarchy()) captions.emplace_back(image->gameObject().Path(), ScreenBox(image->transform()));
      ASSERT_GT(captions.size(), challenge ? 1u : 2u) << "the badge shows its word and number";
      for (const auto& [caption, box] : captions)
        for (const auto& [name, other] : keepClear)
          EXPECT_FALSE(box.Overlaps(other)) << caption << " " << box.Text() << " covers " << name << " " << other.Text();
    }
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
}

// The bubble ("COMBO x 2") is a pill in the room between the top row and the window: on the design's
// screen, on a small one and on a tall phone it stands wholly above the window's frame (its rim and its
// valance included, a strip of room between them) and on screen, clear of the bar, its figure and end
// picture, the tip's trace where it starts, the level's title, the settings button, the full-combo
// reward and the top bar.
TEST_F(BoardFrameTest, TheCombosBubbleStandsAboveTheWindowsFrameOnEveryScreen) {
  struct Shape {
    int width, height;
  };
  for (const Shape s : {Shape{640, 1136}, Shape{507, 900}, Shape{1080, 2400}}) {
    engine::Screen::SetSize(s.width, s.height);
    Orv::Display::Init(640, 1136);
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    ASSERT_NE(Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false), nullptr);
    ComboViewLogic* bar = OpenWithTheCombosBubble();
    ASSERT_NE(bar, nullptr) << "stage 3 with the combo's bubble showing";
    GameUIViewLogic* ui = Screen();
    const Box pill = ScreenBox(bar->ComboInfoLayer->transform());
    const Box frame = ScreenBox(ui->WindowImage->transform()), valance = ScreenBox(ui->WindowImg->transform());
    // A strip of the room shows between the pill and the valance's rail: sat on the rail, the pill reads
    // as cut off by the curtain.
    const float scale = std::min(s.width / 640.0f, s.height / 1136.0f);
    EXPECT_GE(pill.bottom, std::max(frame.top, valance.top) + 2 * scale - 0.5f)
        << "the bubble " << pill.Text() << " on the window " << frame.Text() << " or its valance " << valance.Text();
    EXPECT_GE(pill.left, -0.5f) << pill.Text();
    EXPECT_LE(pill.right, s.width + 0.5f) << pill.Text();
    ASSERT_NE(bar->ComboInfoLab.Get(), nullptr);
    const engine::TextLayout& words = bar->ComboInfoLab->GetLayout();
    EXPECT_TRUE(!words.truncated && words.lines.size() == 1u) << "the pill's words fit it: " << bar->ComboInfoLab->text;
    std::vector<std::pair<std::string, Box>> keepClear = {{"the bar", ScreenBox(bar->ComboBar->transform())},
                                                          {"the bar's figure", ScreenBox(bar->ComboBarLab->transform())},
                                                          {"the bar's end picture", ScreenBox(bar->ComboRewardIcon->transform())},
                                                          {"the tip's trace", ScreenBox(*ui->comboUi.ComoboTipsTraceEffect)}};
    for (const char* path : {"TopArea/Level", "TopArea/Set", "ComboFullCoin", "ComboFullCoin/ComboFullRewardLab"}) {
      const engine::Transform* top = ui->transform().Find(path);
      ASSERT_NE(top, nullptr) << path;
      keepClear.emplace_back(path, ScreenBox(*top));
    }
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (Orv::BaseViewLogic* v = h.Get(); v && v->gameObject().name().starts_with("TopUIView"))
        for (engine::Transform* node : v->gameObject().GetComponentsInChildren<engine::Transform>())
          if (node->gameObject().activeInHierarchy() && node->gameObject().name().ends_with("Node") &&
              node->gameObject().rectTransform())
            keepClear.emplace_back(node->gameObject().Path(), ScreenBox(*node));
    ASSERT_GT(keepClear.size(), 8u) << "the top bar shows its counters";
    for (const auto& [name, box] : keepClear)
      EXPECT_FALSE(pill.Overlaps(box)) << "the bubble " << pill.Text() << " on " << name << " " << box.Text();
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
  engine::Screen::SetSize(640, 1136);
  Orv::Display::Init(640, 1136);
}

// At the level's end the combo's bubble goes with the top bar it stands under: the bar slid away and the
// bubble stayed alone over the emptied board.
TEST_F(BoardFrameTest, TheCombosBubbleLeavesWithTheTopBarAtTheLevelsEnd) {
  engine::Screen::SetSize(507, 900);
  Orv::Display::Init(640, 1136);
  ComboViewLogic* bar = OpenWithTheCombosBubble();
  ASSERT_NE(bar, nullptr) << "stage 3 with the combo's bubble showing";
  GameUIViewLogic* ui = Screen();
  const engine::Transform* top = ui->transform().Find("TopArea");
  ASSERT_NE(top, nullptr);
  ui->PlayExitAnim(0, {});
  Step(30);  // past the exit clip
  const auto gone = [](const Box& b) { return b.bottom >= 900 - 0.5f; };
  ASSERT_TRUE(gone(ScreenBox(*top))) << "the top bar " << ScreenBox(*top).Text();
  const Box pill = ScreenBox(bar->ComboInfoLayer->transform());
  EXPECT_TRUE(!bar->ComboInfoLayer->gameObject().activeInHierarchy() || gone(pill)) << "the bubble " << pill.Text();
  engine::Screen::SetSize(640, 1136);
  Orv::Display::Init(640, 1136);
}

// A tip's trace drops onto the combo bar and is gone: it draws the trails' spark (a plain button shape read
// as a stray yellow square), and on no frame of the tip, from its start until the bar's step, does it
// stand over the bubble's or the badge's text, nor cover the bar's figure (it is drawn under the bar); it
// reaches the bar. In a challenge level it stays hidden.
TEST_F(BoardFrameTest, TheTipsTraceDropsOntoTheBarClearOfTheCaptions) {
  for (const int stage : {3, 5, 13, 28, 100001}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const bool challenge = stage > 100000;
    OpenStageOrChallenge(stage);
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    engine::RectTransform* trace = ui->comboUi.ComoboTipsTraceEffect.Get();
    ASSERT_NE(trace, nullptr);
    const auto* art = trace->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->sprite.name(), "ui_fx_spark");
    ComboViewLogic* bar = ui->ComboView();
    for (const int count : {3, 13}) {
      SCOPED_TRACE("combo " + std::to_string(count));
      ui->ShowComboTip(count);
      bool reachedBar = false;
      for (int frame = 0; frame < 60; ++frame) {  // 1.2 s: past the bar's step
        Step();
        if (!trace->gameObject().activeInHierarchy()) continue;
        ASSERT_FALSE(challenge) << "the trace shows in a challenge level";
        std::vector<std::pair<std::string, Box>> captions = {{"the bubble", ScreenBox(bar->ComboInfoLayer->transform())}};
        for (engine::Image* image : ui->comboUi.ComboTip->gameObject().GetComponentsInChildren<engine::Image>())
          if (image->gameObject().activeInHierarchy())
            captions.emplace_back(image->gameObject().Path(), ScreenBox(image->transform()));
        const Box box = ScreenBox(*trace);
        for (const auto& [caption, other] : captions)
          EXPECT_FALSE(box.Overlaps(other)) << "frame " << frame << ": the trace " << box.Text() << " stands over "
                                            << caption << " " << other.Text();
        reachedBar = reachedBar || box.Overlaps(ScreenBox(bar->ComboBar->transform()));
        // It lands on the bar's middle, where its figure ("0/3") stands: the figure stays readable over it.
        if (box.Overlaps(ScreenBox(bar->ComboBarLab->transform()))) {
          EXPECT_TRUE(DrawnOver(*bar->ComboBarLab, *art)) << "frame " << frame << ": the trace " << box.Text()
                                                            << " covers the bar's figure";
        }
      }
      EXPECT_FALSE(trace->gameObject().activeInHierarchy()) << "the trace is gone after the bar's step";
      if (!challenge) {
        EXPECT_TRUE(reachedBar) << "the trace reaches the bar";
      }
    }
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
}

}  // namespace
}  // namespace yelvo::test

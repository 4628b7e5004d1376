// The dice board's screens on their layouts: pages and cells (grid places, board index, kind table, the
// destination, the coin burst), the board (token height, dice checks, the roll's face, the walk's order and
// timing, its releases, the bottom bar, the end screen and claim), the chooser, the help and the home icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <vector>

#include "core/CustomEvent.h"
#include "core/Display.h"
#include "support/EventCounter.h"
#include "support/SpritePixels.h"
#include "core/UserEventType.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "minigames/DiceBoardTest.h"
#include "minigames/diceboard/RichmanDiceViewLogic.h"
#include "minigames/diceboard/RichmanGiftViewLogic.h"
#include "minigames/diceboard/RichmanHelpViewLogic.h"
#include "minigames/diceboard/RichmanIconUIViewLogic.h"
#include "minigames/diceboard/RichmanItemLogic.h"
#include "minigames/diceboard/RichmanMapCellLogic.h"
#include "minigames/diceboard/RichmanPlayerCellLogic.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "boot/res/ResLoader.h"
#include "story/tutorial/GuideManager.h"
#include "shop/ShopVO.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// A rect transform's box in world units, whichever way its corners lie.
engine::Rect WorldBox(const engine::RectTransform& r) {
  // Corners 0 and 2 lie opposite each other. Taking the smaller value and the absolute difference
  // keeps width and height positive for a mirrored transform as well.
  engine::Vector3 c[4];
  r.GetWorldCorners(c);
  return engine::Rect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y)};
}

using Layer = Orv::ViewManager::ViewLayer;

class DiceBoardViewsTest : public DiceBoardTest {
 protected:
  // The guide is marked as finished so that ordinary tests meet a board without its tutorial. The
  // test of the tutorial cell takes this mark away again.
  void SetUp() override {
    DiceBoardTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    Orv::Display::DesignScreenHeight = 1136;
    GuideManager::Instance().mGuideModel.AddFinish("Guide_5_021");
  }
  // A period with dice, opened from the icon; the pages are built after 0.05 s.
  RichmanViewLogic* OpenBoard(int dice = 5, int at = 0, int64_t playFor = 86400) {
    // The counter gives every board of a test a new period id, D1, D2 and so on, so a later board
    // is a new period and not a continuation of the last.
    StartPeriod("D" + std::to_string(++periods), {{"StartDice", std::to_string(dice)}, {"RichManC", "1,30"}, {"Conversion", "3|1001"}},
                playFor);
    // The position is written after the period has started and before the view is shown, so the
    // board is built around this cell. The two steps then carry it past the delay after which the
    // cells exist.
    Board().modelDataVO.currentIdx = at;
    auto data = std::make_shared<RichmanViewData>();
    data->state = 2;
    Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(data, Layer::NORMAL, false);
    Step(2);
    return Find<RichmanViewLogic>();
  }
  // The table also holds entries that are not map pages. Only items with data and cellType 0 are
  // returned, so callers can read mGridDic without further checks.
  static std::vector<RichmanItemLogic*> Pages(RichmanViewLogic& v) {
    std::vector<RichmanItemLogic*> out;
    for (auto* item : v.MapTableView->GetAllTableItemList())
      if (auto* p = dynamic_cast<RichmanItemLogic*>(item); p && p->mItemData && p->mItemData->cellType == 0) out.push_back(p);
    return out;
  }
  // Takes the index on the whole board, from 0 to 299. The result is null when the page with that
  // cell is not built, so far cells cannot be reached without opening the board near them.
  static RichmanMapCellLogic* Cell(RichmanViewLogic& v, int index) {
    for (RichmanItemLogic* p : Pages(v))
      if (auto it = p->mGridDic.find(index); it != p->mGridDic.end()) return it->second.Get();
    return nullptr;
  }
  // The gift pop-up, opened without data: its rows are the video, the gold road and the gold dice.
  RichmanGiftViewLogic* OpenGifts() {
    Orv::ViewManager::Instance().ShowView<RichmanGiftViewLogic>(nullptr, Layer::NORMAL, false);
    RichmanGiftViewLogic* v = Find<RichmanGiftViewLogic>();
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // pointer. The failure is recorded by hand, and the null lets the caller's own assert stop the
    // test.
    if (v && v->rows.size() != 3u) {
      ADD_FAILURE() << "the gift pop-up has " << v->rows.size() << " rows, not 3";
      return nullptr;
    }
    return v;
  }
  // The one-second tick of the running game.
  static void Second() { Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER); }
  int periods = 0;
  static bool Masked() { return Orv::ViewManager::Instance().GetTouchMaskVisible(); }
  static bool CanUnmask() { return Orv::ViewManager::Instance().canTouchMaskOff; }
  // The token's place in the board content, against a cell's plate (the token stands 32 below it).
  static float TokenGap(RichmanViewLogic& v, RichmanMapCellLogic& cell) {
    // The cell's anchor is brought from world space into the content's local space, where the
    // token's position is given; only then can the heights be subtracted. The gap is positive when
    // the token is lower.
    const engine::Vector3 at = v.MapTableViewContent->transform().InverseTransformPoint(cell.Anchor()->transform().position());
    return at.y - v.mPlayer->transform().localPosition().y;
  }
};

// The top bar's decoration flags hang clear of its round buttons: nothing peeks out from under them.
TEST_F(DiceBoardViewsTest, TheTopBarsFlagsLieClearOfItsButtons) {
  RichmanViewLogic* v = OpenBoard();
  ASSERT_NE(v, nullptr);
  const auto box = [](const engine::Transform& t) {
    engine::Vector3 c[4];
    t.gameObject().rectTransform()->GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  engine::Transform* top = v->transform().Find("ContentBg/TopNode");
  ASSERT_NE(top, nullptr);
  for (const auto* flag : {v->TopEffectFlags1.Get(), v->TopEffectFlags2.Get()}) {
    ASSERT_NE(flag, nullptr);
    const engine::Rect f = box(*flag);
    for (const char* name : {"CloseBtn", "HelpBtn"}) {
      engine::Transform* button = top->Find(name);
      ASSERT_NE(button, nullptr);
      const engine::Rect b = box(*button);
      // Two boxes are clear when one ends before the other begins on at least one axis. Touching
      // edges are allowed: a flag that ends at x 100 passes beside a button that begins at 100.
      EXPECT_TRUE(f.xMax() <= b.xMin() || b.xMax() <= f.xMin() || f.yMax() <= b.yMin() || b.yMax() <= f.yMin())
          << flag->gameObject().name() << " lies under " << name;
    }
  }
}

// The board's title reads clearly on the banner behind it (large text: a contrast of 3 at least).
TEST_F(DiceBoardViewsTest, TheTitleStandsOutFromTheBanner) {
  RichmanViewLogic* v = OpenBoard();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->LabTitle.Get(), nullptr);
  engine::Transform* banner = v->transform().Find("ContentBg/TopNode/ImgTopBg1");
  const engine::Image* face = banner ? banner->gameObject().GetComponent<engine::Image>() : nullptr;
  ASSERT_NE(face, nullptr);
  // Checked first because a contrast worked out against a picture that was not found would say
  // nothing about the banner.
  ASSERT_GT(SpriteLuminance(face->sprite.name()), 0.0f) << "the banner's picture is found";
  // The ground is the sprite's colour with the image's tint applied, since the title is seen
  // against the tinted picture.
  EXPECT_GE(ContrastRatio(v->LabTitle->color, TintedGround(face->sprite.name(), face->color)), 3.0f);
}

// Mid-board, rows pass under the banner and the dice bar: at each of those edges the board fades into the
// ground, a ground-tinted picture drawn over the whole board's width that starts at the edge and reaches
// into the board, so no row is cut hard.
TEST_F(DiceBoardViewsTest, TheBoardFadesIntoTheGroundAtTheBannerAndTheDiceBar) {
  RichmanViewLogic* v = OpenBoard(5, 45);
  ASSERT_NE(v, nullptr);
  Step(5);
  // Brings the layout up to date before the boxes are measured; positions read earlier could still
  // be those from before the scroll.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Transform* ground = v->transform().Find("ContentBg/Ground");
  ASSERT_NE(ground, nullptr);
  const engine::Color groundColour = ground->gameObject().GetComponent<engine::Image>()->color;
  const engine::Rect banner = WorldBox(*v->ImgTopBg1.Get());
  const engine::Rect bar = WorldBox(*v->BottomNode->rectTransform());
  const engine::Rect board = WorldBox(*v->MapTableView->gameObject().rectTransform());
  const float unit = v->ImgTopBg1->lossyScale().y;  // one layout unit in world units
  std::vector<engine::Graphic*> drawn;
  v->gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas()->GetGraphicsInDrawOrder(drawn);
  // Finds the last graphic in draw order that belongs to the board. A fade hides rows only if it
  // is drawn after all of them, so the search below starts one past this index.
  size_t lastOfBoard = 0;
  for (size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i]->transform().IsChildOf(v->MapTableView->transform())) lastOfBoard = i;
  ASSERT_GT(lastOfBoard, 0u);
  struct Edge {
    const char* name;
    float at;
    bool below;  // the board lies below the edge
  } edges[] = {{"the banner's foot", banner.yMin(), true}, {"the dice bar's top", bar.yMax(), false}};
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    bool faded = false;
    for (size_t i = lastOfBoard + 1; i < drawn.size() && !faded; ++i) {
      const auto* img = dynamic_cast<const engine::Image*>(drawn[i]);
      // A candidate must be enabled, have a picture that exists and carry exactly the ground's
      // colour; another tint would show as a band of its own.
      if (!img || !img->isActiveAndEnabled() || !img->sprite.IsKnown() || !(img->color == groundColour)) continue;
      const engine::Rect f = WorldBox(*img->rectTransform());
      // For the banner the fade's top has to meet the banner's foot, for the dice bar its bottom
      // has to meet the bar's top, each within one layout unit. It must also be 32 units high and
      // as wide as the board.
      const bool flush = std::abs((e.below ? f.yMax() : f.yMin()) - e.at) <= unit;
      faded = flush && f.height >= 32 * unit && f.xMin() <= board.xMin() + unit && f.xMax() >= board.xMax() - unit;
    }
    EXPECT_TRUE(faded) << "no fade over the board at " << e.at;
  }
}

// The board keeps to its room between the banner and the dice bar: wherever the list has scrolled, no
// cell, icon or the token is drawn above the banner's foot (through its rim, or off the screen's top) or
// below the bar's top (through its round corners, or in the strip under the bar).
TEST_F(DiceBoardViewsTest, TheBoardIsDrawnOnlyBetweenTheBannerAndTheDiceBar) {
  for (int at : {0, 45, 150}) {
    SCOPED_TRACE(at);
    RichmanViewLogic* v = OpenBoard(5, at);
    ASSERT_NE(v, nullptr);
    Step(5);
    engine::Canvas::ForceUpdateCanvases();
    const float foot = WorldBox(*v->ImgTopBg1.Get()).yMin(), barTop = WorldBox(*v->BottomNode->rectTransform()).yMax();
    const float unit = v->ImgTopBg1->lossyScale().y;
    int seen = 0;
    for (const engine::Graphic* g : v->MapTableView->gameObject().GetComponentsInChildren<engine::Graphic>(false)) {
      // Graphics that are disabled or fully transparent draw nothing, so their boxes may lie
      // anywhere.
      if (!g->isActiveAndEnabled() || g->color.a <= 0) continue;
      engine::Rect shown = WorldBox(*g->rectTransform());
      std::vector<const engine::RectTransform*> clippers;
      g->GetClippers(clippers);
      float y0 = shown.yMin(), y1 = shown.yMax();
      // Cuts the graphic's height down by every clipping rect above it. A cell from 80 to 140
      // under a clip from 0 to 100 shows only 80 to 100, and it is this visible part that has to
      // stay inside the edges.
      for (const engine::RectTransform* c : clippers) {
        const engine::Rect clip = WorldBox(*c);
        y0 = std::max(y0, clip.yMin());
        y1 = std::min(y1, clip.yMax());
      }
      // A rest of one unit or less counts as hidden, which also covers the negative height of a
      // graphic that lies wholly outside its clip.
      if (y1 - y0 <= unit) continue;  // clipped away
      ++seen;
      EXPECT_GE(y0, barTop - unit) << g->gameObject().name() << " shows below the dice bar's top";
      EXPECT_LE(y1, foot + unit) << g->gameObject().name() << " shows above the banner's foot";
    }
    // Without a count the loop would also pass for a board on which everything is clipped away.
    EXPECT_GT(seen, 10) << "the board shows cells";
    // The board is closed and given time to leave, so that the next pass looks at its own view and
    // not at this one.
    v->CloseView();
    Step(20);
  }
}

TEST_F(DiceBoardViewsTest, CellsSitOnTheGridAndTakeTheirRowByPage) {
  struct Case {
    const char* mapId;
    float x, y;
  };
  // An id is "row,column" on a page 4 columns wide and 18 rows high, measured from the page's
  // centre. Columns of 150 have their centres at -225, -75, 75 and 225. The first row of 126 lies
  // at -1134 + 63 = -1071, so row 3 is at -1071 + 2 * 126 = -819.
  for (const Case& c : {Case{"1,1", -225, -1071}, Case{"3,2", -75, -819}, Case{"18,4", 225, 1071}}) {
    SCOPED_TRACE(c.mapId);
    engine::Vector2 at;
    ASSERT_TRUE(RichmanItemLogic::GridPlace(c.mapId, 150, 126, at));
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, c.y);
  }
  engine::Vector2 unused;
  // An id with one number or with letters is refused through the return value, so a caller has to
  // look at it before using the place.
  EXPECT_FALSE(RichmanItemLogic::GridPlace("3", 150, 126, unused));
  EXPECT_FALSE(RichmanItemLogic::GridPlace("a,b", 150, 126, unused));
  // Pages hold 30 cells and cell numbers start at 1, while the board's index starts at 0: cell 7
  // on page 2 is 2 * 30 + 7 - 1 = 66. The last cell, 30 on page 9, is 299.
  EXPECT_EQ(RichmanItemLogic::BoardIndex(7, 2), 66);
  EXPECT_EQ(RichmanItemLogic::BoardIndex(1, 0), 0);
  EXPECT_EQ(RichmanItemLogic::BoardIndex(30, 9), 299);

  struct Kind {
    int kind;
    const char* sprite;
    float lift, scale;
  };
  const Kind kinds[] = {{0, nullptr, 0, 1}, {1, nullptr, 0, 1}, {2, "ui_richman_icon_gold", 3, 1.2f},
                        {4, "ui_richman_icon_gem", 3, 1.2f}, {5, "ui_richman_box_wood", 0, 1}, {7, "ui_richman_box_gold", 0, 1},
                        {8, nullptr, 0, 1}, {9, nullptr, 0, 1}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    const auto look = RichmanMapCellLogic::LookOfKind(k.kind);
    // Kinds without a picture have a null sprite. It is turned into an empty text on both sides,
    // because a std::string must not be built from null.
    EXPECT_EQ(look.sprite ? std::string(look.sprite) : "", k.sprite ? std::string(k.sprite) : "");
    EXPECT_FLOAT_EQ(look.lift, k.lift);
    EXPECT_FLOAT_EQ(look.scale, k.scale);
  }
}

TEST_F(DiceBoardViewsTest, PagesBuildTheirCellsOnlyAfterTheDelayAndPutTheTokenOnItsCell) {
  StartPeriod("D1", {{"StartDice", "3"}});
  Board().modelDataVO.currentIdx = 2;
  Board().modelDataVO.recordList = {2};
  // The view is shown directly instead of through OpenBoard, which would already step past the
  // delay; the state before the cells exist has to be seen here.
  Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(std::make_shared<RichmanViewData>(), Layer::NORMAL, false);
  RichmanViewLogic* v = Find<RichmanViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(RichmanViewLogic::sForceUpdate);
  for (RichmanItemLogic* p : Pages(*v)) EXPECT_TRUE(p->mGridDic.empty()) << "no cells before 0.05 s";
  Step(2);
  ASSERT_FALSE(Pages(*v).empty());
  EXPECT_LT(Pages(*v).size(), 10u) << "only the pages in view are built";
  RichmanMapCellLogic* cell = Cell(*v, 2);
  ASSERT_NE(cell, nullptr);
  // Index 2 belongs to reward row 3, as rows count from 1. The same shift gives the cell at index
  // 5 the name "6".
  EXPECT_EQ(cell->RowId(), 3);
  EXPECT_FALSE(cell->ImgIcon->gameObject().activeSelf()) << "a landed cell shows no reward";
  ASSERT_NE(v->mPlayer.Get(), nullptr);
  EXPECT_NEAR(TokenGap(*v, *cell), RichmanViewLogic::kTokenDrop, 0.01f);
  EXPECT_EQ(Cell(*v, 1)->ImgMap->sprite.name(), "ui_richman_state1") << "passed";
  EXPECT_EQ(Cell(*v, 5)->ImgMap->sprite.name(), "ui_richman_state3") << "ahead";
  EXPECT_EQ(Cell(*v, 5)->gameObject().name(), "6");
  EXPECT_EQ(v->LabNum->text, "3");
  // Opened without the icon's state: analytics open type 2.
  EXPECT_EQ(Dots().back(), R"({"g_open_type":2,"g_open_id":1,"g_open_dice_num":3,"g_open_grid_num":3})");
}

TEST_F(DiceBoardViewsTest, TheTutorialCellAndTheDestination) {
  // Undoes the mark set by the fixture. Only with the guide unfinished does the third cell carry
  // the name by which the tutorial finds it.
  GuideManager::Instance().mGuideModel.RemoveFinishGuide("Guide_5_021");
  RichmanViewLogic* v = OpenBoard(1, 0);
  ASSERT_NE(Cell(*v, 2), nullptr);
  EXPECT_EQ(Cell(*v, 2)->gameObject().name(), RichmanMapCellLogic::kGuideCellName);
  v->CloseView();
  // The destination: plate and bag until the token stands on it, then the token stands on the plate.
  for (int at : {290, 299}) {
    // Both places are on the last page, which holds 270 to 299, so the destination's cell is built
    // in either case. Only whether the token already stands on it differs.
    SCOPED_TRACE(at);
    RichmanViewLogic* board = OpenBoard(1, at);
    RichmanMapCellLogic* end = Cell(*board, 299);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->mMapType, 2);
    EXPECT_FALSE(end->ImgMap->gameObject().activeSelf());
    EXPECT_EQ(end->ImgMapOver->gameObject().activeSelf(), at != 299);
    EXPECT_EQ(end->ImgDecorate->gameObject().activeSelf(), at != 299);
    if (at != 299) {
      EXPECT_EQ(end->ImgDecorate->sprite.name(), "Ice_GiftBag_hight");
    }
    board->CloseView();
  }
}

// The face bubble over the token after a landing leaves the rewards of the cells around it in sight: on
// every kind of turn of the path (the next cell above, beside, at a corner), it lies on no other cell's icon
// (a corner of it over the next cell's coin read as the bubble being that cell's).
TEST_F(DiceBoardViewsTest, TheFaceBubbleLeavesTheNeighboursRewardsInSight) {
  struct Box {
    float left, bottom, right, top;
  };
  // The cast to a reference throws for a transform without a rect, so a wrong node fails the test
  // instead of giving an empty box.
  auto box = [](const engine::Transform& t) {
    engine::Vector3 c[4];
    dynamic_cast<const engine::RectTransform&>(t).GetWorldCorners(c);
    return Box{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
  };
  for (int at : {0, 2, 3, 4, 6, 9, 12, 14}) {
    SCOPED_TRACE(at);
    RichmanViewLogic* v = OpenBoard(1, at);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->mPlayer.Get(), nullptr);
    const Box bubble = box(v->mPlayer->ImgFaceBg->transform());
    int near = 0;
    for (RichmanItemLogic* page : Pages(*v))
      for (const auto& [index, handle] : page->mGridDic) {
        RichmanMapCellLogic* cell = handle.Get();
        if (!cell || index == at || !cell->ImgIcon.Get()) continue;
        const Box icon = box(cell->ImgIcon->transform());
        // Width and height of the part the two boxes share; a negative value means they are apart
        // on that axis. Only when both are above zero does the bubble cover some of the icon, and
        // the failure then prints the covered share.
        const float w = std::min(bubble.right, icon.right) - std::max(bubble.left, icon.left);
        const float h = std::min(bubble.top, icon.top) - std::max(bubble.bottom, icon.bottom);
        const float area = (icon.right - icon.left) * (icon.top - icon.bottom);
        // Counts the cells directly before and after the token. At least one has to be found, or
        // the test would pass on a board whose neighbours were not built.
        if (std::abs(index - at) <= 1) ++near;
        if (w > 0 && h > 0) {
          EXPECT_EQ(w * h / area, 0.0f) << "the bubble lies on the reward of cell " << index;
        }
      }
    EXPECT_GE(near, 1) << "the cells next to the token are built";
    v->CloseView();
  }
}

TEST_F(DiceBoardViewsTest, TheTokenHeightIsClampedToTheScrollRange) {
  RichmanViewLogic* v = OpenBoard();
  ASSERT_NE(v, nullptr);
  // Ten pages of 2268 between a margin of 128 and one of 142, less the screen's 1136, give a
  // scroll range of 21814.
  EXPECT_FLOAT_EQ(v->mScrollContentHeight, 128 + 10 * 2268 + 142 - 1136);
  EXPECT_FLOAT_EQ(v->_GetCurrentPlayerHeight(0), 0) << "row 1 lies below the bottom: clamped";
  // The height is that of the row's middle: one row of 126 less half a row is 63. Cell 33 is the
  // same place one page on, 63 + 2268 = 2331. The destination would go past the range and is held
  // at its end.
  EXPECT_FLOAT_EQ(v->_GetCurrentPlayerHeight(3), 126 - 63) << "row 2 of page 0";
  EXPECT_FLOAT_EQ(v->_GetCurrentPlayerHeight(33), 126 - 63 + 2268);
  EXPECT_FLOAT_EQ(v->_GetCurrentPlayerHeight(299), v->mScrollContentHeight);
}

TEST_F(DiceBoardViewsTest, AWalkIsCommittedFirstThenStepsCellByCellAndReleasesTouch) {
  // Every cell gets a row with an empty reward, then the landing cell alone gets 40 coins. The
  // order matters, because Rows clears the whole list.
  Rows(std::vector<int>(300, 10));
  RewardRow(14).Reward = "1001|40";
  RichmanViewLogic* v = OpenBoard(3, 10);
  ASSERT_NE(Cell(*v, 14), nullptr);
  const int coins = Stock(1001);
  std::vector<std::string> steps;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::RICHMAN_PALYER_UPDATE_POS, Orv::EventListener::Forever([&steps](int, const engine::EventData& d) {
        if (d.AsList().size() == 5 && d.AsList()[0].AsBool()) steps.push_back(d.AsList()[3].As<RichmanMapCellLogic>()->gameObject().name());
      }, "test.walk"));
  v->_PlayWalkGridAnim(false, 4);
  // The move is saved before the first step is drawn: coins, position and the spent die are final
  // here. A board that is closed during the walk therefore loses nothing.
  EXPECT_EQ(Stock(1001) - coins, 40) << "paid before any animation";
  EXPECT_EQ(Board().GetGirdIdx(false), 14);
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 2);
  EXPECT_TRUE(Masked());
  EXPECT_FALSE(CanUnmask());
  // The scroll takes 0.5 s; then a step every 0.6 s (a frame later, as the timers run).
  Step(4, 0.1f);
  // The times add up from the start of the walk: nothing at 0.4 s, the first step by 0.7 s, the
  // second by 1.3 s and the fourth by 2.5 s. The touch mask goes only by 3.3 s, after the last
  // step has landed.
  EXPECT_TRUE(steps.empty());
  Step(3, 0.1f);
  EXPECT_EQ(steps, std::vector<std::string>{"12"});
  Step(6, 0.1f);
  EXPECT_EQ(steps, (std::vector<std::string>{"12", "13"}));
  Step(12, 0.1f);
  EXPECT_EQ(steps, (std::vector<std::string>{"12", "13", "14", "15"}));
  EXPECT_TRUE(Masked()) << "held until the last step lands";
  Step(8, 0.1f);
  EXPECT_FALSE(Masked());
  EXPECT_TRUE(CanUnmask());
  EXPECT_FALSE(Board().CheckGirdHaveAnim());
  EXPECT_NEAR(TokenGap(*v, *Cell(*v, 14)), RichmanViewLogic::kTokenDrop, 0.5f);
  auto* reward = Find<CommonReceiveRewardsViewLogic>();
  ASSERT_NE(reward, nullptr);
  auto data = reward->GetViewData<CommonReceiveRewardsViewData>();
  // The coins were paid at the start, so the pop-up must only show them; with true here they would
  // be added a second time.
  EXPECT_FALSE(data->isAddReward) << "the move added the items";
  EXPECT_EQ(data->videoScene, 27);
  EXPECT_EQ(v->mPlayer->ImgFace->sprite.name(), "ui_richman_icon_happy");
  // The listener writes to a local vector of this test, so it is taken off before that vector
  // goes. The tag is the same as at the start, while the function handed over is an empty one.
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::RICHMAN_PALYER_UPDATE_POS,
                                                    Orv::EventListener::Forever([](int, const engine::EventData&) {}, "test.walk"));
}

TEST_F(DiceBoardViewsTest, AWalkWhoseCellsAreNotBuiltOrThatStallsStillGivesTouchBack) {
  Rows(std::vector<int>(300, 10));
  RewardRow(4).Reward = "1001|40";
  {
    SCOPED_TRACE("no collected cell beyond the start");
    RichmanViewLogic* v = OpenBoard(3, 0);
    // With the dictionaries emptied the walk finds no cells to step on. It has to go straight to
    // its end: touch returns, the pages are drawn again and the token is put on the landing cell.
    for (RichmanItemLogic* p : Pages(*v)) p->mGridDic.clear();
    v->_PlayWalkGridAnim(false, 4);
    Step(6, 0.1f);
    EXPECT_FALSE(Masked());
    EXPECT_TRUE(CanUnmask());
    EXPECT_FALSE(v->WalkRunning());
    EXPECT_NE(Find<CommonReceiveRewardsViewLogic>(), nullptr) << "the landing still shows its reward";
    ASSERT_NE(Cell(*v, 4), nullptr) << "the pages were drawn again";
    EXPECT_NEAR(TokenGap(*v, *Cell(*v, 4)), RichmanViewLogic::kTokenDrop, 0.5f) << "the token is on the landing cell";
    Orv::ViewManager::Instance().CloseAllView();
  }
  {
    SCOPED_TRACE("the landing cell goes away mid-walk");
    // The first part left the saved position at 4 and spent a die, so the model's data starts
    // afresh before the next board.
    Board().modelDataVO = RichmanModelDataVO{};
    RichmanViewLogic* v = OpenBoard(3, 0);
    RichmanMapCellLogic* landing = Cell(*v, 4);
    ASSERT_NE(landing, nullptr);
    v->_PlayWalkGridAnim(false, 4);
    Step(6, 0.1f);
    // The walk is already running when its last cell goes, so the step that would normally give
    // touch back cannot come. Only the time-out is left to do it.
    engine::DestroyImmediate(&landing->gameObject());
    Step(30, 0.1f);
    // By now 3.6 s have passed since the walk began, and the mask still has to be there. At 4.6 s
    // it must be gone, so the time-out lies between the two.
    EXPECT_TRUE(Masked()) << "the last step never came; the time-out is not over yet";
    Step(10, 0.1f);
    EXPECT_FALSE(Masked());
    EXPECT_TRUE(CanUnmask());
    EXPECT_EQ(Board().GetGirdIdx(false), 4) << "the move itself was saved";
  }
}

TEST_F(DiceBoardViewsTest, DiceChecksStopTheRollWithTheirMessages) {
  {
    SCOPED_TRACE("on the destination");
    RichmanViewLogic* v = OpenBoard(3, 299);
    v->OnClickDiceGeneral();
    auto* tip = Find<Orv::TipViewLogic>();
    ASSERT_NE(tip, nullptr);
    // A roll refused on the last cell costs no die.
    EXPECT_EQ(Board().GetOwnGeneralItemCount(), 3);
    Orv::ViewManager::Instance().CloseAllView();
  }
  {
    SCOPED_TRACE("no general dice");
    RichmanViewLogic* v = OpenBoard(0, 0);
    v->OnClickDiceGeneral();
    auto* lack = Find<StarLackAlertViewLogic>();
    ASSERT_NE(lack, nullptr);
    EXPECT_EQ(lack->GetViewData<StarLackAlertViewData>()->imgNotEnoughIconType, 5);
    Orv::ViewManager::Instance().CloseAllView();
  }
  {
    SCOPED_TRACE("no gold dice: the gift pop-up, the bar slides away and back");
    RichmanViewLogic* v = OpenBoard(1, 0);
    // The bar's height is read before the click, as it starts to slide once the pop-up opens. Both
    // later checks measure from this value.
    const float rest = v->BottomNode->transform().position().y;
    v->OnClickDiceGold();
    RichmanGiftViewLogic* gift = Find<RichmanGiftViewLogic>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(Find<RichmanDiceViewLogic>(), nullptr);
    Step(4);
    EXPECT_NEAR(v->BottomNode->transform().position().y, rest - RichmanViewLogic::kBottomDrop, 0.01f);
    gift->OnClickClose();
    Step(8);
    EXPECT_NEAR(v->BottomNode->transform().position().y, rest, 0.01f);
  }
}

TEST_F(DiceBoardViewsTest, TheRollShowsItsFaceAndWalksWhenTheClipEnds) {
  RichmanViewLogic* v = OpenBoard(2, 0);
  // Fixes every draw of the random source until Draw is called again, so the roll's result does
  // not depend on chance. The later checks count on one step.
  Draw(0);  // the first cell ahead: 1 step
  v->OnClickDiceGeneral();
  EXPECT_TRUE(v->DiceAnim->gameObject().activeSelf());
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 2) << "nothing spent while the die rolls";
  // After 1.0 s the clip has reached the rolled face but is still running. By 1.3 s it has ended,
  // and only then is the die spent and the token moved from 0 to 1.
  Step(10, 0.1f);
  EXPECT_EQ(v->DiceImg->sprite.name(), "ui_richman_dice1");
  Step(3, 0.1f);
  EXPECT_FALSE(v->DiceAnim->gameObject().activeSelf());
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 1);
  EXPECT_EQ(Board().GetGirdIdx(false), 1);
}

TEST_F(DiceBoardViewsTest, TheEndScreenConvertsOnceAndStopsThePeriod) {
  RichmanViewLogic* v = OpenBoard(7, 5, 60);
  ASSERT_NE(v, nullptr);
  // The period plays for 60 s and is then shown for 3600 s, so 100 s later it is over but its end
  // screen is still due. The tick after it makes the open view notice the change.
  SetNow(kNowSeconds + 100);  // the show time
  Second();
  EXPECT_FALSE(v->MapView->activeSelf());
  EXPECT_FALSE(v->BottomNode->activeSelf());
  EXPECT_TRUE(v->ShowNodeEnd->activeSelf());
  // Taken from the "3|1001" under Conversion, three of item 1001. It is paid once and not per die:
  // seven dice are left and the reward is still 3.
  EXPECT_EQ(v->EndAwardLab->text, "3");
  EXPECT_EQ(v->EndAwardIcon->sprite.name(), "common_gold_big_new");
  const int coins = Stock(1001);
  v->OnClickCloseRichman();  // closing claims once the end screen is up
  EXPECT_EQ(Stock(1001) - coins, 3);
  // Claiming ends the period and takes the dice left over, so a second claim has nothing to
  // convert.
  EXPECT_FALSE(Board().CheckOpen());
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 0);
  Step(10);
  EXPECT_EQ(Find<RichmanViewLogic>(), nullptr);

  // Opened during the show time: no map is built.
  StartPeriod("D2", {{"StartDice", "4"}, {"Conversion", "2|1004"}}, 60);
  // The second period began at 100 s and plays until 160 s, so at 200 s it is in its show time
  // before the view is opened.
  SetNow(kNowSeconds + 200);
  Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(nullptr, Layer::NORMAL, false);
  Step(2);
  RichmanViewLogic* end = Find<RichmanViewLogic>();
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(Pages(*end).empty());
  EXPECT_EQ(end->EndAwardLab->text, "2");
}

TEST_F(DiceBoardViewsTest, TheChooserHandsBackOnlyAChoiceKept) {
  struct Case {
    const char* name;
    std::vector<int> taps;
    int close;  // 0 go, 1 close button, 2 back key
    int heard;
  };
  // The last number is what the callback should get, with -1 for not called. Only the go button
  // hands a choice over; closing or the back key drops it. A later tap replaces an earlier one, so
  // 4 and then 2 gives 2.
  const Case cases[] = {{"4, then 2, then go", {4, 2}, 0, 2},
                        {"5 and close", {5}, 1, -1},
                        {"3 and the back key", {3}, 2, -1},
                        {"go without a choice", {}, 0, -1},
                        {"a tap outside 1 to 6 is ignored", {6, 9}, 0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int heard = -1;
    auto data = std::make_shared<RichmanDiceViewData>();
    data->callBack = [&heard](int n) { heard = n; };
    Orv::ViewManager::Instance().ShowView<RichmanDiceViewLogic>(data, Layer::NORMAL, false);
    RichmanDiceViewLogic* v = Find<RichmanDiceViewLogic>();
    ASSERT_NE(v, nullptr);
    for (int t : c.taps) v->OnClickDiceIdx(t);
    if (!c.taps.empty()) {
      // The last tap is the one shown unless it lies outside 1 to 6; then the first stays. For the
      // taps 6 and 9 the six has to remain lit.
      const int shown = c.taps.back() <= 6 ? c.taps.back() : c.taps.front();
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v->SelectDiceArr[i]->activeSelf(), i == shown - 1);
        EXPECT_EQ(v->NormalDiceArr[i]->activeSelf(), i != shown - 1);
      }
    }
    if (c.close == 0) v->OnClickDiceGo();
    else if (c.close == 1) v->OnClickDiceClose();
    else v->OnBackPressed();
    Step(10);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(Find<RichmanDiceViewLogic>(), nullptr);
  }
}

TEST_F(DiceBoardViewsTest, TheHelpIgnoresTapsDuringItsOpeningClipOnly) {
  Orv::ViewManager::Instance().ShowView<RichmanHelpViewLogic>(nullptr, Layer::NORMAL, true);
  RichmanHelpViewLogic* v = Find<RichmanHelpViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->CompleteImg->sprite.name(), "complete_en");
  // This tap falls into the opening clip and must be dropped, not remembered: the view is still
  // there a step later, and it closes only on the second tap after the clip has ended.
  v->OnClickClose();
  Step(1, 0.1f);
  EXPECT_NE(Find<RichmanHelpViewLogic>(), nullptr) << "ignored during the opening clip";
  Step(5, 0.1f);
  EXPECT_FALSE(v->mIsPlayAnim);
  v->OnClickClose();
  Step(5, 0.1f);
  EXPECT_EQ(Find<RichmanHelpViewLogic>(), nullptr);

  // Opened without the opening clip, nothing is left to wait for: the first tap closes it.
  Orv::ViewManager::Instance().ShowView<RichmanHelpViewLogic>(nullptr, Layer::NORMAL, false);
  RichmanHelpViewLogic* plain = Find<RichmanHelpViewLogic>();
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->mIsPlayAnim);
  plain->OnClickClose();
  Step(5, 0.1f);
  EXPECT_EQ(Find<RichmanHelpViewLogic>(), nullptr);
}

TEST_F(DiceBoardViewsTest, TheGiftRowsFollowTheVideosAndTheGoldRoad) {
  // Type 19 is the gold road and type 20 the gold dice, here five of item 1019. The catalogue is
  // served before the pop-up opens, because the rows look for their products by type.
  ServeCatalogue({Row(61, 19, "null"), Row(62, 20, "1019|5")});
  StartPeriod("G1", {{"RichManC", "1,30"}});
  Gifts().SetTodayWatchVideoCount();
  RichmanGiftViewLogic* v = OpenGifts();
  ASSERT_NE(v, nullptr);
  RichmanGiftItemLogic& video = *v->rows[0];
  RichmanGiftItemLogic& road = *v->rows[1];
  RichmanGiftItemLogic& dice = *v->rows[2];
  EXPECT_EQ(video.lbVideoNum->text, "0");
  EXPECT_FALSE(video.btnVideo->interactable());
  // The grey picture is an override, so the button's own sprite stays in place beneath it.
  EXPECT_EQ(video.btnVideo->image()->overrideSprite.name(), "ui_richman_btn_grey") << "no video left: greyed";
  EXPECT_EQ(v->lbDoubleDiceTime->text, "00:00");
  EXPECT_TRUE(road.btnBuy->interactable());
  EXPECT_TRUE(dice.btnBuy->interactable());
  EXPECT_FALSE(road.btnVideo->gameObject().activeSelf());
  // Runs the step that follows a confirmed payment, without a store. The row must turn grey
  // through this call alone, with no tick or reopening.
  Gifts().VerifyOrderCallback(*road.giftShopVO);
  EXPECT_FALSE(road.btnBuy->interactable()) << "bought: greyed at once";
  EXPECT_EQ(road.btnBuy->image()->overrideSprite.name(), "ui_richman_btn_grey");
  EXPECT_NE(dice.btnBuy->image()->overrideSprite.name(), "ui_richman_btn_grey") << "still for sale";
  // A video's reward: 30 minutes of double dice.
  Gifts().richManGiftVO.todayWatchVideoNum = {0, 0};
  video.VideoReward();
  // The clock's text is refreshed by hand rather than by waiting for the next second, so the full
  // 30 minutes can still be read.
  v->OnUpdateTime();
  EXPECT_EQ(v->lbDoubleDiceTime->text, "30:00");
  EXPECT_EQ(video.lbVideoNum->text, "0");
}

// The paid rows say what they are worth: their price at the gem rate of the shop's smallest gem pack (to
// the ten), and the gold dice row the dice its product gives, over the pack's own catalogue.
TEST_F(DiceBoardViewsTest, TheGiftRowsTellTheWorthOfTheirOwnProducts) {
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/shop.json", text));
  // With exceptions switched off, a damaged file gives a discarded value instead of throwing.
  const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
  std::vector<IShopItem> rows;
  double gemsPerDollar = 0, cheapest = 1e9;
  for (const auto& r : table["list"]) {
    if (r.value("device", "") != "android") continue;
    const std::string obtain = r.value("obtain", ""), price = r.value("price", "0");
    // Looks for the cheapest pack that gives gems and nothing else: the text starts with "1004|"
    // and has no semicolon, so bundles are left out. A pack "1004|100" at a price of 2 would set
    // the rate to 50 gems.
    if (r.value("type", 0) == 2 && obtain.starts_with("1004|") && obtain.find(';') == std::string::npos &&
        std::stod(price) < cheapest)
      cheapest = std::stod(price), gemsPerDollar = std::stoi(obtain.substr(5)) / cheapest;
    if (r.value("type", 0) == 19 || r.value("type", 0) == 20) {
      IShopItem row = Row(r.value("id", 0), r.value("type", 0), obtain);
      row.price = price;
      rows.push_back(row);
    }
  }
  ASSERT_GT(gemsPerDollar, 0);
  ServeCatalogue(rows);
  StartPeriod("G2", {{"RichManC", "1,30"}});
  RichmanGiftViewLogic* v = OpenGifts();
  ASSERT_NE(v, nullptr);
  std::set<int> worths;
  for (size_t i : {1u, 2u}) {
    RichmanGiftItemLogic* row = v->rows[i].Get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->giftShopVO);
    // A named copy is needed, because the match result points into the text it searched and is
    // read again below.
    const std::string tips = row->lbTips->text;
    SCOPED_TRACE(tips);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(tips, m, std::regex("Worth (\\d+) gems")));
    // Worked out from the product's own price and rounded to the nearest ten: a price of 4.99 at
    // 100 gems gives 499, which becomes 500. The division and the multiplication by 10 stand
    // outside and inside lround to do this.
    const int want = static_cast<int>(std::lround(std::stod(row->giftShopVO->price) * gemsPerDollar / 10.0)) * 10;
    EXPECT_EQ(std::stoi(m[1]), want) << "at " << row->giftShopVO->price;
    worths.insert(want);
    if (i == 2) {
      ASSERT_TRUE(std::regex_search(tips, m, std::regex("(\\d+) gold dice")));
      EXPECT_EQ(m[1], row->giftShopVO->obtain.substr(row->giftShopVO->obtain.find('|') + 1));
    }
  }
  // Equal worths would leave a single entry in the set, the sign that both rows read the same
  // product.
  EXPECT_EQ(worths.size(), 2u) << "two prices, two worths";
}

// The pop-up's clock counts the double dice a video gives, and says so: it sits beside a die, not alone
// as a bare "00:00" that reads as the event's end.
TEST_F(DiceBoardViewsTest, TheDoubleDiceClockSitsBesideADie) {
  StartPeriod("G4", {{"RichManC", "1,30"}});
  RichmanGiftViewLogic* v = OpenGifts();
  ASSERT_NE(v, nullptr);
  engine::Transform* bar = v->lbDoubleDiceTime->transform().parent();
  ASSERT_NE(bar, nullptr);
  bool die = false;
  // Any enabled image under the clock's bar with a die sprite will do, whichever face it shows.
  // The search starts at the label's parent, so a die elsewhere in the pop-up does not count.
  for (engine::Image* img : bar->gameObject().GetComponentsInChildren<engine::Image>())
    die = die || (img->isActiveAndEnabled() && img->sprite.name().starts_with("ui_richman_dice"));
  EXPECT_TRUE(die) << "the clock has no die beside it";
}

TEST_F(DiceBoardViewsTest, TheGiftRowsKeepTheirProductsWhenTheCatalogueIsRebuilt) {
  struct Case {
    const char* name;
    std::vector<IShopItem> rebuilt;  // the catalogue that arrives while the pop-up is open
  };
  std::vector<IShopItem> grown;
  // Twenty other products come before the two gifts, so the new list is longer and both gifts
  // stand at new places. A row that kept a position or an address in the old list would now show
  // something else.
  for (int id = 70; id < 90; ++id) grown.push_back(Row(id, 2, "1001|10"));
  grown.push_back(Row(61, 19, "null"));
  grown.push_back(Row(62, 20, "1019|5"));
  const std::vector<Case> cases = {
      {"same size, other order", {Row(62, 20, "1019|5"), Row(61, 19, "null")}},
      {"grown past its storage", grown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags are cleared for each case so that the catalogue starts unsettled: first the
    // provisional one is taken in, then the server's may replace it.
    Products().isInitServerShop = false;
    Products().isSeverConfigDataFailedStatus = false;
    ServerShopConfig provisional;  // a failed fetch's catalogue, used until the server answers
    provisional.inAppProductInfo = {Row(61, 19, "null"), Row(62, 20, "1019|5")};
    Products().ParseDataFromServer(provisional, false);
    StartPeriod("G3", {{"RichManC", "1,30"}});
    RichmanGiftViewLogic* v = OpenGifts();
    ASSERT_NE(v, nullptr);
    // The rows are taken before the catalogue changes and read again afterwards. The pop-up stays
    // open in between, so nothing sets their products anew on opening.
    RichmanGiftItemLogic& road = *v->rows[1];
    RichmanGiftItemLogic& dice = *v->rows[2];
    ServeCatalogue(c.rebuilt);  // the server's catalogue replaces the provisional one
    Shop().GetShopList();       // another view asks the catalogue: the tag list is rebuilt
    ASSERT_TRUE(road.giftShopVO);
    ASSERT_TRUE(dice.giftShopVO);
    // Checked by id and type: in the reordered case a row that went by position would hold product
    // 62 here.
    EXPECT_EQ(road.giftShopVO->id, 61);
    EXPECT_EQ(road.giftShopVO->type, 19);
    EXPECT_EQ(dice.giftShopVO->id, 62);
    EXPECT_EQ(dice.giftShopVO->obtain, "1019|5");
    v->CloseView();
    Step(10, 0.1f);
  }
}

TEST_F(DiceBoardViewsTest, WithoutProductsTheGoldRoadIsGreyAndTheGoldDiceButtonDoesNothing) {
  ServeCatalogue({Row(63, 2, "1001|10")});  // coins only: neither gift's product
  StartPeriod("G2", {{"RichManC", "1,30"}});
  RichmanGiftViewLogic* v = OpenGifts();
  ASSERT_NE(v, nullptr);
  RichmanGiftItemLogic& road = *v->rows[1];
  RichmanGiftItemLogic& dice = *v->rows[2];
  EXPECT_FALSE(road.giftShopVO);
  EXPECT_FALSE(road.btnBuy->interactable());
  // An outline is a shadow too, so this list holds both kinds; the cast tells them apart, as each
  // has its own grey and its own strength.
  for (engine::Shadow* effect : road.lbPrice->gameObject().GetComponents<engine::Shadow>()) {
    const bool outline = dynamic_cast<engine::Outline*>(effect) != nullptr;
    EXPECT_NEAR(effect->effectColor.r, (outline ? 0x62 : 0x61) / 255.0f, 1e-4) << "the grey label";
    EXPECT_NEAR(effect->effectColor.a, outline ? 0.5f : 0.2f, 1e-4);
  }
  // Earlier calls are cleared, so an analytics entry found afterwards could only come from the two
  // clicks below.
  Orv::CallTrace::Clear();
  dice.OnClickBuy();
  road.OnClickBuy();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_gift_click").empty());
}

TEST_F(DiceBoardViewsTest, TheHomeIconShowsTheCountDownAndRedPointAndHidesAfterTheShow) {
  // 100 s of play and then 100 s of show time. The checks fall at the start, with 100 s left as
  // 00:01:40, at 150 s in the show time, and at 300 s when both are over.
  StartPeriod("I1", {{"StartDice", "2"}}, 100, 100);
  ResLoader loader;
  const engine::GameObject* tpl = loader.LoadSync<engine::GameObject>("RichmanIconUIView");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& icon = engine::Instantiate(*tpl, &canvas->transform(), false);
  auto* logic = icon.GetComponent<RichmanIconUIViewLogic>();
  ASSERT_NE(logic, nullptr);
  logic->init();
  EXPECT_EQ(logic->TimeLab->text, "00:01:40");
  EXPECT_TRUE(logic->RedImg->activeSelf());
  SetNow(kNowSeconds + 150);
  Second();
  EXPECT_EQ(logic->TimeLab->text, LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done));
  EXPECT_FALSE(logic->RedImg->activeSelf());
  SetNow(kNowSeconds + 300);
  Second();
  EXPECT_FALSE(icon.activeSelf());
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(DiceBoardViewsTest, BuyingTheGoldRoadBurstsCoinsOnlyOnPlainCells) {
  Rows(std::vector<int>(300, 10));
  for (int i = 0; i < 300; ++i) {
    // Every third cell is plain on the normal road and a coin cell on the gold one; the others
    // carry coins on both, with a larger picture on the gold road.
    RewardRow(i).RewardType = i % 3 == 0 ? 1 : 2;  // plain, or already a coin cell
    RewardRow(i).GoldType = i % 3 == 0 ? 2 : 3;
  }
  // Set after the loop, which would otherwise overwrite it. Index 3 is a multiple of three and
  // would burst without this exception.
  RewardRow(3).RewardType = 1;
  RewardRow(3).GoldType = 1;  // plain on both roads: no burst
  auto* v = [this] {
    StartPeriod("GR", {{"StartDice", "1"}, {"RichManC", "1,30"}});
    // Index 6 counts as landed on. By its row it would burst, so the case for it shows that a
    // landed cell is left alone.
    Board().modelDataVO.recordList = {6};
    Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    Step(2);
    return Find<RichmanViewLogic>();
  }();
  ASSERT_NE(v, nullptr);
  // Only the type is filled in, which is enough for the callback to treat the purchase as the gold
  // road.
  ShopVO road;
  road.type = 19;
  Gifts().VerifyOrderCallback(road);
  struct Case {
    int index;
    bool burst;
    bool icon;  // after the burst
    const char* sprite;
  };
  // The bursting cell has to stay first: its burst is read right after the purchase, before any
  // step, while each pass steps the game on and later ones would find it over.
  const Case cases[] = {{0, true, true, "ui_richman_icon_gold"}, {1, false, true, "ui_richman_icon_goldheap"},
                        {3, false, false, ""}, {6, false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    RichmanMapCellLogic* cell = nullptr;
    for (auto* item : v->MapTableView->GetAllTableItemList())
      if (auto* p = dynamic_cast<RichmanItemLogic*>(item))
        if (auto it = p->mGridDic.find(c.index); it != p->mGridDic.end()) cell = it->second.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->BurstPlaying(), c.burst);
    EXPECT_EQ(cell->DoubleAnim->gameObject().activeSelf(), c.burst);
    Step(8);
    EXPECT_FALSE(cell->BurstPlaying());
    EXPECT_EQ(cell->ImgIcon->gameObject().activeSelf(), c.icon) << "landed cells show no icon";
    if (c.icon) {
      EXPECT_EQ(cell->ImgIcon->sprite.name(), c.sprite);
    }
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(DiceBoardViewsTest, ClosingSendsHowTheBoardWasLeftAndTheQueueGoesOn) {
  struct Case {
    const char* name;
    bool toLevel;  // closed by the item-lack pop-up's way to a level
    const char* dot;
  };
  const Case cases[] = {{"the close button", false, R"({"g_close_type":2,"g_close_dice_num":4})"},
                        {"on the way to a level", true, R"({"g_close_type":1,"g_close_dice_num":4})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichmanViewLogic* v = OpenBoard(4, 0);
    ASSERT_NE(v, nullptr);
    EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
    // Opening the board sends an event of its own, so the record is cleared here and the
    // comparison below can ask for the closing event alone.
    Orv::CallTrace::Clear();
    if (c.toLevel) {
      // On this way the view must be gone as soon as the event has been sent, so no step follows.
      // The close button's way is given ten steps to finish.
      Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView));
    } else {
      v->OnClickCloseRichman();
      Step(10);
    }
    EXPECT_EQ(Find<RichmanViewLogic>(), nullptr);
    EXPECT_EQ(Dots(), std::vector<std::string>{c.dot});
    // Exactly one: none would leave the home screen's queue standing, and two would pass over an
    // entry.
    EXPECT_EQ(next.count, 1) << "the home queue shows its next entry";
    EXPECT_FALSE(RichmanViewLogic::sForceUpdate);
  }
}

}  // namespace
}  // namespace yelvo::test

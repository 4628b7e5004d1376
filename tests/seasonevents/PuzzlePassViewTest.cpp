// The season pass screen on its layouts: the list and its cells, the progress header and its upgrade
// and fill tweens, the big-reward slot while scrolling, the count-down, the first-visit help, the permit,
// the level cells' looks, lock taps and claims, the buy-level, golden pass and help pop-ups, the icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/UserEventType.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "home/RedPointConditionType.h"
#include "player/EItemID.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/PassViewFixture.h"
#include "seasonevents/ProsperityAwardItemLogic.h"
#include "seasonevents/PuzzlePassBuyLevelViewLogic.h"
#include "seasonevents/PuzzlePassBuyPermitView2Logic.h"
#include "seasonevents/PuzzlePassHelpViewLogic.h"
#include "seasonevents/PuzzlePassIconLogic.h"
#include "seasonevents/PuzzlePassItemLogic.h"
#include "seasonevents/PuzzlePassView2Logic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "support/EventCounter.h"
#include "support/SpritePixels.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class PuzzlePassViewTest : public PassViewFixture {
 protected:
  static PuzzlePassItemLogic* Cell(PuzzlePassViewLogic& view, int level) {
    for (PuzzlePassItemLogic* c : view.ListCells())
      if (c->itemShowLevel == level) return c;
    return nullptr;
  }
  static std::string UI(const char* key) { return LocalizedLang::GetUIValueByKey(key); }
  static std::string LastToast() {
    std::string text;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* tip = dynamic_cast<Orv::TipViewLogic*>(h.Get()); tip && tip->TipLb.Get()) text = tip->TipLb->text;
    return text;
  }
  static bool Shown(const engine::Handle<engine::GameObject>& h) { return h.Get() && h->activeSelf(); }
  // Opens the pass screen in each season's layout in turn, runs check on it (never null) and closes it.
  template <class Check>
  void InEverySeasonsLayout(Check check) {
    for (int season : {1, 2, 3}) {
      SCOPED_TRACE(season);
      Pass().userPuzzlePassDataVO.puzzlePassID = season;
      Pass().updateRewardStatus = false;
      PuzzlePassViewLogic* view = OpenPass();
      ASSERT_NE(view, nullptr);
      check(view);
      view->CloseView();
      Step(1);
    }
  }
};

TEST_F(PuzzlePassViewTest, TheLayoutsLoadWithoutErrors) {
  for (const char* name : {"Prefab/PuzzlePass/PuzzlePassView", "Prefab/PuzzlePass/PuzzlePassView2",
                           "Prefab/PuzzlePass/PuzzlePassView3", "Prefab/PuzzlePass/PuzzlePassItem",
                           "Prefab/PuzzlePass/ProsperityAwardItem", "Prefab/PuzzlePass/PuzzlePassBuyLevelView",
                           "Prefab/PuzzlePass/PuzzlePassBuyPermitView", "Prefab/PuzzlePass/PuzzlePassBuyPermitView2",
                           "Prefab/PuzzlePass/PuzzlePassBuyPermitView3", "Prefab/PuzzlePass/PuzzlePassHelpView",
                           "Prefab/Home/Icons/PuzzlePassIcon"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(engine::Layout::Load(name), nullptr);
    const auto errors = engine::Layout::ErrorsOf(name);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(PuzzlePassViewTest, EachSeasonOpensItsOwnLayoutWithOneCellPerRowButTheLast) {
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(dynamic_cast<PuzzlePassView2Logic*>(view), nullptr);
  EXPECT_EQ(TextOf(view->TitleText), UI("PuzzlePass_Name"));
  ASSERT_NE(view->tableViewList, nullptr);
  ASSERT_EQ(view->tableViewList->size(), 19u) << "20 rows: the last shows only in the big-reward slot";
  for (size_t i = 0; i < view->tableViewList->size(); ++i) {
    auto* row = dynamic_cast<PuzzlePassTableData*>((*view->tableViewList)[i].get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->puzzlePassVO->level, static_cast<int>(i) + 1);
    EXPECT_EQ(row->isLastOne, i == 18);
  }
  // The live cells stand in level order among their siblings, whatever order the table made them in.
  std::vector<PuzzlePassItemLogic*> cells = view->ListCells();
  ASSERT_GE(cells.size(), 4u);
  for (PuzzlePassItemLogic* c : cells)
    EXPECT_EQ(c->transform().GetSiblingIndex(), view->GetCellItemSiblingIndex(c->itemShowLevel)) << c->itemShowLevel;
  EXPECT_EQ(view->GetCellItemSiblingIndex(999), 0);
  view->CloseView();
  Step(1);

  // Season 2's layout, its own title.
  Pass().userPuzzlePassDataVO.puzzlePassID = 2;
  Pass().updateRewardStatus = false;
  auto* second = dynamic_cast<PuzzlePassView2Logic*>(OpenPass());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TextOf(second->TitleText), UI("PuzzlePass2_Name"));
}

// The golden pass button's crown (or season icon) stands inside the button, clear of its caption's
// letters, in every season's layout.
TEST_F(PuzzlePassViewTest, TheGetPassButtonsIconStandsInsideItClearOfItsCaption) {
  InEverySeasonsLayout([](PuzzlePassViewLogic* view) {
    ASSERT_NE(view->GetPassBtn.Get(), nullptr);
    ASSERT_NE(view->GoldenPassText.Get(), nullptr);
    engine::RectTransform* button = view->GetPassBtn->gameObject().rectTransform();
    engine::GameObject* icon = view->GetPassBtn->gameObject().Find("goldenPassIcon");
    ASSERT_NE(icon, nullptr);
    engine::RectTransform* iconRect = icon->rectTransform();
    engine::RectTransform* caption = view->GoldenPassText->gameObject().rectTransform();
    ASSERT_TRUE(button && iconRect && caption);
    // The button is a pill: its ends are half circles of its half height. The icon bobs to 1.08 of its
    // size; at that size each of its corners still lies on the pill.
    const float bw = button->sizeDelta().x / 2, bh = button->sizeDelta().y / 2;
    const engine::Vector2 ip = iconRect->anchoredPosition(), is = iconRect->sizeDelta() * 1.08f;
    for (const engine::Vector2 corner : {engine::Vector2{ip.x - is.x / 2, ip.y - is.y / 2}, engine::Vector2{ip.x - is.x / 2, ip.y + is.y / 2},
                                         engine::Vector2{ip.x + is.x / 2, ip.y - is.y / 2}, engine::Vector2{ip.x + is.x / 2, ip.y + is.y / 2}}) {
      const float ex = std::clamp(corner.x, -bw + bh, bw - bh);
      EXPECT_LE(std::hypot(corner.x - ex, corner.y), bh) << "the icon's corner (" << corner.x << "," << corner.y << ") lies on the pill";
    }
    const float lettersLeft = caption->anchoredPosition().x - view->GoldenPassText->preferredWidth() / 2;
    EXPECT_GE(lettersLeft - (ip.x + is.x / 2), 12.0f) << "a gap between the icon and the caption's first letter";
    EXPECT_LE(caption->anchoredPosition().x + view->GoldenPassText->preferredWidth() / 2, bw - bh / 2)
        << "the caption ends inside the button";
  });
}

// The foot buttons (buy one level, buy all levels, open) stand on the panel's face: clear of its rim at
// the bottom and the sides, and clear of the big-reward slot above them.
TEST_F(PuzzlePassViewTest, TheFootButtonsStandOnThePanelClearOfItsRimAndTheBigRewardSlot) {
  InEverySeasonsLayout([](PuzzlePassViewLogic* view) {
    ASSERT_TRUE(view->ContentBg.Get() && view->BigRewardItemLogic.Get());
    engine::RectTransform* panel = view->ContentBg->gameObject().rectTransform();
    engine::RectTransform* slot = view->BigRewardItemLogic->gameObject().rectTransform();
    ASSERT_TRUE(panel && slot);
    const float panelW = panel->sizeDelta().x / 2, panelH = panel->sizeDelta().y / 2;
    // the slot's drawn cards (its two tracks), not its whole row
    float slotBottom = slot->anchoredPosition().y - slot->sizeDelta().y / 2;
    for (const char* track : {"freeNode", "goldenNode"})
      if (engine::GameObject* n = slot->gameObject().Find(track); n && n->rectTransform())
        slotBottom = slot->anchoredPosition().y + n->rectTransform()->anchoredPosition().y - n->rectTransform()->sizeDelta().y / 2;
    constexpr float kRimAndMargin = 10.0f;  // the rim is 4 units; the buttons bulge a little when pressed
    int buttons = 0;
    for (const engine::Handle<engine::Text>& label : {view->BuyOneLevelText, view->BuyAllLevelText, view->EnterLevelText}) {
      ASSERT_NE(label.Get(), nullptr);
      engine::GameObject* parent = label->gameObject().transform().parent() ? &label->gameObject().transform().parent()->gameObject() : nullptr;
      ASSERT_TRUE(parent && parent->rectTransform());
      const engine::RectTransform* b = parent->rectTransform();
      SCOPED_TRACE(parent->name());
      const engine::Vector2 pos = b->anchoredPosition(), half = b->sizeDelta() / 2;
      ++buttons;
      EXPECT_GE(pos.y - half.y, -panelH + kRimAndMargin) << "the button's foot is clear of the panel's bottom rim";
      EXPECT_LE(std::abs(pos.x) + half.x, panelW - kRimAndMargin) << "the button is clear of the panel's side rims";
      EXPECT_LE(pos.y + half.y, slotBottom) << "the button is clear of the big-reward slot";
    }
    EXPECT_EQ(buttons, 3);
  });
}

// The golden pass button's caption is small text on gold: it reads at a contrast of 4.5 on the button as
// drawn, in every season's layout.
TEST_F(PuzzlePassViewTest, TheGetPassCaptionReadsOnItsGoldenButton) {
  InEverySeasonsLayout([](PuzzlePassViewLogic* view) {
    ASSERT_NE(view->GoldenPassText.Get(), nullptr);
    const auto* face = view->GetPassBtn.Get() ? view->GetPassBtn->GetComponent<engine::Image>() : nullptr;
    ASSERT_NE(face, nullptr);
    ASSERT_GT(SpriteLuminance(face->sprite.name()), 0.0f) << "the button's picture is found";
    EXPECT_GE(ContrastRatio(view->GoldenPassText->color, TintedGround(face->sprite.name(), face->color)), 4.5f);
  });
}

// The help opens over the pass screen and hides the pass's head: its panel covers the pass's title,
// close and help buttons, so one title and one close show.
TEST_F(PuzzlePassViewTest, TheHelpCoversThePassScreensTitleAndCloseButton) {
  Pass().userPuzzlePassDataVO.isHadJudgePuzlePassView = false;
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  Step(60);
  PuzzlePassHelpViewLogic* help = Find<PuzzlePassHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  engine::GameObject* panel = help->gameObject().Find("ContentBg");
  ASSERT_NE(panel, nullptr);
  engine::Vector3 h[4];
  panel->rectTransform()->GetWorldCorners(h);
  for (const char* part : {"ContentBg/title", "ContentBg/CloseBtn", "ContentBg/HelpBtn"}) {
    SCOPED_TRACE(part);
    engine::GameObject* under = view->gameObject().Find(part);
    ASSERT_NE(under, nullptr);
    engine::Vector3 p[4];
    under->rectTransform()->GetWorldCorners(p);
    EXPECT_LE(h[0].x, p[0].x + 0.01f);
    EXPECT_LE(h[0].y, p[0].y + 0.01f);
    EXPECT_GE(h[2].x, p[2].x - 0.01f);
    EXPECT_GE(h[2].y, p[2].y - 0.01f) << "the pass's part shows above the help";
  }
  help->CloseViewAin();
  view->CloseView();
  Step(5);
}

// The pass's points are puzzle pieces, and their picture (the item table's icon, shown on the pass's bar
// and in the results' cell) reads as one: across from each knob, the top one and the right one, the
// outline cuts a notch into the piece's square, on its bottom and its left side.
TEST_F(PuzzlePassViewTest, ThePiecesPictureHasANotchAcrossFromEachKnob) {
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(static_cast<int>(EItemID::Puzzle_1));
  ASSERT_NE(row, nullptr);
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(row->icon);
  ASSERT_NE(info, nullptr) << row->icon;
  const auto pic = engine::Texture2D::FromFile(info->texture);
  ASSERT_NE(pic, nullptr);
  const int w = pic->width, h = pic->height;
  const auto solid = [&](int x, int y) { return pic->GetPixel32(x, y).a > 128; };
  // Per row its leftmost and rightmost solid pixel, per column its highest and lowest (the picture's
  // rows count from its foot up). The knobs are the row reaching furthest right and the column reaching
  // highest.
  std::vector<int> left(h, w), right(h, -1), highest(w, -1), lowest(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (solid(x, y)) {
        left[y] = std::min(left[y], x), right[y] = std::max(right[y], x);
        highest[x] = std::max(highest[x], y), lowest[x] = std::min(lowest[x], y);
      }
  const int rightKnobRow = static_cast<int>(std::max_element(right.begin(), right.end()) - right.begin());
  const int topKnobColumn = static_cast<int>(std::max_element(highest.begin(), highest.end()) - highest.begin());
  const int leftEdge = *std::min_element(left.begin(), left.end());
  const int footEdge = *std::min_element(lowest.begin(), lowest.end());
  EXPECT_GE(left[rightKnobRow] - leftEdge, w / 10) << "a notch in the left side, across from the right knob";
  EXPECT_GE(lowest[topKnobColumn] - footEdge, h / 10) << "a notch in the bottom side, under the top knob";
}

TEST_F(PuzzlePassViewTest, TheHeaderShowsTheLastShownCountAndTheTopLevelHidesTheBuyButtons) {
  {
    SCOPED_TRACE("level 0, nothing collected");
    PuzzlePassViewLogic* view = OpenPass();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->progressText), "0/30");
    EXPECT_EQ(TextOf(view->nextLevelText), "1");
    EXPECT_TRUE(view->BuyOneLevelText->transform().parent()->gameObject().activeSelf());
    view->CloseView();
    Step(1);
  }
  {
    SCOPED_TRACE("the top level");
    Pass().ChangePuzzlePassLevel(20);
    PuzzlePassViewLogic* view = OpenPass();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->progressText), UI("PuzzlePass_FullLevel"));
    EXPECT_FLOAT_EQ(view->progressNode->GetSliderValue(), 1);
    EXPECT_EQ(TextOf(view->nextLevelText), "20");
    EXPECT_FALSE(view->BuyOneLevelText->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(view->BuyAllLevelText->transform().parent()->gameObject().activeSelf());
  }
}

TEST_F(PuzzlePassViewTest, PiecesForTwoLevelsShowOneUpgradeTweenThenTheFillWithTheTextFollowing) {
  Give(kPiece, 30 + 33 + 12);  // levels 1 and 2, then 12 of the 36 of level 3
  EventCounter refreshes(static_cast<int>(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SHOW));
  Pass().ShowPuzzlePassView();
  Step(1);
  PuzzlePassViewLogic* view = Find<PuzzlePassViewLogic>();
  ASSERT_NE(view, nullptr);
  // Frame by frame: the bar fills to the end of level 2 (the level label already shows 3), restarts at 0
  // and fills to 12/36; the text counts with the bar and the touch mask holds while anything moves.
  std::vector<std::string> texts;
  int framesMoving = 0;
  bool maskHeld = true;
  for (int frame = 0; frame < 40; ++frame) {
    Step(1);
    if (!view->progressNumChange) continue;
    ++framesMoving;
    maskHeld = maskHeld && Orv::ViewManager::Instance().GetTouchMaskVisible();
    const std::string t = TextOf(view->progressText);
    if (texts.empty() || texts.back() != t) texts.push_back(t);
  }
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 2);
  EXPECT_EQ(Stock(kPiece), 12) << "the leftover stays for level 3";
  EXPECT_GE(framesMoving, 8) << "two tweens of 0.5 s";
  EXPECT_TRUE(maskHeld);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.front().substr(texts.front().find('/')), "/30") << "the first tween runs on level 1's bar";
  EXPECT_EQ(texts.back().substr(texts.back().find('/')), "/36") << "then level 3's bar fills";
  EXPECT_EQ(TextOf(view->progressText), "12/36");
  EXPECT_EQ(TextOf(view->nextLevelText), "3");
  EXPECT_EQ(TextOf(view->nextLevelTextCopy), "3");
  EXPECT_NEAR(view->progressNode->GetSliderValue(), 12.0f / 36, 1e-4);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_EQ(Pass().GetSurplusCollectItemNum(), 12);
  EXPECT_EQ(refreshes.count, 1) << "the cells refresh once per upgrade tween";
  EXPECT_EQ(refreshes.payloads.front(), "3");
  // Opening again with nothing new does not animate.
  view->CloseView();
  Step(1);
  view = OpenPass();
  EXPECT_EQ(TextOf(view->progressText), "12/36");
  EXPECT_FALSE(view->progressNumChange);
}

TEST_F(PuzzlePassViewTest, TheBigRewardSlotShowsTheNextBigRewardBelowTheListsBottomEdgeBothWays) {
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  PuzzlePassItemLogic* slot = view->BigRewardItemLogic.Get();
  ASSERT_NE(slot, nullptr);
  struct Case {
    float contentY;
    int bottom, slotLevel;
  } cases[] = {{0, 4, 5}, {520, 8, 10}, {1300, 14, 15}, {1900, 19, 20}, {130, 5, 10}, {0, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contentY);
    engine::Vector3 p = view->TableViewContent->localPosition();
    p.y = c.contentY;
    view->TableViewContent->set_localPosition(p);
    view->OnScrollListener({});
    Step(5);  // the hide clip, then the new row and the show clip
    EXPECT_EQ(view->_getTableViewBottomVo(), c.bottom);
    EXPECT_EQ(view->lastTimeBigRewardLevel, c.slotLevel);
    ASSERT_NE(slot->puzzlePassVo, nullptr);
    EXPECT_EQ(slot->itemShowLevel, c.slotLevel);
    EXPECT_TRUE(slot->isBigRewardShow);
  }
}

// Every big reward of every season, shown in the big-reward slot, draws a picture with some drawing in it
// (a face, a skin, an icon), never a bare one-tone disc standing in for a reward.
// A skin's big picture ("<look>_big") is its look in town ("<look>") fitted to the reward slot: the slot once
// showed two plain houses for the bar and the karaoke room after their town pictures were redrawn.
void ExpectTheBigPictureShowsTheLookInTown(const std::string& big) {
  SCOPED_TRACE(big);
  const engine::SpriteInfo* bigInfo = engine::SpriteCatalog::Find(big);
  const engine::SpriteInfo* townInfo = engine::SpriteCatalog::Find(big.substr(0, big.size() - 4));
  ASSERT_TRUE(bigInfo && townInfo) << "the look's town picture";
  const auto a = engine::Texture2D::FromFile(bigInfo->texture), b = engine::Texture2D::FromFile(townInfo->texture);
  ASSERT_TRUE(a && b);
  // The mean difference of the colours over alpha, each pixel against the town picture's pixel at its place.
  double sum = 0;
  for (int y = 0; y < a->height; ++y)
    for (int x = 0; x < a->width; ++x) {
      const engine::Color32 p = a->GetPixel32(x, y);
      const engine::Color32 q = b->GetPixel32((2 * x + 1) * b->width / (2 * a->width), (2 * y + 1) * b->height / (2 * a->height));
      for (int c = 0; c < 3; ++c) {
        const int pc = c == 0 ? p.r : c == 1 ? p.g : p.b, qc = c == 0 ? q.r : c == 1 ? q.g : q.b;
        sum += std::abs(pc * p.a - qc * q.a) / 255.0 / 3;
      }
    }
  EXPECT_LT(sum / (a->width * a->height), 12.0) << "another picture than the look's in town";
}

TEST_F(PuzzlePassViewTest, EveryBigRewardInTheSlotDrawsARealPicture) {
  int skins = 0;
  InEverySeasonsLayout([&](PuzzlePassViewLogic* view) {
    PuzzlePassItemLogic* slot = view->BigRewardItemLogic.Get();
    ASSERT_NE(slot, nullptr);
    int shown = 0;
    for (IPuzzlePassVO* row : view->showPuzzlePassList) {
      if (!row->is_special) continue;
      SCOPED_TRACE(row->level);
      auto data = std::make_shared<PuzzlePassTableData>();
      data->isBigRewardShow = true;
      data->isLastOne = true;
      data->puzzlePassVO = row;
      slot->UpdateView(data);
      for (ProsperityAwardItemLogic* cell : {slot->freeRewardItemLogic.Get(), slot->goldenRewardItemLogic.Get()}) {
        if (!cell || !cell->gameObject().activeInHierarchy()) continue;
        float spread = -1;
        for (engine::Image* image : cell->gameObject().GetComponentsInChildren<engine::Image>()) {
          const std::string name = image->sprite.name();
          if (name.empty()) continue;
          spread = std::max(spread, SpriteLuminanceSpread(name));
          if (name.size() > 4 && name.ends_with("_big")) {
            ExpectTheBigPictureShowsTheLookInTown(name);
            ++skins;
          }
        }
        EXPECT_GT(spread, 0.15f) << "a flat picture in the reward of level " << row->level;
        ++shown;
      }
    }
    EXPECT_GE(shown, 8);
  });
  EXPECT_GE(skins, 6) << "the seasons' skin rewards";
}

TEST_F(PuzzlePassViewTest, TheCountDownTurnsRedUnderSevenDays) {
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  const int64_t end = Pass().userPuzzlePassDataVO.endTime;
  struct Case {
    int64_t left;
    bool red;
  } cases[] = {{604800, false}, {604799, true}, {60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    view->countDownTimeText->color = engine::Color::white();
    engine::Clock::SetNowMillis((end - c.left) * 1000, false);
    view->UpdateCountDown();
    EXPECT_EQ(TextOf(view->countDownTimeText), Orv::TimeManager::GetTimeFormatString2(c.left));
    const engine::Color colour = view->countDownTimeText->color;
    EXPECT_EQ(colour.r == 1 && colour.g == 0 && colour.b == 0, c.red);
  }
}

TEST_F(PuzzlePassViewTest, TheFirstVisitOpensTheHelpOnceAndForAll) {
  Pass().userPuzzlePassDataVO.isHadJudgePuzlePassView = false;
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  Step(5);
  PuzzlePassHelpViewLogic* help = Find<PuzzlePassHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(Pass().userPuzzlePassDataVO.isHadJudgePuzlePassView);
  EXPECT_NE(Pass().GetItem(Pass().userPuzzlePassDataKey).value_or("").find("\"isHadJudgePuzlePassView\":true"),
            std::string::npos);
  EXPECT_EQ(TextOf(help->CollectCoinsText), UI("PuzzlePass_Tutorial_One"));
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the help's own clip lifts the mask";
  help->CloseViewAin();
  view->CloseView();
  Step(5);
  EXPECT_EQ(Find<PuzzlePassHelpViewLogic>(), nullptr);
  OpenPass();
  Step(5);
  EXPECT_EQ(Find<PuzzlePassHelpViewLogic>(), nullptr) << "once, not once per opening";
}

TEST_F(PuzzlePassViewTest, TheCellsShowEachTracksLookByLevelPermitAndClaim) {
  Pass().ChangePuzzlePassLevel(3);
  Pass().GetPuzzlePassVOList()[1]->freeRewardClaimStatus = 1;  // level 2's free coins claimed
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  struct Case {
    int level;
    bool freeShown, freeClaim, freeCheck, freeLock;
  } cases[] = {
      {1, true, true, false, false},  {2, true, false, true, false}, {3, true, true, false, false},
      {4, false, false, false, false},  // no free reward: the whole free track hides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PuzzlePassItemLogic* cell = Cell(*view, c.level);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->levelText), std::to_string(c.level));
    EXPECT_EQ(Shown(cell->freeNode), c.freeShown);
    if (c.freeShown) {
      EXPECT_EQ(Shown(cell->freeClaimBtnNode), c.freeClaim);
      EXPECT_EQ(Shown(cell->freeCheckIcon), c.freeCheck);
      EXPECT_EQ(Shown(cell->freeLockNode), c.freeLock);
      EXPECT_FLOAT_EQ(cell->freeContentNode->alpha, c.freeCheck ? 0.6f : 1.0f);
    }
    // Without the permit every golden track is locked.
    EXPECT_TRUE(Shown(cell->goldenLockNode));
    EXPECT_FALSE(Shown(cell->goldenClaimBtnNode));
    EXPECT_EQ(TextOf(cell->freeClaimBtnText), UI("Claim_sign"));
  }
  // Level 5: unreached; its golden skin has a preview button.
  PuzzlePassItemLogic* five = Cell(*view, 5);
  ASSERT_NE(five, nullptr);
  EXPECT_TRUE(Shown(five->freeLockNode));
  EXPECT_TRUE(Shown(five->goldenPreviewBtn));
  ASSERT_NE(five->goldenRewardItemLogic.Get(), nullptr);
  EXPECT_TRUE(five->goldenRewardItemLogic->SpecialData.has_value());
  // Level 1's free reward cell shows the coins.
  PuzzlePassItemLogic* one = Cell(*view, 1);
  ASSERT_NE(one->freeRewardItemLogic.Get(), nullptr);
  EXPECT_EQ(TextOf(one->freeRewardItemLogic->ItemText), "x60");
  EXPECT_EQ(one->freeRewardItemLogic->spriteName, "common_gold_small_new");

  // The permit bought: the golden rewards of reached levels become claimable without reopening.
  Pass().userPuzzlePassDataVO.getPermit = 1;
  view->BuyPermitCompleteUpdateShow();
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(Shown(Cell(*view, level)->goldenClaimBtnNode));
    EXPECT_FALSE(Shown(Cell(*view, level)->goldenLockNode));
  }
  EXPECT_TRUE(Shown(Cell(*view, 5)->goldenLockNode)) << "an unreached level stays locked";
  EXPECT_EQ(TextOf(view->GoldenPassText), UI("PuzzlePass_Gold"));
  EXPECT_FALSE(view->GetPassBtn->interactable());
}

TEST_F(PuzzlePassViewTest, LockTapsTellWhyPerTrackAndPermit) {
  Pass().ChangePuzzlePassLevel(3);
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  struct Case {
    const char* name;
    int level;
    bool golden, permit;
    const char* text;
  } cases[] = {
      {"free, unreached", 5, false, false, "PuzzlePass_TapTip_Unlock"},
      {"golden, reached, no permit", 2, true, false, "PuzzlePass_TapTip_Lock"},
      {"golden, unreached, with the permit", 5, true, true, "PuzzlePass_TapTip_Unlock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pass().userPuzzlePassDataVO.getPermit = c.permit ? 1 : 0;
    Cell(*view, c.level)->OnClickLockTipBtn(c.golden);
    Step(1);
    EXPECT_EQ(LastToast(), UI(c.text));
    Step(25);  // the toast goes
  }
}

TEST_F(PuzzlePassViewTest, ClaimsRecordAndGrantPerRewardKind) {
  Pass().ChangePuzzlePassLevel(10);
  Pass().userPuzzlePassDataVO.getPermit = 1;
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(Cell(*view, 11), nullptr) << "the list opens on the pass level's next row";
  view->TableView->scrollToCellByIndex(0, {0, 0});
  Step(1);
  for (int level : {1, 3, 5}) ASSERT_NE(Cell(*view, level), nullptr) << level;
  {
    SCOPED_TRACE("free coins of level 1");
    const int coins = Stock(1001);
    Cell(*view, 1)->OnClickCliamBtn(false);
    EXPECT_EQ(Stock(1001), coins + 60);
    EXPECT_EQ(Pass().userPuzzlePassDataVO.freeRewardClaimStatusList[0], 1);
    EXPECT_TRUE(Shown(Cell(*view, 1)->freeCheckIcon));
    EXPECT_FALSE(Shown(Cell(*view, 1)->freeClaimBtnNode));
    Step(30);
  }
  {
    SCOPED_TRACE("a golden booster of level 3 is not among the golden rewards; the free booster");
    const int boosters = Stock(2002);
    Cell(*view, 3)->OnClickCliamBtn(false);
    EXPECT_EQ(Stock(2002), boosters + 1);
    Step(15);
  }
  {
    SCOPED_TRACE("the golden skin of level 5: owned, the chooser opens on its preview, the pass hides");
    Cell(*view, 5)->OnClickCliamBtn(true);
    Step(2);
    EXPECT_EQ(Pass().userPuzzlePassDataVO.goldenRewardClaimStatusList[4], 1);
    EXPECT_TRUE(view->isHide);
    const std::shared_ptr<CosplayChoseViewData> chooser = CosplayChoseViewLogic::lastData;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->slotId, 2003);
    EXPECT_EQ(chooser->previewCosplayId, 2 + 10000);
    EXPECT_TRUE(chooser->unlock);
    EXPECT_FALSE(Shown(Cell(*view, 5)->goldenPreviewBtn)) << "a claimed skin has nothing left to preview";
    Pass().OnCloseCosplayEvent();
    EXPECT_FALSE(view->isHide);
  }
}

TEST_F(PuzzlePassViewTest, TheBuyLevelPopUpShowsTheLevelsAndClosesOnTheCompletedPurchase) {
  Pass().ChangePuzzlePassLevel(5);
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  struct Case {
    int oneOrAll;
    const char *title, *question, *next;
  } cases[] = {{1, "PuzzlePass_OneLevel", "PuzzlePass_OneLevelConfirm", "6"},
               {2, "PuzzlePass_AllLevel", "PuzzlePass_AllLevelConfirm", "20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oneOrAll);
    view->OnClickBuyLevelBtn(c.oneOrAll);
    Step(10);
    PuzzlePassBuyLevelViewLogic* pop = Find<PuzzlePassBuyLevelViewLogic>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(TextOf(pop->titleTxt), UI(c.title));
    EXPECT_EQ(TextOf(pop->lbContent), UI(c.question));
    EXPECT_EQ(TextOf(pop->curLevelText), "5");
    EXPECT_EQ(TextOf(pop->nextLevelText), c.next);
    EXPECT_EQ(TextOf(pop->buyBtnText), "$0.99") << "the store's own price";
    pop->CloseViewAin();
    Step(5);
  }
  // The verified order of product 48, as the purchase road delivers it.
  view->OnClickBuyLevelBtn(1);
  Step(10);
  const ShopVO product = *Pass().GetBuyOneLevelProduct();
  Pass().VerifyOrderCallback(product);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE, product.ToJson());
  Step(20);
  EXPECT_EQ(Find<PuzzlePassBuyLevelViewLogic>(), nullptr);
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 6);
  EXPECT_EQ(TextOf(view->nextLevelTextCopy), "7");
  EXPECT_EQ(TextOf(view->progressText), "0/48");
}

TEST_F(PuzzlePassViewTest, ThePermitPopUpTitlesPerSeasonAndShowsItsSuccessLook) {
  Pass().userPuzzlePassDataVO.puzzlePassID = 2;
  Pass().updateRewardStatus = false;
  PuzzlePassViewLogic* view = OpenPass();
  ASSERT_NE(view, nullptr);
  view->OnClickBuyPermitBtn();
  Step(10);
  auto* pop = dynamic_cast<PuzzlePassBuyPermitView2Logic*>(Find<PuzzlePassBuyPermitViewLogic>());
  ASSERT_NE(pop, nullptr) << "season 2's pass view opens season 2's pop-up";
  EXPECT_EQ(TextOf(pop->titleText), UI("PuzzlePass2_Name"));
  EXPECT_EQ(TextOf(pop->contentText), UI("PuzzlePass_Description"));
  Pass().userPuzzlePassDataVO.getPermit = 1;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE, std::string("{}"));
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  Step(10);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_NE(Find<PuzzlePassBuyPermitViewLogic>(), nullptr) << "the success look stays until closed";
  EXPECT_TRUE(pop->buySuccessTitle->gameObject().activeInHierarchy());
  EXPECT_EQ(TextOf(view->GoldenPassText), UI("PuzzlePass_Gold"));
}

TEST_F(PuzzlePassViewTest, TheHelpDrawsEachSeasonsPictures) {
  struct Case {
    int pass;
    const char* listance;
  } cases[] = {{1, "ui_puzzlepass1_helpview_image2"}, {2, "ui_puzzlepass2_helpview_image2"}, {3, "ui_puzzlepass3_helpview_image2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass);
    Orv::ViewManager::Instance().ShowView<PuzzlePassHelpViewLogic>(std::make_shared<PuzzlePassHelpViewData>(c.pass),
                                                                   Orv::ViewManager::ViewLayer::POP, true);
    Step(5);
    PuzzlePassHelpViewLogic* help = Find<PuzzlePassHelpViewLogic>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->listanceImage->sprite.name(), c.listance);
    EXPECT_EQ(help->CompleteImg->sprite.name(), "complete_en");
    help->CloseViewAin();
    Step(5);
    EXPECT_EQ(Find<PuzzlePassHelpViewLogic>(), nullptr);
  }
}

TEST_F(PuzzlePassViewTest, TheHomeIconCountsDownShowsTheRedPointAndOpensThePass) {
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Home/Icons/PuzzlePassIcon");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& go = engine::Instantiate(*tpl);
  auto* icon = go.GetComponent<PuzzlePassIconLogic>();
  ASSERT_NE(icon, nullptr);
  icon->init();
  EXPECT_EQ(TextOf(icon->countDownTimeText), "14" + UI("gift_days"));
  EXPECT_FALSE(icon->RedImage->activeSelf()) << "nothing reached yet";
  Pass().ChangePuzzlePassLevel(1);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                              static_cast<int>(RedPointConditionType::Condition_PuzzlePassBtn));
  EXPECT_TRUE(icon->RedImage->activeSelf()) << "level 1's free coins wait";
  icon->OnClickUI();
  Step(12);
  PuzzlePassViewLogic* view = Find<PuzzlePassViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Data->openType, 1);
}

}  // namespace
}  // namespace yelvo::test

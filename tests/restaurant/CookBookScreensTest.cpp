// The recipe book's screens on their layouts: the book's tabs and pages, the cells per state and the
// reveal wave, the details per state with their ingredient cells and the purchase, the completion screen
// from its opening to its closing story, and what they report to analytics.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <tuple>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Outline.h"
#include "player/LocalizedLang.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/RecipeTest.h"
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"
#include "restaurant/cookbook/CookBookDetailsViewLogic.h"
#include "restaurant/cookbook/CookBookFoodItemLogic.h"
#include "restaurant/cookbook/CookBookItemLogic.h"
#include "restaurant/cookbook/CookBookPageItemLogic.h"
#include "restaurant/cookbook/CookBookViewLogic.h"
#include "story/VxStoryManager.h"
#include "support/SpritePixels.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using S = CookBookStatus;
using Layer = Orv::ViewManager::ViewLayer;

class CookBookScreensTest : public RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    SetUpRecipeViews();
    Book().InitModel();
  }
  template <class T>
  static T* Showing() {
    for (const auto& v : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* t = dynamic_cast<T*>(v.Get()); t && !t->IsClosed()) return t;
    return nullptr;
  }
  CookBookViewLogic* OpenBook() {
    ExpectErrors quiet;  // pictures of the shared atlases are not in this test's data
    Orv::ViewManager::Instance().ShowView<CookBookViewLogic>(std::make_shared<CookBookViewData>(), Layer::NORMAL, true);
    return Showing<CookBookViewLogic>();
  }
  CookBookDetailsViewLogic* OpenDetails(int id, int isNew = 0) {
    auto data = std::make_shared<CookBookDetailsViewData>();
    data->cookBookVO = Record(id);
    data->IsNew = isNew;
    ExpectErrors quiet;
    Orv::ViewManager::Instance().ShowView<CookBookDetailsViewLogic>(data, Layer::NORMAL, true);
    return Showing<CookBookDetailsViewLogic>();
  }
  // The cells of the book's current pages that show, in page and cell order.
  static std::vector<CookBookItemLogic*> Cells(CookBookViewLogic& book) {
    std::vector<CookBookItemLogic*> out;
    for (auto* page : book.gameObject().GetComponentsInChildren<CookBookPageItemLogic>())
      for (const auto& h : page->m_ItemLogic)
        if (h.Get() && h->gameObject().activeInHierarchy()) out.push_back(h.Get());
    return out;
  }
  // A recipe table of `count` shown recipes of the normal tab, ids from 1.
  void ShownRecipes(int count) {
    std::string rows;
    for (int id = 1; id <= count; ++id)
      rows += (id > 1 ? "," : "") + std::string(R"({"ID":)") + std::to_string(id) + R"(,"Type":1,"IsShow":1})";
    Table("CookBook", rows);
    LoadTables();
    Book().InitModel();
  }
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
};

// The recipe grid runs across the middle of the book (its middle column stands on the picture's centre):
// the book is one page there, with no spine or seam under the cells, only the page and its ruled lines.
TEST(CookBookPictureTest, TheBookIsOnePageUnderTheGrid) {
  auto book = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_cookbook/ui_cb_book.png");
  ASSERT_NE(book, nullptr);
  const int x = book->width / 2;
  for (int y = book->height / 8; y < book->height * 7 / 8; ++y) {
    const engine::Color32 c = book->GetPixel32(x, y);
    ASSERT_GE(c.b, 195) << "a seam at the middle of the book, " << y << " px up";
  }
}

// The book's close button stands on the book's corner clear of its red ribbon: no ribbon red lies under the
// button (the button covered the ribbon's top, the two read as one).
TEST_F(CookBookScreensTest, TheCloseButtonLiesOffTheBooksRibbon) {
  CookBookViewLogic* view = OpenBook();
  ASSERT_NE(view, nullptr);
  engine::Transform& book = view->viewBg->transform();
  const engine::Transform* close = book.Find("CloseBtn");
  ASSERT_NE(close, nullptr);
  auto picture = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_cookbook/ui_cb_book.png");
  ASSERT_NE(picture, nullptr);
  const engine::Rect page = view->viewBg->rectTransform()->rect();
  engine::Vector3 c[4];
  close->gameObject().rectTransform()->GetWorldCorners(c);
  const engine::Vector3 lo = book.InverseTransformPoint(c[0]), hi = book.InverseTransformPoint(c[2]);
  auto px = [&](float x) { return std::clamp(static_cast<int>((x - page.xMin()) / page.width * picture->width), 0, picture->width); };
  auto py = [&](float y) { return std::clamp(static_cast<int>((y - page.yMin()) / page.height * picture->height), 0, picture->height); };
  int red = 0;
  for (int y = py(lo.y); y < py(hi.y); ++y)
    for (int x = px(lo.x); x < px(hi.x); ++x)
      if (const engine::Color32 p = picture->GetPixel32(x, y); p.a >= 200 && p.r >= 180 && p.g <= 100 && p.b <= 100) ++red;
  EXPECT_EQ(red, 0) << "ribbon pixels under the close button";
}

// A recipe named after a food of the pantry shows that food on its plate: a fair share of the picture is
// the colour the food's own icon is drawn in (its commonest opaque colour).
TEST(CookBookPictureTest, ARecipeNamedAfterAFoodShowsThatFoodsColourOnItsPlate) {
  const std::string atlas = std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_cookbook/";
  const auto commonest = [](const engine::Texture2D& t) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x)
        if (const engine::Color32 c = t.GetPixel32(x, y); c.a >= 250) ++counts[{c.r, c.g, c.b}];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  };
  struct Case {
    const char* recipe;
    const char* food;
  };
  for (const Case& c : {Case{"recipe_lemon_cake", "icon_food_lemonade"}, Case{"recipe_lemon_tea", "icon_food_lemonade"},
                        Case{"recipe_fish_bun", "icon_food_fish"}, Case{"recipe_berry_tart", "icon_food_jam"},
                        Case{"recipe_jam_toast", "icon_food_jam"}, Case{"recipe_herb_omelette", "icon_food_herbs"},
                        Case{"recipe_cream_puff", "icon_food_cream"}, Case{"recipe_house_bread", "icon_food_bread"}}) {
    SCOPED_TRACE(c.recipe);
    auto food = engine::Texture2D::FromFile(atlas + c.food + ".png");
    auto dish = engine::Texture2D::FromFile(atlas + c.recipe + ".png");
    ASSERT_NE(food, nullptr);
    ASSERT_NE(dish, nullptr);
    const auto [r, g, b] = commonest(*food);
    int near = 0, opaque = 0;
    for (int y = 0; y < dish->height; ++y)
      for (int x = 0; x < dish->width; ++x) {
        const engine::Color32 p = dish->GetPixel32(x, y);
        if (p.a < 250) continue;
        ++opaque;
        near += std::max({std::abs(p.r - r), std::abs(p.g - g), std::abs(p.b - b)}) <= 8;
      }
    EXPECT_GE(near * 100, opaque * 3) << c.food << "'s colour on " << near << " of " << opaque << " pixels";
  }
}

// Each dish is drawn as what it is: the food, not an empty white plate, makes most of the picture, and
// dishes of different kinds are told apart by their outline alone (a cake is no bun, a soup no tart).
TEST(CookBookPictureTest, EachDishIsDrawnAsItsOwnKindOfFood) {
  const std::string atlas = std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_cookbook/";
  const char* dishes[] = {"recipe_lemon_cake", "recipe_fish_bun",     "recipe_berry_tart", "recipe_jam_toast",
                          "recipe_herb_omelette", "recipe_seaside_soup", "recipe_lemon_tea", "recipe_cream_puff"};
  std::vector<std::shared_ptr<engine::Texture2D>> pictures;
  for (const char* name : dishes) {
    SCOPED_TRACE(name);
    auto t = engine::Texture2D::FromFile(atlas + name + ".png");
    ASSERT_NE(t, nullptr);
    int opaque = 0, plate = 0;
    for (int y = 0; y < t->height; ++y)
      for (int x = 0; x < t->width; ++x) {
        const engine::Color32 c = t->GetPixel32(x, y);
        if (c.a < 250) continue;
        ++opaque;
        plate += std::min({c.r, c.g, c.b}) >= 235 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= 12;
      }
    ASSERT_GT(opaque, 0);
    EXPECT_LE(plate * 100, opaque * 35) << "a white plate on " << plate << " of " << opaque << " pixels";
    pictures.push_back(std::move(t));
  }
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      const engine::Texture2D &a = *pictures[i], &b = *pictures[j];
      ASSERT_TRUE(a.width == b.width && a.height == b.height);
      int either = 0, differ = 0;
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
          const bool in = a.GetPixel32(x, y).a >= 128, other = b.GetPixel32(x, y).a >= 128;
          either += in || other;
          differ += in != other;
        }
      EXPECT_GE(differ * 100, either * 12) << dishes[i] << " and " << dishes[j] << " share one outline";
    }
}

TEST_F(CookBookScreensTest, TheTabsShowByTabAndTheSpecialFlag) {
  struct Case {
    bool special;
    int tab;
    bool normal, normalSelect, specialBtn, specialSelect, deco;
    const char* title;
  } cases[] = {
      {false, 1, false, true, false, false, false, "Recipes"},
      {false, 2, true, false, false, false, true, "Reci_special"},  // locked: no special element, whatever the tab
      {true, 1, false, true, true, false, false, "Recipes"},
      {true, 2, true, false, false, true, true, "Reci_special"},
  };
  CookBookViewLogic* book = OpenBook();
  ASSERT_NE(book, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.special) + " " + std::to_string(c.tab));
    Book().cookbookDataVo.isActiveSpecial = c.special;
    book->m_CurTabType = c.tab;
    book->UpdateBtnState();
    EXPECT_EQ(Shown(book->BtnNormal.Get()), c.normal);
    EXPECT_EQ(Shown(book->BtnNormalSelect.Get()), c.normalSelect);
    EXPECT_EQ(Shown(book->BtnSpecial.Get()), c.specialBtn);
    EXPECT_EQ(Shown(book->BtnSpecialSelect.Get()), c.specialSelect);
    EXPECT_EQ(Shown(book->decorateNode.Get()), c.deco);
    EXPECT_EQ(book->titleText->text, c.title);
  }
  // A tab switch refills the pages; the tab already chosen changes nothing. The next opening is on tab 1.
  book->m_CurTabType = 1;
  book->OnBtnSpecialClick();
  ASSERT_EQ(book->pages.size(), 1u);
  EXPECT_EQ(book->pages[0].size(), 2u) << "recipes 4 and 5";
  book->pages.clear();
  book->OnBtnSpecialClick();
  EXPECT_TRUE(book->pages.empty());
  book->OnCloseClick();
  Frames(15);
  ASSERT_EQ(Showing<CookBookViewLogic>(), nullptr);
  book = OpenBook();
  EXPECT_EQ(book->m_CurTabType, 1);
}

TEST_F(CookBookScreensTest, TheBookOpensAndClosesWithItsSkeletonAndTheTouchMask) {
  CookBookViewLogic* book = OpenBook();
  ASSERT_NE(book, nullptr);
  auto playing = [book] {
    auto entry = book->TarvoBook->state().GetCurrent(0);
    return entry ? entry->AnimationName() : std::string();
  };
  EXPECT_EQ(playing(), "book_idle");
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "no taps while the book opens";
  Frames(7);
  EXPECT_EQ(playing(), "book_open") << "0.5 s after the panel's clip began";
  EXPECT_NEAR(book->GrayBg->color.a, 0.6f, 0.01f);
  Frames(6);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  book->OnClickEmpty();
  EXPECT_EQ(playing(), "book_close");
  Frames(15);
  EXPECT_EQ(Showing<CookBookViewLogic>(), nullptr);
  EXPECT_EQ(Reported("g_recipe_close"), (std::vector<std::string>{R"({"g_close_type":2})"}));
}

TEST_F(CookBookScreensTest, PagesOfNineKeepTheCurrentPageOnARefill) {
  std::vector<CookBookVO> records(20);
  std::vector<CookBookVO*> list;
  for (auto& r : records) list.push_back(&r);
  struct Case {
    size_t count;
    std::vector<size_t> pages;
  } cases[] = {{0, {}}, {9, {9}}, {10, {9, 1}}, {20, {9, 9, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<size_t> sizes;
    for (const auto& page : CookBookViewLogic::CutPages({list.begin(), list.begin() + static_cast<long>(c.count)}))
      sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.pages);
  }
  // Twenty shown recipes on the normal tab: three pages; the page turned to stays after a refill.
  ShownRecipes(20);
  CookBookViewLogic* book = OpenBook();
  Frames(20);
  ASSERT_EQ(book->pages.size(), 3u);
  book->PageItemScrollView->SetToPageIndex(3);
  Frames(20);
  EXPECT_EQ(book->PageItemScrollView->GetCurPageIndex(), 2);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_UPDATE, false);
  Frames(20);
  EXPECT_EQ(book->PageItemScrollView->GetCurPageIndex(), 2) << "a refill keeps the page";
}

TEST_F(CookBookScreensTest, CellsDrawTheirStateAndANewOneIsSeenWhenTapped) {
  Record(1).Status = S::OWN_NOT_LEARN;
  Record(2).Status = S::NEW_LEARN;
  Record(9).Status = S::OWN_LEARN;
  CookBookViewLogic* book = OpenBook();
  Frames(20);
  const auto cells = Cells(*book);
  ASSERT_EQ(cells.size(), 5u);
  struct Case {
    int id;
    const char* picture;
    float opacity;
    bool made, isNew, story;
  } cases[] = {
      // Page order: collected, new, made, not owned.
      {1, "pic_1", 0.5f, false, false, false},
      {2, "pic_2", 1, true, true, false},
      {9, "pic_9", 1, true, false, false},
      {3, "pic_3_sketch", 1, false, false, true},  // a story recipe
      {10, "pic_10_sketch", 1, false, false, false},
  };
  for (size_t i = 0; i < cells.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.id);
    CookBookItemLogic& cell = *cells[i];
    EXPECT_EQ(cell.data().CookBookId, c.id);
    EXPECT_EQ(cell.shownPicture, c.picture);
    EXPECT_FLOAT_EQ(cell.cookBookIcon->color.a, c.opacity);
    EXPECT_EQ(Shown(cell.learnIcon.Get()), c.made);
    EXPECT_EQ(Shown(cell.newIcon.Get()), c.isNew);
    EXPECT_EQ(Shown(cell.storyIcon.Get()), c.story);
    EXPECT_EQ(cell.qualityBg->sprite.name(), "ui_cb_iconbg_normal");
  }
  // The "new" badge wobbles for 1.332 s, rests a little over a second, and again.
  CookBookItemLogic& fresh = *cells[1];
  std::vector<int> runs;  // frames of 0.02 s with and without the wobble, alternating
  bool wobbling = fresh.isPlayNewAnim;
  int run = 0;
  for (int frame = 0; frame < 400 && runs.size() < 4; ++frame) {
    Frames(1, 0.02f);
    if (fresh.isPlayNewAnim == wobbling) {
      ++run;
      continue;
    }
    runs.push_back(run);
    run = 1;
    wobbling = fresh.isPlayNewAnim;
  }
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_NEAR(runs[2], 1.332f / 0.02f, 2) << "a whole wobble";
  EXPECT_NEAR(runs[1], 1.0f / 0.02f, 3) << "the rest";
  EXPECT_NEAR(runs[3], 1.0f / 0.02f, 3);

  // Tapping the new one: seen (queued), its badge goes, the details open with IsNew 1; again with 0.
  fresh.OnClickCookBook();
  EXPECT_EQ(State(2), 5);
  EXPECT_EQ(Queued("menu").back(), R"({"2":5})");
  EXPECT_FALSE(Shown(fresh.newIcon.Get()));
  auto* details = Showing<CookBookDetailsViewLogic>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->m_IsNew, 1);
  details->CloseView();
  fresh.OnClickCookBook();
  details = Showing<CookBookDetailsViewLogic>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->m_IsNew, 0);
  // The details' own cell is read-only, a new recipe too.
  details->CookBookItem->OnClickCookBook();
  EXPECT_EQ(Showing<CookBookDetailsViewLogic>(), details);
  EXPECT_FALSE(details->CookBookItem->clickNode->interactable());
}

TEST_F(CookBookScreensTest, TheFirstPageRevealsAfterItsDelayInAWaveOfSixHundredthSteps) {
  ShownRecipes(9);
  CookBookViewLogic* book = OpenBook();
  auto* page = book->gameObject().GetComponentsInChildren<CookBookPageItemLogic>().front();
  Frames(6, 0.1f);
  EXPECT_TRUE(page->m_ItemLogic.empty()) << "the first page waits for 0.7 s";
  std::vector<int> started(9, -1);
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1, 0.01f);
    for (size_t i = 0; i < page->m_ItemLogic.size(); ++i)
      if (started[i] < 0 && page->m_ItemLogic[i]->ItemAnim->IsPlaying("ui_CookBookItem_show_ani")) started[i] = frame;
  }
  ASSERT_EQ(page->m_ItemLogic.size(), 9u);
  // Cell 0 leads 1 and 3, 1 leads 2 and 4, then each leads the one three further on.
  std::vector<std::vector<int>> leads;
  for (const auto& h : page->m_ItemLogic) {
    std::vector<int> next;
    for (const auto& n : h->nextList)
      for (size_t k = 0; k < page->m_ItemLogic.size(); ++k)
        if (page->m_ItemLogic[k].Get() == n.Get()) next.push_back(static_cast<int>(k));
    leads.push_back(next);
  }
  EXPECT_EQ(leads, (std::vector<std::vector<int>>{{1, 3}, {2, 4}, {5}, {6}, {7}, {8}, {}, {}, {}}));
  // Steps of 0.06 s after cell 0 (at 0.01 s a frame: six frames, and the frame a delay starts in).
  const int wave[] = {0, 1, 2, 1, 2, 3, 2, 3, 4};
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(started[i], 0);
    EXPECT_GE(started[i] - started[0], 6 * wave[i]);
    EXPECT_LE(started[i] - started[0], 7 * wave[i]);
  }
  // Cell positions: three columns 175.5 apart, rows 233 apart.
  EXPECT_FLOAT_EQ(page->m_ItemLogic[4]->transform().localPosition().x, 10 + 175.5f);
  EXPECT_FLOAT_EQ(page->m_ItemLogic[7]->transform().localPosition().y, -466);
  // A page bound later (a tab switch) fills at once, without the wave.
  book->OnBtnSpecialClick();
  book->OnBtnNormalClick();
  EXPECT_EQ(page->m_ItemLogic.size(), 9u);
}

TEST_F(CookBookScreensTest, TheDetailsShowTheirStateCostAndIngredients) {
  Hold(4101, 1);
  struct Case {
    const char* name;
    int id;
    S state;
    bool collect, buy;
    const char *price, *note;
    std::vector<const char*> progress;  // per ingredient: "full", "?" or the counts
  } cases[] = {
      {"not owned", 1, S::NONE, true, false, "", "Recipes_Unlock", {"?", "?"}},
      {"collected", 1, S::OWN_NOT_LEARN, true, false, "", "Reci_Note", {"1/2", "0/1"}},
      {"made", 1, S::OWN_LEARN, false, false, "", "Reci_Note", {"full", "full"}},
      {"special, for sale", 4, S::NONECANBUY, false, true, "42", "Recipes_Unlock", {"?", "?"}},
      {"special in its period", 5, S::NONECANBUY, true, true, "10", "Recipes_Unlock", {}},
      {"special collected, foods held", 5, S::OWN_NOT_LEARN, true, false, "0", "Reci_Note", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.id).Status = c.state;
    CookBookDetailsViewLogic* d = OpenDetails(c.id);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Shown(d->collectBigButton.Get()), c.collect);
    EXPECT_EQ(Shown(d->buyButton.Get()), c.buy);
    if (*c.price) {
      EXPECT_EQ(d->moneyText->text, c.price);
    }
    EXPECT_EQ(d->NoteText->text, c.note);
    ASSERT_EQ(d->foodItemLogicList.size(), c.progress.size());
    for (size_t i = 0; i < c.progress.size(); ++i) {
      CookBookFoodItemLogic& food = *d->foodItemLogicList[i];
      const std::string want = c.progress[i];
      EXPECT_EQ(Shown(food.unknownIcon.Get()), want == "?");
      EXPECT_EQ(Shown(food.progressFullIcon.Get()), want == "full");
      EXPECT_EQ(Shown(food.progressNotFullText.Get()), want.find('/') != std::string::npos);
      if (want.find('/') != std::string::npos) {
        EXPECT_EQ(food.progressNotFullText->text, want);
      }
      EXPECT_EQ(food.lineImage->sprite.name(), want == "full" ? "ui_cb_line_full" : "ui_cb_line_imaginary");
    }
    d->CloseView();
    Frames(1);
  }
  // The hint of a recipe not owned names its source; a made recipe's description shows its prosperity.
  Record(1).Status = S::NONE;
  EXPECT_EQ(OpenDetails(1)->describeText->text, "Recipes_Unlock_Task");
  EXPECT_EQ(Showing<CookBookDetailsViewLogic>()->sourceText->text, "RecipesSource:" + ICookBookVO::GetSourceName(1));
  Showing<CookBookDetailsViewLogic>()->CloseView();
  // A recipe from a gift box or an offer names no number: the description keeps the text it has.
  Record(9).Status = S::NONE;
  EXPECT_EQ(OpenDetails(9)->describeText->text, "");
  Showing<CookBookDetailsViewLogic>()->CloseView();
  Record(1).Status = S::OWN_LEARN;
  EXPECT_EQ(OpenDetails(1)->describeText->text, "Desc_1") << "no text for the key: the key, no placeholder";
  // The joining lines: right of the first, mirrored left of the second, flipped below for the third.
  Showing<CookBookDetailsViewLogic>()->CloseView();
  Record(10).Status = S::OWN_NOT_LEARN;
  CookBookDetailsViewLogic* three = OpenDetails(10);
  ASSERT_EQ(three->foodItemLogicList.size(), 3u);
  EXPECT_EQ(three->foodItemLogicList[1]->lineImage->transform().localScale().x, -1);
  EXPECT_EQ(three->foodItemLogicList[2]->lineImage->transform().localScale().y, -1);
  EXPECT_EQ(three->foodItemLogicList[0]->lineImage->transform().localPosition().x, 77);
}

struct Box {
  float l, b, r, t;
  float cx() const { return (l + r) / 2; }
  float cy() const { return (b + t) / 2; }
  float w() const { return r - l; }
};
Box WorldBox(const engine::GameObject& obj) {
  engine::Vector3 c[4];
  obj.rectTransform()->GetWorldCorners(c);
  // a mirrored line swaps its corners
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}
// `over` reaches every edge of `under`, give or take `tolerance`; `what` says what shows when it does not.
void ExpectCovers(const Box& over, const Box& under, float tolerance, const char* what) {
  EXPECT_LE(over.l, under.l + tolerance) << what;
  EXPECT_GE(over.r, under.r - tolerance) << what;
  EXPECT_LE(over.b, under.b + tolerance) << what;
  EXPECT_GE(over.t, under.t - tolerance) << what;
}

// The details' title stands on the panel's middle, and every ingredient's joining line ends at the
// recipe's frame, within its height, for one, two and three ingredients (the lines ran out into nothing).
TEST_F(CookBookScreensTest, TheDetailsTitleIsCentredAndEachJoiningLineEndsAtTheRecipe) {
  for (int id : {3, 1, 10}) {
    SCOPED_TRACE(id);
    Record(id).Status = S::OWN_NOT_LEARN;
    CookBookDetailsViewLogic* d = OpenDetails(id);
    ASSERT_NE(d, nullptr);
    Frames(4);
    const Box panel = WorldBox(d->viewBg->gameObject());
    EXPECT_NEAR(WorldBox(d->nameBg->gameObject()).cx(), panel.cx(), 0.005f * panel.w()) << "the title is centred";
    const Box recipe = WorldBox(d->CookBookItem->gameObject());
    const float tolerance = 0.03f * recipe.w();
    ASSERT_FALSE(d->foodItemLogicList.empty());
    for (size_t i = 0; i < d->foodItemLogicList.size(); ++i) {
      SCOPED_TRACE(i);
      const Box line = WorldBox(d->foodItemLogicList[i]->lineImage->gameObject());
      EXPECT_GT(line.cy(), recipe.b) << "the line meets the recipe within its height";
      EXPECT_LT(line.cy(), recipe.t);
      const float gap = line.cx() < recipe.cx() ? recipe.l - line.r : line.l - recipe.r;
      EXPECT_NEAR(gap, 0, tolerance) << "the line ends at the recipe's frame";
      const Box icon = WorldBox(d->foodItemLogicList[i]->iconBg->gameObject());
      EXPECT_TRUE(icon.r <= recipe.l || icon.l >= recipe.r) << "the ingredient stands beside the recipe";
    }
    d->CloseView();
    Frames(1);
  }
}

// The book's title stands on the book's middle and the recipe grid on the middle of the written page:
// the paper between the margin line and the paper's right edge of the book's picture.
TEST_F(CookBookScreensTest, TheBooksTitleAndGridAreCentred) {
  auto picture = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_cookbook/ui_cb_book.png");
  ASSERT_NE(picture, nullptr);
  const int y = picture->height / 2;
  int margin = -1, paperEnd = -1;
  for (int x = 0; x < picture->width; ++x) {
    const engine::Color32 c = picture->GetPixel32(x, y);
    const bool paper = c.r >= 245 && c.g >= 235 && c.b >= 200;
    const bool marginLine = c.r >= 220 && c.g < 215 && c.b < 200 && c.r - c.g > 25;
    if (marginLine && margin < 0 && x < picture->width / 4) margin = x;
    if (paper) paperEnd = x;
  }
  ASSERT_GT(margin, 0) << "the margin line of the page";
  const float pageMiddle = (margin + paperEnd + 1) / 2.0f / static_cast<float>(picture->width);  // of the width

  ShownRecipes(9);
  CookBookViewLogic* book = OpenBook();
  ASSERT_NE(book, nullptr);
  Frames(20);
  const Box whole = WorldBox(book->viewBg->gameObject());
  EXPECT_NEAR(WorldBox(book->titleText->transform().parent()->gameObject()).cx(), whole.cx(), 0.005f * whole.w())
      << "the title is centred on the book";
  const std::vector<CookBookItemLogic*> cells = Cells(*book);
  ASSERT_EQ(cells.size(), 9u);
  float left = 1e9f, right = -1e9f;
  for (CookBookItemLogic* cell : cells) {
    const Box b = WorldBox(cell->gameObject());
    left = std::min(left, b.l);
    right = std::max(right, b.r);
  }
  EXPECT_NEAR((left + right) / 2, whole.l + pageMiddle * whole.w(), 0.01f * whole.w()) << "the grid is centred on the page";
}

TEST_F(CookBookScreensTest, BuyingPlaysTheCheckMarksClosesBothScreensAndCompletesASecondLater) {
  Hold(1004, 100);
  Book().cookbookDataVo.isActiveSpecial = true;
  CookBookViewLogic* book = OpenBook();
  Frames(20);
  CookBookDetailsViewLogic* d = OpenDetails(4);
  Frames(10);
  Orv::CallTrace::Clear();
  events.clear();
  d->OnConfirmBuy();
  EXPECT_EQ(Held(1004), 100 - 47);
  EXPECT_EQ(State(4), 3);
  EXPECT_FALSE(Shown(d->buyButton.Get())) << "the recipe is collected with every ingredient held";
  for (const auto& food : d->foodItemLogicList) {
    EXPECT_FALSE(Shown(food->unknownIcon.Get()));
    EXPECT_TRUE(Shown(food->TarvoDuiGou.Get())) << "its check mark plays";
  }
  // At 0.05 s a frame: the check marks end after 1.167 s, the details close, the book closes (type 4),
  // and one second after the details have gone the completion starts.
  int closedAt = -1, completedAt = -1;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1, 0.05f);
    if (closedAt < 0 && !Showing<CookBookDetailsViewLogic>()) closedAt = frame;
    if (completedAt < 0 && Showing<CookBookCompleteViewLogic>()) completedAt = frame;
  }
  ASSERT_GE(closedAt, 0);
  ASSERT_GE(completedAt, 0);
  EXPECT_NEAR(closedAt, (1.167f + 0.2f) / 0.05f, 3);
  EXPECT_NEAR(completedAt - closedAt, 1 / 0.05f, 2) << "the follow-up outlives the details";
  EXPECT_EQ(Showing<CookBookViewLogic>(), nullptr);
  EXPECT_EQ(Reported("g_recipe_close"), (std::vector<std::string>{R"({"g_close_type":4})"}));
  EXPECT_TRUE(Rules().MakeCookbookOngoing);
  (void)book;
}

TEST_F(CookBookScreensTest, TooFewDiamondsOpenTheShopAndChangeNothing) {
  Hold(1004, 10);
  CookBookDetailsViewLogic* d = OpenDetails(4);
  Orv::CallTrace::Clear();
  d->OnConfirmBuy();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ShopViewLogic.Open"), (std::vector<std::string>{"ShopViewLogic.Open(2)"}));
  EXPECT_EQ(Held(1004), 10);
  EXPECT_EQ(State(4), 2);
  EXPECT_EQ(Showing<CookBookDetailsViewLogic>(), d) << "the screen stays";
}

TEST_F(CookBookScreensTest, CollectClosesBothScreensAndJumpsASecondLater) {
  Record(1).Status = S::OWN_NOT_LEARN;
  OpenBook();
  Frames(20);
  CookBookDetailsViewLogic* d = OpenDetails(1);
  Frames(10);
  // The button sends the player to where the recipe comes from; it claims nothing, so in English it
  // does not read as the claim buttons' "Collect".
  ASSERT_NE(d->CollectText.Get(), nullptr);
  EXPECT_EQ(d->CollectText->text, LocalizedLang::GetUIValueByKey("ToCollect"));
  {
    std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/data/Config/Lang/Lang_UI_en.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::map<std::string, std::string> english;
    for (const auto& row : table["list"]) english[row.value("key", "")] = row.value("value", "");
    ASSERT_TRUE(english.count("ToCollect"));
    EXPECT_NE(english["ToCollect"], english["Collect"]);
  }
  Orv::CallTrace::Clear();
  events.clear();
  ExpectErrors quiet;  // the task panel's layout is not in this test's data
  d->OnCollectClick();
  EXPECT_TRUE(Rules().ViewJumping);
  Frames(5);
  EXPECT_EQ(Showing<CookBookDetailsViewLogic>(), nullptr);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TaskViewLogic.Show").empty());
  Frames(12);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.Show").size(), 1u) << "the recipe's task source";
  EXPECT_EQ(Reported("g_recipe_close"), (std::vector<std::string>{R"({"g_close_type":3})"}));
  EXPECT_EQ(Reported("g_compose_close"),
            (std::vector<std::string>{R"({"g_recipe_id":1,"g_compose_type":0,"g_close_type":2})"}));
}

class CookBookCompleteTest : public CookBookScreensTest {
 protected:
  CookBookCompleteViewLogic* Start(int id) {
    Record(id).Status = S::OWN_NOT_LEARN;
    ExpectErrors quiet;
    EXPECT_TRUE(Rules().CheckCookBookCollectComplete());
    return Showing<CookBookCompleteViewLogic>();
  }
};

TEST_F(CookBookCompleteTest, TheRecipeIsMadeAtTheEndOfTheOpeningAndClaimsWaitForTheAnimations) {
  Hold(4101, 2);
  Hold(4102, 1);
  CookBookCompleteViewLogic* screen = Start(1);
  ASSERT_NE(screen, nullptr);
  Frames(5);
  screen->OnClimClick();
  EXPECT_TRUE(screen->OnBackPressed()) << "the back key is taken";
  EXPECT_FALSE(screen->mIsExit) << "claims wait for the opening";
  EXPECT_EQ(State(1), 3);
  Frames(7);
  EXPECT_EQ(State(1), 4) << "made when the opening ends, claimed or not";
  EXPECT_EQ(Held(4101), 0);
  const auto compose = Reported("g_recipe_compose");
  ASSERT_EQ(compose.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(compose[0])["g_recipe_id"], 1);

  events.clear();
  screen->OnBackPressed();  // a claim now
  EXPECT_TRUE(screen->mIsExit);
  screen->OnClimClick();
  Frames(6);
  ASSERT_EQ(events.size(), 0u) << "nothing receives the fly step in this test";
  engine::GameObject& target = engine::GameObject::Create("Target", &screen->transform(), true);
  target.transform().set_localPosition({200, 300, 0});
  bool landed = false;
  screen->PlayFlyAnimation({engine::EventData(&target.transform()), engine::EventData()},
                           engine::Action::Forever([&] { landed = true; }));
  Frames(11);
  EXPECT_TRUE(landed);
  EXPECT_EQ(events, (std::vector<std::string>{"1025 False"}));
  EXPECT_TRUE(Rules().MakeCookbookOngoing);
  Frames(13);
  EXPECT_EQ(Showing<CookBookCompleteViewLogic>(), nullptr) << "closed 1.1 s after the flight";
  EXPECT_FALSE(Rules().MakeCookbookOngoing) << "the closing story (without a file here) ended at once";
  EXPECT_EQ(events.back(), "1064 ") << "the home pop-up queue goes on";
}

// Once opened, the screen says which recipe was made, and the ingredients have gone into its picture: none
// is left drawn beside it, over the home.
TEST_F(CookBookCompleteTest, TheOpenedScreenNamesTheRecipeAndLeavesNoIngredientBesideIt) {
  for (const int id : {1, 10}) {  // two foods; three
    SCOPED_TRACE("recipe " + std::to_string(id));
    const ICookBookVO* row = CookBookModel::GetICookBookVOById(id);
    ASSERT_NE(row, nullptr);
    for (const auto& food : row->FoodList()) Hold(food.id, food.num);
    CookBookCompleteViewLogic* screen = Start(id);
    ASSERT_NE(screen, nullptr);
    Frames(12);
    ASSERT_EQ(State(id), 4) << "the opening has ended";
    ASSERT_NE(screen->NameText.Get(), nullptr);
    const std::string name = screen->NameText->text;
    EXPECT_EQ(name, LocalizedLang::GetUIValueByKey(row->EnName)) << "the recipe's name, as the book shows it";
    if (id == 1) {
      EXPECT_EQ(name, "Name_1");
    }
    EXPECT_TRUE(screen->NameText->gameObject().activeInHierarchy());
    engine::Vector3 pic[4];
    screen->cookbookIcon->rectTransform()->GetWorldCorners(pic);
    int shown = 0;
    for (const auto& h : {screen->material_1, screen->material_2, screen->material_3}) {
      const engine::Image* m = h.Get();
      ASSERT_NE(m, nullptr);
      if (!m->gameObject().activeInHierarchy()) continue;
      ++shown;
      engine::Vector3 c[4];
      m->rectTransform()->GetWorldCorners(c);
      const engine::Vector3 mid = (c[0] + c[2]) * 0.5f;
      const bool inside = mid.x > pic[0].x && mid.x < pic[2].x && mid.y > pic[0].y && mid.y < pic[2].y;
      EXPECT_TRUE(m->color.a < 0.05f || inside) << m->gameObject().name() << " (" << m->sprite.name()
                                                << ") is left drawn outside the recipe's picture";
    }
    EXPECT_EQ(shown, static_cast<int>(std::min<size_t>(row->FoodList().size(), 3))) << "each ingredient came in";
    Orv::ViewManager::Instance().CloseView(&screen->gameObject(), false);
    Frames(2);
  }
}

// The banner's two lines are written on its plain band: no star or rim of the banner's picture lies
// under their letters, and each reads on the band.
TEST_F(CookBookCompleteTest, TheBannersLinesStandOnItsPlainBandAndReadOnIt) {
  const ICookBookVO* row = CookBookModel::GetICookBookVOById(1);
  ASSERT_NE(row, nullptr);
  for (const auto& food : row->FoodList()) Hold(food.id, food.num);
  CookBookCompleteViewLogic* screen = Start(1);
  ASSERT_NE(screen, nullptr);
  Frames(12);
  engine::Transform* banner = screen->transform().Find("Bravo");
  ASSERT_NE(banner, nullptr);
  const engine::Image* band = banner->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(band, nullptr);
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(band->sprite.name());
  ASSERT_NE(info, nullptr) << band->sprite.name();
  const auto picture = engine::Texture2D::FromFile(info->texture);
  ASSERT_NE(picture, nullptr);
  const engine::Rect area = banner->gameObject().rectTransform()->rect();
  // The picture's pixel under a point of the banner's own rectangle.
  const auto under = [&](float x, float y) {
    return picture->GetPixel32(static_cast<int>((x - area.x) / area.width * static_cast<float>(picture->width)),
                               static_cast<int>((y - area.y) / area.height * static_cast<float>(picture->height)));
  };
  const engine::Color32 plain = under(area.x + area.width / 2, area.y + area.height * 0.45f);
  ASSERT_GE(plain.a, 250) << "the middle of the banner is its band";
  const struct {
    const char* name;
    const char* shown;  // as the English player reads it
  } lines[] = {{"BravoText", "Recipe made!"}, {"NameText", "Lemon cake"}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.name);
    engine::Transform* line = banner->Find(l.name);
    ASSERT_NE(line, nullptr);
    engine::Text* text = line->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    text->text = l.shown;
    const engine::Vector3 at = line->localPosition();
    const float half = std::min(text->preferredWidth(), text->rectTransform()->rect().width) / 2;
    const float rise = static_cast<float>(text->fontSize) / 2;
    int off = 0;
    for (float x = at.x - half; x <= at.x + half; x += 4)
      for (float y = at.y - rise; y <= at.y + rise; y += 4) {
        const engine::Color32 c = under(x, y);
        if (c.a != plain.a || std::abs(c.r - plain.r) > 8 || std::abs(c.g - plain.g) > 8 || std::abs(c.b - plain.b) > 8) {
          if (++off == 1) ADD_FAILURE() << "a star or the rim under the letters at " << x << "," << y;
        }
      }
    EXPECT_EQ(off, 0);
    float best = ContrastRatio(text->color, plain.ToColor());
    if (const auto* rim = line->gameObject().GetComponent<engine::Outline>()) best = std::max(best, ContrastRatio(rim->effectColor, plain.ToColor()));
    EXPECT_GE(best, 3.0f) << "reads on the band";
  }
}

TEST_F(CookBookCompleteTest, TheClaimHandsTheFlyStepToItsReceiver) {
  CookBookCompleteViewLogic* screen = Start(2);
  int received = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::COOK_BOOK_COMPLETE_COLLECTION, Orv::EventListener::Forever([&](int, const engine::EventData& d) {
        ++received;
        EXPECT_EQ(d.As<CookBookCompleteViewLogic>(), screen);
      }));
  Frames(12);
  screen->OnClimClick();
  Frames(3);
  EXPECT_EQ(received, 0) << "during the closing clip";
  Frames(4);
  EXPECT_EQ(received, 1);
}

TEST_F(CookBookCompleteTest, TheClosingStoryByMenuBoardAndLatestRecipe) {
  struct Case {
    bool board;
    int latest;
    int story;
  } cases[] = {{false, 8, 39}, {true, 1, 40}, {true, 8, 390}, {true, 10, 434}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    if (c.board)
      Book().SaveMenuCard();
    else
      Book().RemoveItem(std::string(CookBookModel::menuCardCreateKey));
    Book().cookbookDataVo.LatestCookBook.CookBookId = c.latest;
    EXPECT_EQ(CookBookCompleteViewLogic::ClosingStoryId(), c.story);
  }
}

TEST_F(CookBookCompleteTest, TheLockIsReleasedWhenTheClosingStoryCannotStart) {
  CookBookCompleteViewLogic* screen = Start(2);
  Frames(12);
  screen->OnClimClick();
  Frames(7);
  VxStoryManager::Instance().isStorying = true;  // another story plays: the closing one is refused
  screen->PlayFlyAnimation({}, {});
  Frames(30);
  EXPECT_EQ(Showing<CookBookCompleteViewLogic>(), nullptr);
  EXPECT_FALSE(Rules().MakeCookbookOngoing) << "guests and later completions would stall";
  VxStoryManager::Instance().isStorying = false;
  // A recipe story refused the same way releases the lock too.
  Record(3).Status = S::OWN_NOT_LEARN;
  Hold(4102, 1);
  Record(2).Status = S::OWN_LEARN;
  VxStoryManager::Instance().isStorying = true;
  {
    ExpectErrors quiet;
    EXPECT_TRUE(Rules().CheckCookBookCollectComplete());
    Frames(2);
  }
  EXPECT_FALSE(Rules().MakeCookbookOngoing);
  EXPECT_EQ(Showing<CookBookCompleteViewLogic>(), nullptr);
  VxStoryManager::Instance().isStorying = false;
}

TEST_F(CookBookScreensTest, TheBookAndTheDetailsReportTheirOpeningsAndClosings) {
  Record(1).Status = S::OWN_NOT_LEARN;
  Record(2).Status = S::NEW_LEARN;
  Book().SetRedPoint(true);
  Hold(4101, 3);
  Orv::CallTrace::Clear();
  CookBookViewLogic* book = OpenBook();
  EXPECT_FALSE(Book().IsShowRedPoint()) << "the opening clears it";
  const auto open = Reported("g_recipe_open");
  ASSERT_EQ(open.size(), 1u);
  const auto o = nlohmann::json::parse(open[0]);
  EXPECT_EQ(o["g_recipe_unclocked"], "[1,2,7]");
  EXPECT_EQ(o["g_recipe_new"], "[2]");
  EXPECT_EQ(o["g_task_id_list"], "");
  EXPECT_EQ(o["g_has_redpoint"], 1) << "as it was before the opening";
  OpenDetails(1, 0);
  const auto details = Reported("g_compose_open");
  ASSERT_EQ(details.size(), 1u);
  const auto d = nlohmann::json::parse(details[0]);
  EXPECT_EQ(d["g_compose_type"], 0);
  EXPECT_EQ(d["g_food_list"], R"(["4101:3","4102:0"])");
  EXPECT_EQ(d["g_open_new"], 0);
  Showing<CookBookDetailsViewLogic>()->OnCloseClick();
  Frames(10);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY, engine::EventData());
  Frames(15);
  EXPECT_EQ(Reported("g_compose_close"), (std::vector<std::string>{R"({"g_recipe_id":1,"g_compose_type":0,"g_close_type":1})"}));
  EXPECT_EQ(Reported("g_recipe_close"), (std::vector<std::string>{R"({"g_close_type":1})"})) << "a story start";
  EXPECT_EQ(Showing<CookBookViewLogic>(), nullptr);
  (void)book;
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// The details open over the book: their close stands where the book's own close stands and covers it,
// so one close shows, not two side by side.
TEST_F(CookBookScreensTest, TheDetailsCloseCoversTheBooksCloseSoOneShows) {
  ShownRecipes(9);
  CookBookViewLogic* book = OpenBook();
  ASSERT_NE(book, nullptr);
  Frames(20);
  engine::Transform* bookClose = book->viewBg->transform().Find("CloseBtn");
  ASSERT_NE(bookClose, nullptr);
  Record(1).Status = S::OWN_NOT_LEARN;
  CookBookDetailsViewLogic* d = OpenDetails(1);
  ASSERT_NE(d, nullptr);
  Frames(20);
  const Box under = WorldBox(bookClose->gameObject());
  const Box over = WorldBox(d->closeBtn->gameObject());
  ExpectCovers(over, under, 0.05f * under.w(), "the book's close shows beside the details' close");
}

// The details' panel hides the book behind it: neither the book's "Recipes" banner above the panel nor
// the book's edges beside or below it peek out round the recipe's own title.
TEST_F(CookBookScreensTest, TheDetailsPanelHidesTheBookAndItsBannerBehindIt) {
  ShownRecipes(9);
  CookBookViewLogic* book = OpenBook();
  ASSERT_NE(book, nullptr);
  Frames(20);
  engine::Transform* banner = book->viewBg->transform().Find("title");
  ASSERT_NE(banner, nullptr);
  Record(1).Status = S::OWN_NOT_LEARN;
  CookBookDetailsViewLogic* d = OpenDetails(1);
  ASSERT_NE(d, nullptr);
  Frames(20);
  const Box panel = WorldBox(d->viewBg->gameObject());
  for (const engine::GameObject* under : {&banner->gameObject(), &book->viewBg->gameObject()}) {
    SCOPED_TRACE(under->name());
    ExpectCovers(panel, WorldBox(*under), 0, "it shows above the details' panel");
  }
}

}  // namespace
}  // namespace yelvo::test

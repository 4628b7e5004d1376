// The recipe rules: the derived lists and the book's page order, whether a recipe can be made and what
// making it does, buying a special recipe, the completion flow under its lock, random recipes and the
// jumps to a recipe's source.
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "restaurant/NpcManager.h"
#include "restaurant/RecipeTest.h"
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"
#include "town/TownModel.h"
#include "town/TownSlotVO.h"

namespace yelvo::test {
namespace {

using S = CookBookStatus;

class CookBookManagerTest : public RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    Book().InitModel();
  }
  static void Set(int id, S s) { Record(id).Status = s; }
  static CookBookCompleteViewLogic* CompleteScreen() {
    for (const auto& v : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* c = dynamic_cast<CookBookCompleteViewLogic*>(v.Get())) return c;
    return nullptr;
  }
};

TEST_F(CookBookManagerTest, TheDerivedListsAndThePageOrder) {
  Set(1, S::OWN_LEARN);   // quality 3
  Set(2, S::NEW_LEARN);   // quality 1
  Set(10, S::OWN_LEARN);  // quality 4
  Set(3, S::OWN_NOT_LEARN);
  Set(9, S::NEW_LEARN);
  Rules().CheckCookBookStatus();
  EXPECT_EQ(Ids(Rules().currentLearnedList), (std::vector<int>{1, 2, 7, 9, 10}));
  EXPECT_EQ(Ids(Rules().highQualityList), (std::vector<int>{1, 10}));
  EXPECT_EQ(Ids(Rules().lowQualityList), (std::vector<int>{2, 7, 9}));
  EXPECT_EQ(Ids(Rules().displayList), (std::vector<int>{1, 10}));
  // Collected, new, made, not owned; ids ascending in each group.
  EXPECT_EQ(Ids(Rules().GetCookBookListByType(1)), (std::vector<int>{3, 2, 9, 1, 10}));
  Set(1, S::NONE);
  EXPECT_EQ(Ids(Rules().GetCookBookListByType(1)), (std::vector<int>{3, 2, 9, 10, 1}));
  EXPECT_EQ(Ids(Rules().GetCookBookListByType(2)), (std::vector<int>{4, 5}));
  EXPECT_EQ(Rules().GetUnLockList(), (std::vector<int32_t>{2, 3, 7, 9, 10}));
  EXPECT_EQ(Rules().GetNewLearList(), (std::vector<int32_t>{2, 9}));
  // A recipe of quality 1 made since the last rebuild stays on the menu board until the next one.
  Set(2, S::OWN_NOT_LEARN);
  Rules().MakeCookBookById(2);
  EXPECT_EQ(Ids(Rules().displayList), (std::vector<int>{1, 10, 2}));
  Rules().CheckCookBookStatus();
  EXPECT_EQ(Ids(Rules().displayList), (std::vector<int>{10}));
}

TEST_F(CookBookManagerTest, CanMakeNeedsTheCollectedStateTheRowAndEveryIngredient) {
  struct Case {
    const char* name;
    int id;
    S state;
    int bread, lemonade;
    bool can;
  } cases[] = {
      {"not owned", 1, S::NONE, 9, 9, false},       {"collected, foods held", 1, S::OWN_NOT_LEARN, 2, 1, true},
      {"one food short", 1, S::OWN_NOT_LEARN, 1, 1, false}, {"made", 1, S::NEW_LEARN, 9, 9, false},
      {"no ingredients at all", 2, S::OWN_NOT_LEARN, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(c.id, c.state);
    Hold(4101, c.bread);
    Hold(4102, c.lemonade);
    EXPECT_EQ(Rules().CheckCanMakeById(c.id), c.can);
  }
  EXPECT_FALSE(Rules().CheckCanMakeById(99));
}

TEST_F(CookBookManagerTest, MakingSpendsTheIngredientsBuildsTheSlotAndUnlocksTheCharacter) {
  TownSlotVO slot;
  slot.id = 2050;
  Models().townModel->SaveSlot(2050, slot);
  Set(9, S::OWN_NOT_LEARN);
  Hold(4103, 3);
  events.clear();
  Rules().MakeCookBookById(9);
  EXPECT_EQ(State(9), 4);
  EXPECT_EQ(Held(4103), 2) << "what the recipe needs, no more";
  EXPECT_EQ(Book().LatestCookBookVo().CookBookId, 9);
  EXPECT_TRUE(Book().IsShowRedPoint());
  EXPECT_EQ(Ids(Rules().currentLearnedList).back(), 9);
  EXPECT_EQ(Ids(Rules().lowQualityList).back(), 9);
  EXPECT_NE(Models().townModel->GetSlotVOById(2050)->BuildStatus, SlotBuildStatus::SBS_UNBUILD) << "its slot builds";
  EXPECT_EQ(events, (std::vector<std::string>{"1024 9", "1033 1,3", "1030 9"}));
  // Nothing happens for a recipe that cannot be made; a built slot starts no build.
  events.clear();
  Rules().MakeCookBookById(9);
  EXPECT_TRUE(events.empty());
  Models().townModel->SetSlotVoStatus(2050, SlotBuildStatus::SBS_BUILDED);
  Set(9, S::OWN_NOT_LEARN);
  Orv::CallTrace::Clear();
  Rules().MakeCookBookById(9);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotLogic").empty());
}

TEST_F(CookBookManagerTest, BuyingCostsThePriceAndTheMissingFoodsAndTopsThemUpExactly) {
  // Recipe 4: 30 diamonds, two bread (5 each) and one lemonade (7 each).
  struct Cost {
    S state;
    int bread, lemonade, cost;
  } costs[] = {{S::NONECANBUY, 0, 0, 30 + 10 + 7}, {S::NONECANBUY, 2, 1, 30}, {S::OWN_NOT_LEARN, 1, 0, 5 + 7},
               {S::OWN_NOT_LEARN, 5, 1, 0}};
  for (const Cost& c : costs) {
    SCOPED_TRACE(c.cost);
    Set(4, c.state);
    Hold(4101, c.bread);
    Hold(4102, c.lemonade);
    EXPECT_EQ(Rules().GetBuyAndMakeCookbookCost(&Record(4)), c.cost);
  }
  EXPECT_EQ(Rules().GetBuyAndMakeCookbookCost(nullptr), -1);
  EXPECT_EQ(CookBookManager::GetBuyFoodCostTotal(nullptr), -1);

  // Too few diamonds: nothing is spent, nothing changes. A collected recipe whose foods are held costs
  // nothing, and the purchase of nothing is refused too.
  Set(4, S::NONECANBUY);
  Hold(4101, 0);
  Hold(4102, 0);
  Hold(1004, 46);
  EXPECT_FALSE(Rules().BuyAndMakeCookBook(4));
  EXPECT_EQ(Held(1004), 46);
  EXPECT_EQ(State(4), 2);
  EXPECT_EQ(Held(4101), 0);
  // Enough: the diamonds go, the recipe is collected, the foods are exactly what it needs (a food held
  // beyond the need stays).
  Hold(1004, 50);
  Hold(4102, 3);
  EXPECT_TRUE(Rules().BuyAndMakeCookBook(4));
  EXPECT_EQ(Held(1004), 50 - 40);
  EXPECT_EQ(State(4), 3);
  EXPECT_EQ(Held(4101), 2);
  EXPECT_EQ(Held(4102), 3);
  EXPECT_FALSE(Rules().BuyAndMakeCookBook(4)) << "collected with every food held: a cost of 0";
  EXPECT_FALSE(Rules().BuyAndMakeCookBook(1)) << "not special";
  Set(5, S::NEW_LEARN);
  EXPECT_FALSE(Rules().BuyAndMakeCookBook(5)) << "made";
}

TEST_F(CookBookManagerTest, TheCompletionFlowTakesTheFirstMakeableRecipeUnderItsLock) {
  SetUpRecipeViews();
  Set(10, S::OWN_NOT_LEARN);
  Set(2, S::OWN_NOT_LEARN);  // earlier in book order, no ingredients
  Hold(4101, 1);
  Hold(4102, 1);
  Hold(4103, 1);
  EXPECT_TRUE(Rules().IsHaveCompleteCookBook());
  EXPECT_TRUE(Rules().HasCookbookCanMake());
  {
    ExpectErrors quiet;  // the layouts' sprites are not in this test's data
    EXPECT_TRUE(Rules().CheckCookBookCollectComplete());
  }
  EXPECT_TRUE(Rules().MakeCookbookOngoing);
  ASSERT_NE(CompleteScreen(), nullptr);
  EXPECT_EQ(CompleteScreen()->Data->cookBookVO.CookBookId, 2) << "the first in book order";
  EXPECT_FALSE(Rules().CheckCookBookCollectComplete()) << "one completion at a time";
  CompleteScreen()->CloseView();
  EXPECT_FALSE(Rules().MakeCookbookOngoing) << "a screen closed without its closing story releases the lock";
  // A recipe with a story: the story first (a story without a row ends at once), then the screen.
  Set(2, S::NEW_LEARN);
  Set(10, S::NONE);
  Set(3, S::OWN_NOT_LEARN);
  Hold(4102, 1);
  {
    ExpectErrors quiet;
    EXPECT_TRUE(Rules().CheckCookBookCollectComplete());
    EXPECT_TRUE(Rules().MakeCookbookOngoing);
    Frames(3);
  }
  ASSERT_NE(CompleteScreen(), nullptr) << "after the story";
  EXPECT_EQ(CompleteScreen()->Data->cookBookVO.CookBookId, 3);
  EXPECT_EQ(State(3), 3) << "made only by the completion screen's opening";
  CompleteScreen()->CloseView();
  Frames(1);
  Set(3, S::NONE);
  EXPECT_FALSE(Rules().CheckCookBookCollectComplete()) << "nothing collected can be made";
  EXPECT_FALSE(Rules().IsHaveCompleteCookBook());
}

TEST_F(CookBookManagerTest, RandomRecipesByTypeAndTheFallback) {
  Set(1, S::OWN_LEARN);  // high
  Set(10, S::OWN_LEARN);  // high
  Rules().CheckCookBookStatus();
  struct Case {
    int type;
    uint32_t draw;
    int id;
  } cases[] = {
      {2, 0, 1},     // v = 1: index 0
      {2, 99, 10},   // v = 100: index 1
      {1, 5, 7},     // the low-quality list holds only the hidden recipe
      {0, 150, 7},   // learned: 1, 7, 10; v = 151 -> index 1
      {5, 0, 1},     // another type: recipe 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    engine::Random::Inject([d = c.draw] { return d; });
    const ICookBookVO* row = Rules().GetCookbookVoByRandom(c.type);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID, c.id);
  }
  Set(1, S::NONE);
  Set(10, S::NONE);
  Rules().CheckCookBookStatus();
  EXPECT_EQ(Rules().GetCookbookVoByRandom(2)->ID, 1) << "no high-quality recipe made: recipe 1";
  struct Index {
    int max;
    uint32_t draw;
    int index;
  } indexes[] = {{1, 0, 0}, {2, 98, 0}, {2, 99, 1}, {3, 298, 2}, {3, 299, 0}};
  for (const Index& i : indexes) {
    engine::Random::Inject([d = i.draw] { return d; });
    EXPECT_EQ(NpcManager::RandomIndex(i.max), i.index) << i.max << " " << i.draw;
  }
}

TEST_F(CookBookManagerTest, JumpsToTheSourceAndTheFunctionOpen) {
  SetUpViews();
  Orv::CallTrace::Clear();
  events.clear();
  ExpectErrors quiet;
  Rules().JumpToCookBookSource(1);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.Show").size(), 1u) << "the task panel";
  for (int source : {2, 3}) Rules().JumpToCookBookSource(source);
  Rules().JumpToCookBookSource(4);
  Rules().JumpToCookBookSource(9);
  EXPECT_EQ(events, (std::vector<std::string>{"1060 ", "1060 "})) << "the home screen's play action, twice";
  events.clear();
  Rules().CookBookFunctionOpen();
  EXPECT_TRUE(events.empty()) << "the book is not open";
  Book().AddCookBook(1, false);
  Rules().CookBookFunctionOpen();
  EXPECT_EQ(events, (std::vector<std::string>{"1028 False"}));
  EXPECT_TRUE(Rules().IsLearned(7));
  EXPECT_FALSE(Rules().IsCookBookActive(1));
}

}  // namespace
}  // namespace yelvo::test

// The recipe book's records: new table rows by shown, special and period; the saved forms; collecting
// and state changes with their notices and the server's "menu" entries; the server's copy adopted, a
// conflict and the full upload, with bad input; the tab lists; the menu board's records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "restaurant/RecipeTest.h"
#include "server/DataKeyResponds.h"

namespace yelvo::test {
namespace {

using S = CookBookStatus;

// Checks the records behind the recipe book: each test puts the book in a known state, acts on it,
// and compares the states, the stored strings, the queued "menu" entries and the raised events
// with exact values. The fixture adds nothing to RecipeTest, so a test that reads records must
// call Book().InitModel() itself first. Tests that bring their own table load it before that call,
// because InitModel turns table rows into records. Server input goes through RecipeRespond, and
// its effects are read back from the same book.
class CookBookModelTest : public RecipeTest {};

TEST_F(CookBookModelTest, NewTableRowsStartByShownSpecialAndPeriod) {
  Book().InitModel();
  struct Case {
    int id;
    int state;  // 0: no record
    bool special;
  } cases[] = {
      {1, 1, false}, {2, 1, false}, {4, 2, true},  {5, 2, true},  // a running period joins as for sale
      {6, 0, false},                                            // ended before the player registered
      {7, 5, false},                                            // hidden: made from the start
      {8, 1, false},                                            // shown 2: a record, but on no tab
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(State(c.id), c.state);
    // Recipe 6 has no record to carry the flag, so only rows with an expected state are asked for
    // it.
    if (c.state) {
      EXPECT_EQ(Record(c.id).IsActivityCookBook, c.special);
    }
  }
  // 6 is absent because it never got a record, while 7 and 8 are listed here although no tab shows
  // them.
  EXPECT_EQ(Ids(Book().GetCookBookList()), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10})) << "table order";
  EXPECT_EQ(Ids(Book().GetCookBookListByType(1)), (std::vector<int>{1, 2, 3, 9, 10})) << "only rows shown 1";
  EXPECT_EQ(Ids(Book().GetCookBookListByType(2)), (std::vector<int>{4, 5}));
  EXPECT_TRUE(Book().GetCookBookListByType(3).empty());
  // The repeated call catches a first lookup of an unknown type that leaves something behind for
  // the next one.
  EXPECT_TRUE(Book().GetCookBookListByType(3).empty()) << "each time";
}

TEST_F(CookBookModelTest, APeriodCountsFromItsStartAndNeverForAPlayerRegisteredAtItsEnd) {
  const int64_t now = kNowSeconds;
  struct Case {
    const char* name;
    int64_t start, end;
    bool joins;
  } cases[] = {
      {"before it starts", now + 60, now + 3600, false},
      {"at its start second", now, now + 3600, false},
      {"running", now - 1, now + 3600, true},
      {"ended after the player registered", now - 7200, kRegistered + 1, true},
      {"ended at the player's registration second", now - 7200, kRegistered, false},
      {"ended before the player registered", now - 7200, kRegistered - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both limits are strict. The start is compared with the current time, but the end with the
    // player's registration, so a period that is already over still joins if it ended one second
    // after the player registered.
    EXPECT_EQ(CookBookModel::IsEffectiveCookbook(c.start, c.end), c.joins);
  }
  // A row that starts later joins at the first start after its start.
  Table("CookBook", R"({"ID":1,"Type":2,"IsShow":1,"StartTime":"20231115","EndTime":"20991231"})");
  LoadTables();
  Book().InitModel();
  EXPECT_EQ(State(1), 0) << "2023-11-15 lies after the clock's 2023-11-14";
  // Two days on the clock reads 2023-11-16, past the start on the 15th. The clock takes
  // milliseconds, hence the factor 1000.
  engine::Clock::SetNowMillis((kNowSeconds + 2 * 86400) * 1000, false);
  // InitData alone has to add the missing record; as a row of type 2 it starts at 2, for sale.
  Book().InitData();
  EXPECT_EQ(State(1), 2);
}

TEST_F(CookBookModelTest, TheSavedFormsAreTheDictionaryAndTheFlagsRecord) {
  Table("CookBook", R"({"ID":1,"Type":1,"IsShow":1},{"ID":2,"Type":2,"IsShow":1},{"ID":3,"Type":1,"IsShow":0})");
  LoadTables();
  Book().InitModel();
  // The keys and values are parallel arrays: the state of keys[i] is in values[i]. The whole
  // string is compared, so a change of field name, field order or spacing fails here and would
  // also matter to saves already written.
  EXPECT_EQ(Stored("COOK_BOOK_DATA"),
            R"({"keys":[1,2,3],"values":[{"CookBookId":1,"Status":1,"IsActivityCookBook":false},)"
            R"({"CookBookId":2,"Status":2,"IsActivityCookBook":true},{"CookBookId":3,"Status":5,"IsActivityCookBook":false}]})");
  // One collection sets two flags: it is the first, so the book opens, and recipe 2 is special, so
  // the special tab opens too. Recipe 2 becomes new before it is set as the latest, which is why
  // the stored latest record has Status 4.
  Book().AddCookBook(2, true);
  Book().ChangeCookBookStatus(2, S::NEW_LEARN, false);
  Book().SetLatestCookBook(2);
  EXPECT_EQ(Stored("COOK_BOOK_DATA_VO"),
            R"({"isOpenCookBook":true,"isActiveSpecial":true,"isShowRedPoint":true,"isFinishOpen":false,)"
            R"("LatestCookBook":{"CookBookId":2,"Status":4,"IsActivityCookBook":true}})");
  // A new start reads both back; the saved states win over the table's first states.
  Book().cookBookDic.clear();
  // With the dictionary emptied as well, nothing is left in memory, so the values checked below
  // can only come from the stored strings.
  Book().cookbookDataVo = CookBookDataVO{};
  Book().InitModel();
  EXPECT_EQ(State(2), 4);
  EXPECT_TRUE(Book().IsActiveSpecial());
  EXPECT_EQ(Book().LatestCookBookVo().CookBookId, 2);
}

TEST_F(CookBookModelTest, CollectingAndStateChangesNotifyAndQueueMenuEntries) {
  Book().InitModel();
  // A recorded event reads as its number, a space and its argument, so the notice for recipe 2 is
  // this prefix followed by "2".
  const std::string status = std::to_string(static_cast<int>(UserEventType::COOK_BOOK_STATUS_UPDATE)) + " ";
  struct Case {
    const char* name;
    std::function<void()> act;
    int id, state;
    std::vector<std::string> queued, raised;
  } cases[] = {
      {"the first collection opens the book without a notice", [] { Book().AddCookBook(1, true); }, 1, 3, {R"({"1":3})"}, {}},
      {"a later one notifies", [] { Book().AddCookBook(2, true); }, 2, 3, {R"({"2":3})"}, {status + "2"}},
      {"the first special one opens the special tab without a notice", [] { Book().AddCookBook(4, true); }, 4, 3,
       {R"({"4":3})"}, {}},
      {"collecting a collected recipe does nothing", [] { Book().AddCookBook(1, true); }, 1, 3, {}, {}},
      {"an unknown recipe does nothing", [] { Book().AddCookBook(99, true); }, 1, 3, {}, {}},
      {"made", [] { Book().ChangeCookBookStatus(1, S::NEW_LEARN, true); }, 1, 4, {R"({"1":4})"}, {status + "1"}},
      {"seen", [] { Book().ChangeCookBookStatus(1, S::OWN_LEARN, false); }, 1, 5, {R"({"1":5})"}, {}},
      {"5 is final", [] { Book().ChangeCookBookStatus(1, S::NONE, true); }, 1, 5, {}, {}},
      {"a hidden recipe is final from the start", [] { Book().AddCookBook(7, true); }, 7, 5, {}, {}},
  };
  // The cases share one book and build on each other: recipe 1 must be collected first to be the
  // opening one, and must reach 5 before the case that tries to take it back to 1. Reordering them
  // changes the expected results.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The queue is not emptied between cases, so only entries past this size belong to the current
    // one.
    const size_t before = Queued("menu").size();
    events.clear();
    c.act();
    // The case that collects the unknown recipe 99 looks at recipe 1 instead, to show that it was
    // left alone.
    EXPECT_EQ(State(c.id), c.state);
    const auto queued = Queued("menu");
    EXPECT_EQ(std::vector<std::string>(queued.begin() + static_cast<long>(before), queued.end()), c.queued);
    EXPECT_EQ(events, c.raised);
  }
  EXPECT_TRUE(Book().IsOpenCookBook());
  EXPECT_TRUE(Book().IsActiveSpecial());
  EXPECT_TRUE(Book().IsShowRedPoint()) << "a recipe became new";
  EXPECT_FALSE(Book().IsFinishOpen()) << "only the server's copy finishes the opening";
}

TEST_F(CookBookModelTest, TheServersCopyIsAdoptedAndBadEntriesAreSkipped) {
  Book().InitModel();
  // Recipe 2 is put at 5 so that the refused entry "2":7 has a state other than the table's first
  // one to preserve.
  Book().ChangeCookBookStatus(2, S::OWN_LEARN, false);
  RecipeRespond respond;
  {
    ExpectErrors quiet;
    // 4 goes back to 2 although it is locally final; 1 is collected (the book opens and finishes);
    // 5, special, is made (the special tab opens); 99, unknown to the table, gets a record; the rest is
    // refused with a warning each.
    respond.Process(R"({"4":2,"1":3,"5":4,"2":7,"3":0,"99":3,"x":3,"10":"4","9":3.5})");
  }
  // Recipes 2, 3, 10 and 9 keep their earlier states: 7 and 0 are not accepted as states, "4" is a
  // string and 3.5 is not a whole number.
  struct Case {
    int id, state;
  } cases[] = {{4, 2}, {1, 3}, {5, 4}, {2, 5}, {3, 1}, {10, 1}, {9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(State(c.id), c.state);
  }
  const CookBookVO* unknown = Book().GetCookBookVOById(99);
  ASSERT_NE(unknown, nullptr) << "a recipe the table does not have keeps the server's state";
  EXPECT_EQ(static_cast<int>(unknown->Status), 3);
  EXPECT_FALSE(unknown->IsActivityCookBook);
  EXPECT_EQ(nlohmann::json::parse(Book().GetRecipeDataToServer())["99"], 3) << "and goes back with the next upload";
  EXPECT_TRUE(Book().IsOpenCookBook());
  EXPECT_TRUE(Book().IsFinishOpen());
  EXPECT_TRUE(Book().IsActiveSpecial());
  // The learned list holds states 4 and 5: recipe 5 has just arrived at 4, while 2 and 7 stood at
  // 5. Processing the reply rebuilds it without a call to CheckCookBookStatus.
  EXPECT_EQ(Ids(Rules().currentLearnedList), (std::vector<int>{2, 5, 7})) << "the lists are rebuilt";
  EXPECT_EQ(nlohmann::json::parse(Stored("COOK_BOOK_DATA"))["values"][0]["Status"], 3) << "saved";

  const std::string before = Stored("COOK_BOOK_DATA");
  // The last two inputs are valid JSON but not objects, so a successful parse alone must not be
  // enough to touch the states.
  for (const char* bad : {"", "not json", "[1,2]", "null"}) {
    SCOPED_TRACE(bad);
    ExpectErrors quiet;
    respond.Process(bad);
    EXPECT_EQ(Stored("COOK_BOOK_DATA"), before) << "the local states stay";
  }
}

TEST_F(CookBookModelTest, AConflictUploadsTheLocalStatesAndTheFullUploadAnswersThemAll) {
  Book().InitModel();
  Book().AddCookBook(1, false);
  RecipeRespond respond;
  // Counted after the collection, so that its own entry is left out and the conflict must add
  // exactly one.
  const size_t before = Queued("menu").size();
  respond.SpecialProcess(R"({"1":5,"2":5})");
  ASSERT_EQ(Queued("menu").size(), before + 1);
  // Recipe 1 shows the local 3 rather than the server's 5, and 6 is missing because it has no
  // record.
  const std::string all = R"({"1":3,"2":1,"3":1,"4":2,"5":2,"7":5,"8":1,"9":1,"10":1})";
  EXPECT_EQ(Queued("menu").back(), all) << "the local copy wins";
  EXPECT_EQ(State(1), 3);
  Orv::CallTrace::Clear();
  // An empty answer becomes "none", so it fails as a readable mismatch.
  EXPECT_EQ(respond.Toobtain().value_or("none"), all) << "every state, never \"null\"";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_getLocalDataFinish").size(), 1u);
}

TEST_F(CookBookModelTest, TheMenuBoardsRecords) {
  Book().InitModel();
  EXPECT_EQ(Book().GetMenuCardSprite(), "1") << "nothing stored anywhere";
  EXPECT_TRUE(Book().GetMenuCard().value_or("").empty());
  Book().SaveMenuCard();
  // The key's own name is stored as the value; it serves as a marker that the board was created.
  EXPECT_EQ(Stored("MENU_CARD_CREATE_KEY"), "MENU_CARD_CREATE_KEY");
  Book().SaveMenuCardSprite(9);
  // The number goes in as an int but is stored and returned as text.
  EXPECT_EQ(Stored("MENU_CARD_Sprite_KEY"), "9");
  EXPECT_EQ(Book().GetMenuCardSprite(), "9");
}

TEST_F(CookBookModelTest, RowHelpers) {
  const ICookBookVO* one = CookBookModel::GetICookBookVOById(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(CookBookModel::GetICookBookVOById(99), nullptr);
  ASSERT_EQ(one->FoodList().size(), 2u);
  EXPECT_EQ(one->FoodList()[1].id, 4102);
  EXPECT_EQ(CookBookModel::GetICookBookVOById(2)->FoodList().size(), 0u);
  EXPECT_EQ(CookBookModel::GetICookBookVOById(10)->FoodList().size(), 3u);
  // 1672531200 is 2023-01-01 00:00:00 UTC, so the start date is read as midnight in UTC.
  EXPECT_EQ(CookBookModel::GetICookBookVOById(5)->StartTimestamp(), 1672531200);
  EXPECT_EQ(CookBookModel::GetICookBookVOById(1)->StartTimestamp(), 0);
  ICookBookVO row;
  // Entries are split at "|" and need exactly two numbers: "bad" has one part and "1002,3,4" has
  // three, so both are dropped and 1004 moves up to index 1.
  row.OrderReward = "1001,20|bad|1002,3,4|1004,2";
  ASSERT_EQ(row.OrderRewardList().size(), 2u);
  EXPECT_EQ(row.OrderRewardList()[1].id, 1004);
  EXPECT_EQ(row.OrderRewardList()[1].num, 2);
  struct Case {
    int n;
    const char *quality, *frame;
  } cases[] = {{1, "ui_cb_quality_c", "ui_cb_iconbg_normal"}, {2, "ui_cb_quality_b", "ui_cb_iconbg_activity"},
               {3, "ui_cb_quality_a", "ui_cb_iconbg_normal"}, {4, "ui_cb_quality_s", "ui_cb_iconbg_normal"}};
  // The quality letters run upwards from c to s, but the frame does not follow them: only quality
  // 2 gets the activity frame.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(ICookBookVO::GetQualityIconByQuality(c.n), c.quality);
    EXPECT_EQ(ICookBookVO::GetIconBgByQuality(c.n), c.frame);
  }
  EXPECT_EQ(ICookBookVO::GetSourceName(5), "");
  EXPECT_EQ(ICookBookVO::GetShadowColorByQuality(4).a, 112.0f / 255.0f);
}

}  // namespace
}  // namespace yelvo::test

/*
 * Checks how records, lists, dictionaries and tables turn into JSON text and back, and how
 * BaseModel keeps texts in PlayerPrefs. Small record types stand for the game's data: their macros
 * name the fields, and those names are the JSON keys and the keys for lookups. Tables are read
 * first and indexed by a separate InitMap call, after which GetItem finds rows by key. The fixture
 * gathers the warnings logged on the way, since a repeated id shows up there and not as a failure.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/BaseVO.h"
#include "core/CoreTest.h"
#include "core/KeyValueVO.h"
#include "core/SerializableDataList.h"
#include "core/SerializableDataMap.h"
#include "engine/base/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

struct Reward {
  int itemId = 0;
  int count = 0;
  YELVO_RECORD(Reward, itemId, count)
};

class UserInfoVO : public Orv::BaseVO {
 public:
  int level = 1;
  std::string name = "guest";
  float speed = 0.1f;
  bool vip = false;
  std::vector<Reward> rewards;
  // The order of the names here is the order of the keys in the written text. The base class is
  // named too, but adds no key of its own.
  YELVO_FIELDS(UserInfoVO, Orv::BaseVO, level, name, speed, vip, rewards)
};

struct Row {
  int id = 0;
  int x = 0;
  std::string name;
  YELVO_RECORD(Row, id, x, name)
};

struct StoryRow {
  int AreaStoryID = 0;
  int AreaID = 0;
  YELVO_RECORD(StoryRow, AreaStoryID, AreaID)
};

// Has no field called id, so that a table keyed by "id" finds nothing to index.
struct NoIdRow {
  int FoodID = 0;
  YELVO_RECORD(NoIdRow, FoodID)
};

class Model : public Orv::BaseModel {};

class RecordsTest : public yelvo::test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    listener_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      // Keeps warnings alone; errors are counted separately by ExpectErrors in the tests that
      // provoke them.
      if (t == engine::LogType::Warning) warnings.push_back(m);
    });
    engine::Debug::SetConsoleEcho(false);
  }
  void TearDown() override {
    // The lambda holds this, so it must be taken off before the fixture is destroyed.
    engine::Debug::RemoveListener(listener_);
    engine::Debug::SetConsoleEcho(true);
    CoreTest::TearDown();
  }
  Model model;
  std::vector<std::string> warnings;
  uint64_t listener_ = 0;
};

TEST_F(RecordsTest, StoreOperationsIgnoreAbsentKeysAndValues) {
  model.SaveItem("K", "v1");
  // An absent value leaves the stored "v1" in place; it does not delete the key.
  model.SaveItem("K", std::nullopt);
  EXPECT_EQ(model.GetItem("K"), "v1");
  model.SaveItem(std::nullopt, "x");
  // A key that was never stored reads as an empty text, while an absent key gives no value at all.
  EXPECT_EQ(model.GetItem("never"), "");
  EXPECT_EQ(model.GetItem(std::nullopt), std::nullopt);
  model.RemoveItem("K");
  EXPECT_EQ(model.GetItem("K"), "");
  model.RemoveItem(std::nullopt);
  model.SaveItem("J", "{\"a\":1}");  // written unchanged
  EXPECT_EQ(engine::PlayerPrefs::GetString("J"), "{\"a\":1}");
}

TEST_F(RecordsTest, ListTexts) {
  struct Case {
    std::string written, want;
  };
  const std::vector<Case> cases = {
      {model.ListToJson(std::vector<int>{}), R"({"target":[]})"},
      {model.ListToJson(std::vector<int>{3, 1, 2}), R"({"target":[3,1,2]})"},
      {model.ListToJson(std::vector<std::string>{"a", ""}), R"({"target":["a",""]})"},
      {model.ListToJson(std::vector<Reward>{{1, 2}, {3, 4}}),
       R"({"target":[{"itemId":1,"count":2},{"itemId":3,"count":4}]})"},
  };
  for (const auto& tc : cases) EXPECT_EQ(tc.written, tc.want);

  // Empty text gives no list, which differs from a text holding an empty list. Callers can thus
  // tell "nothing stored" from "stored, but empty".
  EXPECT_EQ(model.ListFromJson<int>(""), std::nullopt);
  EXPECT_EQ(model.ListFromJson<int>(R"({"target":[]})"), std::vector<int>{});
  EXPECT_EQ(model.ListFromJson<int>(R"({"target":[3,1,2]})"), (std::vector<int>{3, 1, 2}));
  auto rewards = model.ListFromJson<Reward>(cases[3].written);
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->size(), 2u);
  EXPECT_EQ((*rewards)[1].count, 4);
  yelvo::test::ExpectErrors errors;
  EXPECT_EQ(model.ListFromJson<int>("{broken"), std::vector<int>{});  // logged, empty
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(RecordsTest, DictionaryTextsFollowTheDictionaryOrder) {
  engine::OrderedDict<int, int> dic{{1, 10}, {2, 20}, {3, 30}};
  dic.erase(2);
  dic.insert_or_assign(4, 40);  // takes the freed slot, as C#'s Dictionary does
  // Erasing 2 frees the middle of the three slots and 4 moves into it, so the keys read 1, 4, 3
  // and not in order of insertion. The values follow the same slots.
  EXPECT_EQ(model.DicToJson(dic), R"({"keys":[1,4,3],"values":[10,40,30]})");
  EXPECT_EQ(model.DicToJson(engine::OrderedDict<int, int>{}), R"({"keys":[],"values":[]})");

  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> pairs;
  };
  // Pairs are made only as far as both lists reach: three keys with two values give two pairs, and
  // a text without keys gives an empty dictionary.
  const std::vector<Case> cases = {
      {R"({"keys":[1,2,3],"values":[10,20]})", {{1, 10}, {2, 20}}},
      {R"({"keys":[5],"values":[50,60]})", {{5, 50}}},
      {R"({"keys":[],"values":[]})", {}},
      {R"({"values":[1]})", {}},
      {R"({"keys":[7,7],"values":[1,2]})", {{7, 1}}},  // a repeated key keeps its first value
      {R"({"keys":[1,4,3],"values":[10,40,30]})", {{1, 10}, {4, 40}, {3, 30}}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.text);
    auto read = model.DicFromJson<int, int>(tc.text);
    ASSERT_TRUE(read);
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [k, v] : *read) pairs.emplace_back(k, v);
    EXPECT_EQ(pairs, tc.pairs);
  }
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((model.DicFromJson<int, int>("")), std::nullopt);

  engine::OrderedDict<std::string, std::string> texts{{"b", "2"}, {"a", "1"}};
  auto back = model.DicFromJson<std::string, std::string>(model.DicToJson(texts));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Keys(), (std::vector<std::string>{"b", "a"}));
  engine::OrderedDict<int, Reward> records{{9, Reward{1, 5}}};
  EXPECT_EQ(model.DicToJson(records), R"({"keys":[9],"values":[{"itemId":1,"count":5}]})");
  EXPECT_EQ((model.DicFromJson<int, Reward>(model.DicToJson(records))->get(9)->count), 5);
}

TEST_F(RecordsTest, RecordsWriteTheirFieldsInOrderAndOverwriteOnlyNamedOnes) {
  UserInfoVO vo;
  vo.rewards = {{1, 2}};
  // The float 0.1f is written in its short form, without the digits a conversion to double would
  // add.
  EXPECT_EQ(vo.ToJson(), R"({"level":1,"name":"guest","speed":0.1,"vip":false,"rewards":[{"itemId":1,"count":2}]})");

  UserInfoVO a;
  a.level = 7;
  a.name = "kept";
  ASSERT_TRUE(a.FromJsonOverwrite("{}"));
  EXPECT_EQ(a.level, 7);
  EXPECT_EQ(a.name, "kept");
  // Only keys present in the text are written to the object: level and vip change, name stays, and
  // the unknown key is skipped without failing the call.
  ASSERT_TRUE(a.FromJsonOverwrite(R"({"level":9,"vip":true,"unknown":1})"));
  EXPECT_EQ(a.level, 9);
  EXPECT_TRUE(a.vip);
  EXPECT_EQ(a.name, "kept");

  Orv::BaseVO& base = a;  // through the base, the most derived field list is used
  EXPECT_EQ(base.ToJson(), a.ToJson());

  yelvo::test::ExpectErrors errors;
  // A text that cannot be parsed makes the call return false and leaves the earlier level of 9
  // untouched.
  EXPECT_FALSE(a.FromJsonOverwrite("not json"));
  EXPECT_EQ(a.level, 9);

  Orv::KeyValueVO<int, std::string> kv(1, "a");
  EXPECT_EQ(kv.ToJson(), R"({"key":1,"value":"a"})");
}

TEST_F(RecordsTest, TableIndexKeepsTheFirstRowOfARepeatedId) {
  Orv::SerializableDataMap<int, Row> table("id");
  ASSERT_TRUE(table.FromJsonOverwrite(R"({"list":[{"id":3},{"id":3,"x":1},{"id":4}]})"));
  table.InitMap();
  ASSERT_EQ(table.list.size(), 3u);
  ASSERT_NE(table.GetItem(3), nullptr);
  // The first row with id 3 has no x in the text and keeps the default 0. An answer of 1 would
  // mean that the second row had replaced it in the index.
  EXPECT_EQ(table.GetItem(3)->x, 0);
  // GetItem hands out the address of the row inside list, not of a copy, so the pointer is good
  // only while the list keeps its storage.
  EXPECT_EQ(table.GetItem(4), &table.list[2]);
  // Three rows but two keys: the repeated row stays in list and is merely left out of the index.
  EXPECT_EQ(table.map.size(), 2u);
  EXPECT_EQ(warnings, (std::vector<std::string>{"。。id....id....3 type:Row", "已经包含key: [Row  3]"}));

  warnings.clear();
  Orv::SerializableDataMap<int, Row> zeros("id");
  zeros.FromJsonOverwrite(R"({"list":[{"id":0},{"id":0}]})");
  zeros.InitMap();
  // A repeated id of 0 logs one warning, where the repeated 3 above logs two.
  EXPECT_EQ(warnings, (std::vector<std::string>{"已经包含key: [Row  0]"}));
  EXPECT_EQ(zeros.ToJson(), R"({"list":[{"id":0,"x":0,"name":""},{"id":0,"x":0,"name":""}]})");  // no index
}

TEST_F(RecordsTest, TableIndexByANamedFieldAndRowsWithoutIt) {
  Orv::SerializableDataMap<int, StoryRow> stories("AreaStoryID");
  stories.FromJsonOverwrite(R"({"list":[{"AreaStoryID":11,"AreaID":1},{"AreaStoryID":12,"AreaID":2}]})");
  stories.InitMap();
  ASSERT_NE(stories.GetItem(12), nullptr);
  EXPECT_EQ(stories.GetItem(12)->AreaID, 2);

  Orv::SerializableDataMap<int, NoIdRow> foods("id");
  foods.FromJsonOverwrite(R"({"list":[{"FoodID":1},{"FoodID":2}]})");
  foods.InitMap();
  EXPECT_EQ(foods.list.size(), 2u);
  // Rows without the key field are kept in list but not indexed, and this passes without a
  // warning.
  EXPECT_TRUE(foods.map.empty());
  EXPECT_TRUE(warnings.empty());

  Orv::SerializableDataMap<std::string, Row> byName("name");
  byName.FromJsonOverwrite(R"({"list":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})");
  byName.InitMap();
  EXPECT_EQ(byName.GetItem("b")->id, 2);

  Orv::SerializableDataMap<int, Row> never;
  // InitMap has not run on this table; the lookup answers null. The key name falls back to "id"
  // when none is given.
  EXPECT_EQ(never.GetItem(1), nullptr);
  EXPECT_EQ(never.idKey(), "id");

  auto copy = stories;  // the copy's index points into its own rows
  EXPECT_EQ(copy.GetItem(12), &copy.list[1]);
}

TEST_F(RecordsTest, FindItemComparesValuesOfTheFieldsKind) {
  auto table = Orv::SerializableDataList<Row>::FromJson(R"({"list":[{"id":1,"x":5,"name":"a"},{"id":2,"x":5,"name":"b"},{"id":3,"x":6,"name":"3"}]})");
  ASSERT_EQ(table.list.size(), 3u);
  struct Case {
    const char* what;
    Row* got;
    int wantId;  // 0: nothing
  };
  // The value must be of the field's kind, since no conversion takes place: the text "3" does not
  // match the integer id 3, nor the number 3 the name "3". The width of an integer does not
  // matter. Where several rows match, the first wins, as x = 5 gives id 1; a second field and
  // value narrow that to id 2.
  const std::vector<Case> cases = {
      {"an integer field and the same number", table.FindItem("x", 5), 1},
      {"a text field", table.FindItem("name", "b"), 2},
      {"digits against an integer field", table.FindItem("id", "3"), 0},
      {"a number against a text field", table.FindItem("name", 3), 0},
      {"a field the row lacks", table.FindItem("missing", 1), 0},
      {"two fields", table.FindItem("x", 5, "name", std::string("b")), 2},
      {"two fields, no row has both", table.FindItem("x", 6, "name", "a"), 0},
      {"a 64-bit value", table.FindItem("id", int64_t{3}), 3},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    // An id of 0 can stand for a null answer because the ids in this table start at 1.
    EXPECT_EQ(tc.got ? tc.got->id : 0, tc.wantId);
  }
  // Both table types use the same "list" text, so what one writes the other can read.
  auto listFromMap = Orv::SerializableDataMap<int, Row>::FromJson(table.ToJson());
  EXPECT_EQ(listFromMap.list.size(), 3u);
}

}  // namespace

/*
 * Writes records to JSON text and reads them back, checking what is kept, replaced or refused on
 * the way. The two records below carry defaults that differ from the values in the texts, so a
 * field that was left alone can be told from one that was assigned. A text that does not parse to
 * an object changes nothing and logs an error, while one unsuitable field costs only that field
 * and the rest still applies. The later tests go below the records, to the parse and the typed
 * reads that return a fallback instead of throwing.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/EngineTest.h"

namespace engine {
namespace {

// The gaps in the numbers show that a record stores the enumerator's value, not its position: Gem
// is written as 5, not 2.
enum class Kind { None = 0, Gold = 2, Gem = 5 };

struct Reward {
  int32_t id = 0;
  Kind kind = Kind::None;
  float amount = 0;
  YELVO_RECORD(Reward, id, kind, amount)
};

// The order in the record list is the order of the written text and of the warnings, so moving a
// field there changes the expectations below.
struct Profile {
  std::string name = "guest";
  int32_t level = 1;
  int64_t coins = 0;
  float speed = 0.1f;
  double ratio = 0.5;
  bool vip = false;
  Vector2 pos{1.5f, -2.0f};
  Reward best;
  std::vector<Reward> rewards;
  std::vector<std::string> tags;
  std::vector<std::vector<int32_t>> grid;
  std::map<std::string, int32_t> cache;  // dictionaries stay out of records
  YELVO_RECORD(Profile, name, level, coins, speed, ratio, vip, pos, best, rewards, tags, grid, cache)
};

class JsonTest : public yelvo::test::EngineTest {};

// A float widened to double shows digits the float never had; the helper picks the double that
// prints as the short decimal and still narrows to the same float.
TEST_F(JsonTest, FloatsAreWrittenFromTheirFloatValue) {
  json::Value v = json::Value::object();
  v["a"] = json::FloatNumber(0.1f);
  v["b"] = json::FloatNumber(1.0f / 3.0f);
  v["c"] = json::FloatNumber(16777216.0f);
  v["d"] = static_cast<double>(0.1f);  // what happens without the helper
  EXPECT_EQ(json::Dump(v), R"({"a":0.1,"b":0.33333334,"c":16777216.0,"d":0.10000000149011612})");
  EXPECT_EQ(static_cast<float>(json::FloatAsDouble(0.1f)), 0.1f);
  // The list includes the largest float and the smallest normal one, where a rounding slip would
  // overflow or lose precision.
  for (float f : {0.3f, 1e-7f, 3.4028235e38f, -2.5f, 1.17549435e-38f}) {
    EXPECT_EQ(static_cast<float>(json::FloatAsDouble(f)), f);  // still reads back as the same float
  }
}

TEST_F(JsonTest, RecordsWriteFieldsInDeclarationOrder) {
  Profile p;
  p.name = "Ёжик";
  // Needs more than 32 bits, so a narrowing write would show.
  p.coins = 5000000000LL;
  p.best = {7, Kind::Gem, 2.5f};
  p.rewards = {{1, Kind::Gold, 0.1f}, {2, Kind::Gem, 10.0f}};
  p.tags = {"a", ""};
  p.grid = {{1, 2}, {}};
  // Filled on purpose: the expected text has no "cache", though the field is named in the record
  // list.
  p.cache["x"] = 1;
  EXPECT_EQ(json::ToJson(p),
            R"({"name":"Ёжик","level":1,"coins":5000000000,"speed":0.1,"ratio":0.5,"vip":false,)"
            R"("pos":{"x":1.5,"y":-2.0},"best":{"id":7,"kind":5,"amount":2.5},)"
            R"("rewards":[{"id":1,"kind":2,"amount":0.1},{"id":2,"kind":5,"amount":10.0}],)"
            R"("tags":["a",""],"grid":[[1,2],[]]})");
}

TEST_F(JsonTest, OverwriteAssignsNamedFieldsOnly) {
  Profile p;
  p.coins = 42;
  p.best = {7, Kind::Gem, 2.5f};
  // Three old elements against one in the text: merging by index would leave the size at 3 or keep
  // Gem in the first. The new element starts from the record's defaults, hence kind None below.
  p.rewards = {{9, Kind::Gem, 9.0f}, {8, Kind::Gem, 8.0f}, {7, Kind::Gem, 7.0f}};
  ASSERT_TRUE(json::FromJsonOverwrite(
      R"({"level":12,"speed":0.25,"best":{"amount":4},"rewards":[{"id":3}],"unknown":true,"pos":{"y":3}})", p));
  EXPECT_EQ(p.level, 12);
  EXPECT_EQ(p.speed, 0.25f);
  EXPECT_EQ(p.name, "guest");  // not named: kept
  EXPECT_EQ(p.coins, 42);
  EXPECT_EQ(p.best.id, 7);     // nested record: overwritten in place
  EXPECT_EQ(p.best.amount, 4.0f);
  ASSERT_EQ(p.rewards.size(), 1u);  // lists are rebuilt from the text's elements
  EXPECT_EQ(p.rewards[0].id, 3);
  EXPECT_EQ(p.rewards[0].kind, Kind::None);
  EXPECT_EQ(p.pos.x, 1.5f);
  EXPECT_EQ(p.pos.y, 3.0f);

  // Round trip through text.
  Profile q = json::FromJson<Profile>(json::ToJson(p));
  EXPECT_EQ(json::ToJson(q), json::ToJson(p));
}

TEST_F(JsonTest, MalformedTextChangesNothing) {
  yelvo::test::ExpectErrors errors;
  Profile p;
  p.level = 3;
  const std::string before = json::ToJson(p);
  // "[1,2]" is valid JSON but not an object, and the trailing word follows a complete object; both
  // count as malformed here, and level 5 must not slip in from either of the texts that name it.
  for (const char* bad : {R"({"level": 5,)", "", "[1,2]", R"({"level": 5} trailing)", "nul"}) {
    EXPECT_FALSE(json::FromJsonOverwrite(bad, p)) << bad;
    EXPECT_EQ(json::ToJson(p), before) << bad;
  }
  // One error for each of the five texts.
  EXPECT_EQ(errors.Count(), 5);

  // Wrong types keep the field and warn; the rest of the text still applies.
  int warnings = Debug::WarningCount();
  EXPECT_TRUE(json::FromJsonOverwrite(R"({"level":"high","vip":true,"coins":1.5,"tags":{},"name":7})", p));
  EXPECT_EQ(p.level, 3);
  EXPECT_EQ(p.coins, 0);
  EXPECT_TRUE(p.vip);
  EXPECT_EQ(p.name, "guest");
  // level, coins, tags and name: a fraction is not rounded into an integer field, and an object
  // does not stand for a list.
  EXPECT_EQ(Debug::WarningCount() - warnings, 4);
  // One more than the largest 32-bit integer; wrapped, it would read as a negative level.
  EXPECT_TRUE(json::FromJsonOverwrite(R"({"level":2147483648})", p));  // out of int range: kept
  EXPECT_EQ(p.level, 3);
}

// The reader looks members up from where the last one was found; texts in any member order, with
// unknown members in between, must read the same. A warning names the field's place in the text.
TEST_F(JsonTest, MembersInAnyOrderAndWarningsNamingTheirPlace) {
  const std::vector<std::pair<const char*, const char*>> orders = {
      {"declared", R"({"name":"n","level":4,"coins":9,"vip":true,"best":{"id":1,"kind":2,"amount":3}})"},
      {"reversed", R"({"best":{"amount":3,"kind":2,"id":1},"vip":true,"coins":9,"level":4,"name":"n"})"},
      {"mixed", R"({"x":0,"coins":9,"best":{"kind":2,"y":1,"amount":3,"id":1},"name":"n","vip":true,"level":4})"},
  };
  for (const auto& [label, text] : orders) {
    SCOPED_TRACE(label);
    Profile p;
    ASSERT_TRUE(json::FromJsonOverwrite(text, p));
    EXPECT_EQ(p.name, "n");
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.coins, 9);
    EXPECT_TRUE(p.vip);
    EXPECT_EQ(p.best.id, 1);
    EXPECT_EQ(p.best.kind, Kind::Gold);
    EXPECT_EQ(p.best.amount, 3.0f);
  }

  std::vector<std::string> warnings;
  // The listener writes into a local vector, so it has to be removed before that vector goes; only
  // non-fatal checks stand between the two calls, so no early return can skip the removal.
  const uint64_t id = Debug::AddListener([&](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Warning) warnings.push_back(m);
  });
  Profile p;
  // The adapter lets the call take a label, "save", which then opens the messages.
  detail::RecordAdapter<Profile> record(p);
  EXPECT_TRUE(json::FromJsonOverwrite(
      R"({"best":{"id":"x"},"rewards":[{"id":1},{"amount":"lots"}],"grid":[[1,true]],"tags":["a",2]})", record,
      "save"));
  Debug::RemoveListener(id);
  // The text has grid before tags, yet the warning for tags comes first, since fields are read in
  // the order the record lists them.
  const std::vector<std::string> places = {"best.id", "rewards[1].amount", "tags[1]", "grid[0][1]"};  // field order
  ASSERT_EQ(warnings.size(), places.size());
  for (size_t i = 0; i < places.size(); ++i)
    EXPECT_NE(warnings[i].find("save: field '" + places[i] + "'"), std::string::npos) << warnings[i];
  // An element with an unsuitable member stays in the list with that member at its default.
  EXPECT_EQ(p.rewards.size(), 2u);
  EXPECT_EQ(p.rewards[0].id, 1);
}

// Found by fuzzing: 1e39 fits a double but not a float; read as infinity it wrote back as null.
TEST_F(JsonTest, FloatsBeyondFloatRangeAreRefusedNamingTheField) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {R"({"speed":1e39})", "save: field 'speed'"},
      {R"({"speed":-3.5e38})", "save: field 'speed'"},
      {R"({"best":{"amount":1e300}})", "save: field 'best.amount'"},
      {R"({"rewards":[{"amount":2},{"amount":-1e39}]})", "save: field 'rewards[1].amount'"},
  };
  for (const auto& [text, place] : cases) {
    SCOPED_TRACE(text);
    // Built anew for each text, so the count covers that text alone.
    yelvo::test::ExpectErrors errors;
    Profile p;
    detail::RecordAdapter<Profile> record(p);
    // The read still succeeds: an out-of-range number costs its own field, but is logged as an
    // error where a wrong type only warns.
    EXPECT_TRUE(json::FromJsonOverwrite(text, record, "save"));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_NE(Debug::LastError().find(place), std::string::npos) << Debug::LastError();
    EXPECT_EQ(p.speed, 0.1f);
    EXPECT_EQ(p.best.amount, 0.0f);
    // Only the last text fills the list; its second element is the refused one and keeps the
    // default 0.
    if (!p.rewards.empty()) {
      EXPECT_EQ(p.rewards[1].amount, 0.0f);
    }
    EXPECT_EQ(json::ToJson(p).find("null"), std::string::npos);  // nothing lost on the way back
  }
  json::Value v;
  // Parsing accepts 1e39 because the value is held as a double; the range is checked when it is
  // read as a float, which then gives the fallback 7.
  ASSERT_TRUE(json::TryParse(R"({"f":1e39,"g":3.4028235e38})", v));
  EXPECT_EQ(json::GetFloat(v, "f", 7.0f), 7.0f);
  EXPECT_EQ(json::GetFloat(v, "g"), 3.4028235e38f);  // the largest float still reads
}

TEST_F(JsonTest, ParseAndTypedReadsNeverThrow) {
  yelvo::test::ExpectErrors errors;
  json::Value v;
  EXPECT_FALSE(json::TryParse("{oops", v, "table.json"));
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_NE(Debug::LastError().find("table.json"), std::string::npos);
  // The quiet form reports failure by its result alone, so the error count stays at 1.
  EXPECT_FALSE(json::TryParseQuiet("{oops", v));
  EXPECT_EQ(errors.Count(), 1);
  ASSERT_TRUE(json::TryParse(R"({"b":1,"a":[1,2],"s":"x","f":2.5,"big":5000000000,"t":true})", v));
  EXPECT_EQ(json::Dump(v), R"({"b":1,"a":[1,2],"s":"x","f":2.5,"big":5000000000,"t":true})");  // order kept
  EXPECT_EQ(json::GetInt(v, "b"), 1);
  // 2.5 is no integer and 5000000000 does not fit in 32 bits: both give the fallback, not a
  // cut-off number.
  EXPECT_EQ(json::GetInt(v, "f", -1), -1);
  EXPECT_EQ(json::GetInt(v, "big", -1), -1);
  EXPECT_EQ(json::GetInt64(v, "big"), 5000000000LL);
  EXPECT_EQ(json::GetFloat(v, "b"), 1.0f);
  EXPECT_EQ(json::GetString(v, "s"), "x");
  EXPECT_EQ(json::GetString(v, "b", "no"), "no");
  EXPECT_TRUE(json::GetBool(v, "t"));
  EXPECT_EQ(json::GetInt(v["a"], "x", 9), 9);  // not an object
  // Neither byte can begin a UTF-8 sequence, so each becomes its own replacement character, three
  // bytes long.
  json::Value bad = std::string("\xFF\xFE");
  EXPECT_EQ(json::Dump(bad), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");  // replaced, not thrown
}

}  // namespace
}  // namespace engine

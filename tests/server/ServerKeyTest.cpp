// The data-key catalogue and the accumulate rule shared by the game's mirror and the stand-in server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "server/ServerKey.h"

namespace {

// Every key of the catalogue by its text, with its server type and change kind; keys the game never
// queues have no type (and are replaced).
TEST(ServerKeyTest, TheCatalogueGivesTypesAndChangeKinds) {
  constexpr int A = ServerKey::kAccumulate, R = ServerKey::kReplace;
  struct Case {
    const char* key;
    int type, change;
  };
  const Case cases[] = {
      {"items", 1, A},      {"slots", 2, A},     {"skins", 2, A},       {"photos", 3, A},       {"characters", 3, A},
      {"menu", 4, R},       {"avatar", 5, R},    {"name", 5, R},        {"guides", 6, A},       {"stage", 6, R},
      {"area", 6, R},       {"rewards", 6, R},   {"tasks", 6, R},       {"chapter", 6, R},      {"openarea", 7, R},
      {"prosperity", 5, R}, {"prefs", 7, R},     {"labels", 8, R},      {"increment", -1, R},   {"commit", -1, R},
      {"signin", -1, R},    {"signinTime", -1, R}, {"online", -1, R},   {"mails", -1, R},       {"firstBind", -1, R},
      {"amount", -1, R},    {"areaStory", -1, R}, {"levelid", -1, R},   {"max_level_id", -1, R}, {"nonsense", -1, R},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ServerKey::GetServerType(c.key), c.type);
    EXPECT_EQ(ServerKey::GetChangeType(c.key), c.change);
  }
}

TEST(ServerKeyTest, AccumulateRules) {
  struct Case {
    const char* key;
    const char* older;
    const char* newer;
    const char* result;
  };
  const Case cases[] = {
      {"items", R"({"1":2,"3":4})", R"({"1":3,"5":-1})", R"({"1":5,"3":4,"5":-1})"},
      {"items", "null", R"({"1":3})", R"({"1":3})"},
      {"items", R"({"1":3})", "null", R"({"1":3})"},
      {"items", R"({"1":3})", R"("broken")", R"({"1":3})"},
      {"items", R"("{\"1\":2}")", R"({"1":1})", R"({"1":3})"},  // a JSON text holding the object
      {"slots", R"({"4":"1,2"})", R"({"4":"2,3","5":"7"})", R"({"4":"1,2,3","5":"7"})"},
      {"skins", R"({"4":10})", R"({"4":11})", R"({"4":11})"},
      {"photos", "[1,2]", "[2,3]", "[1,2,3]"},
      {"characters", "[5]", "[5,5,6]", "[5,6]"},
      {"guides", "[1]", R"({"x":1})", "[1]"},
      {"stage", "3", "4", "3"},  // the accumulate rule of a replace key keeps the older value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.older + " + " + c.newer);
    EXPECT_EQ(ServerKey::GetIncrementalData(c.key, c.older, c.newer), c.result);
  }
  EXPECT_EQ(ServerKey::MergeValue("stage", "3", "4"), "4");
  EXPECT_EQ(ServerKey::MergeValue("items", R"({"1":1})", R"({"1":1})"), R"({"1":2})");
}

TEST(ServerKeyTest, KeyFormsAreChecked) {
  struct Case {
    const char* key;
    const char* value;
    bool ok;
  };
  const Case cases[] = {
      {"items", R"({"1001":5})", true},  {"items", R"({"abc":5})", false}, {"items", R"({"1":"5"})", false},
      {"stage", "7", true},              {"stage", R"("7")", false},       {"name", R"("Ann")", true},
      {"name", "3", false},              {"photos", "[1,2]", true},        {"photos", R"(["a"])", false},
      {"prefs", R"({"levelid":"3"})", true}, {"prefs", R"({"levelid":3})", false}, {"slots", R"({"4":"1,2"})", true},
      {"nonsense", "1", false},
      {"items", R"({"1001":9223372036854775807})", true},
      {"items", R"({"1001":9223372036854775808})", false},  // above the 64-bit signed range
      {"menu", R"({"a":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})", false},  // deeper than any value
      {"menu", R"({"a":[[1]]})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    EXPECT_EQ(ServerKey::HasKeyForm(c.key, c.value), c.ok);
  }
}

// Counts add up to the ends of the 64-bit range and stay there (the caller is told), never wrapping.
TEST(ServerKeyTest, CountsAreHeldAtTheEndsOfTheirRange) {
  struct Case {
    const char* older;
    const char* newer;
    const char* result;
    bool clipped;
  };
  const Case cases[] = {
      {R"({"1001":9223372036854775807})", R"({"1001":1})", R"({"1001":9223372036854775807})", true},
      {R"({"1001":9223372036854775806})", R"({"1001":1})", R"({"1001":9223372036854775807})", false},
      {R"({"1001":-9223372036854775807})", R"({"1001":-5})", R"({"1001":-9223372036854775808})", true},
      {R"({"1001":5})", R"({"1001":-3})", R"({"1001":2})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.older) + " + " + c.newer);
    bool clipped = false;
    EXPECT_EQ(ServerKey::MergeValue("items", c.older, c.newer, &clipped), c.result);
    EXPECT_EQ(clipped, c.clipped);
  }
}

// The id lists merge in first-seen order and hold at most kMaxListLength ids, however many arrive.
TEST(ServerKeyTest, IdListsAreBoundedInLength) {
  const auto list = [](int64_t from, int64_t count) {
    std::string text = "[";
    for (int64_t i = 0; i < count; ++i) text += (i ? "," : "") + std::to_string(from + i);
    return text + "]";
  };
  const int64_t n = static_cast<int64_t>(ServerKey::kMaxListLength);
  EXPECT_TRUE(ServerKey::HasKeyForm("photos", list(0, n)));
  EXPECT_FALSE(ServerKey::HasKeyForm("photos", list(0, n + 1))) << "a longer list is not a value of the key";
  bool clipped = false;
  EXPECT_EQ(ServerKey::MergeValue("photos", list(0, n - 10), list(n - 20, 40), &clipped), list(0, n))
      << "the union stops at the bound, the older ids first";
  EXPECT_TRUE(clipped);
  clipped = false;
  EXPECT_EQ(ServerKey::MergeValue("guides", list(0, 3000), list(0, 3000), &clipped), list(0, 3000));
  EXPECT_FALSE(clipped) << "repeats take no room";
}

// The object keys fold their members in order, the older ones first and in place, the new ones after
// them, and stop at kMaxListLength members, however wide both sides are.
TEST(ServerKeyTest, WideObjectsFoldInOrderAndAreBoundedInMembers) {
  // The members "from".."from+count-1", each of `value`, without the braces.
  const auto members = [](int64_t from, int64_t count, const std::string& value) {
    std::string text;
    for (int64_t i = 0; i < count; ++i) text += (i ? ",\"" : "\"") + std::to_string(from + i) + "\":" + value;
    return text;
  };
  const auto object = [&](int64_t from, int64_t count, const std::string& value) {
    return "{" + members(from, count, value) + "}";
  };
  const int64_t n = static_cast<int64_t>(ServerKey::kMaxListLength);
  bool clipped = false;
  // Both hold n-20..n-11 (added in place); n-10..n-1 are appended; n..n+19 are beyond the bound.
  EXPECT_EQ(ServerKey::MergeValue("items", object(0, n - 10, "1"), object(n - 20, 40, "2"), &clipped),
            "{" + members(0, n - 20, "1") + "," + members(n - 20, 10, "3") + "," + members(n - 10, 10, "2") + "}");
  EXPECT_TRUE(clipped) << "the members beyond the bound are dropped";
  clipped = false;
  EXPECT_EQ(ServerKey::MergeValue("skins", R"({"5":1,"3":1})", R"({"9":0,"3":7,"1":2})", &clipped),
            R"({"5":1,"3":7,"9":0,"1":2})")
      << "a skin's newer value replaces the older in its place; new ones follow";
  EXPECT_EQ(ServerKey::MergeValue("slots", R"({"2":"a,b"})", R"({"1":"c","2":"b,c"})", &clipped),
            R"({"2":"a,b,c","1":"c"})");
  EXPECT_EQ(ServerKey::MergeValue("items", object(0, n, "1"), object(0, n, "1"), &clipped), object(0, n, "2"));
  EXPECT_FALSE(clipped);
}

// A slot's text is the union of every text sent for it: the value stops growing at kMaxMergedBytes, so
// uploads sending new items without end no longer grow the save (and each merge's work) without end.
TEST(ServerKeyTest, SlotTextsStopGrowingAtTheirBound) {
  std::string value = R"({"1":"a"})";
  bool clipped = false;
  for (int upload = 0; upload < 40 && !clipped; ++upload) {
    std::string items;
    for (int i = 0; i < 5000; ++i) items += (i ? "," : "") + std::to_string(upload * 5000 + i) + "-skin";
    value = ServerKey::MergeValue("slots", value, nlohmann::json{{"1", items}}.dump(), &clipped);
  }
  EXPECT_TRUE(clipped) << "40 uploads of 5000 new items each";
  EXPECT_LE(value.size(), ServerKey::kMaxMergedBytes);
  EXPECT_GT(value.size(), ServerKey::kMaxMergedBytes / 2) << "what fitted was kept";
  clipped = false;
  EXPECT_EQ(ServerKey::MergeValue("slots", value, R"({"1":"a"})", &clipped), value) << "items held already";
  EXPECT_FALSE(clipped);
}

}  // namespace

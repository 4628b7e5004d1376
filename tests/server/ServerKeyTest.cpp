// The data-key catalogue and the accumulate rule shared by the game's mirror and the stand-in server.
#include <gtest/gtest.h>

#include "server/ServerKey.h"

namespace {

TEST(ServerKeyTest, TheCatalogueGivesTypesAndChangeKinds) {
  EXPECT_EQ(ServerKey::GetServerType("items"), 1);
  EXPECT_EQ(ServerKey::GetServerType("skins"), 2);
  EXPECT_EQ(ServerKey::GetServerType("stage"), 6);
  EXPECT_EQ(ServerKey::GetServerType("prefs"), 7);
  EXPECT_EQ(ServerKey::GetServerType("labels"), 8);
  EXPECT_EQ(ServerKey::GetServerType("signin"), -1) << "read from replies, never queued";
  EXPECT_EQ(ServerKey::GetServerType("nonsense"), -1);
  EXPECT_EQ(ServerKey::GetChangeType("items"), ServerKey::kAccumulate);
  EXPECT_EQ(ServerKey::GetChangeType("stage"), ServerKey::kReplace);
  EXPECT_EQ(ServerKey::GetChangeType("nonsense"), ServerKey::kReplace);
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    EXPECT_EQ(ServerKey::HasKeyForm(c.key, c.value), c.ok);
  }
}

}  // namespace

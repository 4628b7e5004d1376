// The bounds on JSON read from outside: the nesting and the widest object counted on the text (strings
// not counted), and a text beyond either bound refused before it is parsed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/JsonBounds.h"

namespace {

std::string Members(int n) {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":[1,2]";
  return text + "}";
}

TEST(JsonBoundsTest, NestingAndMembersAreCountedOnTheTextOutsideStrings) {
  struct Case {
    std::string text;
    int depth;
    size_t members;
  };
  const Case cases[] = {
      {"1", 0, 0},
      {"[]", 1, 0},
      {"{}", 1, 0},
      {R"({"a":[1,{"b":[]}],"c":{}})", 4, 2},
      {R"(["[[[[", "\"[[", {"k]]},": "{{,"}])", 2, 1},  // brackets and commas in strings, escaped quotes
      {"[1,2,3,4,5]", 1, 0},                           // an array's elements are not members
      {Members(5000), 2, 5000},
      {std::string(100000, '[') + std::string(100000, ']'), 100000, 0},
      {"]]][[", 2, 0},  // broken text: counted all the same, then refused by the parser
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const engine::json::JsonExtent extent = engine::json::MeasureJson(c.text);
    EXPECT_EQ(extent.depth, c.depth);
    EXPECT_EQ(extent.members, c.members);
  }
  EXPECT_EQ(engine::json::MeasureJson(std::string(100000, '['), 8).depth, 9) << "stops counting past the bound";
}

TEST(JsonBoundsTest, ATextBeyondEitherBoundIsRefusedAndLeavesTheValue) {
  engine::json::Value v = 7;
  EXPECT_TRUE(engine::json::TryParseShallow("[[1]]", v, 2));
  EXPECT_EQ(v.dump(), "[[1]]");
  v = 7;
  EXPECT_FALSE(engine::json::TryParseShallow("[[[1]]]", v, 2));
  EXPECT_FALSE(engine::json::TryParseShallow(std::string(2000000, '[') + std::string(2000000, ']'), v, 32));
  EXPECT_FALSE(engine::json::TryParseShallow(Members(4097), v, 32)) << "an object wider than the bound";
  EXPECT_FALSE(engine::json::TryParseShallow("[1", v, 32)) << "broken text";
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(engine::json::TryParseShallow(Members(4096), v, 32));
  EXPECT_EQ(v.size(), 4096u);
}

// The wide parse reads every text to the library's own value (members in order, a repeated name in its
// first place with its last value) and refuses what the library refuses, whatever the objects' widths.
TEST(JsonBoundsTest, TheWideParseReadsWhatTheLibraryReads) {
  const std::string wide = Members(8000);
  const std::string texts[] = {
      "1", "-9223372036854775808", "18446744073709551615", "1.5e300", "true", "null", "\"t\\u00e9xt\"", "[]", "{}",
      R"({"b":1,"a":[2,{"z":null,"y":false}],"c":{}})",
      R"({"a":1,"b":2,"a":3})",                        // a repeated name: its first place, its last value
      R"([{"k":{"x":1,"x":{"deep":[1,2]}}},{"k":2}])",  // repeated inside a nested object
      R"({"":0,"\u0000":1})", wide,
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    engine::json::Value wideValue;
    ASSERT_TRUE(engine::json::TryParseWide(text, wideValue));
    const auto library = engine::json::Value::parse(text);
    EXPECT_EQ(wideValue.dump(), library.dump());
  }
  for (const std::string text : {"", "[1", "{\"a\"}", "1 2", "nul", "{\"a\":1,}", "\"\xff\"", "[1]]"}) {
    SCOPED_TRACE(text);
    engine::json::Value v = 7;
    EXPECT_FALSE(engine::json::TryParseWide(text, v));
    EXPECT_EQ(v, 7) << "a refused text leaves the value";
  }
}

}  // namespace

// The nesting bound on JSON read from outside: counted on the text, strings not counted, and a text
// beyond the bound refused before it is parsed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/JsonBounds.h"

namespace {

TEST(JsonBoundsTest, NestingIsCountedOnTheTextOutsideStrings) {
  struct Case {
    std::string text;
    int depth;
  };
  const Case cases[] = {
      {"1", 0},
      {"[]", 1},
      {R"({"a":[1,{"b":[]}],"c":{}})", 4},
      {R"(["[[[[", "\"[[", {"k]]}": "{{"}])", 2},  // brackets in strings, escaped quotes
      {std::string(100000, '[') + std::string(100000, ']'), 100000},
      {"]]][[", 2},  // broken text: counted all the same, then refused by the parser
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(engine::json::NestingDepth(c.text), c.depth);
  }
  EXPECT_EQ(engine::json::NestingDepth(std::string(100000, '['), 8), 9) << "stops counting past the bound";
}

TEST(JsonBoundsTest, ATextDeeperThanTheBoundIsRefusedAndLeavesTheValue) {
  engine::json::Value v = 7;
  EXPECT_TRUE(engine::json::TryParseShallow("[[1]]", v, 2));
  EXPECT_EQ(v.dump(), "[[1]]");
  v = 7;
  EXPECT_FALSE(engine::json::TryParseShallow("[[[1]]]", v, 2));
  EXPECT_FALSE(engine::json::TryParseShallow(std::string(2000000, '[') + std::string(2000000, ']'), v, 32));
  EXPECT_FALSE(engine::json::TryParseShallow("[1", v, 32)) << "broken text";
  EXPECT_EQ(v, 7);
}

}  // namespace

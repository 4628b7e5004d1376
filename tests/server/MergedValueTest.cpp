// The running merge of one data key's value (what the server folds an upload's entries with) against
// the same values merged one at a time from the text before (ServerKey::MergeValue, each merge starting
// from a text again): every step must give the same text, the same clipped flag, and a size equal to the
// text's length.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "server/MergedValue.h"
#include "server/ServerKey.h"

namespace {

struct Sequence {
  std::string name;
  std::string key;
  std::string older;
  std::vector<std::string> newer;
};

// Folds `s` both ways and compares every step.
void ExpectSameAsOneAtATime(const Sequence& s, MergedValue::Rule rule = MergedValue::Rule::Merge) {
  SCOPED_TRACE(s.name);
  MergedValue running(s.key, s.older, rule);
  std::string text = s.older;
  EXPECT_EQ(running.Text(), text);
  for (size_t i = 0; i < s.newer.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i) + ": " + s.newer[i].substr(0, 80));
    bool clippedOnce = false, clippedRunning = false;
    text = rule == MergedValue::Rule::Merge ? ServerKey::MergeValue(s.key, text, s.newer[i], &clippedOnce)
                                            : ServerKey::GetIncrementalData(s.key, text, s.newer[i], &clippedOnce);
    running.Merge(s.newer[i], &clippedRunning);
    ASSERT_EQ(running.Text(), text);
    EXPECT_EQ(running.Size(), text.size());
    EXPECT_EQ(clippedRunning, clippedOnce);
  }
}

std::string Items(int64_t from, int64_t count, const std::string& each) {
  std::string out;
  for (int64_t i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(from + i) + each;
  return out;
}

TEST(MergedValueTest, RunsOfMergesGiveWhatMergingOneAtATimeGives) {
  const std::string full = "[" + Items(0, ServerKey::kMaxListLength, "") + "]";
  // A slot text that leaves a few hundred bytes below the "slots" bound.
  const std::string big(ServerKey::kMaxMergedBytes - 300, 'b');
  const std::vector<Sequence> cases = {
      {"counts add, appear and stop at the ends of their range", "items", "null",
       {R"({"1":2})", R"({"1":3,"5":-1})", R"({"1":9223372036854775807})", R"({"1":-1,"5":-9223372036854775807})",
        R"({"5":-9})"}},
      {"a value held as its JSON text is read as the value", "items", R"("{\"1\":2}")", {R"({"1":1})", R"({"2":1})"}},
      {"the first value is kept as it came", "skins", "null", {R"("{\"4\":10}")", R"({"4":11})"}},
      {"an older value of another form is kept", "items", "[1]", {R"({"1":1})", R"({"1":2})"}},
      {"an older value that is not JSON is kept", "photos", "[1,", {"[2]", "[3]"}},
      {"a newer value that is not JSON rewrites the older one", "items", R"({ "1" : 2 })", {"{", R"({"1":1})"}},
      {"a newer value of another form leaves the older one", "guides", "[1]", {R"({"x":1})", "[2]"}},
      {"nothing newer leaves the value", "photos", "[3,1]", {"null", "[1,2]", "null", ""}},
      {"skins replace in their place; new ones follow", "skins", R"({"5":1,"3":1})",
       {R"({"9":0,"3":7,"1":2})", R"({"5":4})"}},
      {"the older list's repeats go at the first merge", "characters", "[5,5,6]", {"[6,7]", "[5,8,8]"}},
      {"a full list takes no more ids", "photos", full, {"[1]", "[99999]", "[2,100000]"}},
      {"slot items keep the older text's repeats and drop its empty items", "slots", R"({"4":"a,,a,b"})",
       {R"({"4":"b,c,c"})", R"({"4":"d"})"}},
      {"a new slot is kept as it came until a text is folded into it", "slots", R"({"1":"a"})",
       {R"({"2":",x,,x"})", R"({"1":"b"})", R"({"2":"y"})"}},
      {"slot texts with characters the writer escapes", "slots", R"({"1":"q\"t,tab\t"})",
       {R"({"1":"ctl\u0001,back\\slash","2":"nl\n,é"})", R"({"2":"\u001f"})"}},
      {"a slot merge past the byte bound is dropped whole, a smaller one taken",
       "slots", "{\"1\" : \"" + big + "\"}",
       {nlohmann::json{{"1", Items(0, 100, "-skin")}, {"7", "z"}}.dump(), R"({"1":"c","2":"d"})",
        nlohmann::json{{"3", std::string(400, 'q')}}.dump(), R"({"1":"e"})"}},
      {"replace keys take the newer value", "stage", "3", {"4", "null", "7"}},
  };
  for (const Sequence& s : cases) ExpectSameAsOneAtATime(s);
  // The accumulate rule asked of any key (the client's compaction asks it of what it holds).
  ExpectSameAsOneAtATime({"the accumulate rule keeps a replace key's older value", "stage", "3", {"4", "{", "5"}},
                         MergedValue::Rule::Accumulate);
}

// Many short runs of small values over few ids, so that members and items meet again and again.
TEST(MergedValueTest, RandomRunsGiveWhatMergingOneAtATimeGives) {
  std::mt19937 random(20240611);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto value = [&](const std::string& key) {
    nlohmann::ordered_json v;
    if (key == "photos" || key == "characters") {
      v = nlohmann::ordered_json::array();
      for (int i = pick(5); i > 0; --i) v.push_back(pick(12) - 2);
    } else {
      v = nlohmann::ordered_json::object();
      for (int i = pick(5); i > 0; --i) {
        const std::string id = std::to_string(pick(9));
        if (key == "slots") {
          std::string items;
          for (int k = pick(4); k > 0; --k) items += (pick(4) ? "s" + std::to_string(pick(7)) : "") + ",";
          v[id] = items;
        } else {
          v[id] = pick(10) == 0 ? INT64_MAX - pick(3) : pick(21) - 10;
        }
      }
    }
    return pick(12) == 0 ? std::string("null") : v.dump();
  };
  for (const std::string key : {"items", "skins", "slots", "photos", "characters"})
    for (int run = 0; run < 300; ++run) {
      Sequence s{key + " run " + std::to_string(run), key, value(key), {}};
      for (int i = pick(8) + 1; i > 0; --i) s.newer.push_back(value(key));
      ExpectSameAsOneAtATime(s);
    }
}

}  // namespace

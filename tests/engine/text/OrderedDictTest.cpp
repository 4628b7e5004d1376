/*
 * Pins the walking order of OrderedDict, which follows slots rather than the time of insertion.
 * Erasing frees a slot, the next new key takes the slot freed last, and keys go to the end once no
 * slot is free. Lookups, copies and erasing during a walk must all keep to this order.
 */
#include "engine/text/OrderedDict.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Needs string keys. Each entry ends with a space, so the expected texts do too.
template <class D>
std::string Order(const D& d) {
  std::string s;
  for (const auto& [k, v] : d) s += k + "=" + std::to_string(v) + " ";
  return s;
}

TEST(OrderedDict, NewKeysTakeTheMostRecentlyFreedSlot) {
  struct Step {
    char op;  // '+' add, '-' remove, 'c' clear
    const char* key;
  };
  struct Case {
    std::vector<Step> steps;
    const char* order;
  };
  // In the third case b and then a are erased, so d takes a's slot, e takes b's and f goes to the
  // end: d e c f. Clearing forgets the freed slots as well, so c and d start afresh in order.
  const Case cases[] = {
      {{{'+', "a"}, {'+', "b"}, {'+', "c"}}, "a b c"},
      {{{'+', "a"}, {'+', "b"}, {'+', "c"}, {'-', "b"}, {'+', "d"}}, "a d c"},
      {{{'+', "a"}, {'+', "b"}, {'+', "c"}, {'-', "b"}, {'-', "a"}, {'+', "d"}, {'+', "e"}, {'+', "f"}},
       "d e c f"},
      {{{'+', "a"}, {'+', "b"}, {'-', "a"}, {'+', "a"}}, "a b"},
      {{{'+', "a"}, {'+', "b"}, {'-', "b"}, {'-', "a"}, {'+', "x"}}, "x"},
      {{{'+', "a"}, {'+', "b"}, {'-', "a"}, {'c', ""}, {'+', "c"}, {'+', "d"}}, "c d"},
      {{{'+', "a"}, {'-', "zz"}, {'+', "b"}}, "a b"},
  };
  for (const auto& c : cases) {
    OrderedDict<std::string, int> d;
    int n = 0;
    for (const auto& s : c.steps) {
      if (s.op == '+') d[s.key] = ++n;
      if (s.op == '-') d.erase(s.key);
      if (s.op == 'c') d.clear();
    }
    std::string got;
    for (const auto& k : d.Keys()) got += (got.empty() ? "" : " ") + k;
    EXPECT_EQ(got, c.order);
  }
}

TEST(OrderedDict, AssignmentKeepsPlaceAndLookupsWork) {
  OrderedDict<std::string, int> d{{"x", 1}, {"y", 2}};
  d.insert_or_assign("x", 10);
  // Relies on a missing key starting at 0, which makes z equal to 3.
  d["z"] += 3;
  EXPECT_EQ(Order(d), "x=10 y=2 z=3 ");
  EXPECT_EQ(d.size(), 3u);
  EXPECT_TRUE(d.contains("y"));
  ASSERT_NE(d.get("y"), nullptr);
  EXPECT_EQ(*d.get("y"), 2);
  EXPECT_EQ(d.get("w"), nullptr);
  EXPECT_EQ(d.find("w"), d.end());
  EXPECT_EQ(d.find("z")->second, 3);
  // try_emplace leaves an existing value alone: x is still 10 at the end of the test.
  EXPECT_FALSE(d.try_emplace("x", 99).second);
  EXPECT_EQ(d.erase("w"), 0u);

  OrderedDict<std::string, int> copy;
  copy = d;  // free-list state travels with the copy
  copy.erase("x");
  copy["n"] = 5;
  EXPECT_EQ(Order(copy), "n=5 y=2 z=3 ");
  EXPECT_EQ(Order(d), "x=10 y=2 z=3 ");
}

TEST(OrderedDict, ErasingWhileWalking) {
  OrderedDict<int, int> d;
  for (int i = 0; i < 6; ++i) d[i] = i * i;
  for (auto it = d.begin(); it != d.end();) {
    if (it->first % 2 == 0) {
      // erase returns the position after the removed entry, so the iterator is not advanced again;
      // doing so would skip key 1, 3 or 5.
      it = d.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<int> keys = d.Keys();
  EXPECT_EQ(keys, (std::vector<int>{1, 3, 5}));
  d[10] = 0;  // takes the slot freed last (key 4's)
  d[11] = 0;  // then key 2's
  // Key 0's slot was freed first, so it is still empty.
  EXPECT_EQ(d.Keys(), (std::vector<int>{1, 11, 3, 10, 5}));
}

}  // namespace
}  // namespace engine

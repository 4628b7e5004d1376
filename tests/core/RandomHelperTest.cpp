#include <gtest/gtest.h>

#include "core/IRandomObject.h"
#include "core/RandomHelper.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"

namespace yelvo::test {
namespace {

struct Row : IRandomObject {
  Row(std::string n, float w) : name(std::move(n)), weight(w) {}
  float Weight() const override { return weight; }
  std::string name;
  float weight;
};

class RandomHelperTest : public EngineTest {
 protected:
  // Every draw of r takes the next value of `draws` (Range(0, T) maps a raw value v to v % T).
  void Draws(std::vector<uint32_t> values) {
    draws_ = std::move(values);
    next_ = 0;
    engine::Random::Inject([this] { return next_ < draws_.size() ? draws_[next_++] : 0u; });
  }
  void TearDown() override {
    engine::Random::Inject({});
    EngineTest::TearDown();
  }
  static std::string Names(const std::vector<Row*>& rows) {
    std::string s;
    for (auto* r : rows) s += r->name;
    return s;
  }
  std::vector<uint32_t> draws_;
  size_t next_ = 0;
};

TEST_F(RandomHelperTest, WindowsOfTwoWeights) {
  Row light("b", 3), heavy("a", 5);
  struct Case {
    uint32_t r;
    const char* row;
  } cases[] = {{0, "a"}, {5, "a"}, {6, "b"}, {7, "b"}};
  for (const auto& c : cases) {
    std::vector<Row*> list{&light, &heavy};
    std::vector<Row*> out;
    Draws({c.r});
    ASSERT_EQ(RandomHelper::GetRandomList(&list, out, 1), &out);
    EXPECT_EQ(Names(out), c.row) << c.r;
    EXPECT_EQ(Names(list), "ab") << "the caller's list is sorted heaviest first";
  }
  std::vector<Row*> list{&light, &heavy}, out;
  Draws({7, 7, 2});
  RandomHelper::GetRandomList(&list, out, 2);
  EXPECT_EQ(Names(out), "ba") << "rows come in the order first drawn, each once";
  EXPECT_EQ(next_, 3u);
}

TEST_F(RandomHelperTest, FractionalWeightsRedraw) {
  Row a("a", 2.9f), b("b", 2.9f), c("c", 2.9f);
  std::vector<Row*> list{&a, &b, &c}, out;
  Draws({7, 3});  // T = 8 (8.7 truncated): r = 7 lies in no window and is drawn again
  RandomHelper::GetRandomList(&list, out, 1);
  EXPECT_EQ(RandomHelper::SortedWeights(), (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(next_, 2u);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], list[1]) << "r = 3 lies in the second window (2 to 4, the 2 going to the first)";
}

TEST_F(RandomHelperTest, EdgesAndTheCountCap) {
  Row a("a", 4), zero("z", 0), one("o", 1);
  std::vector<Row*> out{&a};
  EXPECT_EQ(RandomHelper::GetRandomList<Row*>(nullptr, out, 1), nullptr);
  std::vector<Row*> empty;
  EXPECT_EQ(RandomHelper::GetRandomList(&empty, out, 1), nullptr);
  EXPECT_EQ(out.size(), 1u) << "untouched";

  std::vector<Row*> list{&one, &a};
  EXPECT_EQ(RandomHelper::GetRandomList(&list, out, 0), &out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(Names(list), "ao");

  // Weights 4, 0, 1: the zero row and the last row of weight 1 can never be drawn, so a request for
  // three rows gives the one that can be drawn (with a warning) instead of drawing for ever.
  std::vector<Row*> three{&zero, &one, &a};
  Draws({0, 1, 2, 3, 4});
  RandomHelper::GetRandomList(&three, out, 3);
  EXPECT_EQ(Names(out), "a");

  Row none1("x", 0), none2("y", 0);
  std::vector<Row*> zeros{&none1, &none2};
  Draws({5});
  RandomHelper::GetRandomList(&zeros, out, 2);
  EXPECT_EQ(out.size(), 1u) << "all weights 0: only the first row";
}

TEST_F(RandomHelperTest, EqualWeightsGiveTheFirstPlacedRowFiveOfTwelve) {
  Row a("a", 4), b("b", 4), c("c", 4);
  int first = 0;
  for (uint32_t r = 0; r < 12; ++r) {
    std::vector<Row*> list{&a, &b, &c}, out;
    Draws({r});
    RandomHelper::GetRandomList(&list, out, 1);
    if (out[0] == list[0]) ++first;
  }
  EXPECT_EQ(first, 5);
}

}  // namespace
}  // namespace yelvo::test

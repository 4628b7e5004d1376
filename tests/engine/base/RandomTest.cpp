#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "support/EngineTest.h"

namespace engine {
namespace {

class RandomTest : public yelvo::test::EngineTest {};

TEST_F(RandomTest, SeededDrawsRepeatAndResetReturnsToTheTestSeed) {
  auto draw = [] {
    std::vector<float> v;
    for (int i = 0; i < 5; ++i) v.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::value());
    return v;
  };
  Random::InitState(42);
  auto a = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), a);
  Random::InitState(43);
  EXPECT_NE(draw(), a);
  Random::Reset();
  auto b = draw();
  Random::Reset();
  EXPECT_EQ(draw(), b);
}

// The fixture's engine reset is this process's first when the test runs alone: the generator is the test
// seed's from the first draw on, never one seeded from the OS.
TEST_F(RandomTest, TheEngineResetSeedsTheFirstDrawsOfAProcess) {
  std::mt19937 reference(Random::kTestSeed);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Random::NextUInt(), reference()) << "draw " << i;
}

TEST_F(RandomTest, RangesStayInBounds) {
  std::map<int, int> seen;
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++seen[v];
    float f = Random::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
    float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
  EXPECT_EQ(seen.size(), 5u);
  for (auto [v, n] : seen) EXPECT_GT(n, 3000) << v;  // roughly uniform
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_EQ(Random::Range(7, 3), 7);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  int wide = Random::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST_F(RandomTest, InjectedSourceScriptsEveryDrawAndBothEndsAreReachable) {
  std::vector<uint32_t> script = {7, 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0x80000000u, 0x01020304u};
  size_t next = 0;
  Random::Inject([&] { return script[next++ % script.size()]; });
  EXPECT_EQ(Random::Range(10, 13), 11);               // 10 + 7 % 3
  EXPECT_EQ(Random::Range(0.0f, 2.0f), 2.0f);         // top of the float range
  EXPECT_EQ(Random::Range(0.0f, 2.0f), 0.0f);         // bottom
  EXPECT_LT(Random::value(), 1.0f);                   // [0, 1) even for the largest draw
  EXPECT_EQ(Random::value(), 0.5f);
  EXPECT_EQ(Random::CryptoSeed(), 0x01020304);
  Random::Reset();  // the seeded generator is back
  std::mt19937 reference(Random::kTestSeed);
  EXPECT_EQ(Random::NextUInt(), reference());
}

}  // namespace
}  // namespace engine

/*
 * Checks that Orv::CallTrace keeps entries only while it is enabled, and that disabling it empties
 * the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/CoreTest.h"

namespace {

class CallTraceTest : public yelvo::test::CoreTest {
 protected:
  // The switch is static and gtest calls TearDown even after a failed ASSERT, so later tests find
  // the trace on again.
  void TearDown() override {
    Orv::CallTrace::SetEnabled(true);  // as the test main left it
    CoreTest::TearDown();
  }
};

TEST_F(CallTraceTest, RecordsOnlyWhileTurnedOn) {
  ASSERT_TRUE(Orv::CallTrace::Enabled()) << "the test main turns the trace on";
  Orv::CallTrace::Record("A.On");
  Orv::CallTrace::SetEnabled(false);  // as in the program: a long run keeps nothing
  EXPECT_TRUE(Orv::CallTrace::Calls().empty()) << "turning it off drops what it held";
  for (int i = 0; i < 1000; ++i) Orv::CallTrace::Record("A.Off");
  EXPECT_TRUE(Orv::CallTrace::Calls().empty());
  Orv::CallTrace::SetEnabled(true);
  Orv::CallTrace::Record("A.Again");
  // Neither A.On nor the A.Off entries come back.
  EXPECT_EQ(Orv::CallTrace::Calls(), (std::vector<std::string>{"A.Again"}));
}

}  // namespace

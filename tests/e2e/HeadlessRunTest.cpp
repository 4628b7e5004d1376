// Runs the real program headless, as a player's machine would start it.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

int RunYelvo(const std::string& args, std::string* output = nullptr) {
  return testsupport::FreshHome("e2e").Run(args, output);
}

TEST(HeadlessRun, RunsTheRequestedFramesAndExitsCleanly) {
  std::string out;
  EXPECT_EQ(RunYelvo("--headless --frames 120", &out), 0) << out;
}

TEST(HeadlessRun, RejectsUnknownArguments) { EXPECT_EQ(RunYelvo("--no-such-flag"), 2); }

}  // namespace

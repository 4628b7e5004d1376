// The real program plays a story through its developer switches, headless, with the lines answered by
// the automatic play-through, and refuses the switches outside the debug pack modes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"

namespace {

int RunInFreshHome(const std::string& args, std::string* out) { return testsupport::FreshHome("story-e2e").Run(args, out); }

TEST(StoryRun, TheFirstStoryPlaysToItsEndWithItsLinesAnswered) {
  std::string out;
  ASSERT_EQ(RunInFreshHome("--headless --pack-mode debug --story 1 --autorun --frames 2400", &out), 0) << out;
  const size_t started = out.find("StoryCommandLine: story 1\n");
  const size_t ended = out.find("StoryCommandLine: story 1 ended");
  ASSERT_NE(started, std::string::npos) << out;
  ASSERT_NE(ended, std::string::npos) << "the story waits on a line nobody answered\n" << out;
  EXPECT_LT(started, ended);
  // The story's own parts log nothing wrong while it plays (the town's missing music is not theirs).
  std::istringstream lines(out.substr(started, ended - started));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[error]") == std::string::npos) continue;
    for (const char* part : {"Dialog", "Story", "Potrait", "picture"}) EXPECT_EQ(line.find(part), std::string::npos) << line;
  }
}

TEST(StoryRun, TheSwitchesNeedADebugPackMode) {
  for (const char* args : {"--headless --pack-mode release --autorun --frames 10",
                           "--headless --pack-mode release --story 1 --frames 10"}) {
    SCOPED_TRACE(args);
    std::string out;
    EXPECT_EQ(RunInFreshHome(args, &out), 2) << out;
  }
}

}  // namespace

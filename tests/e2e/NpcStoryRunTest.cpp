// The real program's switch for the NPC story pop-up: refused outside the debug pack modes and without a
// character id of 1 or more; from a fresh home it enters the town and opens the pop-up.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

TEST(NpcStoryRun, TheSwitchNeedsADebugPackModeAndACharacter) {
  for (const char* args : {"--headless --pack-mode release --npc-story 3 --frames 10",
                           "--headless --pack-mode debug --npc-story 0 --frames 10",
                           "--headless --pack-mode debug --npc-story tilly --frames 10"}) {
    SCOPED_TRACE(args);
    std::string out;
    EXPECT_EQ(testsupport::FreshHome("npc-story-e2e").Run(args, &out), 2) << out;
  }
  std::string out;
  ASSERT_EQ(testsupport::FreshHome("npc-story-e2e").Run("--headless --pack-mode debug --npc-story 3 --frames 900", &out), 0)
      << out;
  EXPECT_NE(out.find("NPCStoryCommandLine: the story pop-up of character 3"), std::string::npos) << out;
}

}  // namespace

// The story-test program plays a legacy command-script story to its end outside the game, and the
// preference store it clears at start is its own throw-away one: a player's store in the same home
// keeps every key.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// Runs the story_test_scene program as a child process and judges it by its exit status and
// printed text. RunStoryTestScene builds and runs the shell command, while the fixture prepares a
// home directory whose store holds one key, TOWN_TASK_KEY = 1004. The test and the child share
// only that directory, so the store is closed before the child starts and opened again afterwards
// to read the key back.
int RunStoryTestScene(const std::string& home, const std::string& args, std::string* out) {
  // The single quotes keep a path with spaces as one shell word. `args` is left unquoted so that
  // the shell splits it into switches, which is why callers quote the paths inside it. The
  // trailing 2>&1 puts error output into the same pipe.
  const std::string cmd = "YELVO_HOME='" + home + "' SDL_AUDIODRIVER=dummy '" + std::string(YELVO_BINARY_DIR) +
                          "/tools/storytest/story_test_scene' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  // The pipe is read to its end before pclose, as a child writing into a full pipe would block.
  // Text is appended, so callers pass a fresh string.
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out->append(buf, n);
  const int status = ::pclose(p);
  // pclose gives a wait status, not the exit code, so WEXITSTATUS has to extract it. The -1
  // differs from every status the tests expect (0, 1 and 2).
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class StoryTestSceneRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one process get
    // the same path, hence the removal before it is created.
    home_ = (std::filesystem::temp_directory_path() / ("yelvo-storytest-e2e-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    // A player's store in the program's home, with a key that must survive the run.
    ASSERT_TRUE(engine::PlayerPrefs::Open(home_ + "/prefs.sqlite"));
    ASSERT_TRUE(engine::PlayerPrefs::SetInt("TOWN_TASK_KEY", 1004));
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
  }
  void TearDown() override {
    engine::PlayerPrefs::Reset();
    std::filesystem::remove_all(home_);
  }
  std::string home_;
};

TEST_F(StoryTestSceneRun, ALegacyScriptPlaysToItsEndAndThePlayersStoreIsUntouched) {
  std::string out;
  const std::string script = std::string(YELVO_SOURCE_DIR) + "/tests/e2e/legacy_story.txt";
  ASSERT_EQ(RunStoryTestScene(home_, "--script-file '" + script + "' --frames 600", &out), 0) << out;
  EXPECT_NE(out.find("StoryTestScene: preference store :memory:"), std::string::npos) << out;
  EXPECT_NE(out.find("StoryTestScene: story -1 ended"), std::string::npos) << out;
  EXPECT_NE(out.find("StoryTestScene: end call"), std::string::npos) << out;

  ASSERT_TRUE(engine::PlayerPrefs::Open(home_ + "/prefs.sqlite"));
  // The default of -1 tells a lost key from the kept value 1004.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TOWN_TASK_KEY", -1), 1004) << "the player's store keeps its keys";
  engine::PlayerPrefs::Close();
}

TEST_F(StoryTestSceneRun, NothingToPlayEndsWithAFailure) {
  for (const char* args : {"--story 424242 --frames 30", "--script Story/no_such_script --frames 30"}) {
    SCOPED_TRACE(args);
    std::string out;
    // Status 1 means a story was named but could not be found; naming none at all gives 2, as
    // checked below.
    EXPECT_EQ(RunStoryTestScene(home_, args, &out), 1) << out;
    EXPECT_NE(out.find("nothing to play"), std::string::npos) << out;
  }
  std::string out;
  EXPECT_EQ(RunStoryTestScene(home_, "", &out), 2) << "no story named";
}

// The player's development entries over the test-only "StoryTemp" resources, handed to the program
// as a bundle; without it they start nothing.
TEST_F(StoryTestSceneRun, TheDevelopmentEntriesPlayTheMountedTestResourcesOnly) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const char* file : {"story.txt", "chaai.json"}) {
    std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/tests/story/fixtures/StoryTemp/" + file);
    std::stringstream text;
    text << in.rdbuf();
    entries.emplace_back(std::string("StoryTemp/") + file, text.str());
  }
  const std::string bundle = home_ + "/storytemp.zip";
  ASSERT_TRUE(engine::Bundle::Write(bundle, entries));

  // Each switch runs with and without the bundle, so a pass with it can be credited to the mounted
  // resources. The `said` lines are looked for anywhere in the output, in no particular order.
  struct Case {
    std::string args;
    int status;
    std::vector<std::string> said;
  } cases[] = {
      {"--test-story --mount '" + bundle + "' --frames 600", 0,
       {"StoryTestScene: story started", "StoryTestScene: end call", "StoryTestScene: story -1 ended"}},
      {"--test-cha-ai --mount '" + bundle + "' --frames 30", 0,
       {"StoryTestScene: character 3 at its start, facing 270, with 2 AI points"}},
      {"--test-story --frames 30", 1, {"nothing to play"}},
      {"--test-cha-ai --frames 30", 1, {"no character made"}},
      {"--test-story --mount '" + home_ + "/missing.zip' --frames 30", 1, {"cannot open the asset bundle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string out;
    EXPECT_EQ(RunStoryTestScene(home_, c.args, &out), c.status) << out;
    for (const std::string& line : c.said) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
  ASSERT_TRUE(engine::PlayerPrefs::Open(home_ + "/prefs.sqlite"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TOWN_TASK_KEY", -1), 1004) << "the player's store keeps its keys";
  engine::PlayerPrefs::Close();
}

}  // namespace

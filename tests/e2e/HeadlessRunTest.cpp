// Runs the real program headless, as a player's machine would start it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string Yelvo() { return std::string(YELVO_BINARY_DIR) + "/yelvo"; }

int RunYelvo(const std::string& args, std::string* output = nullptr) {
  // A fresh home per run, so a developer's own save is never touched.
  std::filesystem::path home = std::filesystem::temp_directory_path() / ("yelvo-e2e-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  std::string cmd = "YELVO_HOME='" + home.string() + "' SDL_AUDIODRIVER=dummy '" + Yelvo() + "' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  std::string out;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = ::pclose(p);
  std::filesystem::remove_all(home);
  if (output) *output = out;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, RunsTheRequestedFramesAndExitsCleanly) {
  std::string out;
  EXPECT_EQ(RunYelvo("--headless --frames 120", &out), 0) << out;
}

TEST(HeadlessRun, RejectsUnknownArguments) { EXPECT_EQ(RunYelvo("--no-such-flag"), 2); }

}  // namespace

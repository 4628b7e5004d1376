#pragma once
// Runs the game program (build/<preset>/yelvo) with extra environment settings ("A='x' B='y'") and
// arguments; its output (stdout and stderr) goes to `output`. The exit code, or -1.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/SealedMachine.h"

namespace testsupport {

inline int RunProgram(const std::string& environment, const std::string& args, std::string* output) {
  const std::string cmd = environment + " SDL_AUDIODRIVER=dummy '" + std::string(YELVO_BINARY_DIR) + "/yelvo' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  std::string ignored;
  if (!output) output = &ignored;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) output->append(buf, n);
  const int status = ::pclose(p);
  if (const size_t at = output->find(RefusalLogMark()); at != std::string::npos) {
    ADD_FAILURE() << "the program under test tried to reach an address it may not: "
                  << output->substr(at, output->find('\n', at) - at);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An empty program home (the run's YELVO_HOME) in the temp folder, named after `name` and this test
// process, removed when it goes: a developer's own save is never touched.
class FreshHome {
 public:
  explicit FreshHome(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("yelvo-" + name + "-" + std::to_string(::getpid()))) {
    Reset();
  }
  ~FreshHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Empties the home again.
  void Reset() const {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // The program in this home, with `environment` added to YELVO_HOME.
  int Run(const std::string& args, std::string* output, const std::string& environment = "") const {
    return RunProgram("YELVO_HOME='" + path_.string() + "'" + (environment.empty() ? "" : " " + environment), args,
                      output);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport

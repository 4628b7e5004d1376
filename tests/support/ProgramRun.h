#pragma once
// Runs the game program (build/<preset>/yelvo) with extra environment settings ("A='x' B='y'") and
// arguments; its output (stdout and stderr) goes to `output`. The exit code, or -1.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

inline int RunProgram(const std::string& environment, const std::string& args, std::string* output) {
  const std::string cmd = environment + " SDL_AUDIODRIVER=dummy '" + std::string(YELVO_BINARY_DIR) + "/yelvo' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) output->append(buf, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/CallTrace.h"
#include "core/RegisterGame.h"
#include "engine/app/RegisterEngine.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "support/SealedMachine.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests never touch a developer's own save: a private home and an in-memory store.
  std::string tmpl = (std::filesystem::temp_directory_path() / "yelvo-test-XXXXXX").string();
  const char* home = ::mkdtemp(tmpl.data());
  if (home) engine::Paths::SetHome(home);
  testsupport::SealFromMachine(home ? home : "");
  engine::PlayerPrefs::UseMemory(true);
  engine::RegisterEngine();
  Orv::RegisterGame();
  Orv::CallTrace::SetEnabled(true);  // the least-form services note their calls for the tests to read
  int rc = RUN_ALL_TESTS();
  engine::PlayerPrefs::Close();
  if (home) {
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }
  return rc;
}

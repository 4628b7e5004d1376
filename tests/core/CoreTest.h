#pragma once
// Fixture for the core services: a clean engine, a fresh in-memory preference store, a game home of its
// own (the previous one comes back afterwards) and the clock's time zone at UTC.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/base/Time.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace yelvo::test {

class CoreTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static std::atomic<int> counter{0};
    home_ = (std::filesystem::temp_directory_path() /
             ("yelvo-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    std::filesystem::remove_all(home_);
    previousHome_ = engine::Paths::Home();
    engine::Paths::SetHome(home_);
    engine::PlayerPrefs::UseMemory(true);
    engine::PlayerPrefs::Reset();
    engine::Clock::SetTimeZoneOffsetMinutes(0);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::PlayerPrefs::Reset();
    engine::Paths::SetHome(previousHome_);
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
  }

  std::string home_;
  std::string previousHome_;
};

}  // namespace yelvo::test

// The real program on a fresh home plays the first level headless: the analytics file holds the
// start-up, level and item events in order with their common parameters, and a second run on the same
// home keeps the install version of the first.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsRunTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemory(true);
  }
  int Run(const std::string& args, std::string* output) const {
    return fresh_.Run(args, output);
  }
  std::vector<engine::json::Value> Events() const {
    std::vector<engine::json::Value> out;
    std::ifstream in(home_ / "files" / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      engine::json::Value v;
      if (engine::json::TryParse(line, v, "analytics line") && v.contains("event")) out.push_back(v);
    }
    return out;
  }
  std::string InstallVersion() const {
    engine::PlayerPrefs::Open((home_ / "prefs.sqlite").string());
    engine::json::Value v;
    engine::json::TryParse(engine::PlayerPrefs::GetString("USER_ANALYTICS_KEY"), v, "record");
    engine::PlayerPrefs::Close();
    return engine::json::GetString(v, "InstallVersion");
  }
  testsupport::FreshHome fresh_{"analytics-e2e"};
  const fs::path home_ = fresh_.path();
};

TEST_F(AnalyticsRunTest, AFreshHomePlaysALevelAndItsEventsCarryTheCommonParameters) {
  std::string out;
  ASSERT_EQ(Run("--pack-mode debug --robot 1 1", &out), 0) << out;
  const std::vector<engine::json::Value> events = Events();
  ASSERT_FALSE(events.empty()) << out;
  // Every event has the common parameters that need no model; once the models are loaded, those of
  // the level progress and the challenge too.
  size_t lastLoading = 0, start = events.size(), end = events.size();
  bool modelsLoaded = false;
  for (size_t i = 0; i < events.size(); ++i) {
    const engine::json::Value& p = events[i]["params"];
    const std::string name = events[i]["event"].get<std::string>();
    EXPECT_TRUE(p.contains("g_common_language")) << events[i].dump();
    modelsLoaded |= p.contains("g_common_level");
    if (modelsLoaded) {
      EXPECT_TRUE(p.contains("g_level_step") && p.contains("g_common_coin")) << events[i].dump();
    }
    if (name == "g_loading") lastLoading = i;
    if (name == "g_level_start" && start == events.size()) start = i;
    if (name == "g_level_end" && end == events.size()) end = i;
  }
  EXPECT_LT(lastLoading, start) << "the level starts after the start-up events";
  EXPECT_LT(start, end) << "and ends after it starts";
  ASSERT_LT(end, events.size());
  EXPECT_TRUE(events[end]["params"].contains("g_common_stage"));
  EXPECT_EQ(InstallVersion(), "1.0.1");

  std::string second;
  ASSERT_EQ(Run("--headless --frames 120", &second), 0) << second;
  EXPECT_EQ(InstallVersion(), "1.0.1");
}

}  // namespace

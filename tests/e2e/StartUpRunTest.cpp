// The real program from a fresh home to the title screen: what it leaves in the store and in the
// analytics log, a second start on the same home, and a picture of the title screen.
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
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

class StartUpRunTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemory(true);
  }

  int Run(const std::string& args, std::string* output = nullptr) const {
    std::string out;
    const int code = fresh_.Run(args, &out, "YELVO_LOG=1");
    if (output) *output = out;
    return code;
  }

  // The analytics log as (event, params) in order; user properties as ("user:" + name, value).
  std::vector<std::pair<std::string, engine::json::Value>> Analytics() const {
    std::vector<std::pair<std::string, engine::json::Value>> out;
    std::ifstream in(home_ / "files" / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      engine::json::Value v;
      if (!engine::json::TryParse(line, v, "analytics line")) {
        ADD_FAILURE() << "not JSON: " << line;
        continue;
      }
      if (v.contains("event"))
        out.emplace_back(v["event"].get<std::string>(), v["params"]);
      else if (v.contains("userProperty"))
        out.emplace_back("user:" + v["userProperty"].get<std::string>(), v["value"]);
    }
    return out;
  }
  // The start-up milestones: the entry steps, the app opening, the loading steps and the end.
  std::vector<std::string> Milestones() const {
    std::vector<std::string> out;
    for (const auto& [event, params] : Analytics()) {
      if (event == "g_loading_int") out.push_back("int" + std::to_string(params["g_enter_step"].get<int>()));
      if (event == "g_opengame") out.push_back("open:" + params["g_open_push"].get<std::string>());
      if (event == "g_loading") out.push_back(params["g_loading_step"].get<std::string>());
      if (event == "g_loading_finish") out.push_back("finish");
    }
    return out;
  }

  testsupport::FreshHome fresh_{"startup-e2e"};
  const fs::path home_ = fresh_.path();
};

const std::vector<std::string> kToTitle = {"int1", "int2", "int3",  "int4", "int5", "open:nopush", "int6",
                                           "1",    "21",   "22",    "23",   "24",   "25",          "26",
                                           "2",    "27",   "100",   "3",    "4",    "finish",      "6",
                                           "7",    "8",    "9"};

TEST_F(StartUpRunTest, AFreshHomeReachesTheTitleScreenAndKeepsItsRecords) {
  std::string out;
  ASSERT_EQ(Run("--headless --frames 420", &out), 0) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
  EXPECT_EQ(Milestones(), kToTitle) << out;
  bool language = false;
  for (const auto& [event, value] : Analytics())
    if (event == "user:g_user_language") language = value.get<std::string>() == "en";
  EXPECT_TRUE(language);

  ASSERT_TRUE(fs::exists(home_ / "prefs.sqlite"));
  ASSERT_TRUE(engine::PlayerPrefs::Open((home_ / "prefs.sqlite").string()));
  engine::json::Value mark;
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("SynchronizedTask"), mark, "mark"));
  EXPECT_EQ(mark["Finish"], true);
  EXPECT_TRUE(mark["Version"].is_string());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("USER_DATA"));
  engine::PlayerPrefs::Close();

  // A second start on the same home comes back to the title screen with the same milestones and keeps
  // the synchronisation mark.
  ASSERT_EQ(Run("--headless --frames 420", &out), 0) << out;
  std::vector<std::string> twice = kToTitle;
  twice.insert(twice.end(), kToTitle.begin(), kToTitle.end());
  EXPECT_EQ(Milestones(), twice);
  ASSERT_TRUE(engine::PlayerPrefs::Open((home_ / "prefs.sqlite").string()));
  engine::json::Value again;
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("SynchronizedTask"), again, "mark"));
  EXPECT_EQ(again, mark);
}

TEST_F(StartUpRunTest, ScreenshotOfTheTitleScreen) {
  const fs::path shot = home_ / "title.png";
  std::string out;
  const int rc = Run("--headless --frames 180 --screenshot '" + shot.string() + "'", &out);
  if (rc != 0 && out.find("cannot write the screenshot") != std::string::npos)
    GTEST_SKIP() << "this machine cannot render offscreen: " << out;
  ASSERT_EQ(rc, 0) << out;
  auto picture = engine::Texture2D::FromFile(shot.string());
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 640);
  ASSERT_EQ(picture->height, 1136);
  // Pixels count from the bottom-left. The play button, the logo plate, the sky and the beach.
  const auto at = [&](int x, int y) { return picture->GetPixel(x, y); };
  const auto play = at(200, 290);
  EXPECT_GT(play.g, play.r + 0.2f);
  EXPECT_GT(play.g, play.b + 0.2f);
  const auto plate = at(90, 1136 - 250);
  EXPECT_GT(plate.r, 0.8f);
  EXPECT_GT(plate.r, plate.b + 0.4f);
  const auto sky = at(320, 1136 - 20);
  EXPECT_GT(sky.b, sky.r);
  const auto beach = at(320, 40);
  EXPECT_GT(beach.r, beach.b);
}

}  // namespace

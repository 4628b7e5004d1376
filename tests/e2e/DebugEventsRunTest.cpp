// The whole game in the debug build mode against the stand-in server, with a pizza-delivery and a
// dice-board period listed: the console types the pizzas and the ordinary dice into the event models,
// the server clock offset moves the server clock, and the robot switched on from the console plays a
// short window of the pack and switches itself off.
//
// The pizza screen and the dice board do not exist yet and their models are least forms (no period of
// their own, no count-down, their counts not read back at start), so what the console sets is checked
// in the models, not on those screens nor after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <algorithm>

#include "activities/ActivityManager.h"
#include "activities/ActivityModel.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "debug/options/DebugConsole.h"
#include "debug/options/DebugOptions.h"
#include "debug/robot/RobotPassLevelController.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ImmediateGui.h"
#include "level/GameUIViewLogic.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "story/tutorial/GuideManager.h"

namespace yelvo::test {
namespace {

using Robot = RobotPassLevelController;
constexpr const char* kDebugPack = R"({"PackType": "main", "PackMode": "debug", "ResMode": "full", "Language": "en"})";

class DebugEventsRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/debug_events_seed.json"};
  }
  void TearDown() override {
    Robot::ResetStatics();
    StoreRunTestFixture::TearDown();
  }
  static TakeawayModel& Pizza() { return *ObjectManager::GetInstance().takeawayModel; }
  static RichmanModel& Dice() { return *ObjectManager::GetInstance().richmanModel; }
  // A tap of the GUI pass's point (top-left pixels).
  static void TapGui(engine::Rect r) {
    const engine::Vector2 c{r.center().x, 1136.0f - 1 - r.center().y};
    engine::Input::QueueTouch(0, c, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, c, engine::TouchPhase::Ended);
    Frames(2);
  }
  // Opens the option's category alone and turns the wheel over the panel until its control is inside.
  static engine::Rect ShowControl(const std::string& member) {
    const DebugOptions::Option* option = DebugOptions::Current().Find(member);
    if (!option) return {};
    for (const std::string& c : Categories()) DebugConsole::SetCategoryOpen(c, c == option->category);
    Frames(2);
    const engine::Rect panel = DebugConsole::PanelRect();
    engine::Input::QueueMouseMove({panel.center().x, 1135 - panel.center().y});
    for (int i = 0; i < 400; ++i) {
      const engine::Rect r = DebugConsole::ControlRect(member);
      if (r.width > 0 && r.y >= panel.y + 40 && r.yMax() <= panel.yMax() - 8) return r;
      engine::Input::QueueWheel(-1);
      Frames(1);
    }
    return {};
  }
  static std::vector<std::string> Categories() {
    std::vector<std::string> out;
    for (const auto& o : DebugOptions::Current().Options())
      if (std::find(out.begin(), out.end(), o.category) == out.end()) out.push_back(o.category);
    return out;
  }
  // Types `value` into an option's field of the open console, then Return.
  static void TypeInto(const std::string& member, const std::string& value) {
    const engine::Rect field = ShowControl(member);
    ASSERT_GT(field.width, 0) << member << " is shown";
    TapGui(field);
    for (int i = 0; i < 8; ++i) {
      engine::Input::QueueKey(engine::KeyCode::Backspace);
      Frames(1);
    }
    engine::Input::QueueText(value);
    engine::Input::QueueKey(engine::KeyCode::Return);
    Frames(2);
  }
};

TEST_F(DebugEventsRunTest, TheConsoleSetsThePizzasAndDiceAndTheServerClock) {
  UsePackConfig(kDebugPack);
  nlohmann::json home = ReadHome("task_line_home.json");
  // The dice board's tutorial is done: the board the home queue opens over the home is closed below.
  nlohmann::json guides = nlohmann::json::parse(home.value("GUIDE_VO", std::string(R"({"list":[]})")));
  guides["list"].push_back("Guide_5_021");
  home["GUIDE_VO"] = guides.dump();
  WriteHome(home);
  ToHomeLoggedIn();
  if (auto* board = Showing<RichmanViewLogic>()) board->CloseView();
  ASSERT_TRUE(Wait([] { return Showing<MainUIViewLogic>() != nullptr; }, 60 * 5));
  ASSERT_EQ(GameConst::GAME_MODE, GameConstMode::DEBUG);
  // The two periods reach the activity list.
  ActivityModel& listed = *ActivityManager::Instance().model;
  ASSERT_TRUE(Wait([&] { return listed.GetActivityDataList("1022") && listed.GetActivityDataList("1023"); }));
  EXPECT_EQ(listed.GetActivityDataList("1022")->front().id, "8101");
  EXPECT_EQ(listed.GetActivityDataList("1023")->front().id, "8102");

  TapGui(DebugConsole::OpenerRect());
  ASSERT_TRUE(DebugConsole::IsPanelShown());
  TypeInto("TakeawayItemNum", "12");
  TypeInto("RichmanGridNormalNum", "7");
  EXPECT_EQ(Pizza().GetOwnItemNum(), 12);
  EXPECT_EQ(Dice().GetOwnGeneralItemCount(), 7);
  TypeInto("RichmanGridNormalNum", "-3");
  EXPECT_EQ(Dice().GetOwnGeneralItemCount(), 0) << "never below 0";

  // The server clock runs 90 minutes ahead, and the console's read-out shows it.
  const int64_t serverBefore = ServerManager::Instance().ServerTime();
  ASSERT_GT(serverBefore, 0) << "the server time is known after the login";
  TypeInto("ServerDifference", "90");
  TapGui(ShowControl("SetServerDifference"));
  const int64_t moved = ServerManager::Instance().ServerTime() - serverBefore;
  EXPECT_GE(moved, 90 * 60);
  EXPECT_LE(moved, 90 * 60 + 5) << "a few seconds of the run at most";
  EXPECT_EQ(DebugOptions::Current().Find("CurrentServerTime")->get(),
            DebugOptions::ClockText(ServerManager::Instance().ServerTime()));
}

TEST_F(DebugEventsRunTest, TheRobotSwitchedOnFromTheConsolePlaysItsWindowAndStops) {
  UsePackConfig(kDebugPack);
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  TapGui(DebugConsole::OpenerRect());
  TypeInto("AutoPassStartLevel", "2");
  TypeInto("AutoPassEndLevel", "3");
  TapGui(ShowControl("IsAutoPassLevel"));
  ASSERT_TRUE(Robot::IsAutoPassLevel) << "switched on from the console";
  EXPECT_FALSE(DebugConsole::IsPanelShown()) << "the console steps aside";
  EXPECT_TRUE(engine::Screen::neverSleep()) << "the screen stays awake while it plays";
  ASSERT_TRUE(Wait([] { return !Robot::IsAutoPassLevel; }, 60 * 240)) << "it switches itself off after level 3";
  EXPECT_EQ(Robot::CheckedLevels, 2);
  const std::filesystem::path report = Robot::ReportPath();
  EXPECT_EQ(std::filesystem::exists(report), Robot::ProblemLevels > 0) << "a report for the levels with findings";
  engine::Screen::SetNeverSleep(false);
}

}  // namespace
}  // namespace yelvo::test

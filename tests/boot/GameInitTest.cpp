// The game set-up state: seven steps, one a frame with two idle frames between, each with its
// "g_loading" step, the texts before the tips, the models before the back key counts.
#include <gtest/gtest.h>

#include "boot/GameInit.h"
#include "boot/StartUpTest.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "server/ServerManager.h"

namespace yelvo::test {
namespace {

using GameInitTest = StartUpTest;

// Step n runs on frame 3n-2, because two idle frames follow each step: step 3 falls on frame 10
// and step 7 on frame 19. The exit comes three frames later, on frame 22.
TEST_F(GameInitTest, StepsRunOnFramesOneFourSevenAndTheStateEndsOnFrame22) {
  std::vector<std::string> bus;
  // The listeners are added before OnEnter, so events sent from the first frame on are caught, and
  // the order of the tags in bus is the order in which they were sent.
  for (auto tag : {UserEventType::INIT_LOCALLIZED_MODEL, UserEventType::LOADING_RANDOM_TIPS})
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever([&](int t, const engine::EventData&) { bus.push_back(std::to_string(t)); },
                                         "test.bus"));
  GameInit state;
  state.OnEnter();  // frame 0
  EXPECT_FLOAT_EQ(state.proMax, 7);
  std::vector<int> stepFrames;
  int endFrame = -1;
  size_t seen = 0;
  // The limit of 30 frames stops the loop when the state does not exit; endFrame then stays at -1
  // and the check below fails instead of the test hanging.
  for (int frame = 1; frame <= 30 && endFrame < 0; ++frame) {
    state.OnUpdate();
    const auto steps = LoadingSteps();
    // Growth is recorded once a frame however many steps were logged in it, so the nine steps
    // expected below go with only eight frames.
    if (steps.size() > seen) stepFrames.push_back(frame);
    seen = steps.size();
    if (state.HasExited()) endFrame = frame;
    if (frame == 9) {
      EXPECT_FALSE(GameConst::isFinishInit);  // step 3 runs on frame 10
    }
    if (frame == 10) {
      EXPECT_TRUE(GameConst::isFinishInit);
    }
  }
  EXPECT_EQ(stepFrames, (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22}));  // 22: the exit's "27"
  EXPECT_EQ(endFrame, 22);
  EXPECT_EQ(LoadingSteps(), (std::vector<std::string>{"1", "21", "22", "23", "24", "25", "26", "2", "27"}));
  EXPECT_FLOAT_EQ(state.pro, 7);
  EXPECT_EQ(bus, (std::vector<std::string>{"1120", "1109"}));
  EXPECT_TRUE(ServerManager::Instance().modelDataInit);
  // The expected order differs from the order of the names passed in, so it comes from the
  // recorded calls: Init must precede InitServerData.
  EXPECT_EQ(CallsAmong({"ServerManager.InitServerData", "ServerManager.InitModelOver", "ServerManager.Init",
                        "MainPopManager.InitAutoBoardOrderConfig", "PushNoticeManager.Init", "GuideManager.Init",
                        "CrossTools.InitMainColor", "RoleClothModel.PassLevelUnlockCloth(False)"}),
            (std::vector<std::string>{"ServerManager.Init", "ServerManager.InitServerData", "ServerManager.InitModelOver",
                                      "MainPopManager.InitAutoBoardOrderConfig", "PushNoticeManager.Init",
                                      "GuideManager.Init", "CrossTools.InitMainColor",
                                      "RoleClothModel.PassLevelUnlockCloth(False)"}));
  const auto user = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnUserSet(g_user_language,");
  ASSERT_EQ(user.size(), 1u);
  EXPECT_EQ(user[0], "AnalyticInit.OnUserSet(g_user_language,en)");
}

TEST_F(GameInitTest, LoadingDurationIsTheTimeSinceTheSceneLoaded) {
  engine::SceneManager::LoadScene("Empty");
  for (int i = 0; i < 6; ++i) engine::Application::Get().Tick(0.25f);  // 1.5 s, exact in float
  GameInit state;
  // No Tick follows the scene's 1.5 s, so step 1, logged by the first OnUpdate, reports exactly
  // 1500 ms.
  state.OnEnter();
  state.OnUpdate();
  const auto events = Events("g_loading");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "{\"g_loading_step\":\"1\",\"g_loading_dur\":1500}");
}

}  // namespace
}  // namespace yelvo::test

// The player closes the Tasks panel and goes straight for Play. However soon after the close the tap
// comes (the panel goes at once, the home's buttons grow back and take taps where they stand whole), and
// whether or not the queue opens its next pop-up as the panel goes, the tap starts the level; and the
// home's buttons do not come back over the curtain on the way out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/StoreRunTestFixture.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"

namespace yelvo::test {
namespace {

// How the player closes the panel.
enum class Close { Cross, TopBarBack, BackKey };
const char* const kCloseNames[] = {"Cross", "TopBarBack", "BackKey"};
void PrintTo(Close way, std::ostream* out) { *out << kCloseNames[static_cast<int>(way)]; }
// The panel opened by its button or by the home queue (as after a won level), the close, a pop-up due
// in the queue after the panel, the frame's length (a quick machine, a slow one), the seconds from the
// close to the tap on Play.
using Case = std::tuple<bool, Close, bool, float, float>;

class HomePlayAfterTasksRunTest : public StoreRunTestFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // Every event scripts/run seeds: their pop-ups can be due.
  std::vector<std::string> ServerArgs() const override { return RunScriptSeedArgs(); }
  // Frames of `dt` seconds for `seconds`.
  static void For(float seconds, float dt) {
    for (float t = 0; t < seconds - dt / 2; t += dt) engine::Application::Get().Tick(dt);
  }
  // A finger down and up a frame apart on a UI object.
  static void TapOn(const engine::GameObject& obj, float dt) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    engine::Input::QueueMouseButton(0, true, at);
    engine::Application::Get().Tick(dt);
    engine::Input::QueueMouseButton(0, false, at);
    engine::Application::Get().Tick(dt);
  }
};

TEST_P(HomePlayAfterTasksRunTest, PlayTappedSoonAfterClosingTheTasksPanelStartsTheLevel) {
  const auto [byTheQueue, way, popUpDue, dt, seconds] = GetParam();
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  Frames(120);
  CloseQueuedViews({}, 12);
  afterEachFrame = nullptr;  // nothing closes the queue's windows but the player
  {
    home = Showing<MainUIViewLogic>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->TaskBtn->gameObject().activeInHierarchy());
    MainPopManager& queue = MainPopManager::Instance();
    queue.ExitUpdatePopList();
    const auto due = [&queue](MainPopId id) {
      MainPopCheckData request(id);
      request.isForcePop = true;
      queue.AddMainPop(request, 0);
    };
    if (byTheQueue) {
      due(MainPopId::TASK);
      queue.PopShowUpdate(true);
    } else {
      TapOn(home->TaskBtn->gameObject(), dt);
    }
    For(2.5f, dt);
    TaskViewLogic* panel = Showing<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << "the panel opened";
    if (popUpDue) due(MainPopId::SLOTMACHINE);  // the queue opens it as the panel closes
    if (way == Close::BackKey) {
      engine::Input::QueueBackKey();
      engine::Application::Get().Tick(dt);
    } else {
      TopUIViewLogic* top = Showing<TopUIViewLogic>();
      engine::GameObject* close = way == Close::Cross ? panel->gameObject().FindDeep("CloseBtn")
                                  : top && top->nodes.BackNode.Get() ? &top->nodes.BackNode->gameObject()
                                                                     : nullptr;
      ASSERT_TRUE(close && close->activeInHierarchy());
      TapOn(*close, dt);  // closed as the finger lifts
    }
    ASSERT_EQ(Showing<TaskViewLogic>(), nullptr) << "the panel closed";
    For(seconds - dt, dt);
    TapOn(home->PlayGameBtn->gameObject(), dt);
    EXPECT_FALSE(home->PlayGameBtn->interactable()) << "the tap was not Play's";
    bool buttonsBack = false;
    for (float t = 0; t < 6 && !OpenView<GameViewLogic>(); t += dt) {
      engine::Application::Get().Tick(dt);
      buttonsBack = buttonsBack || home->m_SubVisible;
    }
    ASSERT_NE(OpenView<GameViewLogic>(), nullptr) << "no level started";
    EXPECT_FALSE(buttonsBack) << "the home's buttons came back on the way out";
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const auto& [byTheQueue, way, popUpDue, dt, seconds] = info.param;
  return std::string(byTheQueue ? "QueuesPanel" : "ButtonsPanel") + kCloseNames[static_cast<int>(way)] +
         (popUpDue ? "PopUpDue" : "") + (dt > 0.05f ? "SlowFrames" : "") + "Then" +
         std::to_string(static_cast<int>(seconds * 1000 + 0.5f)) + "ms";
}

INSTANTIATE_TEST_SUITE_P(AfterTheClose, HomePlayAfterTasksRunTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(Close::Cross, Close::TopBarBack, Close::BackKey),
                                            ::testing::Bool(), ::testing::Values(1.0f / 60, 0.1f),
                                            ::testing::Values(0.1f, 0.2f, 0.3f, 0.4f, 0.6f)),
                         CaseName);

}  // namespace
}  // namespace yelvo::test

// The home's icons take the player's first tap in the moments after a task's story has ended: whatever of
// the story's screen is still clearing away (its closing black fade) no longer stands in front of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticDataManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/MainPopManager.h"
#include "home/MainUIButtonType.h"
#include "home/MainUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"

namespace yelvo::test {
namespace {

class HomeTapAfterStoryRunTest : public StoreRunTestFixture {
 protected:
  // Every event scripts/run seeds: the home shows their icons.
  std::vector<std::string> ServerArgs() const override { return RunScriptSeedArgs(); }
  // The UI objects under a tap on `obj`, nearest first.
  static std::string UnderTheTap(engine::GameObject& obj) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    engine::PointerEventData at(engine::EventSystem::current());
    at.position = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(at, hits);
    std::string out;
    for (const engine::RaycastResult& h : hits) {
      std::string path;
      for (const engine::Transform* t = h.gameObject.Get() ? &h.gameObject->transform() : nullptr; t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
      out += " [" + path + "]";
    }
    return out;
  }
};

TEST_F(HomeTapAfterStoryRunTest, AnIconTappedAsATasksStoryEndsOpensItsWindow) {
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  Frames(120);
  CloseQueuedViews({}, 12);
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskManager& manager = TownTaskManager::Instance();
  const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(1001);  // its story ends on a black fade
  ASSERT_NE(row, nullptr);
  if (!tasks.GetTownTaskVO(1001)) {
    ASSERT_TRUE(tasks.AddTask(1001));
  }
  manager.CompleteToTask(*tasks.GetTownTaskVO(1001));
  // From the story's last frame to well after its fade has gone.
  for (const int frames : {0, 3, 10, 60}) {
    SCOPED_TRACE("tapped " + std::to_string(frames) + " frames after the story's end");
    bool ended = false;
    MainPopManager::Instance().CanPop = false;
    manager.PlayTaskStory(*row, [&] {
      ended = true;
      MainPopManager::Instance().CanPop = true;
      VxStoryAutoRun::Instance().StopAuto();  // as a player plays it: no task panel after the story
    });
    ASSERT_TRUE(Wait([] { return VxStoryManager::Instance().isStorying; }, 60 * 5));
    VxStoryAutoRun::Instance().StartAuto();
    ASSERT_TRUE(Wait([&] { return ended && !VxStoryManager::Instance().isStorying; }, 60 * 90));
    Frames(frames);
    home = Showing<MainUIViewLogic>();
    ASSERT_NE(home, nullptr);
    const auto icon = home->systemButtonMap.find(MainUIButtonType::SlotMachineIcon_Left);
    ASSERT_TRUE(icon != home->systemButtonMap.end() && icon->second.Get() && icon->second->activeInHierarchy());
    const std::string under = UnderTheTap(*icon->second);
    Tap(*icon->second, 60);
    SlotMachineViewLogic* slots = Showing<SlotMachineViewLogic>();
    EXPECT_NE(slots, nullptr) << "the first tap was lost; under it:" << under;
    if (slots) slots->CloseView();
    CloseQueuedViews({}, 6);
  }
}

}  // namespace
}  // namespace yelvo::test

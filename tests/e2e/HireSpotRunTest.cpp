// The staff view over the harbour as a new player first meets it: the harbour's staff slots open once the
// bakery street (its second part) is cleaned, the staff button's red dot comes on, and the view opens over
// the town where the player stands, on that street. The one slot the player can fill there (an open "+")
// is in sight and whole, clear of the top bar's counters, right after the cleaning and on the next visit
// home alike, without dragging the town to look for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/BubbleViewLogic.h"
#include "e2e/TourPictures.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/scene/RectTransform.h"
#include "home/TopUIViewLogic.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/CharacterHireViewLogic.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/UnLockSlotCompleteData.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class HireSpotRunTest : public TownRunTestFixture {
 protected:
  // A UI object's box on the screen, in pixels from the bottom-left.
  static engine::Rect ScreenRectOf(const engine::RectTransform& r) {
    engine::Canvas* canvas = r.gameObject().GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vector3& c : corners) {
      const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, c);
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The pictures an object shows, each as its box on the screen.
  static std::vector<engine::Rect> DrawnRectsOf(const engine::GameObject& obj) {
    std::vector<engine::Rect> out;
    for (engine::Image* img : obj.GetComponentsInChildren<engine::Image>())
      if (img->gameObject().activeInHierarchy() && img->enabled() && img->color.a > 0.1f && img->gameObject().rectTransform())
        out.push_back(ScreenRectOf(*img->gameObject().rectTransform()));
    return out;
  }
  static bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() - 1 && b.xMin() < a.xMax() - 1 && a.yMin() < b.yMax() - 1 && b.yMin() < a.yMax() - 1;
  }

  // Opens the staff view from the home's button and checks the open spot there is.
  void ExpectTheOpenSpotInSight(MainUIViewLogic& main, const std::string& when) {
    SCOPED_TRACE(when);
    // The player first closes what the home's queue shows (each counted pop-up as it comes).
    for (int i = 0; i < 8 && Orv::ViewManager::Instance().GetOpenViewIdx() > 0; ++i) {
      auto& list = Orv::ViewManager::Instance().GetViewLogicList();
      for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto* v = it->Get(); v && !v->IsClosed() && dynamic_cast<Orv::IBaseViewCounter*>(v)) {
          v->CloseView();
          break;
        }
      Frames(60);
    }
    main.OnClickNpcEmploy();
    CharacterHireViewLogic* view = nullptr;
    FramesUntil([&] { return (view = CharacterHireViewLogic::Current()) != nullptr; }, 60 * 3);
    ASSERT_NE(view, nullptr) << "the staff button opens the staff view";
    Frames(120);  // the newly opened slot's unlock
    engine::Canvas::ForceUpdateCanvases();
    if (std::unique_ptr<engine::SdlRenderer> r = DrawTourStop()) SaveTourPicture(*r, "hire-spot-" + when, home_);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    std::vector<engine::Rect> bar;
    if (TopUIViewLogic* top = OpenView<TopUIViewLogic>()) bar = DrawnRectsOf(top->gameObject());
    ASSERT_FALSE(bar.empty()) << "the top bar shows its counter";
    int open = 0;
    for (const auto& handle : CharacterHireManager::Instance().bubbleList) {
      BubbleHireItemLogic* b = handle.Get();
      if (!b || b->hireState != HireBubbleState::UNLOCK) continue;
      ++open;
      SCOPED_TRACE("slot " + std::to_string(b->Data.NpcEmploySlotVO->Id));
      ASSERT_TRUE(b->gameObject().activeInHierarchy() && !BubbleViewLogic::Waits(b->transform())) << "the spot is shown";
      for (const engine::Rect& part : DrawnRectsOf(b->gameObject())) {
        EXPECT_TRUE(part.xMin() >= 0 && part.xMax() <= w && part.yMin() >= 0 && part.yMax() <= h)
            << "the spot past the screen's edge: (" << part.xMin() << "," << part.yMin() << ")-(" << part.xMax() << ","
            << part.yMax() << ")";
        for (const engine::Rect& counter : bar)
          EXPECT_FALSE(Meet(part, counter)) << "the spot under the top bar at (" << counter.xMin() << "," << counter.yMin() << ")";
      }
    }
    EXPECT_EQ(open, 1) << "one spot to fill";
    view->OnCloseAll();
    Frames(30);
  }
};

TEST_F(HireSpotRunTest, TheHarboursOpenSpotIsInSightWhenTheStaffViewOpensAfterTheBakeryStreet) {
  engine::PlayerPrefs::UseMemory(false);
  nlohmann::json home = ReadHome("task_line_home.json");
  nlohmann::json stage = nlohmann::json::parse(home["GAME_STAGE_DATA"].get<std::string>());
  stage["stage"] = 9;  // where a player meets the bakery street
  stage["level_id"] = 9;
  home["GAME_STAGE_DATA"] = stage.dump();
  WriteHome(home);
  MainUIViewLogic* main = ToHomeFromTitle();
  ASSERT_NE(main, nullptr);
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  // Day 1 and the bakery street's cleaning, each task's slot built or cleaned as the task line does.
  for (int id : {1001, 1, 1002, 1003, 1004, 78}) {
    if (!tasks.GetTownTaskVO(id)) {
      ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
    }
    TownTaskVO* task = tasks.GetTownTaskVO(id);
    const int slot = task->BuildID;
    TownTaskManager::Instance().CompleteToTask(*task);
    if (slot > 0) TownSlotManager::Instance().BuildSlotView(slot, false, BuildSlotOpenSource::TASK);
    Frames(120);
  }
  ASSERT_TRUE(Town().IsUnlock_Map(2)) << "the harbour has its second part";
  ExpectTheOpenSpotInSight(*main, "after-the-street");
  RestartEngine();
  main = ToHomeFromTitle();
  ASSERT_NE(main, nullptr);
  ExpectTheOpenSpotInSight(*main, "next-visit");
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test

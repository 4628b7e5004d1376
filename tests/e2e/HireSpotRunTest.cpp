// The staff view over the harbour as a new player first meets it: the harbour's staff slots open once the
// bakery street (its second part) is cleaned, the staff button's red dot comes on, and the view opens over
// the town where the player stands, on that street. The one slot the player can fill there (an open "+")
// is in sight and whole, clear of the top bar's counters, right after the cleaning and on the next visit
// home alike, without dragging the town to look for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "characters/BubbleViewLogic.h"
#include "core/Display.h"
#include "e2e/TourPictures.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/render/Renderer.h"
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
#include "town/SimplePolygonTouchMono.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownMarkPlacement.h"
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

  // A player at the harbour's level 9 home, day 1 and the bakery street's cleaning done, each task's slot
  // built or cleaned as the task line does.
  void ToHomeAfterTheBakeryStreet(MainUIViewLogic*& main) {
    nlohmann::json home = ReadHome("task_line_home.json");
    nlohmann::json stage = nlohmann::json::parse(home["GAME_STAGE_DATA"].get<std::string>());
    stage["stage"] = 9;  // where a player meets the bakery street
    stage["level_id"] = 9;
    home["GAME_STAGE_DATA"] = stage.dump();
    WriteHome(home);
    main = ToHomeFromTitle();
    ASSERT_NE(main, nullptr);
    TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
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
  }

  // Opens the staff view from the home's button and checks the open spot there is.
  void ExpectTheOpenSpotInSight(MainUIViewLogic& main, const std::string& when) {
    SCOPED_TRACE(when);
    ClosePopUps();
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
  MainUIViewLogic* main = nullptr;
  ToHomeAfterTheBakeryStreet(main);
  ASSERT_NE(main, nullptr);
  ExpectTheOpenSpotInSight(*main, "after-the-street");
  RestartEngine();
  main = ToHomeFromTitle();
  ASSERT_NE(main, nullptr);
  ExpectTheOpenSpotInSight(*main, "next-visit");
  engine::PlayerPrefs::UseMemory(true);
}

// A locked area's sign (its pad and "Soon" label) whose label rests on a locked staff spot's bubble when
// the staff view opens over it leaves the bubble room enough not to read as its caption, and goes back to
// its place once the view closes.
TEST_F(HireSpotRunTest, ALockedAreasSignStandsClearOfTheStaffSpotUnderIt) {
  engine::PlayerPrefs::UseMemory(false);
  MainUIViewLogic* main = nullptr;
  ToHomeAfterTheBakeryStreet(main);
  ASSERT_NE(main, nullptr);
  SimplePolygonTouchMono* sign = nullptr;
  for (auto& [area, m] : TownMapCtrl::Instance().simpleTouchMonoDic)
    if (!sign && m.Get() && m->gameObject().activeInHierarchy()) sign = m.Get();
  ASSERT_NE(sign, nullptr) << "a locked area's sign in the town";
  ClosePopUps();
  main->OnClickNpcEmploy();
  CharacterHireViewLogic* view = nullptr;
  FramesUntil([&] { return (view = CharacterHireViewLogic::Current()) != nullptr; }, 60 * 3);
  ASSERT_NE(view, nullptr) << "the staff button opens the staff view";
  Frames(120);
  // The player drags the town to the sign at the street's top, a locked spot below it.
  engine::Camera* cam = TownCamera::Instance().m_camera();
  ASSERT_NE(cam, nullptr);
  cam->transform().set_position({sign->transform().position().x, sign->transform().position().y - 2, cam->transform().position().z});
  Frames(60);
  const auto parts = [&] {
    std::vector<engine::Rect> out;
    for (engine::Renderer* r : sign->gameObject().GetComponentsInChildren<engine::Renderer>(false)) {
      const engine::Vector3 lo = cam->WorldToScreenPoint(r->bounds().min()), hi = cam->WorldToScreenPoint(r->bounds().max());
      const engine::Rect part{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
      if (part.width > 0 && part.height > 0) out.push_back(part);
    }
    return out;
  };
  const auto lowest = [](const std::vector<engine::Rect>& rects) {
    float y = 1e9f;
    for (const engine::Rect& r : rects) y = std::min(y, r.yMin());
    return y;
  };
  const auto highest = [](const std::vector<engine::Rect>& rects) {
    float y = -1e9f;
    for (const engine::Rect& r : rects) y = std::max(y, r.yMax());
    return y;
  };
  engine::Canvas::ForceUpdateCanvases();
  BubbleHireItemLogic* spot = nullptr;
  for (const auto& handle : CharacterHireManager::Instance().bubbleList)
    if (BubbleHireItemLogic* b = handle.Get(); b && b->hireState == HireBubbleState::LOCK && b->gameObject().activeInHierarchy() &&
                                               !BubbleViewLogic::Waits(b->transform()))
      for (const engine::Rect& part : DrawnRectsOf(b->gameObject()))
        if (std::abs(part.center().x - parts().front().center().x) < part.width && highest(DrawnRectsOf(b->gameObject())) < lowest(parts()))
          spot = b;
  ASSERT_NE(spot, nullptr) << "a locked spot under the sign";
  // The town has the sign stand with its label 1 pixel over the spot's bubble.
  const float unitsPerPixel = 2 * cam->orthographicSize / static_cast<float>(engine::Screen::height());
  const float down = lowest(parts()) - highest(DrawnRectsOf(spot->gameObject())) - 1;
  const engine::Vector3 place = sign->transform().position() - engine::Vector3{0, down * unitsPerPixel, 0};
  sign->transform().set_position(place);
  Frames(5);
  engine::Canvas::ForceUpdateCanvases();
  if (std::unique_ptr<engine::SdlRenderer> r = DrawTourStop()) SaveTourPicture(*r, "hire-spot-under-a-sign", home_);
  const float gap = TownMarkPlacement::kStaffSpotMarginPixels * static_cast<float>(engine::Screen::height()) /
                        static_cast<float>(Orv::Display::DesignHeight) - 1;
  for (const engine::Rect& part : parts())
    for (const engine::Rect& face : DrawnRectsOf(spot->gameObject()))
      EXPECT_TRUE(face.yMax() + gap <= part.yMin() || part.yMax() + gap <= face.yMin() || face.xMax() + gap <= part.xMin() ||
                  part.xMax() + gap <= face.xMin())
          << "the spot's bubble (" << face.xMin() << "," << face.yMin() << ")-(" << face.xMax() << "," << face.yMax() << ") within "
          << gap << " of the sign at (" << part.xMin() << "," << part.yMin() << ")-(" << part.xMax() << "," << part.yMax() << ")";
  view->OnCloseAll();
  Frames(60);
  EXPECT_LT(engine::Vector3::Distance(sign->transform().position(), place), 1e-3f) << "back at its place";
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test

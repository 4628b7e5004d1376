// A scene event played as a player plays it, on a prepared home in town 2 with the first area's tasks
// done (so the beach cafe's events are open), energy and stars: the cafe's event bubble is tapped through
// the input queue, the list opens, the free start is tapped, the start view closes into the home icon,
// the icon opens the sub-event screen, a spot sub-event is finished with energy, the clock is moved past
// the end, the reward box opens and pays; the record holds no event and after a restart no icon shows. A
// second run leaves a running event and finds it again after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownRunTestFixture.h"
#include "e2e/ScreenChecks.h"
#include "core/StaticDataManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "player/ItemDataModel.h"
#include "sceneevents/BigEventIconUIViewLogic.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "characters/BubbleViewLogic.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventItemLogic.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventModel.h"
#include "sceneevents/SceneEventStartViewLogic.h"
#include "sceneevents/SceneEventViewLogic.h"
#include "sceneevents/SceneSubEventView2Logic.h"
#include "town/ITownMapPathPoint.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "engine/render/SpriteRenderer.h"
#include "town/UICloudFlipEffectViewLogic.h"

namespace yelvo::test {
namespace {

constexpr int kCafe = 201;

class SceneEventRunTest : public TownRunTestFixture {
 protected:
  static SceneEventModel& Model() { return *ObjectManager::GetInstance().sceneEventModel; }
  static int Count(int id) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(id); }
  // Home in town 2 (the prepared home when fresh).
  MainUIViewLogic* HomeInTownTwo(bool fresh) {
    if (fresh) {
      nlohmann::json home = ReadHome("town_home.json");
      home.update(ReadHome("scene_event_home.json"));
      WriteHome(home);
    }
    MainUIViewLogic* main = ToHomeFromTitle();
    if (!main) return nullptr;
    // The home queue's pop-ups (the rating pop-up comes for a player past its stage) are closed first.
    for (int i = 0; i < 6; ++i) {
      bool closed = false;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
        Orv::BaseViewLogic* v = h.Get();
        if (!v || v == main || dynamic_cast<TownViewLogic*>(v) || v->gameObject().name().rfind("TopUIView", 0) == 0 ||
            v->gameObject().name().rfind("CharacterView", 0) == 0)
          continue;
        v->CloseViewAin();
        closed = true;
        break;
      }
      if (!closed) break;
      Frames(60);
    }
    if (TownMapCtrl::GetCurTownMapID() != 2) {
      Town().OpenTownMapByTownID(2, {}, SwitchMapSource::OnClick);
      FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
      Frames(60);
    }
    return OpenView<MainUIViewLogic>();
  }
  static SceneEventBubbleLogic* CafeBubble() {
    for (const auto& h : SceneEventManager::Instance().sceneEventList)
      if (h.Get() && h->Data.AreaId == kCafe) return h.Get();
    return nullptr;
  }
};

TEST_F(SceneEventRunTest, AnEventIsStartedFromItsBubbleFinishedWithEnergyAndPaid) {
  engine::PlayerPrefs::UseMemory(false);
  ASSERT_NE(HomeInTownTwo(true), nullptr);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
  SceneEventBubbleLogic* bubble = CafeBubble();
  ASSERT_NE(bubble, nullptr) << "the cafe's event bubble";
  ASSERT_TRUE(bubble->Bubble_bg.Get());
  // A tap in the middle of the bubble's picture, as a player's finger lands (its pivot is the picture's
  // foot, on its edge).
  {
    engine::Vector3 corners[4];
    bubble->Bubble_bg->GetWorldCorners(corners);
    engine::Canvas* canvas = bubble->Bubble_bg->gameObject().GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    TapAt(engine::RectTransformUtility::WorldToScreenPoint(cam, (corners[0] + corners[2]) * 0.5f), 60);
  }
  SceneEventViewLogic* list = OpenView<SceneEventViewLogic>();
  ASSERT_NE(list, nullptr) << "the tap opened the cafe's event list";
  ASSERT_FALSE(list->EventItem.empty());
  auto* entry = list->EventItem[0]->GetComponent<SceneEventItemLogic>();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->btnStart->gameObject().activeInHierarchy());
  EXPECT_EQ(entry->lbBtnStarNum->text, "Free");
  const int stars = Count(1002);
  TapUi(entry->btnStart->gameObject(), 90);
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, kCafe);
  EXPECT_EQ(Count(1002), stars) << "the first event is free";
  FramesUntil([] { return OpenView<SceneEventStartViewLogic>() != nullptr; }, 60 * 3);
  SceneEventStartViewLogic* start = OpenView<SceneEventStartViewLogic>();
  ASSERT_NE(start, nullptr);
  Frames(60);
  TapUi(start->GrayBg->gameObject(), 90);
  EXPECT_EQ(OpenView<SceneEventStartViewLogic>(), nullptr) << "it flew to the home icon";
  ASSERT_FALSE(Model().CurSubEventVOList.empty()) << "spot sub-events in the cafe";
  EXPECT_FALSE(SceneEventManager::Instance().subEventList.empty());

  FramesUntil([] { return engine::GameObject::FindGlobal("BigEventIconUIView") != nullptr; }, 60 * 3);
  engine::GameObject* icon = engine::GameObject::FindGlobal("BigEventIconUIView");
  ASSERT_NE(icon, nullptr) << "the home icon shows while the event is held";
  auto* iconLogic = icon->GetComponent<BigEventIconUIViewLogic>();
  ASSERT_NE(iconLogic, nullptr);
  TapUi(iconLogic->EventBtn->gameObject(), 90);
  SceneSubEventView2Logic* screen = OpenView<SceneSubEventView2Logic>();
  ASSERT_NE(screen, nullptr) << "the icon opened the sub-event screen";
  Frames(60);
  ASSERT_FALSE(screen->SubEventVOList.empty());
  const auto sub = screen->SubEventVOList[0];
  ASSERT_TRUE(sub->SubEventVo);
  const int cost = sub->SubEventVo->energy, credit = sub->SubEventVo->time;
  const int energy = Count(1012);
  const int buff = Model().userSceneEventVO.BuffTime;
  TapUi(screen->subItem_btnDone->gameObject(), 30);
  EXPECT_EQ(Count(1012), energy - cost);
  EXPECT_EQ(Model().userSceneEventVO.BuffTime, buff + credit);
  Frames(60 * 5);

  // Past the end: the screen's clock closes it into the reward box.
  const int prosperity = Count(1011);
  engine::Clock::SetNowMillis((Model().GetSceneEventDownTime() + 5) * 1000, true);
  FramesUntil([] { return OpenView<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 5);
  ASSERT_NE(OpenView<TaskView_openbox_nodeLogic>(), nullptr) << "the reward box";
  EXPECT_GT(Count(1011), prosperity) << "the box paid the prosperity";
  EXPECT_NE(engine::PlayerPrefs::GetString(SceneEventModel::userSceneEventKey).find(R"("CurSceneEventRestID":-1)"),
            std::string::npos);
  engine::PlayerPrefs::Save();
  RestartEngine();
  ASSERT_NE(HomeInTownTwo(false), nullptr);
  engine::GameObject* after = engine::GameObject::FindGlobal("BigEventIconUIView");
  EXPECT_TRUE(!after || !after->activeInHierarchy()) << "no icon without an event";
  engine::PlayerPrefs::UseMemory(true);
}

// Wherever the camera stands in its range, at the nearest, middle and farthest zoom, with the event
// bubbles of the open areas and the spot bubbles of a running event in town, a figure's bubble a player
// sees is whole on the screen and takes the tap at its middle: none lies under a home-screen icon or the
// top bar, across another bubble or past the screen's edge. The event and spot markers stand on their
// spots of the town wherever those are: drawn (by the UI camera, in their layer fitted inside the safe
// area and over the banner strip) where the town's camera draws their points.
TEST_F(SceneEventRunTest, EveryBubbleInSightTakesItsTapWhereverTheCameraStands) {
  ASSERT_NE(HomeInTownTwo(true), nullptr);
  const ISceneEventVO* row = StaticDataManager::GetInstance().SenceEventMap.GetItem(11);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(Model().InitSceneEvent(*row, 0, 0, 1, 1, SceneEventModel::kFree));
  SceneEventManager::Instance().InitSubEvent();
  Frames(60);
  ASSERT_FALSE(SceneEventManager::Instance().subEventList.empty());
  engine::GameObject* uiCameraObject = engine::GameObject::FindGlobal("UICamera");
  ASSERT_NE(uiCameraObject, nullptr);
  const engine::Camera* ui = uiCameraObject->GetComponent<engine::Camera>();
  const engine::Camera* town = VxStoryManager::Instance().mCamera.Get();
  ASSERT_TRUE(ui && town);
  int seen = 0;
  TownCamera& camera = TownCamera::Instance();
  for (const float scale : {camera._minCameraScale, 1.0f, camera._maxCameraScale}) {
    camera.SetCameraScale(1 / scale);
    Frames(2);
    const engine::Rect range = camera.GetMoveRect();
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j) {
        camera.SetCameraPos({range.xMin() + range.width * i / 4, range.yMin() + range.height * j / 4});
        Frames(2);
        engine::Canvas::ForceUpdateCanvases();
        const auto marker = [](const std::string& s) { return s.find("/SceneEventBubble") != std::string::npos; };
        for (const ScreenFinding& f : ScreenChecks::ButtonPlacement())
          if ((f.path.find("/BubbleView/") != std::string::npos || f.detail.find("/BubbleView/") != std::string::npos) &&
              !marker(f.path) && !marker(f.detail))
            ADD_FAILURE() << "camera at " << i << "/4, " << j << "/4 of its range, scale " << scale << ": " << f.Line();
        // A scene event's marker stands on its spot of the town, wherever that is on the screen, and shows.
        std::vector<SceneEventBubbleLogic*> markers;
        for (const auto& h : SceneEventManager::Instance().sceneEventList) markers.push_back(h.Get());
        for (const auto& h : SceneEventManager::Instance().subEventList) markers.push_back(h.Get());
        for (SceneEventBubbleLogic* b : markers) {
          if (!b || !b->Data.TownPoint || !b->gameObject().activeInHierarchy()) continue;
          const engine::Vector2 spot = SceneEventManager::Instance().ConvertUIPosition(b->Data.TownPoint->Point);
          EXPECT_NEAR(b->transform().localPosition().x, spot.x, 1e-2);
          EXPECT_NEAR(b->transform().localPosition().y, spot.y, 1e-2);
          EXPECT_FALSE(BubbleViewLogic::Waits(b->transform()));
          const engine::Vector3 point = town->WorldToScreenPoint(b->Data.TownPoint->Point);
          if (point.x < 0 || point.y < 0 || point.x > town->pixelWidth() || point.y > town->pixelHeight()) continue;
          const engine::Vector3 drawn = ui->WorldToScreenPoint(b->transform().position());
          ++seen;
          EXPECT_NEAR(drawn.x, point.x, 1) << "way point " << b->Data.TownPoint->id << ", scale " << scale;
          EXPECT_NEAR(drawn.y, point.y, 1) << "way point " << b->Data.TownPoint->id << ", scale " << scale;
        }
      }
  }
  EXPECT_GT(seen, 10) << "markers in sight";
}

// The garden's to-task star (a slot's skin and to-task button) and the cafe's event bubble stand side by side
// over the first street: at every zoom, and wherever the camera stands round them, the two are drawn
// apart, never one over or touching the other (they read as one mark).
TEST_F(SceneEventRunTest, AnEventBubbleAndASlotsToTaskStarAreDrawnApartAtEveryZoom) {
  constexpr int kGarden = 2003;
  ASSERT_NE(HomeInTownTwo(true), nullptr);
  SceneEventBubbleLogic* bubble = CafeBubble();
  ASSERT_TRUE(bubble && bubble->Data.TownPoint);
  TownSlotManager& slots = TownSlotManager::Instance();
  slots._slotMode = SlotManagerMode::SMM_TOTASK;
  slots.SetSlotCosplayBtnVisible(kGarden, true, true, 1);
  Frames(2);
  SlotMonoData* garden = slots.GetSlotMonoDataBySlotID(kGarden);
  ASSERT_TRUE(garden && garden->cosplayPosImageTran.Get()) << "the garden's button";
  engine::GameObject& star = *garden->cosplayPosImageTran.Get();
  const engine::Camera* town = VxStoryManager::Instance().mCamera.Get();
  ASSERT_NE(town, nullptr);
  // The button's drawn pictures on the screen.
  const auto starArea = [&]() -> std::optional<engine::Rect> {
    std::optional<engine::Rect> out;
    for (const engine::SpriteRenderer* r : star.GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (!r->gameObject().activeInHierarchy() || !r->enabled()) continue;
      const engine::Bounds b = r->bounds();
      const engine::Vector3 lo = town->WorldToScreenPoint(b.min()), hi = town->WorldToScreenPoint(b.max());
      const engine::Rect e{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
      if (out) {
        const float x0 = std::min(out->xMin(), e.xMin()), y0 = std::min(out->yMin(), e.yMin());
        out = engine::Rect{x0, y0, std::max(out->xMax(), e.xMax()) - x0, std::max(out->yMax(), e.yMax()) - y0};
      } else {
        out = e;
      }
    }
    return out;
  };
  TownCamera& camera = TownCamera::Instance();
  const engine::Vector3 point = bubble->Data.TownPoint->Point;
  int seen = 0;
  for (const float scale : {camera._minCameraScale, 1.0f, camera._maxCameraScale})
    for (const engine::Vector2 off : {engine::Vector2{0, 0}, {-1.5f, 0}, {1.5f, 0}, {0, -2}, {0, 2}}) {
      camera.SetCameraScale(1 / scale);
      camera.SetCameraPos({point.x + off.x, point.y + off.y});
      Frames(3);
      engine::Canvas::ForceUpdateCanvases();
      const std::optional<engine::Rect> s = starArea();
      const std::optional<engine::Rect> b = BubbleViewLogic::FullSizeScreenArea(bubble->transform());
      if (!s || !b || !bubble->gameObject().activeInHierarchy()) continue;
      ++seen;
      const bool meet = s->xMin() < b->xMax() && b->xMin() < s->xMax() && s->yMin() < b->yMax() && b->yMin() < s->yMax();
      EXPECT_FALSE(meet) << "scale " << scale << ", camera off the point by (" << off.x << ", " << off.y << "): the star ("
                         << s->xMin() << "," << s->yMin() << ")-(" << s->xMax() << "," << s->yMax() << "), the bubble ("
                         << b->xMin() << "," << b->yMin() << ")-(" << b->xMax() << "," << b->yMax() << ")";
    }
  EXPECT_GT(seen, 5) << "both in sight";
}

TEST_F(SceneEventRunTest, ARunningEventResumesAfterARestart) {
  engine::PlayerPrefs::UseMemory(false);
  ASSERT_NE(HomeInTownTwo(true), nullptr);
  const ISceneEventVO* row = StaticDataManager::GetInstance().SenceEventMap.GetItem(11);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(Model().InitSceneEvent(*row, 0, 0, 1, 1, SceneEventModel::kFree));
  SceneEventManager::Instance().InitSubEvent();
  const int64_t started = Model().userSceneEventVO.EventTime_Start;
  engine::PlayerPrefs::Save();
  RestartEngine();
  ASSERT_NE(HomeInTownTwo(false), nullptr);
  EXPECT_EQ(Model().userSceneEventVO.CurSceneEventRestID, kCafe);
  EXPECT_EQ(Model().userSceneEventVO.EventTime_Start, started);
  EXPECT_FALSE(Model().GetEventFinishState());
  EXPECT_FALSE(SceneEventManager::Instance().subEventList.empty()) << "the town rebuilt the running event's spots";
  engine::GameObject* icon = engine::GameObject::FindGlobal("BigEventIconUIView");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeInHierarchy());
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test

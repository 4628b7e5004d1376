// Raycast order through canvases, masks and canvas groups; pointer events from touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/EventProbe.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;
using yelvo::test::DragProbe;
using yelvo::test::EventProbe;
using Names = std::vector<std::string>;

// Shared fixture for tests of what a point on the screen hits and which events a finger sends
// there. Each test starts with one camera, one canvas drawn through it, an event system and an
// empty event log, then builds its own objects under the canvas. Hits are compared as lists of
// names ordered front to back. Events are compared as "Object:Event" entries in the order of
// delivery, so an extra, missing or swapped event fails the test.
class RaycastAndEventsTest : public yelvo::test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    // The log is reached through a static call and belongs to no single probe, so entries of an
    // earlier test have to go before whole lists are compared.
    EventProbe::Log().clear();
    cam = &MakeUiCamera();
    canvas = &MakeCanvas(cam);
    MakeEventSystem();
  }
  Camera* cam = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(RaycastAndEventsTest, LaterSiblingsAreNearerAndFiltersDropHits) {
  // `setup` changes a fresh tree in which A and B both cover the tested point; `hits` names what
  // is left, nearest first.
  struct Case {
    const char* what;
    std::function<void(GameObject& root, Image& a, Image& b)> setup;
    Names hits;
  } cases[] = {
      {"later sibling first", [](GameObject&, Image&, Image&) {}, {"B", "A"}},
      {"not a raycast target", [](GameObject&, Image&, Image& b) { b.raycastTarget = false; }, {"A"}},
      {"inactive", [](GameObject&, Image&, Image& b) { b.gameObject().SetActive(false); }, {"A"}},
      {"disabled graphic", [](GameObject&, Image&, Image& b) { b.set_enabled(false); }, {"A"}},
      {"children after parents",
       [](GameObject&, Image& a, Image&) { MakeImage("A1", a.gameObject(), {0, 0}, {50, 50}); },
       {"B", "A1", "A"}},
      {"mask that leaves the point out",
       [](GameObject& root, Image&, Image& b) {
         // At x = 200 and 50 wide, the mask stays clear of the tested x = 10, so B is lost through
         // its parent and M is not hit either.
         Image& m = MakeImage("M", root, {200, 0}, {50, 50});
         m.gameObject().AddComponent<Mask>();
         b.transform().SetParent(&m.transform(), true);
       },
       {"A"}},
      {"mask that covers the point",
       [](GameObject& root, Image&, Image& b) {
         // With the mask over the point its own image is a hit as well: behind its child B, but in
         // front of A, which is an earlier sibling.
         Image& m = MakeImage("M", root, {0, 0}, {50, 50});
         m.gameObject().AddComponent<Mask>();
         b.transform().SetParent(&m.transform(), true);
       },
       {"B", "M", "A"}},
      {"rect mask that leaves the point out",
       [](GameObject& root, Image&, Image& b) {
         // R has a rectangle but no image, so it can't appear among the hits itself; it only clips
         // B.
         GameObject& m = MakeRect("R", root, {200, 0}, {50, 50});
         m.AddComponent<RectMask2D>();
         b.transform().SetParent(&m.transform(), true);
       },
       {"A"}},
      {"group not blocking raycasts",
       [](GameObject&, Image&, Image& b) { b.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
       {"A"}},
      {"disabled group counts for nothing",
       [](GameObject&, Image&, Image& b) {
         // The case above shows that blocksRaycasts = false alone removes B, so B's return here
         // comes from the group being disabled.
         auto& g = b.gameObject().AddComponent<CanvasGroup>();
         g.blocksRaycasts = false;
         g.set_enabled(false);
       },
       {"B", "A"}},
      {"group ignoring parents lets its graphics through",
       [](GameObject& root, Image&, Image& b) {
         // H would switch off hits for everything below it. B's own group stops that setting from
         // reaching B, and H has no image to be hit.
         GameObject& holder = MakeRect("H", root, {0, 0}, {100, 100});
         holder.AddComponent<CanvasGroup>().blocksRaycasts = false;
         b.transform().SetParent(&holder.transform(), true);
         b.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       {"B", "A"}},
      {"nested canvas without its own raycaster is not hit",
       [](GameObject&, Image&, Image& b) { b.gameObject().AddComponent<Canvas>(); },
       {"A"}},
      {"earlier sibling in a canvas that sorts above",
       [](GameObject&, Image& a, Image&) {
         // The raycaster is part of the setup because a nested canvas without one is not hit, as
         // the case above shows. Order 10 then reverses the usual sibling order.
         auto& c = a.gameObject().AddComponent<Canvas>();
         c.overrideSorting = true;
         c.sortingOrder = 10;
         a.gameObject().AddComponent<GraphicRaycaster>();
       },
       {"A", "B"}},
  };
  for (const Case& c : cases) {
    GameObject& root = MakeRect("Root", canvas->gameObject(), {0, 0}, {600, 600});
    Image& a = MakeImage("A", root, {0, 0}, {100, 100});
    Image& b = MakeImage("B", root, {0, 0}, {100, 100});
    c.setup(root, a, b);
    EXPECT_EQ(HitsAt({10, 10}), c.hits) << c.what;
    // Destroyed at once and not at the end of a frame, or this case's A and B would still lie
    // under the point when the next case looks there.
    DestroyImmediate(&root);
  }
}

// Checks the raycaster against RectangleContainsScreenPoint on a grid of 41 by 41 points, for
// three images whose parents turn, scale and stretch them.
TEST_F(RaycastAndEventsTest, HitsMatchTheRectanglesThroughRotatedScaledAndStretchedParents) {
  GameObject& turned = MakeRect("Turned", canvas->gameObject(), {30, -20}, {300, 200});
  turned.transform().set_localEulerAngles({0, 0, 35});
  // The unequal scale acts on children that have a rotation of their own, so A ends up as a
  // slanted parallelogram; a test against an upright or merely turned box would give wrong answers
  // near its edges.
  turned.transform().set_localScale({1.5f, 0.8f, 1});
  GameObject& plain = GameObject::Create("Plain", &turned.transform());  // a plain transform in between
  plain.transform().set_localPosition({10, 5, 0});
  GameObject& stretched = MakeRect("Stretched", turned, {0, 0}, {0, 0});
  stretched.rectTransform()->set_anchorMin({0.2f, 0.1f});
  stretched.rectTransform()->set_anchorMax({0.9f, 0.6f});
  // The delta is added to the span between the anchors: width (0.9 - 0.2) * 300 - 20 = 190, height
  // (0.6 - 0.1) * 200 + 10 = 110.
  stretched.rectTransform()->set_sizeDelta({-20, 10});
  stretched.rectTransform()->set_pivot({0, 1});
  std::vector<Image*> imgs = {&MakeImage("A", stretched, {15, -10}, {60, 30}), &MakeImage("B", turned, {-40, 30}, {80, 50})};
  imgs[0]->transform().set_localEulerAngles({0, 0, -70});
  Image& c = MakeImage("C", plain, {0, 0}, {0, 0});
  c.rectTransform()->set_sizeDelta({40, 40});
  imgs.push_back(&c);
  Canvas::ForceUpdateCanvases();
  int inside = 0;
  for (float x = -250; x <= 250; x += 12.5f) {
    for (float y = -250; y <= 250; y += 12.5f) {
      Names hits = HitsAt({x, y});
      for (Image* img : imgs) {
        bool want = RectTransformUtility::RectangleContainsScreenPoint(*img->rectTransform(), ToScreen({x, y}), cam);
        bool got = std::find(hits.begin(), hits.end(), img->gameObject().name()) != hits.end();
        // Fails in both directions: for a hit outside the rectangle and for a point inside it that
        // was not hit.
        EXPECT_EQ(got, want) << img->gameObject().name() << " at " << x << "," << y;
        inside += want ? 1 : 0;
      }
    }
  }
  // Without this the loop could pass with no point inside any image, as false would equal false
  // everywhere. It counts pairs of point and image, so a point inside two images adds two.
  EXPECT_GT(inside, 20);
}

TEST_F(RaycastAndEventsTest, CanvasesSortByCameraDepthAndOverlaysComeFirst) {
  Camera& front = MakeUiCamera({0, 0, -100}, 5, "FrontCamera");
  Canvas& frontCanvas = MakeCanvas(&front, "FrontCanvas");
  MakeImage("OnMain", canvas->gameObject(), {0, 0}, {100, 100});
  MakeImage("OnFront", frontCanvas.gameObject(), {0, 0}, {100, 100});
  canvas->sortingOrder = 50;  // sorting orders do not beat a deeper camera
  EXPECT_EQ(HitsAt({0, 0}), (Names{"OnFront", "OnMain"}));
  // A canvas without a camera is an overlay; it comes before both others, even before the main
  // canvas with its sorting order of 50.
  Canvas& overlay = MakeCanvas(nullptr, "Overlay");
  MakeImage("OnOverlay", overlay.gameObject(), {0, 0}, {100, 100});
  EXPECT_EQ(HitsAt({0, 0}), (Names{"OnOverlay", "OnFront", "OnMain"}));
  // The canvases themselves catch nothing: beside the 100-wide images the list is empty.
  EXPECT_EQ(HitsAt({300, 0}), Names{});
}

TEST_F(RaycastAndEventsTest, TapDeliversDownUpClickToTheHitObject) {
  Image& b = MakeImage("B", canvas->gameObject(), {0, 0}, {100, 100});
  b.gameObject().AddComponent<EventProbe>();
  Tap({10, 10});
  // Enter comes before Down, and Exit comes last because a lifted finger is no longer over
  // anything.
  EXPECT_EQ(EventProbe::Log(), (Names{"B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit"}));
  // A tap outside reaches nothing.
  EventProbe::Log().clear();
  Tap({200, 200});
  EXPECT_TRUE(EventProbe::Log().empty());
}

TEST_F(RaycastAndEventsTest, ReleasingElsewhereIsNoClickAndEventsBubbleToHandlers) {
  GameObject& panel = MakeRect("Panel", canvas->gameObject(), {0, 0}, {400, 400});
  panel.AddComponent<EventProbe>();
  MakeImage("Icon", panel, {-100, 0}, {100, 100});  // no handler of its own: the panel gets its events
  Image& other = MakeImage("Other", canvas->gameObject(), {250, 250}, {100, 100});
  other.gameObject().AddComponent<EventProbe>();
  Press({-100, 0});
  Release({250, 250});
  // Up goes to the object that took the press, wherever the finger lifts. Other logs nothing, not
  // even Enter, although the release lies within it.
  EXPECT_EQ(EventProbe::Log(), (Names{"Panel:Enter", "Panel:Down", "Panel:Up", "Panel:Exit"}));
}

TEST_F(RaycastAndEventsTest, DragStartsPastTheThresholdAndCancelsTheClick) {
  GameObject& list = MakeRect("List", canvas->gameObject(), {0, 0}, {400, 400});
  auto& drag = list.AddComponent<DragProbe>();
  Image& cell = MakeImage("Cell", list, {0, 0}, {100, 100});
  cell.gameObject().AddComponent<EventProbe>();
  Press({0, 0});
  MoveTo({0, 6});  // under the 10-pixel threshold
  // Hover reaches the parents too, so List gets an Enter after Cell, while Down stops at Cell, the
  // first object that handles it.
  EXPECT_EQ(EventProbe::Log(), (Names{"Cell:Enter", "List:Enter", "Cell:Down"}));
  MoveTo({0, 30});
  MoveTo({0, 40});
  Release({0, 40});
  // The move to 30 crosses the threshold: List begins the drag, Cell's press ends with Up, and the
  // first Drag follows in the same move. The finger lifts at y = 40, still within the cell's 50,
  // so the missing Click is due to the drag and not to leaving the cell.
  EXPECT_EQ(EventProbe::Log(), (Names{"Cell:Enter", "List:Enter", "Cell:Down", "List:BeginDrag", "Cell:Up", "List:Drag",
                                      "List:Drag", "List:EndDrag", "Cell:Exit", "List:Exit"}));
  // The delta covers the last move alone, 40 - 30, and not the way since the press.
  EXPECT_EQ(drag.lastDelta, (Vector2{0, 10}));
}

TEST_F(RaycastAndEventsTest, PointerOverUiPerFinger) {
  MakeImage("B", canvas->gameObject(), {0, 0}, {100, 100});
  EventSystem* es = EventSystem::current();
  // Both touches are queued before the one step, so they begin in the same frame and must be kept
  // apart by finger id. Finger 1 is away from the image; finger 7, asked about below, never
  // touched.
  Input::QueueTouch(0, ToScreen({0, 0}), TouchPhase::Began);
  Input::QueueTouch(1, ToScreen({250, 400}), TouchPhase::Began);
  Step(1, kDt);
  EXPECT_TRUE(es->IsPointerOverGameObject(0));
  EXPECT_FALSE(es->IsPointerOverGameObject(1));
  EXPECT_FALSE(es->IsPointerOverGameObject(7));
  Release({0, 0}, 0);
  // A lifted finger counts as over nothing, even though it lifted on top of the image.
  EXPECT_FALSE(es->IsPointerOverGameObject(0));
}

TEST_F(RaycastAndEventsTest, SwitchingUiInputOffEndsHoverAndDropsTaps) {
  Image& b = MakeImage("B", canvas->gameObject(), {0, 0}, {100, 100});
  b.gameObject().AddComponent<EventProbe>();
  Press({0, 0});
  // Switched off in the middle of a press: the hover is closed with Exit, but the press gets
  // neither Up nor Click.
  EventSystem::SetUiInputEnabled(false);
  EXPECT_EQ(EventProbe::Log(), (Names{"B:Enter", "B:Down", "B:Exit"}));
  // There is no current event system while input is off, so callers have to expect null.
  EXPECT_EQ(EventSystem::current(), nullptr);
  Release({0, 0});
  Tap({0, 0});
  EXPECT_EQ(EventProbe::Log().size(), 3u);
  EventSystem::SetUiInputEnabled(true);
  EventProbe::Log().clear();
  Tap({0, 0});
  // The press that was cut off leaves nothing behind: the next tap gives the full five events.
  EXPECT_EQ(EventProbe::Log(), (Names{"B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit"}));
}

TEST_F(RaycastAndEventsTest, ExecuteDeliversToOneObjectAndSaysWhetherItWasHandled) {
  GameObject& parent = MakeRect("P", canvas->gameObject(), {0, 0}, {10, 10});
  GameObject& child = MakeRect("C", parent, {0, 0}, {10, 10});
  auto& probe = parent.AddComponent<EventProbe>();
  PointerEventData data(EventSystem::current());
  // Execute looks at the given object only and does not climb to the parent, which does have a
  // handler.
  EXPECT_FALSE(ExecuteEvents::Execute(&child, data, ExecuteEvents::pointerClickHandler));
  EXPECT_TRUE(ExecuteEvents::Execute(&parent, data, ExecuteEvents::pointerClickHandler));
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(&child, data, ExecuteEvents::pointerDownHandler), &parent);
  // Only finds the handler and calls nothing, which is why the log below has no "P:Up".
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerUpHandler>(&child), &parent);
  probe.set_enabled(false);
  EXPECT_FALSE(ExecuteEvents::Execute(&parent, data, ExecuteEvents::pointerClickHandler));
  EXPECT_EQ(EventProbe::Log(), (Names{"P:Click", "P:Down"}));
}

TEST_F(RaycastAndEventsTest, EventTriggerOnAnObjectWithoutGraphic) {
  GameObject& holder = MakeRect("Holder", canvas->gameObject(), {0, 0}, {300, 300});
  MakeImage("Art", holder, {0, 0}, {100, 100});
  auto& trigger = holder.AddComponent<EventTrigger>();
  // The listeners hold this by reference, so it has to outlive the last tap.
  Names got;
  trigger.GetOrAddEntry(EventTriggerType::PointerClick).AddListener([&](BaseEventData&) { got.push_back("click"); });
  trigger.GetOrAddEntry(EventTriggerType::PointerDown).AddListener([&](BaseEventData& e) {
    got.push_back(dynamic_cast<PointerEventData*>(&e) ? "down" : "?");
  });
  Tap({20, 0});
  // The order is that of the events, not of registration: the click listener was added first. A
  // "?" would mean that the event carried no pointer data.
  EXPECT_EQ(got, (Names{"down", "click"}));
}

TEST_F(RaycastAndEventsTest, PressingSelectsAndPressingElsewhereDeselects) {
  // Writes to the same log as the pointer events, so the final comparison also shows that the tap
  // on Floor sent A no pointer event.
  struct Selector : public EventProbe, public ISelectHandler, public IDeselectHandler {
    void OnSelect(BaseEventData&) override { Log().push_back(gameObject().name() + ":Select"); }
    void OnDeselect(BaseEventData&) override { Log().push_back(gameObject().name() + ":Deselect"); }
  };
  Image& a = MakeImage("A", canvas->gameObject(), {0, 0}, {100, 100});
  a.gameObject().AddComponent<Selector>();
  MakeImage("Floor", canvas->gameObject(), {0, 300}, {100, 100});
  EventSystem* es = EventSystem::current();
  es->SetSelectedGameObject(&a.gameObject());
  EXPECT_EQ(es->currentSelectedGameObject(), &a.gameObject());
  // Floor handles no selection, so pressing it clears the current one instead of moving it.
  Tap({0, 300});
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(EventProbe::Log(), (Names{"A:Select", "A:Deselect"}));
}

}  // namespace

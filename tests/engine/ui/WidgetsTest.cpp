// Buttons, toggles and their groups, sliders and scrollbars, driven by taps at a fixed frame time.
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;

// Counts calls made by method bindings.
class ClickCounter : public Component {
 public:
  int clicks = 0;
  // Starts empty, so a listener that ran before the bindings would record an empty string instead
  // of the argument.
  std::string lastArg;
  void OnClick() { ++clicks; }
  void OnNamed(std::string s) { lastArg = std::move(s); }
};

class WidgetsTest : public yelvo::test::UiTestScene {
 protected:
  // The base set-up fixes the screen at 640 x 1136 before the camera and canvas are built against
  // it. The counter is registered here because layouts name the component and its methods by
  // string, so these strings must match the ones in the layout text.
  void SetUp() override {
    UiTestScene::SetUp();
    RegisterComponent<ClickCounter>("ClickCounter").Method("OnClick", &ClickCounter::OnClick).Method("OnNamed", &ClickCounter::OnNamed);
    cam = &MakeUiCamera();
    canvas = &MakeCanvas(cam);
    MakeEventSystem();
  }
  // The clickable area is 100 x 60 about `pos`, so a tap at `pos` lands in its middle. Buttons in
  // one test must lie further apart than that to be tapped separately.
  Button& MakeButton(const std::string& name, Vector2 pos) {
    Image& img = MakeImage(name, canvas->gameObject(), pos, {100, 60});
    Button& b = img.gameObject().AddComponent<Button>();
    b.targetGraphic = &img;
    return b;
  }
  // Builds the toggle directly under the canvas, even when `group` is given: the group ties the
  // states together but is not the parent. Pass null for a toggle on its own.
  Toggle& MakeToggle(const std::string& name, Vector2 pos, ToggleGroup* group) {
    Image& img = MakeImage(name, canvas->gameObject(), pos, {60, 60});
    Toggle& t = img.gameObject().AddComponent<Toggle>();
    t.targetGraphic = &img;
    Image& check = MakeImage(name + "Check", img.gameObject(), {0, 0}, {40, 40});
    // The check mark covers the middle of the toggle; leaving it out of raycasts lets a tap there
    // land on the toggle's own image.
    check.raycastTarget = false;
    t.graphic = &check;
    if (group) t.set_group(group);
    return t;
  }
  Camera* cam = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, ButtonRunsLayoutBindingsThenListeners) {
  GameObject* t = Layout::LoadFromText(R"({"name": "Panel", "components": [{"type": "ClickCounter"}],
      "children": [{"name": "Ok", "rect": {"size": [100, 60]}, "components": [{"type": "Image"}, {"type": "Button",
        "fields": {"onClick": [{"target": "", "comp": "ClickCounter", "method": "OnClick"},
                               {"target": "", "comp": "ClickCounter", "method": "OnNamed", "arg": "ok"}]}}]}]})",
                                       "Test/Panel");
  ASSERT_NE(t, nullptr);
  GameObject& panel = Instantiate(*t, &canvas->transform());
  auto* counter = panel.GetComponent<ClickCounter>();
  auto* button = panel.Find("Ok")->GetComponent<Button>();
  ASSERT_TRUE(counter && button);
  std::vector<std::string> order;
  // Reads the counter when the click arrives, not when the listener is added, so the recorded text
  // shows whether OnNamed had already run.
  button->onClick.AddListener([&] { order.push_back(counter->lastArg); });
  Tap({0, 0});
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(order, std::vector<std::string>{"ok"});  // the binding ran before the listener
  // Copies keep the bindings but not the run-time listeners.
  GameObject& copy = Instantiate(panel, &canvas->transform());
  // The copy starts on top of the original. Moved up by 300, its 60-high button covers y 270 to
  // 330, clear of the original's -30 to 30.
  copy.GetComponent<RectTransform>()->set_anchoredPosition({0, 300});
  Tap({0, 300});
  // The original stood at 1 when it was copied. A count carried over plus this tap would give 2,
  // so the copy began from zero.
  EXPECT_EQ(copy.GetComponent<ClickCounter>()->clicks, 1);
  EXPECT_EQ(order.size(), 1u);
  // Still 1: the copied binding calls the counter on the copy, not the one on the panel it was
  // copied from.
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(WidgetsTest, ListenersAreRemovedByOwnerAndKeyAndSkippedWhenTheOwnerIsGone) {
  Button& b = MakeButton("B", {0, 0});
  GameObject& owner = GameObject::Create("Owner");
  int hits = 0;
  b.onClick.AddListener(Callback<>::Owned(&owner, "count", [&] { ++hits; }));
  Tap({0, 0});
  EXPECT_EQ(hits, 1);
  // The callable passed here is null, so the match can rest only on the owner and the key "count".
  b.onClick.RemoveListener(Callback<>::Owned(&owner, "count", nullptr));
  Tap({0, 0});
  EXPECT_EQ(hits, 1);
  b.onClick.AddListener(Callback<>::Owned(&owner, "count", [&] { ++hits; }));
  // Destroyed at once, so the owner is already gone when the next tap invokes the event.
  DestroyImmediate(&owner);
  Tap({0, 0});
  EXPECT_EQ(hits, 1);
  // The dead owner's entry is not merely skipped but dropped from the list by the time the tap is
  // over.
  EXPECT_EQ(b.onClick.listenerCount(), 0);
}

TEST_F(WidgetsTest, InteractableAndCanvasGroupsGateClicksAndShowDisabled) {
  Button& b = MakeButton("B", {0, 0});
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  b.set_interactable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b.currentSelectionState(), SelectionState::Disabled);
  b.set_interactable(true);
  auto& group = CanvasGroup::GetOrAdd(canvas->gameObject());
  // Comparing addresses shows that a second call finds the existing group instead of adding
  // another to the canvas.
  EXPECT_EQ(&CanvasGroup::GetOrAdd(canvas->gameObject()), &group);
  group.interactable = false;
  Step(1, kDt);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // The disabled tint fades in over colors.fadeDuration (0.1 s) of unscaled time.
  Step(10, kDt);
  // Ten frames are 10/60 = 0.167 s, longer than the fade, so the colour has arrived and can be
  // compared exactly.
  EXPECT_EQ(b.targetGraphic->canvasRendererColor(), b.colors.disabledColor);
  group.interactable = true;
  // No extra frame is needed first: the tap itself runs two, one for the press and one for the
  // release.
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ColourTintFadesOverFadeDuration) {
  Button& b = MakeButton("B", {0, 0});
  b.navigation.mode = Navigation::Mode::None;
  b.colors.highlightedColor = Color::white();  // the press frame also enters: keep that step out of the numbers
  Graphic& g = *b.targetGraphic;
  EXPECT_EQ(g.canvasRendererColor(), Color::white());
  Press({0, 0});
  // One frame of 1/60 s into the 0.1 s fade towards the pressed colour.
  float pressed = b.colors.pressedColor.r;
  // (1/60) / 0.1 is a sixth of the way. If the pressed red were 0.4, it would read 1 - 0.6 / 6 =
  // 0.9 here and 0.7 at the halfway check.
  EXPECT_NEAR(g.canvasRendererColor().r, 1 + (pressed - 1) * (1.0f / 6.0f), 1e-4f);
  // With the frame run by the press this makes three: 3/60 = 0.05 s, half the fade. The three
  // after it complete the 0.1 s.
  Step(2, kDt);
  EXPECT_NEAR(g.canvasRendererColor().r, 1 + (pressed - 1) * 0.5f, 1e-4f);
  Step(3, kDt);
  EXPECT_NEAR(g.canvasRendererColor().r, pressed, 1e-5f);
  Release({0, 0});
  Step(6, kDt);
  EXPECT_EQ(g.canvasRendererColor(), b.colors.normalColor);  // released, not hovered: normal
}

TEST_F(WidgetsTest, ToggleGroupsAreExclusive) {
  struct Case {
    const char* what;
    bool allowSwitchOff;
    std::vector<int> taps;  // which toggle to tap, in order
    // Expected state of each toggle after the taps. With {2, 2} the second tap cannot clear the
    // choice, so toggle 2 stays on; with {1, 1} and switching off allowed, the second tap clears
    // it and none is left.
    std::vector<bool> on;
  } cases[] = {
      {"first turned on at start", false, {}, {true, false, false}},
      {"a tap moves the choice", false, {1}, {false, true, false}},
      {"tapping the chosen one keeps it", false, {2, 2}, {false, false, true}},
      {"switch off allowed", true, {1, 1}, {false, false, false}},
      {"switch off allowed, none at start", true, {}, {false, false, false}},
  };
  for (const Case& c : cases) {
    GameObject& holder = MakeRect("Group", canvas->gameObject(), {0, 0}, {400, 100});
    ToggleGroup& group = holder.AddComponent<ToggleGroup>();
    group.allowSwitchOff = c.allowSwitchOff;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) toggles.push_back(&MakeToggle("T" + std::to_string(i), {-100.0f + 100.0f * i, 0}, &group));
    // Moved under the holder so that destroying it takes the toggles too. The holder is centred on
    // the canvas, so they stay at x -100, 0 and 100, where the taps go.
    for (Toggle* t : toggles) t->transform().SetParent(&holder.transform(), true);
    Step(1, kDt);  // the group's start makes its state valid
    for (int i : c.taps) Tap({-100.0f + 100.0f * i, 0});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->isOn(), c.on[i]) << c.what << " toggle " << i;
    int onCount = 0;
    for (Toggle* t : toggles) onCount += t->isOn() ? 1 : 0;
    // Not an exact count, since the cases that allow switching off end with none on.
    EXPECT_LE(onCount, 1) << c.what;
    // The next case puts its toggles at the same places; these would otherwise still be there to
    // take its taps.
    DestroyImmediate(&holder);
  }
}

TEST_F(WidgetsTest, ToggleValueEventsAndCheckMark) {
  GameObject& holder = MakeRect("Group", canvas->gameObject(), {0, 0}, {400, 100});
  ToggleGroup& group = holder.AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("A", {-100, 0}, &group);
  Toggle& b = MakeToggle("B", {100, 0}, &group);
  // Turned on before the listeners are added, so this change stays out of the recorded events.
  a.set_isOn(true);
  std::vector<std::string> events;
  a.onValueChanged.AddListener([&](bool on) { events.push_back(std::string("A=") + (on ? "1" : "0")); });
  b.onValueChanged.AddListener([&](bool on) { events.push_back(std::string("B=") + (on ? "1" : "0")); });
  b.set_isOn(true);
  // The order matters: the group turns the old choice off, and A reports it, before B reports that
  // it is on.
  EXPECT_EQ(events, (std::vector<std::string>{"A=0", "B=1"}));
  Step(10, kDt);
  EXPECT_FLOAT_EQ(a.graphic->canvasRendererColor().a, 0.0f);
  EXPECT_FLOAT_EQ(b.graphic->canvasRendererColor().a, 1.0f);
  events.clear();
  group.SetAllTogglesOff();
  // A was already off and stays silent; only a toggle whose state changes reports.
  EXPECT_EQ(events, std::vector<std::string>{"B=0"});
  EXPECT_FALSE(group.AnyTogglesOn());
  a.SetIsOnWithoutNotify(true);
  // The one event is still B's from the step before. The silent change nevertheless reaches the
  // group, which now finds A.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(group.GetFirstActiveToggle(), &a);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsPresses) {
  GameObject& bar = MakeRect("Bar", canvas->gameObject(), {0, 0}, {400, 40});
  Slider& s = bar.AddComponent<Slider>();
  GameObject& area = MakeRect("FillArea", bar, {0, 0}, {0, 0});
  area.rectTransform()->Stretch();
  GameObject& fill = MakeRect("Fill", area, {0, 0}, {0, 0});
  fill.rectTransform()->set_sizeDelta({0, 0});
  GameObject& handleArea = MakeRect("HandleArea", bar, {0, 0}, {0, 0});
  handleArea.rectTransform()->Stretch();
  Image& handle = MakeImage("Handle", handleArea, {0, 0}, {20, 0});
  Image& bg = bar.AddComponent<Image>();
  s.targetGraphic = &bg;
  s.fillRect = fill.rectTransform();
  s.handleRect = handle.rectTransform();
  std::vector<float> seen;
  // Added after the parts are wired up, so `seen` starts with the first value set in the loop.
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  struct Case {
    float set, value;
  } cases[] = {{0.5f, 0.5f}, {2, 1}, {-1, 0}, {0.25f, 0.25f}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    s.set_value(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.value);
  }
  // Five calls give four events: 2 is reported as the clamped 1, -1 as 0, and the repeated 0.25
  // not at all.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0, 0.25f}));  // no event when nothing changed
  // The value drives anchors, not sizes: the fill's right edge and the handle both sit at a
  // quarter of their stretched areas.
  EXPECT_FLOAT_EQ(fill.rectTransform()->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(handle.rectTransform()->anchorMin().x, 0.25f);
  // The range is widened first; with the maximum still at 1, the 2.5 set below would be clamped to
  // 1.
  s.set_maxValue(10);
  s.set_wholeNumbers(true);
  s.set_value(2.5f);  // rounds half to even
  EXPECT_FLOAT_EQ(s.value(), 2);
  s.set_value(3.5f);
  // Together with the 2.5 above this pins the rule down: always rounding halves up would have
  // given 3 there, always down would give 3 here.
  EXPECT_FLOAT_EQ(s.value(), 4);
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.4f);
  // A press at three quarters of the bar (away from the handle) jumps there.
  Press({100, 0});
  EXPECT_FLOAT_EQ(s.value(), 8);  // 7.5 rounds to 8
  Release({100, 0});
}

TEST_F(WidgetsTest, ScrollbarSizeValueAndSteps) {
  GameObject& track = MakeRect("Track", canvas->gameObject(), {0, 0}, {20, 400});
  Scrollbar& sb = track.AddComponent<Scrollbar>();
  GameObject& area = MakeRect("Area", track, {0, 0}, {0, 0});
  area.rectTransform()->Stretch();
  Image& handle = MakeImage("Handle", area, {0, 0}, {0, 0});
  handle.rectTransform()->set_sizeDelta({0, 0});
  sb.handleRect = handle.rectTransform();
  sb.direction = Scrollbar::Direction::BottomToTop;
  sb.set_size(0.25f);
  sb.set_value(1);
  // A handle of size 0.25 has 0.75 of the track left to travel, so value 1 puts its lower edge at
  // 0.75 and its upper edge at 1.
  EXPECT_FLOAT_EQ(handle.rectTransform()->anchorMin().y, 0.75f);
  EXPECT_FLOAT_EQ(handle.rectTransform()->anchorMax().y, 1.0f);
  sb.set_value(1.2f);  // a scroll area pulled past its end: kept, drawn at the end
  EXPECT_FLOAT_EQ(sb.value(), 1.2f);
  // Without the clamp in drawing, 1.2 would put the lower edge at 1.2 x 0.75 = 0.9 and push the
  // handle off the track.
  EXPECT_FLOAT_EQ(handle.rectTransform()->anchorMin().y, 0.75f);
  sb.set_numberOfSteps(5);
  sb.set_value(0.3f);
  // Five steps are the values 0, 0.25, 0.5, 0.75 and 1; 0.3 x 4 = 1.2 rounds to step 1, which is
  // 0.25.
  EXPECT_FLOAT_EQ(sb.value(), 0.25f);
}

}  // namespace

// The immediate-mode GUI pass: each frame starts afresh, runs the drawers whose owners live, and keeps
// one failing drawer from blanking the others; its controls read the input queue (presses, typed text,
// editing keys, the wheel) and the renderer paints the pass over the frame.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ImmediateGui.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;

class ImmediateGuiTest : public yelvo::test::EngineTest {};

// Copies the label texts in drawing order, so a comparison checks the order of the drawers as well
// as their output.
std::vector<std::string> Texts() {
  std::vector<std::string> out;
  for (const GuiLabel& l : ImmediateGui::Labels()) out.push_back(l.text);
  return out;
}

TEST_F(ImmediateGuiTest, EveryFrameDrawsTheLiveDrawersAfresh) {
  GameObject& owner = GameObject::Create("Overlay");
  int frame = 0;
  // The frame number is captured by reference, so the text tells in which frame the drawer really
  // ran: "f1" and not "f0".
  ImmediateGui::AddDrawer(Action::Owned(&owner, "a", [&] { ImmediateGui::Label({0, 0, 10, 10}, "f" + std::to_string(frame)); }));
  // Registered between the two working drawers, so a pass that stopped at the exception would lose
  // "b".
  ImmediateGui::AddDrawer(Action::Forever([] { throw std::runtime_error("broken overlay"); }, "broken"));
  ImmediateGui::AddDrawer(Action::Forever([] { ImmediateGui::Label({5, 5, 10, 10}, "b", {26, Color::white(), false, {}}); }, "b"));
  // No pass is running here, so this label must not turn up in the texts of the next one.
  ImmediateGui::Label({0, 0, 1, 1}, "outside a pass");
  frame = 1;
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"f1", "b"})) << "the failing drawer leaves the others drawn";
  EXPECT_EQ(ImmediateGui::Labels()[1].style.fontSize, 26);
  frame = 2;
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"f2", "b"})) << "a pass does not keep the last pass's labels";

  // Replacing a drawer also moves it to the end of the order, which is why "b" now comes first.
  ImmediateGui::AddDrawer(Action::Owned(&owner, "a", [] { ImmediateGui::Label({0, 0, 10, 10}, "again"); }));
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "again"})) << "the same owner and key replace the drawer";
  DestroyImmediate(&owner);
  // Removal matches on the key, not on the function, so an empty lambda carrying "b" is enough.
  ImmediateGui::RemoveDrawer(Action::Forever([] {}, "b"));
  Step();
  EXPECT_TRUE(Texts().empty()) << "a gone owner's drawer and a removed one draw nothing";
}

// Controls over a 640 × 1136 screen; points are given from the top-left like the pass counts them.
class GuiControlsTest : public yelvo::test::EngineTest {
 protected:
  static constexpr int kW = 640, kH = 1136;
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(kW, kH);
  }
  // The registered lambda calls through the member, so the fixture must outlive the passes that
  // run it. The tests' closures capture locals by reference, so no Step may follow once those
  // locals are gone.
  void Draw(std::function<void()> fn) {
    drawer_ = std::move(fn);
    ImmediateGui::AddDrawer(Action::Forever([this] { drawer_(); }, "controls"));
  }
  // Flips y, because input counts rows from the bottom and the pass from the top. Row 120 becomes
  // 1136 - 1 - 120 = 1015, and the -1 keeps row 0 on the last pixel row.
  static Vector2 At(float x, float y) { return {x, static_cast<float>(kH) - 1 - y}; }
  // The touch is queued before the step, so the pass run by that step is the one that sees it.
  static void Press(float x, float y) {
    Input::QueueTouch(0, At(x, y), TouchPhase::Began);
    Step();
  }
  static void Release(float x, float y) {
    Input::QueueTouch(0, At(x, y), TouchPhase::Ended);
    Step();
  }
  // The press and the release fall in separate frames, so a control has to remember between passes
  // that the press began on it.
  static void Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
  }
  std::function<void()> drawer_;
};

TEST_F(GuiControlsTest, AButtonFiresWhenAPressBeginsAndEndsOnItAndAToggleFlips) {
  int fired = 0;
  bool on = false;
  Draw([&] {
    if (ImmediateGui::Button({100, 100, 120, 40}, "Go")) ++fired;
    on = ImmediateGui::Toggle({100, 200, 200, 30}, on, "Sound");
  });
  Tap(150, 120);
  EXPECT_EQ(fired, 1);
  Press(10, 10);
  // The finger slides onto the button before it lifts, so only the place where the press began can
  // keep the button from firing.
  Input::QueueTouch(0, At(150, 120), TouchPhase::Moved);
  Step();
  Release(150, 120);
  EXPECT_EQ(fired, 1) << "a press that began elsewhere does not fire the button it ends on";
  Press(150, 120);
  Release(400, 120);
  EXPECT_EQ(fired, 1) << "a press dragged off the button is let go";
  // The point lies over the caption, far from the left end: the toggle's whole rectangle takes the
  // press, not just one part of it.
  Tap(250, 215);
  EXPECT_TRUE(on);
  Tap(110, 215);
  EXPECT_FALSE(on);
  EXPECT_TRUE(ImmediateGui::Covers(At(150, 120))) << "the canvases beneath do not get a press on a control";
  EXPECT_FALSE(ImmediateGui::Covers(At(500, 600)));
}

TEST_F(GuiControlsTest, AShieldHoldsThePressesOverItAndABoxDoesNot) {
  Draw([&] {
    ImmediateGui::Box({0, 0, 300, 300}, {1, 0, 0, 1});
    ImmediateGui::Shield({400, 400, 200, 200}, {0, 0, 0, 0.9f});
  });
  // What covers the screen is known only after a pass has run the controls.
  Step();
  EXPECT_FALSE(ImmediateGui::Covers(At(150, 150))) << "a box is only painted";
  EXPECT_TRUE(ImmediateGui::Covers(At(500, 500)));
  // Both rectangles are painted; they differ only in whether they hold presses.
  EXPECT_EQ(ImmediateGui::DrawList().size(), 2u);
}

TEST_F(GuiControlsTest, ATextFieldTakesTheKeyboardWhenPressedAndReturnConfirmsIt) {
  std::string text = "12";
  int confirmed = 0;
  Draw([&] {
    if (ImmediateGui::TextField("coins", {50, 50, 200, 30}, text)) ++confirmed;
  });
  // No press has given the field the keyboard yet, so this text must not reach it.
  Input::QueueText("9");
  Step();
  EXPECT_EQ(text, "12") << "typing without the keyboard changes nothing";
  Tap(60, 60);
  EXPECT_TRUE(ImmediateGui::HasKeyboard("coins"));
  Input::QueueText("3金币");
  Step();
  EXPECT_EQ(text, "123金币");
  // The last character takes three bytes in UTF-8, so removing a single byte would leave a broken
  // string.
  Input::QueueKey(KeyCode::Backspace);
  Step();
  EXPECT_EQ(text, "123金") << "backspace removes a whole character, not a byte";
  Input::QueueKey(KeyCode::Return);
  Step();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(ImmediateGui::HasKeyboard("coins"));
  // Return gave up the keyboard, so the field is pressed again before the test taps elsewhere.
  Tap(60, 60);
  Tap(500, 500);
  EXPECT_FALSE(ImmediateGui::HasKeyboard("coins")) << "a press elsewhere lets go";
  EXPECT_EQ(confirmed, 1) << "without confirming";
}

TEST_F(GuiControlsTest, AGridChoosesAWindowDragsWithinItsBoundsAndAScrollViewShiftsClipsAndScrolls) {
  int choice = 0;
  Rect window{100, 100, 300, 200};
  float scroll = 0;
  int far = 0;
  Draw([&] {
    choice = ImmediateGui::SelectionGrid({0, 400, 300, 60}, choice, {"a", "b", "c", "d", "e", "f"}, 3);
    ImmediateGui::Window("w", window, "Title", {0, 0, 640, 1136});
    ImmediateGui::BeginScrollView({0, 600, 300, 100}, 500, scroll);
    if (ImmediateGui::Button({0, 250, 100, 40}, "far")) ++far;
    ImmediateGui::EndScrollView();
  });
  // Six choices in three columns make two rows of 100 x 30 cells. The point (150, 445) is in
  // column 1 and row 45 / 30 = 1, so the index is 1 × 3 + 1 = 4.
  Tap(150, 445);
  EXPECT_EQ(choice, 4) << "second row, middle column";

  // The press lands 10 below the window's top, in its title bar. The move of (-600, -50) would put
  // the window at (-500, 50); x is held at 0, while y = 50 is within bounds.
  Press(200, 110);
  Input::QueueTouch(0, At(-400, 60), TouchPhase::Moved);
  Step();
  EXPECT_EQ(window.x, 0) << "kept inside its bounds";
  EXPECT_EQ(window.y, 50);
  Release(-400, 60);
  Tap(50, 320);
  EXPECT_EQ(window.x, 0) << "a press below the title bar does not drag";

  // The button sits at 250 in the content, so unscrolled it would be at 850 to 890, below the
  // view's end at 700.
  Tap(50, 600 + 250 + 20);
  EXPECT_EQ(far, 0) << "a control scrolled out of the view cannot be pressed";
  // The pointer is put inside the view before the wheel turns, since a wheel event has no position
  // of its own here.
  Input::QueueMouseMove(At(50, 650));
  Input::QueueWheel(-5);
  Step();
  // Five wheel steps move 200, or 40 each. Content of 500 in a view of 100 leaves 400 of travel,
  // so this is still within range.
  EXPECT_EQ(scroll, 200) << "the wheel scrolls, no further than the content";
  // Scrolled by 200, the button covers 650 to 690, so the press at 670 reaches it.
  Tap(50, 600 + 250 - 200 + 20);
  EXPECT_EQ(far, 1);
  bool clipped = false;
  // The clip is expected in screen coordinates: the view's own rectangle, not shifted by the
  // scroll.
  for (const GuiDrawItem& it : ImmediateGui::DrawList())
    if (it.kind == GuiDrawItem::Kind::Text && it.text == "far") clipped = it.clipped && it.clip == Rect{0, 600, 300, 100};
  EXPECT_TRUE(clipped);
}

TEST_F(GuiControlsTest, TheRendererPaintsThePassOverTheFrameWithColourTagsRendered) {
  auto renderer = SdlRenderer::Offscreen(kW, kH);
  ASSERT_NE(renderer, nullptr);
  Draw([] {
    ImmediateGui::Box({20, 30, 40, 40}, {1, 0, 0, 1});
    GuiLabelStyle big;
    big.fontSize = 40;
    ImmediateGui::Label({100, 100, 400, 60}, "\b<color=#00ff00>GREEN</color>", big);
  });
  // The step fills the draw list that RenderFrame then paints, so it has to come first.
  Step();
  renderer->RenderFrame();
  const auto frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  // Captured rows count from the bottom, so y is flipped as it is for touches.
  const auto pixel = [&](int x, int y) { return frame->GetPixel32(x, kH - 1 - y); };
  EXPECT_GT(pixel(40, 50).r, 240);
  EXPECT_LT(pixel(40, 50).g, 10);
  // The texts are joined before comparing, so the check holds however many runs the tags split the
  // label into.
  std::string texts;
  for (const GuiDrawItem& it : ImmediateGui::DrawList())
    if (it.kind == GuiDrawItem::Kind::Text) texts += it.text;
  EXPECT_EQ(texts, "GREEN") << "the tag and the control character are not drawn";
  // Counts clearly green pixels in a 200 x 50 area. Blended glyph edges fall outside the
  // thresholds, and the low bar of 100 avoids depending on exact glyph shapes.
  int green = 0;
  for (int y = 100; y < 150; ++y)
    for (int x = 100; x < 300; ++x)
      if (pixel(x, y).g > 200 && pixel(x, y).r < 80) ++green;
  EXPECT_GT(green, 100) << "the run is drawn in its tag's colour";
  renderer.reset();
}

}  // namespace

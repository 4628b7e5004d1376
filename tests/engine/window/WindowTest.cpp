/*
 * Checks the desktop window layer in two ways: inside the test process, by handing made-up events
 * to a hidden SDL window, and from outside, by running the built program and looking at the
 * screenshot it writes. For the first, the fixture opens the window and installs it as the
 * application's platform; Send passes an event straight to HandleEvent, Step advances a frame, and
 * the results are read from the global Input, Screen and Application. RecordingEntry serves as the
 * scene entry and logs the order of pause, resume and quit. Tests that depend on a driver, a tool
 * or the built program skip when it is absent.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/SceneEntry.h"
#include "engine/app/Screen.h"
#include "engine/app/SdlPlatform.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {
using engine::Input;
using engine::SdlPlatform;
using engine::TouchPhase;
using engine::WindowEvent;

TEST(WindowSize, DesignFitsTheDisplay) {
  struct Case {
    int display, asked;
    float w, h;
  };
  // The width follows the 640:1136 design aspect, rounded to the nearest pixel: 900 * 640 / 1136 =
  // 507.04 gives 507, and 768 * 640 / 1136 = 432.7 gives 433. An asked height of 0 means none was
  // asked for; the last row shows an asked 1136 replacing the default.
  const Case cases[] = {
      {1440, 0, 507, 900},  // 900 by default
      {768, 0, 433, 768},   // a short display wins
      {0, 0, 507, 900},     // unknown display
      {1440, 1136, 640, 1136},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    engine::Vector2 s = SdlPlatform::DefaultWindowSize(c.display, c.asked);
    EXPECT_EQ(s.x, c.w);
    EXPECT_EQ(s.y, c.h);
  }
}

// Records what the application tells the scene entry.
class RecordingEntry : public engine::SceneEntry {
 public:
  std::string log;
  void OnApplicationPause(bool paused) override { log += paused ? "pause;" : "resume;"; }
  void OnApplicationQuit() override { log += "quit;"; }
};

// A hidden window on SDL's offscreen video driver: no display needed.
class WindowTest : public yelvo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The variable is set only around Open, because the environment belongs to the whole process
    // and is inherited by the programs that other tests start through std::system.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions o;
    o.hidden = true;
    o.softwareRenderer = true;
    o.height = 568;
    window = SdlPlatform::Open(o);
    unsetenv("SDL_VIDEODRIVER");
    // Skipping leaves SetUp with window still null. TearDown runs even then, and resetting an
    // empty pointer does nothing.
    if (!window) GTEST_SKIP() << "SDL has no offscreen video driver here";
    engine::Application::Get().SetPlatform(window.get());
  }
  void TearDown() override {
    window.reset();
    EngineTest::TearDown();
  }
  // Window pixels from the top-left to the engine's screen pixels from the bottom-left.
  engine::Vector2 Screen(float x, float y) const { return {x, static_cast<float>(window->pixelHeight()) - 1 - y}; }
  void Send(WindowEvent::Kind k, float x = 0, float y = 0, int button = 0) {
    WindowEvent e;
    e.kind = k;
    e.position = {x, y};
    e.button = button;
    window->HandleEvent(e);
  }
  std::unique_ptr<SdlPlatform> window;
};

TEST_F(WindowTest, OpensAtTheDesignAspectAndSetsTheScreen) {
  EXPECT_EQ(window->pixelHeight(), 568);
  EXPECT_EQ(window->pixelWidth(), 320);
  EXPECT_EQ(engine::Screen::width(), 320);
  EXPECT_EQ(engine::Screen::height(), 568);
  WindowEvent e;
  e.kind = WindowEvent::Kind::Resized;
  e.width = 400;
  e.height = 700;
  window->HandleEvent(e);
  EXPECT_EQ(engine::Screen::width(), 400);
  EXPECT_EQ(engine::Screen::height(), 700);
}

TEST_F(WindowTest, LeftButtonIsFingerZeroAndAMouse) {
  Send(WindowEvent::Kind::MouseDown, 10, 20);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Screen flips y: in the 568-pixel-high window, y 20 becomes 568 - 1 - 20 = 547.
  EXPECT_EQ(Input::GetTouch(0).position, Screen(10, 20));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Send(WindowEvent::Kind::MouseMove, 30, 25);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // On screen the finger went from y 547 to 568 - 1 - 25 = 542, so the delta is -5 although the
  // window's y grew by 5.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{20, -5})) << "y grows upwards on screen";
  EXPECT_TRUE(Input::GetMouseButton(0));

  Send(WindowEvent::Kind::MouseUp, 30, 25);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // An ended touch stays listed for the one frame that reports Ended; the next frame drops it.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);

  // Moves without a button and other buttons are mouse-only.
  Send(WindowEvent::Kind::MouseMove, 5, 5);
  Send(WindowEvent::Kind::MouseDown, 5, 5, 1);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), Screen(5, 5));
}

// The desktop sends a quick click's press and release a few milliseconds apart, often within one frame and
// right after the pointer arrived: the press gets a frame of its own at the click's spot and the release
// comes the frame after, so a reader that takes one change a frame (the town's picker) sees both.
TEST_F(WindowTest, AQuickClickIsAPressFrameThenAReleaseFrameAtTheClicksSpot) {
  // Parks the pointer elsewhere first, so a press that reported the previous frame's position
  // would read from (200, 300) and fail.
  Send(WindowEvent::Kind::MouseMove, 200, 300);
  Step();
  Send(WindowEvent::Kind::MouseMove, 40, 50);
  Send(WindowEvent::Kind::MouseDown, 40, 50);
  Send(WindowEvent::Kind::MouseUp, 40, 50);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Screen(40, 50)) << "the press reads where it was made";
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Screen(40, 50));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));

  // Two clicks within one frame: a frame for each change.
  for (int i = 0; i < 2; ++i) {
    Send(WindowEvent::Kind::MouseDown, 40, 50);
    Send(WindowEvent::Kind::MouseUp, 40, 50);
  }
  std::vector<std::string> seen;
  // Two clicks make four changes, so the fifth frame shows that nothing is left waiting.
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    seen.push_back(Input::GetMouseButtonDown(0) ? "down" : Input::GetMouseButtonUp(0) ? "up" : "-");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down", "up", "-"}));
}

TEST_F(WindowTest, EscapeIsTheBackKey) {
  WindowEvent e;
  e.kind = WindowEvent::Kind::KeyDown;
  e.key = 27;
  window->HandleEvent(e);
  Step();
  EXPECT_TRUE(Input::GetBackKeyDown());
  Step();
  EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST_F(WindowTest, ClosingPausesThenQuits) {
  auto& entry = engine::GameObject::Create("Entry").AddComponent<RecordingEntry>();
  engine::Application::Get().SetSceneEntry(&entry);
  Send(WindowEvent::Kind::Close);
  EXPECT_TRUE(window->QuitRequested());
  // The log is read after Run, so the test fixes the order of the two calls, not which step makes
  // the pause.
  EXPECT_EQ(engine::Application::Get().Run(5), 0);
  EXPECT_EQ(entry.log, "pause;quit;");
}

TEST_F(WindowTest, MinimisingPausesAndRestoringResumes) {
  auto& entry = engine::GameObject::Create("Entry").AddComponent<RecordingEntry>();
  engine::Application::Get().SetSceneEntry(&entry);
  Send(WindowEvent::Kind::Minimized);
  EXPECT_TRUE(engine::Application::Get().paused());
  Send(WindowEvent::Kind::Restored);
  EXPECT_FALSE(engine::Application::Get().paused());
  EXPECT_EQ(entry.log, "pause;resume;");
}

// The program itself: 60 frames in a window on a virtual display, then a screenshot.
std::string Yelvo() { return std::string(YELVO_BINARY_DIR) + "/yelvo"; }

bool IsPng(const std::string& file) {
  // A missing or short file gives a gcount below 8 and fails before stat is asked. The signature's
  // first byte is not a letter, so the comparison takes bytes 1 to 3; the size limit turns away a
  // file with little more than a header.
  std::ifstream in(file, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  struct stat st {};
  return in.gcount() == 8 && std::string(magic + 1, 3) == "PNG" && stat(file.c_str(), &st) == 0 && st.st_size > 100;
}

TEST(YelvoProgram, RunsSixtyFramesUnderXvfbAndWritesAScreenshot) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  struct stat st {};
  if (stat(Yelvo().c_str(), &st) != 0) GTEST_SKIP() << "the yelvo program is not built";
  std::string shot = ::testing::TempDir() + "yelvo_xvfb_shot.png";
  // Removes a shot left by an earlier run, which would otherwise pass the check even if the
  // program wrote nothing.
  std::remove(shot.c_str());
  // With WAYLAND_DISPLAY unset, SDL is not drawn to the user's Wayland session instead of the
  // virtual X display; -a lets xvfb-run look for a free display number.
  std::string cmd = "env -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 800x1000x24' " + Yelvo() +
                    " --frames 60 --screenshot " + shot + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_TRUE(IsPng(shot));
  std::remove(shot.c_str());
}

TEST(YelvoProgram, HeadlessScreenshotNeedsNoDisplay) {
  struct stat st {};
  if (stat(Yelvo().c_str(), &st) != 0) GTEST_SKIP() << "the yelvo program is not built";
  std::string shot = ::testing::TempDir() + "yelvo_headless_shot.png";
  std::remove(shot.c_str());
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + Yelvo() + " --headless --frames 3 --screenshot " + shot +
                    " >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_TRUE(IsPng(shot));
  std::remove(shot.c_str());
}

// The never-sleep setting reaches the desktop: the screensaver is off only while it is set.
TEST_F(WindowTest, TheScreensaverIsOffOnlyWhileTheScreenMustStayAwake) {
  EXPECT_TRUE(window->ScreenSaverEnabled()) << "a window alone does not keep the screen awake";
  // The list repeats true and then switches both ways, so a setting that is applied again or taken
  // back is covered too. The change reaches the window through PollEvents, hence the call before
  // each check.
  for (bool awake : {true, true, false, true, false}) {
    SCOPED_TRACE(awake);
    engine::Screen::SetNeverSleep(awake);
    window->PollEvents();
    EXPECT_EQ(window->ScreenSaverEnabled(), !awake);
  }
}

}  // namespace

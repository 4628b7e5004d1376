#pragma once
// The game window: an SDL2 window with its renderer, the OS event pump and frame presentation. It is
// the Application's Platform while the program runs windowed.
//
// Events become engine input: left-button presses, moves while held and releases are touches with
// finger id 0 and mouse events (buttons 0 left, 1 right, 2 middle); the wheel scrolls; Escape is the
// back key; Backspace, Return and F12 are keys and typed text is text. Positions are screen pixels
// from the bottom-left, as the engine counts them. A resize
// sets Screen's size. Closing the window pauses the application (the game saves on pause) and then
// quits; minimising pauses, restoring resumes. After Application::GoAway (the player was handed to
// the browser) the next press or key in the window is the player coming back: it resumes the game and
// then acts as any press or key does, so the player never meets a click that does nothing.
//
// One window per process. Open it after RegisterEngine and before Application::Run.
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/scene/MathTypes.h"

struct SDL_Window;

namespace engine {

class SdlRenderer;

struct WindowOptions {
  std::string title = "Yelvo";
  int height = 0;            // window height in pixels; 0: 900 or the display's usable height if smaller
  bool hidden = false;       // for tests under a virtual display
  bool softwareRenderer = false;
};

// An OS event, reduced to what the game reads; SdlPlatform makes these from SDL's events, tests
// make them directly.
struct WindowEvent {
  enum class Kind { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, Text, Resized, Close, Minimized, Restored };
  Kind kind = Kind::MouseMove;
  Vector2 position;   // window pixels from the top-left
  int button = 0;     // 0 left, 1 right, 2 middle
  float wheel = 0;    // positive away from the user
  int key = 0;        // KeyDown: 27 for Escape, else an SDL keycode
  std::string text;   // Text: what was typed (UTF-8)
  int width = 0, height = 0;  // Resized: drawable size in pixels
};

class SdlPlatform : public Platform {
 public:
  // True when an X11 or Wayland display is there to open a window on.
  static bool HasDisplay();
  // The window size for a display of this usable height: the 640×1136 design scaled to fit
  // min(900, displayHeight) (or `height` when given).
  static Vector2 DefaultWindowSize(int displayHeight, int height = 0);

  // Opens the window and its renderer (installed as the frame's Render hook and the engine's
  // render backend); null with a logged error when SDL cannot.
  static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options = {});
  ~SdlPlatform() override;

  void PollEvents() override;
  void Present() override;
  bool QuitRequested() const override { return quit_; }
  bool IsWindowed() const override { return true; }

  // What an event does to input, the screen and the application.
  void HandleEvent(const WindowEvent& e);
  // Turns the desktop's screensaver off while Screen::neverSleep is set and on again when it is
  // cleared (each frame's PollEvents does this).
  void ApplyNeverSleep();
  bool ScreenSaverEnabled() const;

  SdlRenderer& renderer() { return *renderer_; }
  int pixelWidth() const { return pixelW_; }
  int pixelHeight() const { return pixelH_; }

 private:
  SdlPlatform() = default;
  Vector2 ToScreen(Vector2 windowPos) const;

  ::SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  int windowW_ = 0, windowH_ = 0;  // in window coordinates (points)
  int pixelW_ = 0, pixelH_ = 0;    // drawable pixels
  bool leftHeld_ = false;
  bool quit_ = false;
  bool screenSaverOff_ = false;
};

}  // namespace engine

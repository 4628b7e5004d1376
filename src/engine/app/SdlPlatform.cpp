/*
 * Connects an SDL window to the engine. Open starts SDL video, creates the window and then its
 * renderer, and hands all three to one object whose destructor undoes them in reverse. Each frame
 * PollEvents turns SDL events into WindowEvents and HandleEvent passes them on as queued input,
 * screen sizes, or pause and quit calls. Positions depend on both the window size and the drawable
 * size, which must be kept in step for ToScreen to be right.
 */
#include "engine/app/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {
constexpr float kDesignWidth = 640, kDesignHeight = 1136;
constexpr int kDefaultHeight = 900;

// A variable that is set but empty counts as unset.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

int ButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// SDL's events reduced to the game's; false for the ones it does not read.
bool Translate(const SDL_Event& e, WindowEvent& out) {
  switch (e.type) {
    case SDL_QUIT: out.kind = WindowEvent::Kind::Close; return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::MouseDown : WindowEvent::Kind::MouseUp;
      out.button = ButtonIndex(e.button.button);
      out.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      // Other buttons, such as side buttons, map to -1 and are dropped here.
      return out.button >= 0;
    case SDL_MOUSEMOTION:
      out.kind = WindowEvent::Kind::MouseMove;
      out.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      return true;
    case SDL_MOUSEWHEEL:
      out.kind = WindowEvent::Kind::Wheel;
      out.wheel = e.wheel.preciseY;
      return true;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a held key gives one KeyDown until it is released.
      if (e.key.repeat) return false;
      out.kind = WindowEvent::Kind::KeyDown;
      out.key = e.key.keysym.sym;
      return true;
    case SDL_TEXTINPUT:
      out.kind = WindowEvent::Kind::Text;
      out.text = e.text.text;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.kind = WindowEvent::Kind::Close; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.kind = WindowEvent::Kind::Resized; return true;
        case SDL_WINDOWEVENT_MINIMIZED: out.kind = WindowEvent::Kind::Minimized; return true;
        case SDL_WINDOWEVENT_RESTORED: out.kind = WindowEvent::Kind::Restored; return true;
        default: return false;
      }
    default: return false;
  }
}
}  // namespace

bool SdlPlatform::HasDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY"); }

// With no height given and 1000 usable pixels, h is 900 and the width is 640 * 900 / 1136 =
// 507.04, rounded to 507. The floor of 100 is applied last, so it wins over a smaller request or
// display. A displayHeight of 0 means unknown and sets no limit.
Vector2 SdlPlatform::DefaultWindowSize(int displayHeight, int height) {
  int h = height > 0 ? height : kDefaultHeight;
  if (displayHeight > 0) h = std::min(h, displayHeight);
  h = std::max(h, 100);
  float w = std::round(kDesignWidth * static_cast<float>(h) / kDesignHeight);
  return {w, static_cast<float>(h)};
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("Window: cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // The game counts touches itself; SDL's own touch-to-mouse copies would double them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  int displayH = 0;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) displayH = usable.h;
  Vector2 size = DefaultWindowSize(displayH, options.height);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y), flags);
  if (!w) {
    Debug::LogError(std::string("Window: cannot open a window: ") + SDL_GetError());
    // No object owns the subsystems yet, so they are shut down by hand; SDL counts each init, and
    // every one needs its matching quit.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  // Handed over before the renderer is made, so that returning null below lets the destructor
  // destroy the window and quit SDL.
  p->window_ = w;
  p->renderer_ = SdlRenderer::ForWindow(w, options.softwareRenderer);
  if (!p->renderer_) return nullptr;
  SDL_GetWindowSize(w, &p->windowW_, &p->windowH_);
  SDL_GetRendererOutputSize(SDL_GetRenderer(w), &p->pixelW_, &p->pixelH_);
  Screen::SetSize(p->pixelW_, p->pixelH_);
  p->renderer_->Resize(p->pixelW_, p->pixelH_);
  // SDL keeps the screensaver off for as long as its video runs; the game asks for that only while
  // Screen::neverSleep is set, as a phone dims its screen unless the game keeps it awake.
  p->screenSaverOff_ = !p->ScreenSaverEnabled();
  p->ApplyNeverSleep();
  return p;
}

SdlPlatform::~SdlPlatform() {
  // The renderer draws to the window, so it goes first.
  renderer_.reset();
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

void SdlPlatform::ApplyNeverSleep() {
  const bool on = Screen::neverSleep();
  // SDL is called on a change only. Open fills screenSaverOff_ from SDL's real state, so the first
  // call already corrects a mismatch.
  if (on == screenSaverOff_) return;
  screenSaverOff_ = on;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool SdlPlatform::ScreenSaverEnabled() const { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

void SdlPlatform::PollEvents() {
  ApplyNeverSleep();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    WindowEvent we;
    if (!Translate(e, we)) continue;
    if (we.kind == WindowEvent::Kind::Resized && window_) {
      // The window size is refreshed here and the drawable size in HandleEvent, before the next
      // event is translated. Events queued ahead of the resize are still mapped with the old
      // sizes.
      SDL_GetWindowSize(window_, &windowW_, &windowH_);
      SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &we.width, &we.height);
    }
    HandleEvent(we);
  }
}

void SdlPlatform::Present() {
  if (renderer_) renderer_->Present();
}

// For a 507 by 900 window with 1014 by 1800 pixels both scales are 2, so the point (100, 0)
// becomes (200, 1799). The extra 1 puts the top row at the highest pixel index instead of one past
// it. A window size of 0 falls back to a scale of 1.
Vector2 SdlPlatform::ToScreen(Vector2 p) const {
  // Window points to drawable pixels (they differ on high-density screens), then from the bottom.
  float sx = windowW_ > 0 ? static_cast<float>(pixelW_) / windowW_ : 1.0f;
  float sy = windowH_ > 0 ? static_cast<float>(pixelH_) / windowH_ : 1.0f;
  return {p.x * sx, static_cast<float>(pixelH_) - 1.0f - p.y * sy};
}

void SdlPlatform::HandleEvent(const WindowEvent& e) {
  switch (e.kind) {
    case WindowEvent::Kind::MouseDown: {
      Application::Get().ComeBack();  // a player back from the browser resumes the game; the press still counts
      Vector2 s = ToScreen(e.position);
      Input::QueueMouseButton(e.button, true, s);
      if (e.button == 0) {
        leftHeld_ = true;
        Input::QueueTouch(0, s, TouchPhase::Began);
      }
      break;
    }
    case WindowEvent::Kind::MouseUp: {
      Vector2 s = ToScreen(e.position);
      Input::QueueMouseButton(e.button, false, s);
      // A release whose press was not seen here still queues the mouse event, but ends no touch,
      // so each Ended follows a Began.
      if (e.button == 0 && leftHeld_) {
        leftHeld_ = false;
        Input::QueueTouch(0, s, TouchPhase::Ended);
      }
      break;
    }
    case WindowEvent::Kind::MouseMove: {
      Vector2 s = ToScreen(e.position);
      Input::QueueMouseMove(s);
      if (leftHeld_) Input::QueueTouch(0, s, TouchPhase::Moved);
      break;
    }
    case WindowEvent::Kind::Wheel: Input::QueueWheel(e.wheel); break;
    case WindowEvent::Kind::KeyDown:
      Application::Get().ComeBack();
      if (e.key == SDLK_ESCAPE || e.key == SDLK_AC_BACK) Input::QueueBackKey();
      if (e.key == SDLK_BACKSPACE) Input::QueueKey(KeyCode::Backspace);
      if (e.key == SDLK_RETURN || e.key == SDLK_KP_ENTER) Input::QueueKey(KeyCode::Return);
      if (e.key == SDLK_F12) Input::QueueKey(KeyCode::F12);
      break;
    case WindowEvent::Kind::Text: Input::QueueText(e.text); break;
    case WindowEvent::Kind::Resized:
      // An empty size is ignored and the last real one stays in force.
      if (e.width > 0 && e.height > 0) {
        pixelW_ = e.width;
        pixelH_ = e.height;
        Screen::SetSize(pixelW_, pixelH_);
        if (renderer_) renderer_->Resize(pixelW_, pixelH_);
      }
      break;
    case WindowEvent::Kind::Close:
      // Closing the last window makes SDL send both a window close and a quit event; the second
      // one stops here, so the game is not paused and quit twice.
      if (quit_) break;
      // The game saves when it is paused; then the loop ends and the game hears it quit.
      Application::Get().Pause(true);
      quit_ = true;
      Application::Get().Quit();
      break;
    case WindowEvent::Kind::Minimized: Application::Get().Pause(true); break;
    // Resuming this way also ends an away state, so the next press finds nothing to resume.
    case WindowEvent::Kind::Restored: Application::Get().Pause(false); break;
  }
}

}  // namespace engine

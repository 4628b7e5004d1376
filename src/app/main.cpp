// yelvo: the game program. Registers everything, makes the application, loads the main scene (whose
// entry object carries the scene entry YelvoMariskMain, which the scene's builder hands to the
// application) and runs the frame loop in a window or headless.
//   yelvo [--headless] [--frames N] [--screenshot out.png]
// Without a display ($DISPLAY and $WAYLAND_DISPLAY empty) it says so and runs headless. A screenshot
// is the last frame drawn: in the window, or headless on an offscreen renderer at the design size.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "boot/YelvoMariskMain.h"
#include "core/RegisterGame.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/app/SdlPlatform.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
  bool headless = false;
  int frames = -1;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (a == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: yelvo [--headless] [--frames N] [--screenshot out.png]\n");
      return 0;
    } else {
      std::fprintf(stderr, "yelvo: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  engine::RegisterEngine();
  Orv::RegisterGame();

  std::unique_ptr<engine::SdlPlatform> window;
  std::unique_ptr<engine::SdlRenderer> offscreen;
  if (!headless && !engine::SdlPlatform::HasDisplay()) {
    std::fprintf(stderr, "yelvo: no display ($DISPLAY and $WAYLAND_DISPLAY are empty); running headless\n");
    headless = true;
  }
  if (!headless) {
    window = engine::SdlPlatform::Open();
    if (window) {
      engine::Application::Get().SetPlatform(window.get());
      engine::AudioDevice::Open();
    } else {
      std::fprintf(stderr, "yelvo: cannot open a window; running headless\n");
      headless = true;
    }
  }
  if (headless && !screenshot.empty()) {
    engine::Screen::SetSize(640, 1136);
    offscreen = engine::SdlRenderer::Offscreen(640, 1136);
  }
  if (!screenshot.empty() && frames < 0) frames = 60;

  engine::SceneManager::LoadScene(YelvoMariskMain::kSceneName);
  if (!engine::Application::Get().sceneEntry()) {
    std::fprintf(stderr, "yelvo: the main scene has no scene entry; nothing to run\n");
    engine::ResetEngine();
    return 1;
  }
  if (headless && frames < 0) frames = 1;
  int rc = engine::Application::Get().Run(frames);

  if (!screenshot.empty()) {
    engine::SdlRenderer* r = window ? &window->renderer() : offscreen.get();
    if (r && r->SaveScreenshot(screenshot)) {
      std::printf("yelvo: screenshot written to %s\n", screenshot.c_str());
    } else {
      std::fprintf(stderr, "yelvo: cannot write the screenshot '%s'\n", screenshot.c_str());
      rc = 1;
    }
  }
  engine::ResetEngine();
  offscreen.reset();
  window.reset();
  engine::AudioDevice::Close();
  return rc;
}

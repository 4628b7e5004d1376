// yelvo: the game program. Registers everything, makes the application, loads the main scene (whose
// entry object carries the scene entry YelvoMariskMain, which the scene's builder hands to the
// application) and runs the frame loop in a window or headless.
//   yelvo [--headless] [--frames N] [--screenshot out.png] [--pack-mode MODE] [--robot FROM TO]
// --pack-mode overrides the build configuration's PackMode (release, prepare, debug) for the run.
// --robot plays the main-line levels FROM..TO by itself (debug tools: refused in release, status 2),
// writes its report under <home>/files/AutoPassLevel and exits 0 without findings, 1 with.
// --story ID starts the story of that "StoryList" id once the town is entered (debug tools as --robot).
// --npc-story ID opens the NPC story pop-up of that character once the town is entered (likewise).
// Without a display ($DISPLAY and $WAYLAND_DISPLAY empty) it says so and runs headless. A screenshot
// is the last frame drawn: in the window, or headless on an offscreen renderer at the design size.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <memory>
#include <string>

#include "boot/YelvoMariskMain.h"
#include "boot/PackConfigVO.h"
#include "core/GameConst.h"
#include "core/RegisterGame.h"
#include "platform/NativeBridge.h"
#include "debug/robot/RobotCommandLine.h"
#include "sceneevents/NPCStoryCommandLine.h"
#include "story/engine/StoryCommandLine.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/app/SdlPlatform.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"

namespace {

std::optional<int> LevelNumber(const char* text) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || n < 1 || n > 1000000) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  std::optional<std::pair<int, int>> robot;
  std::optional<int> story;
  std::optional<int> npcStory;
  bool autoRun = false;
  int frames = -1;
  std::string screenshot;
  std::string pushOpen;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (a == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (a == "--pack-mode" && i + 1 < argc) {
      const std::string mode = engine::Utf8::ToLower(argv[++i]);
      if (mode != "release" && mode != "prepare" && mode != "debug") {
        std::fprintf(stderr, "yelvo: --pack-mode takes release, prepare or debug, not '%s'\n", argv[i]);
        return 2;
      }
      GameConst::PackModeOverride = mode;
    } else if (a == "--robot" && i + 2 < argc) {
      const auto from = LevelNumber(argv[i + 1]);
      const auto to = LevelNumber(argv[i + 2]);
      if (!from || !to || *to < *from) {
        std::fprintf(stderr, "yelvo: --robot takes FROM TO with 1 <= FROM <= TO, not '%s %s'\n", argv[i + 1],
                     argv[i + 2]);
        return 2;
      }
      robot = std::make_pair(*from, *to);
      i += 2;
    } else if (a == "--story" && i + 1 < argc) {
      story = LevelNumber(argv[++i]);
      if (!story) {
        std::fprintf(stderr, "yelvo: --story takes a story id of 1 or more, not '%s'\n", argv[i]);
        return 2;
      }
    } else if (a == "--npc-story" && i + 1 < argc) {
      npcStory = LevelNumber(argv[++i]);
      if (!npcStory) {
        std::fprintf(stderr, "yelvo: --npc-story takes a character id of 1 or more, not '%s'\n", argv[i]);
        return 2;
      }
    } else if (a == "--autorun") {
      autoRun = true;
    } else if (a == "--push-open" && i + 1 < argc) {
      // Started as if from the local notification with this tag ("101" word, "102" build, "103" event).
      pushOpen = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: yelvo [--headless] [--frames N] [--screenshot out.png] [--pack-mode MODE] [--robot FROM TO]\n");
      std::printf("       [--story ID] [--npc-story ID] [--autorun] [--push-open TAG]\n");
      return 0;
    } else {
      std::fprintf(stderr, "yelvo: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  engine::RegisterEngine();
  Orv::RegisterGame();
  Orv::NativeBridge::Instance().UseDesktopAdverts();
  if (!pushOpen.empty()) Orv::NativeBridge::Instance().pushOpenTag = pushOpen;
  if (robot) {
    const std::string mode = GameConst::PackModeOverride.empty()
                                 ? engine::Utf8::ToLower(PackConfigVO::Load().PackMode)
                                 : GameConst::PackModeOverride;
    if (mode != "prepare" && mode != "debug") {
      std::fprintf(stderr,
                   "yelvo: --robot needs the debug tools of the prepare or debug pack mode; this run is '%s' "
                   "(use --pack-mode debug)\n",
                   mode.c_str());
      engine::ResetEngine();
      return 2;
    }
    headless = true;
    RobotCommandLine::Start(robot->first, robot->second);
  }
  if (story || autoRun || npcStory) {
    const std::string mode = GameConst::PackModeOverride.empty()
                                 ? engine::Utf8::ToLower(PackConfigVO::Load().PackMode)
                                 : GameConst::PackModeOverride;
    if (mode != "prepare" && mode != "debug") {
      std::fprintf(stderr, "yelvo: %s needs the prepare or debug pack mode; this run is '%s' (use --pack-mode debug)\n",
                   story ? "--story" : npcStory ? "--npc-story" : "--autorun", mode.c_str());
      engine::ResetEngine();
      return 2;
    }
    if (story) StoryCommandLine::Start(*story);
    if (autoRun) StoryCommandLine::StartAutoRun();
    if (npcStory) NPCStoryCommandLine::Start(*npcStory);
  }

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
  if (headless && frames < 0) frames = robot ? -1 : 1;
  int rc = engine::Application::Get().Run(frames);
  if (robot) {
    std::printf("yelvo: robot %s\n", RobotCommandLine::Summary().c_str());
    rc = RobotCommandLine::ExitStatus();
  }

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

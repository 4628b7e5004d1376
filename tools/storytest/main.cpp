// story_test_scene: plays one legacy command-script story headless, outside the game, and exits when
// the story ends (0) or when nothing could start or the frames ran out (1).
//   story_test_scene (--script-file FILE | --script ASSET | --story ID | --test-story | --test-cha-ai)
//                    [--mount BUNDLE]... [--frames N]
// --test-story and --test-cha-ai run the player's development entries over the assets "StoryTemp/story"
// and "StoryTemp/chaai", which the game's data does not hold: --mount a bundle that does. The AI entry
// exits 0 when it made its character.
// It opens only a throw-away preference store of its own: no player's save is read or cleared.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "StoryTestScene.h"
#include "core/RegisterGame.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

int main(int argc, char** argv) {
  StoryTestRequest request;
  int frames = 3000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--script-file" && i + 1 < argc) {
      std::ifstream in(argv[++i]);
      std::stringstream text;
      text << in.rdbuf();
      request.scriptText = text.str();
      if (!in || request.scriptText.empty()) {
        std::fprintf(stderr, "story_test_scene: cannot read the script file '%s'\n", argv[i]);
        return 2;
      }
    } else if (a == "--script" && i + 1 < argc) {
      request.scriptPath = argv[++i];
    } else if (a == "--story" && i + 1 < argc) {
      request.storyId = std::atoi(argv[++i]);
    } else if (a == "--test-story") {
      request.entry = StoryTestRequest::Entry::TestStory;
    } else if (a == "--test-cha-ai") {
      request.entry = StoryTestRequest::Entry::TestChaAI;
    } else if (a == "--mount" && i + 1 < argc) {
      request.bundles.push_back(argv[++i]);
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: story_test_scene (--script-file FILE | --script ASSET | --story ID | --test-story | "
                   "--test-cha-ai) [--mount BUNDLE]... [--frames N]\n");
      return 2;
    }
  }
  if (request.entry == StoryTestRequest::Entry::Script && request.scriptText.empty() && request.scriptPath.empty() &&
      request.storyId < 1) {
    std::fprintf(stderr, "story_test_scene: give --script ASSET, --story ID, --test-story or --test-cha-ai\n");
    return 2;
  }
  engine::RegisterEngine();
  Orv::RegisterGame();

  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  camObj.transform().set_position({0, 0, -100});
  auto& uiCamera = camObj.AddComponent<engine::Camera>();
  uiCamera.orthographic = true;
  uiCamera.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  canvasObj.set_layer(5);
  auto& scaler = canvasObj.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {640, 1136};
  scaler.matchWidthOrHeight = 1;
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &uiCamera;
  engine::GameObject& gameLayer = engine::GameObject::Create("GameLayer");

  engine::GameObject& entry = engine::GameObject::Create("StoryMain");
  auto& main = entry.AddComponent<StoryMain>();
  main.uiCamera = &uiCamera;
  main.gameCamera = &uiCamera;
  main.canvas = &canvas;
  main.gameLayer = &gameLayer;
  main.request = request;
  entry.AddComponent<StoryLaunchLogic>();

  engine::Application::Get().Run(frames);
  const bool ended = main.ended;
  const int made = main.madeCharacter;
  engine::ResetEngine();
  if (request.entry == StoryTestRequest::Entry::TestChaAI) return made >= 0 ? 0 : 1;
  std::printf("story_test_scene: %s\n", ended ? "the story ended" : "the story did not end");
  return ended ? 0 : 1;
}

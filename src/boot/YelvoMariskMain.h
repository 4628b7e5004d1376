#pragma once
// The scene entry of the main scene: the one component through which the engine drives the game. At
// scene start it brings every service up in a fixed order (ending with the loading view of the build
// type, which runs the loading states); every frame it advances the shared services in a fixed order
// and hands the back key to the view manager on Android; going to the background schedules the local
// notices and coming back cancels them. It lives as long as the app and starts once.
#include "engine/app/SceneEntry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

class YelvoMariskMain : public engine::SceneEntry {
 public:
  static constexpr const char* kSceneName = "YelvoMariskScene";
  static constexpr int kDesignWidth = 640;
  static constexpr int kDesignHeight = 1136;
  static constexpr int kFrameRate = 60;

  // ---- set in the main scene
  engine::Handle<engine::Camera> gameCamera;
  engine::Handle<engine::Camera> uiCamera;
  engine::Handle<engine::CanvasScaler> canvasScaler;
  engine::Handle<engine::GameObject> gameLayer;

  void OnSceneStart() override;
  void OnFrame(float dt) override;
  void OnApplicationPause(bool paused) override;

  // "g_loading_int" with the start-up step.
  static void EnterLogEvent(int step);
  // Whether the engine's log output is on (switched by the build mode at start; the environment
  // variable YELVO_LOG keeps it on in every mode).
  static bool EngineLogOutput();

  // Registers the main scene: it is built from the layout "Scene/YelvoMariskScene", and its scene
  // entry becomes the application's.
  static void RegisterMainScene();

  YELVO_FIELDS(YelvoMariskMain, engine::SceneEntry, gameCamera, uiCamera, canvasScaler, gameLayer)

 private:
  void OnClockTick(float);
  void LoadHighlightMaterial();
  static void SetEngineLogOutput(bool on);
};

#include "boot/EnterScene.h"

#include "boot/YelvoMariskMain.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"

void EnterScene::Awake() {
  // The single load destroys this object with its scene, so it must not run inside this object's own
  // hook: it runs at the next services phase of the frame loop, once.
  engine::Application::Get().AddHook(engine::Application::Phase::Services, "EnterScene", [](float) {
    engine::Application::Get().RemoveHook(engine::Application::Phase::Services, "EnterScene");
    engine::SceneManager::LoadScene(YelvoMariskMain::kSceneName);
  });
}

#include "boot/EnterScene.h"

#include "boot/YelvoMariskMain.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"

void EnterScene::Awake() {
  // The single load destroys this object with its scene, so it must not run inside this object's own
  // hook: it runs in the next frame's scene-load slot, once.
  engine::Application::Get().AddHook(engine::FrameSlot::SceneLoad, "EnterScene", [](float) {
    engine::Application::Get().RemoveHook("EnterScene");
    engine::SceneManager::LoadScene(YelvoMariskMain::kSceneName);
  });
}

#include "sceneevents/SceneEventManager.h"

#include "engine/base/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryCamera.h"

SceneEventManager& SceneEventManager::Instance() { return engine::Singleton<SceneEventManager>::Instance(); }

engine::Camera* SceneEventManager::StoryCamera() {
  if (!storyCamera_.Get())
    if (::StoryCamera* story = VxStoryManager::Instance().GetStoryCamera())
      storyCamera_ = engine::Handle<engine::Camera>(story->GetComponent<engine::Camera>());
  return storyCamera_.Get();
}

engine::Vector2 SceneEventManager::ConvertUIPosition(engine::Vector3 worldPosition) {
  engine::Camera* story = StoryCamera();
  if (!uiCamera_.Get())
    if (engine::GameObject* go = engine::GameObject::FindGlobal("UICamera"))
      uiCamera_ = engine::Handle<engine::Camera>(go->GetComponent<engine::Camera>());
  if (!canvas_.Get())
    if (engine::GameObject* go = engine::GameObject::FindGlobal("Canvas"))
      canvas_ = engine::Handle<engine::RectTransform>(go->rectTransform());
  engine::RectTransform* canvas = canvas_.Get();
  if (!story || !uiCamera_.Get() || !canvas) return {0, 0};
  const engine::Vector3 screen = story->WorldToScreenPoint(worldPosition);
  engine::Vector2 local{0, 0};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, {screen.x, screen.y}, uiCamera_.Get(),
                                                                        local))
    return {0, 0};
  return local;
}

bool SceneEventManager::IsInFrustum(engine::Vector3 worldPosition) {
  engine::Camera* camera = StoryCamera();
  if (!camera) return false;
  const engine::Transform& t = camera->transform();
  const engine::Vector3 toPoint = (worldPosition - t.position()).Normalized();
  if (engine::Vector3::Dot(t.forward(), toPoint) <= 0) return false;
  const engine::Vector3 vp = camera->WorldToViewportPoint(worldPosition);
  return vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1;
}

#include "story/VxStoryManager.h"

#include "engine/base/Singleton.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownViewLogic.h"

VxStoryManager& VxStoryManager::Instance() { return engine::Singleton<VxStoryManager>::Instance(); }

bool VxStoryManager::Exists() { return engine::Singleton<VxStoryManager>::Exists(); }


void VxStoryManager::Init() {
  if (m_townCamera.Get()) return;
  engine::GameObject& go = engine::GameObject::Create("town_camera");
  go.transform().set_position({17.593f, 5.324f, -20});
  engine::Camera& cam = go.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 3.2f;
  cam.depth = 0.5f;  // over the game camera, under the UI camera
  cam.clearFlags = engine::CameraClearFlags::SolidColor;
  cam.backgroundColor = {0.36f, 0.62f, 0.34f, 1};
  cam.cullingMask = 1 << engine::LayerMask::NameToLayer("TownView");
  mCamera = &cam;
  m_townCamera = &go;
  TownCamera& town = go.AddComponent<TownCamera>();
  if (const auto* rows = TownMapCtrl::GetTownMapAreaListByMapID(TownMapCtrl::GetCurTownMapID()); rows && !rows->empty())
    SetMoveRect(rows->front()->GetCameraMoveRect(), rows->front()->maxCameraScale);
  else
    SetMoveRect({}, 0);
  town.SetCameraScale(1.2f);
}

void VxStoryManager::SetTownView(TownViewLogic* view) {
  townView = view;
  if (!view) return;
  engine::GameObject* bg = view->gameObject().FindDeep("TownBackground");
  engine::SpriteRenderer* sr = bg ? bg->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sr) return;
  const engine::Bounds b = sr->bounds();
  TownCamera::Instance().SetMoveRect({0, 0, b.size().x, b.size().y}, 0.8f);
}

void VxStoryManager::SetMoveRect(engine::Rect rect, float maxCameraScale) {
  if (rect == engine::Rect{}) {
    rect = {0, 0, 32.7f, 22};
    maxCameraScale = 0.8f;
  }
  TownCamera::Instance().SetMoveRect(rect, maxCameraScale);
}

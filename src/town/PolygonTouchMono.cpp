/*
 * Prepares a touchable town object and rescales it in steps as the camera zooms. Start collects
 * the colliders and calls initData, which notes the object's own scale, listens for the zoom event
 * and applies the present zoom. From then on ScreenScalEvent adds the change since
 * orthographicSize, the camera size it last applied. OnEnd takes the listener off again when the
 * object is destroyed.
 */
#include "town/PolygonTouchMono.h"

#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownCamera.h"

void PolygonTouchMono::Start() {
  polygonCollider2D.clear();
  std::vector<engine::PolygonCollider2D*> found = gameObject().GetComponents<engine::PolygonCollider2D>();
  if (found.empty()) found = gameObject().GetComponentsInChildren<engine::PolygonCollider2D>();
  for (engine::PolygonCollider2D* c : found) polygonCollider2D.emplace_back(c);
  // Runs before the skins are counted, so an override of initData still finds cosplayCount at its
  // earlier value.
  initData();
  if (const auto* skins = StoryDataManager::GetInstance().GetCosplayListBySlotId(slotID))
    if (!skins->empty()) cosplayCount = static_cast<int32_t>(skins->size());
}

void PolygonTouchMono::initData() {
  // Must be read before the ScreenScalEvent call below, which changes the local scale; otherwise
  // the zoom would become part of the base size.
  selfBasicScal = transform().localScale();
  engine::Camera* cam = TownCamera::Instance().m_camera();
  orthographicSize = cam ? cam->orthographicSize : 0;
  Orv::EventManager::Instance().AddEventListener(UserEventType::SCREEN_SCAL_EVENT,
                                                 engine::Bind(this, &PolygonTouchMono::ScreenScalEvent));
  // Called directly, while isInit is still true, so an object that appears in a zoomed view is
  // fitted at once and doesn't wait for the next zoom.
  ScreenScalEvent(static_cast<int>(UserEventType::SCREEN_SCAL_EVENT), {});
  isInit = false;
}

void PolygonTouchMono::ScreenScalEvent(int, const engine::EventData&) {
  TownCamera& town = TownCamera::Instance();
  engine::Camera* cam = town.m_camera();
  if (!cam || town.orthographicSizeBase <= 0) return;
  const float current = cam->orthographicSize;
  float previous = orthographicSize;
  if (isInit) {
    previous = town.orthographicSizeBase;
    orthographicSize = previous;
  }
  if (current == previous) return;
  // With a base size of 5, an own scale of 1 and a camera at 7.5, the first call gives k = 0.5 and
  // a scale of 1.5. Zooming back to 5 gives k = -0.5 and the scale is 1 again.
  const float k = (current - previous) / town.orthographicSizeBase;
  const engine::Vector3 s = transform().localScale();
  transform().set_localScale({s.x + selfBasicScal.x * k, s.y + selfBasicScal.y * k, s.z + selfBasicScal.z * k});
  orthographicSize = current;
}

bool PolygonTouchMono::GetUICamera() {
  if (uiCamera.Get()) return true;
  // Exists is asked first so that looking for a camera doesn't bring the picker into being.
  if (PolygonTouchMrg::Exists()) uiCamera = PolygonTouchMrg::Instance().uiCamea;
  if (uiCamera.Get()) return true;
  if (engine::GameObject* go = engine::GameObject::FindGlobal("UICamera")) uiCamera = go->GetComponent<engine::Camera>();
  return uiCamera.Get() != nullptr;
}

void PolygonTouchMono::OnDestroy() { OnEnd(); }

// The binding must name the same object and method as the one added in initData. OnEnd is virtual,
// so an override that doesn't call this one has to remove the listener itself.
void PolygonTouchMono::OnEnd() {
  // Removed whether or not a camera was there at set-up: the listener is added either way.
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::SCREEN_SCAL_EVENT,
                                                    engine::Bind(this, &PolygonTouchMono::ScreenScalEvent));
}

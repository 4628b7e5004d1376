#include "town/SimplePolygonTouchMono.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"

void SimplePolygonTouchMono::OnTouchUp() {
  if (!isSelected) return;
  isSelected = false;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_CLICK_EVENT, engine::EventData(static_cast<const engine::Object*>(this)));
}

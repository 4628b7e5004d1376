/*
 * Shows a ring and fills it by press time: Open hands a copy of the caller's data to the view
 * manager, OnEnter fetches it and places the ring, and UpdatePro sets the fill.
 */
#include "skins/CosplayPressViewLogic.h"

#include <algorithm>
#include <string>

#include "core/CallTrace.h"
#include "ui/ViewManager.h"

CosplayPressViewLogic* CosplayPressViewLogic::Open(const CosplayPressViewData& data, int layer) {
  Orv::CallTrace::Record("CosplayPressViewLogic.Open(" + std::to_string(layer) + ")");
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<CosplayPressViewLogic>(
      std::make_shared<CosplayPressViewData>(data), static_cast<Orv::ViewManager::ViewLayer>(layer), false);
  return go ? go->GetComponent<CosplayPressViewLogic>() : nullptr;
}

void CosplayPressViewLogic::OnEnter() {
  Data = GetViewData<CosplayPressViewData>();
  // Default data keeps Data non-null and puts the ring at x 0, y 0.
  if (!Data) Data = std::make_shared<CosplayPressViewData>();
  UpdatePos();
}

void CosplayPressViewLogic::UpdatePos() {
  engine::Image* icon = PressIcon.Get();
  if (!icon || !Data) return;
  engine::Transform& t = icon->transform();
  t.set_position({Data->pos.x, Data->pos.y, t.position().z});
}

float CosplayPressViewLogic::UpdatePro(float time) {
  engine::Image* icon = PressIcon.Get();
  if (!icon) return 0;
  // A press value of 0.3 gives 0.3 / 0.6 = 0.5, and anything from 0.6 up stays at 1.
  const float fill = std::clamp(time / FULL_TIME, 0.0f, 1.0f);
  icon->set_fillAmount(fill);
  return fill;
}

/*
 * Keeps the press ring as plain state: Open builds a view with its data and layer, UpdatePro
 * stores the limited progress, and Close marks it closed.
 */
#include "skins/CosplayPressViews.h"

#include <algorithm>
#include <string>

#include "core/CallTrace.h"

std::shared_ptr<CosplayPressViewLogic> CosplayPressViewLogic::Open(const CosplayPressViewData& data, int layer) {
  auto view = std::make_shared<CosplayPressViewLogic>();
  view->data = data;
  view->layer = layer;
  Orv::CallTrace::Record("CosplayPressViewLogic.Open(" + std::to_string(layer) + ")");
  return view;
}

float CosplayPressViewLogic::UpdatePro(float time) {
  progress = std::clamp(time / FULL_TIME, 0.0f, 1.0f);
  return progress;
}

void CosplayPressViewLogic::Close() {
  // A repeated Close stops here, so each view records its closing once.
  if (closed) return;
  closed = true;
  Orv::CallTrace::Record("CosplayPressViewLogic.Close");
}

#include "town/PolygonTouchMrg.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"

PolygonTouchMrg& PolygonTouchMrg::Instance() { return engine::Singleton<PolygonTouchMrg>::Instance(); }

bool PolygonTouchMrg::Exists() { return engine::Singleton<PolygonTouchMrg>::Exists(); }

void PolygonTouchMrg::Init(engine::GameObject* layer, engine::Camera* uiCamera) {
  gameLayer = layer;
  uiCamea = uiCamera;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::POLYGONTOUCH_IGNORE_CLICK,
      Orv::EventListener::Forever([this](int tag, const engine::EventData& d) { OnIgnoreClick(tag, d); },
                                  "PolygonTouchMrg.OnIgnoreClick"));
}

void PolygonTouchMrg::OnIgnoreClick(int, const engine::EventData& data) {
  // The story playing keeps taps ignored; stories come with the story engine, so false lifts it.
  ignoreClick = data.ToString() == "True";
}

void PolygonTouchMrg::Update(float) {
  // Only the first advance is traced: the trace must not grow with every frame of a long run.
  if (updates++ == 0) Orv::CallTrace::Record("PolygonTouchMrg.Update");
}

void PolygonTouchMrg::InitPolygonTouch() {
  Orv::CallTrace::Record("PolygonTouchMrg.InitPolygonTouch");
  polygonsBuilt = gameLayer.Get() != nullptr;
}

void PolygonTouchMrg::SetSlotObj(engine::GameObject* anchor, engine::GameObject* obj) {
  slotObjs.emplace_back(anchor, obj);
}

void PolygonTouchMrg::AddTargetPolygonBySlotMonoList(engine::GameObject*) {
  Orv::CallTrace::Record("PolygonTouchMrg.AddTargetPolygonBySlotMonoList");
}

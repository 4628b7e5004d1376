#include "town/PolygonTouchMrg.h"

#include <algorithm>
#include <cmath>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "story/VxStoryManager.h"
#include "town/SimplePolygonTouchMono.h"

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
  if (data.IsNone()) return;
  ignoreClick = data.ToString() == "True";
  if (!ignoreClick && VxStoryManager::Exists() && VxStoryManager::Instance().isStorying) ignoreClick = true;
}

bool PolygonTouchMrg::CheckGuiRaycastObjects() {
  const auto& touches = engine::Input::touches();
  if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return false;
  engine::EventSystem* es = engine::EventSystem::current();
  return es && es->IsPointerOverGameObject(touches.front().fingerId);
}

PolygonTouchMono* PolygonTouchMrg::GetPolygonTouchMonoByCheckType(engine::Vector2 screen) {
  std::fill(collider2DResults.begin(), collider2DResults.end(), nullptr);
  colliderResultNum = 0;
  engine::Camera* cam = VxStoryManager::Exists() ? VxStoryManager::Instance().mCamera.Get() : nullptr;
  if (!cam) return nullptr;
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  colliderResultNum = engine::Physics2D::OverlapPointNonAlloc({w.x, w.y}, collider2DResults, kTouchLayers);
  for (int i = 0; i < colliderResultNum; ++i) {
    engine::PolygonCollider2D* hit = collider2DResults[static_cast<size_t>(i)];
    engine::GameObject& go = hit->gameObject();
    SimplePolygonTouchMono* found = go.GetComponentInChildren<SimplePolygonTouchMono>();
    if (!found) found = go.GetComponentInParent<SimplePolygonTouchMono>();
    if (!found) continue;
    found->SetCurCollider2D(hit);
    engine::Debug::Log(" click SimplePolygonTouchMono.。。。" + found->gameObject().name());
    return found;
  }
  return nullptr;
}

void PolygonTouchMrg::Update(float) {
  // Only the first advance is traced: the trace must not grow with every frame of a long run.
  if (updates++ == 0) Orv::CallTrace::Record("PolygonTouchMrg.Update");
  if (!gameLayer.Get() || ignoreClick) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    if (CheckGuiRaycastObjects()) {
      // A refused press forgets the last pick, so its hold and release reach nothing.
      slotTouchMono = nullptr;
      return;
    }
    PolygonTouchMono* pick = GetPolygonTouchMonoByCheckType(engine::Input::mousePosition());
    slotTouchMono = pick;
    if (pick) pick->OnTouchDown();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    if (PolygonTouchMono* pick = slotTouchMono.Get()) {
      pick->OnTouchUp();
      pick->OnTouchCancel();
    }
  } else if (engine::Input::GetMouseButton(0)) {
    PolygonTouchMono* pick = slotTouchMono.Get();
    if (!pick) return;
    const engine::Vector2 d = engine::Input::mouseDelta();
    if (std::fabs(d.x) > errorValue || std::fabs(d.y) > errorValue) pick->OnTouchMove();
    pick->UpdateView();
  }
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

void PolygonTouchMrg::CalculteSlotIsRender() { Orv::CallTrace::Record("PolygonTouchMrg.CalculteSlotIsRender"); }

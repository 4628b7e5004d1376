/*
 * Keeps the registry of woken event systems, the selection and the ordering of raycast hits, and
 * leaves pointer handling to the input module each system owns. Each frame, only the first active
 * and enabled system in the registry has its module process input. Awake adds to the registry and
 * OnDestroy removes, so a disabled system stays listed and can be enabled again through
 * SetUiInputEnabled.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerInputModule.h"

namespace engine {
namespace {
std::vector<Handle<EventSystem>>& Registry() {
  static std::vector<Handle<EventSystem>> r;  // woken event systems; cleared by the engine reset
  return r;
}
}  // namespace

EventSystem::EventSystem() : module_(std::make_unique<PointerInputModule>(*this)) {}
EventSystem::~EventSystem() = default;

void EventSystem::Awake() {
  auto& r = Registry();
  // The check keeps a system from being listed twice; list order matters, since current() takes
  // the first usable entry.
  if (std::find(r.begin(), r.end(), Handle<EventSystem>(this)) == r.end()) r.emplace_back(this);
}

void EventSystem::Start() {
  // A selection made before Start is kept.
  if (GameObject* first = firstSelectedGameObject.Get(); first && !selected_.Get()) SetSelectedGameObject(first);
}

void EventSystem::OnDisable() { module_->Deactivate(); }

void EventSystem::OnDestroy() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), Handle<EventSystem>(this)), r.end());
}

void EventSystem::ResetRegistry() { Registry().clear(); }

EventSystem* EventSystem::current() {
  for (const Handle<EventSystem>& h : Registry())
    if (EventSystem* es = h.Get(); es && es->isActiveAndEnabled()) return es;
  return nullptr;
}

std::vector<EventSystem*> EventSystem::All() {
  std::vector<EventSystem*> out;
  for (const Handle<EventSystem>& h : Registry())
    if (EventSystem* es = h.Get()) out.push_back(es);
  return out;
}

void EventSystem::SetUiInputEnabled(bool on) {
  // Loops over the copy made by All(), so callbacks run by enabling or disabling cannot upset the
  // loop by changing the registry.
  for (EventSystem* es : All()) es->set_enabled(on);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
  if (selecting_) {
    Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                    " while already selecting an object.");
    return;
  }
  // Select and deselect handlers may call back into this method; the flag makes such a nested call
  // log an error and return, leaving the outer change intact.
  selecting_ = true;
  if (selected != selected_.Get()) {
    BaseEventData fallback(this);
    BaseEventData& data = pointer ? *pointer : fallback;
    // Deselect goes out while selected_ still names the old object, and select after it names the
    // new one, so handlers reading the current selection see the matching object.
    ExecuteEvents::Execute(selected_.Get(), data, ExecuteEvents::deselectHandler);
    selected_ = Handle<GameObject>(selected);
    ExecuteEvents::Execute(selected, data, ExecuteEvents::selectHandler);
  }
  selecting_ = false;
}

bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* ma = a.module.Get();
  BaseRaycaster* mb = b.module.Get();
  // Camera depth and raycaster priorities only separate hits from different raycasters; higher
  // values come first.
  if (ma && mb && ma != mb) {
    Camera* ca = ma->eventCamera();
    Camera* cb = mb->eventCamera();
    if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
    if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
    if (ma->renderOrderPriority() != mb->renderOrderPriority())
      return ma->renderOrderPriority() > mb->renderOrderPriority();
  }
  // IDs serve only to test equality; the order comes from the layer values they map to.
  if (a.sortingLayer != b.sortingLayer)
    return SortingLayer::GetLayerValueFromID(a.sortingLayer) > SortingLayer::GetLayerValueFromID(b.sortingLayer);
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depths are compared only under the same root key. Hits from different roots skip this and fall
  // through to distance, nearest first, then to index.
  if (a.depth != b.depth && ma && mb && ma->rootKey() == mb->rootKey()) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  // The raycasters all receive this one list, so last call's hits are dropped first.
  results.clear();
  for (BaseRaycaster* r : BaseRaycaster::All()) r->Raycast(data, results);
  // A stable sort keeps hits that compare equal in the order they were gathered.
  std::stable_sort(results.begin(), results.end(), &EventSystem::RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (!isActiveAndEnabled()) return false;
  return module_->IsPointerOverGameObject(pointerId);
}

void EventSystem::ProcessFrame() {
  if (EventSystem* es = current()) es->module_->Process();
}

}  // namespace engine

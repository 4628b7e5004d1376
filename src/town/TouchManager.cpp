/*
 * Turns the engine's per-frame touch list into calls on four listener chains. Each LateUpdate
 * first prunes ids whose touch is gone, then handles the current touches in turn: a finger enters
 * touchUIList when it begins off the UI and leaves it when it ends or is cancelled. The list is
 * changed before the chain is called, so listeners see the fingers that remain. The static
 * geometry helpers read the live touches again, so they are meant for ids of the current frame.
 */
#include "town/TouchManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

engine::Handle<TouchManager> TouchManager::instance_;
engine::Vector2 TouchManager::m_posCenter{0, 0};

TouchManager* TouchManager::Find() { return instance_.Get(); }

// The handle is weak, so once the component is destroyed the next call builds a new one, whose
// chains lack the listeners added to the old one.
TouchManager& TouchManager::Instance() {
  if (TouchManager* t = Find()) return *t;
  engine::GameObject& go = engine::GameObject::Create("TouchManager");
  TouchManager& t = go.AddComponent<TouchManager>();
  instance_ = &t;
  return t;
}

void TouchManager::Awake() {
  const auto nothing = [](const std::vector<int>&, const engine::Touch&) {};
  for (auto* chain : {&touchBeganListener, &touchMoveListener, &touchEndedListener, &touchCancelListener})
    chain->push_back(Orv::TouchListener::Owned(this, "TouchManager.None", nothing));
}

void TouchManager::AddListener(std::vector<Orv::TouchListener>& chain, const Orv::TouchListener& l) {
  chain.push_back(l);
}

// Takes out the first equal entry only. AddListener does not check for duplicates, so a listener
// added twice needs two removals; an unknown one is ignored.
void TouchManager::RemoveListener(std::vector<Orv::TouchListener>& chain, const Orv::TouchListener& l) {
  auto it = std::find(chain.begin(), chain.end(), l);
  if (it != chain.end()) chain.erase(it);
}

void TouchManager::Call(const std::vector<Orv::TouchListener>& chain, const std::vector<int>& ids,
                        const engine::Touch& t) {
  const std::vector<Orv::TouchListener> copy = chain;  // a listener may subscribe or leave
  for (const auto& l : copy) l(ids, t);
}

engine::Touch TouchManager::GetTouchByFingerId(int id) {
  engine::Touch found;
  found.fingerId = -1;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.fingerId == id) found = t;
  return found;
}

engine::Vector2 TouchManager::GetCenter(const std::vector<int>& ids) {
  if (ids.empty()) {
    m_posCenter = {0, 0};
    return m_posCenter;
  }
  engine::Vector2 sum{0, 0};
  for (int id : ids) {
    const engine::Touch t = GetTouchByFingerId(id);
    if (t.fingerId == -1) continue;
    sum.x += t.position.x;
    sum.y += t.position.y;
  }
  m_posCenter = {sum.x / static_cast<float>(ids.size()), sum.y / static_cast<float>(ids.size())};
  return m_posCenter;
}

// A sum, not a mean: fingers at (0, 0) and (6, 8) around centre (3, 4) give 5 + 5 = 10. TownCamera
// uses it as a ratio to its value at the start of the pinch.
float TouchManager::GetCenterTotalLen(const std::vector<int>& ids, engine::Vector2 center) {
  float len = 0;
  for (int id : ids) {
    const engine::Touch t = GetTouchByFingerId(id);
    if (t.fingerId == -1) continue;
    len += std::hypot(t.position.x - center.x, t.position.y - center.y);
  }
  return len;
}

bool TouchManager::CheckGuiRaycastObjects(int id) {
  engine::EventSystem* es = engine::EventSystem::current();
  return es && es->IsPointerOverGameObject(id);
}

void TouchManager::ClearTouch() {
  // Only when the counts differ: a followed finger whose end was missed stays while the counts happen to
  // match (it adds nothing to the centre's sum but still counts in its divisor).
  const auto& touches = engine::Input::touches();
  if (touches.size() == touchUIList.size()) return;
  // Runs backwards so that an erase does not shift the entries still to be checked.
  for (size_t i = touchUIList.size(); i-- > 0;) {
    const int id = touchUIList[i];
    const bool present = std::any_of(touches.begin(), touches.end(), [id](const engine::Touch& t) {
      return t.fingerId == id;
    });
    if (!present) touchUIList.erase(touchUIList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void TouchManager::LateUpdate() {
  ClearTouch();
  const std::vector<engine::Touch> touches = engine::Input::touches();
  for (const engine::Touch& t : touches) {
    if (t.phase == engine::TouchPhase::Began && !CheckGuiRaycastObjects(t.fingerId)) {
      touchUIList.push_back(t.fingerId);
      Call(touchBeganListener, touchUIList, t);
    }
    // Looked up after the began call, because push_back or a listener may have invalidated earlier
    // iterators. A finger that began on the UI is not found here, so its later phases are skipped.
    auto it = std::find(touchUIList.begin(), touchUIList.end(), t.fingerId);
    if (it == touchUIList.end()) continue;
    switch (t.phase) {
      case engine::TouchPhase::Ended:
        touchUIList.erase(it);
        Call(touchEndedListener, touchUIList, t);
        break;
      case engine::TouchPhase::Canceled:
        touchUIList.erase(it);
        Call(touchCancelListener, touchUIList, t);
        break;
      case engine::TouchPhase::Moved: Call(touchMoveListener, touchUIList, t); break;
      default: break;
    }
  }
}

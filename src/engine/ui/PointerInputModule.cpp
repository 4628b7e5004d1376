/*
 * Turns touches, or the mouse when there are none, into pointer events for the objects under them.
 * For a pointer, Process updates its stored data, raycasts, then runs ProcessPress, ProcessMove
 * and ProcessDrag in that order, though a lifted finger skips the last two. The data lives in
 * pointers_ between frames, which is how a press, a drag and the hovered objects carry over.
 * Handlers can destroy objects or switch input off, so the code resolves handles again and checks
 * the event system between steps.
 */
#include "engine/ui/PointerInputModule.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ImmediateGui.h"

namespace engine {
namespace {
// How far one wheel notch turns a scrolled list, in pixels.
constexpr float kWheelPixels = 40;

// Finds the nearest object that is an ancestor of both, where an object counts as its own
// ancestor. Null when either is null or they share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

bool ShouldStartDrag(Vector2 pressPos, Vector2 curPos, float threshold, bool useThreshold) {
  if (!useThreshold) return true;
  Vector2 d = pressPos - curPos;
  // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
  // 100, which is enough to start.
  return d.x * d.x + d.y * d.y >= threshold * threshold;
}
}  // namespace

// The map holds pointers to the data, so the returned reference survives other ids being added.
PointerEventData& PointerInputModule::GetPointerData(int id, bool& created) {
  auto it = pointers_.find(id);
  created = it == pointers_.end();
  if (created) {
    auto d = std::make_unique<PointerEventData>(&es_);
    d->pointerId = id;
    it = pointers_.emplace(id, std::move(d)).first;
  }
  return *it->second;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : it->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int id) const {
  PointerEventData* d = GetLastPointerEventData(id);
  // A developer overlay's control counts as the interface too: the scene's pickers leave its presses alone.
  return d && (d->pointerEnter.Get() != nullptr || ImmediateGui::Covers(d->position));
}

void PointerInputModule::Raycast(PointerEventData& data) {
  data.pointerCurrentRaycast.Clear();
  // A developer overlay's control lies over the canvases: what points at it is its alone.
  if (ImmediateGui::Covers(data.position)) return;
  es_.RaycastAll(data, hits_);
  // Takes the first hit whose object still exists, in the order RaycastAll left them.
  for (const RaycastResult& r : hits_)
    if (r.gameObject.Get()) {
      data.pointerCurrentRaycast = r;
      break;
    }
  hits_.clear();
}

void PointerInputModule::Process() {
  // Data retired during the last frame is released here, when the handlers that were using it have
  // returned.
  retired_.clear();
  if (GameObject* sel = es_.currentSelectedGameObject()) {
    BaseEventData data(&es_);
    ExecuteEvents::Execute(sel, data, ExecuteEvents::updateSelectedHandler);
  }
  if (Input::touchCount() > 0) {
    ProcessTouches();
  } else {
    ProcessMouse();
  }
}

void PointerInputModule::ProcessTouches() {
  // Copy: handlers may queue input, which only changes the next frame, but keep the walk simple.
  std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    bool created = false;
    PointerEventData& d = GetPointerData(t.fingerId, created);
    d.Reset();
    // A finger seen for the first time counts as pressed whatever its phase, so a tap that has
    // already ended still gets its press and release in one frame.
    bool pressed = created || t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (created) d.position = t.position;
    d.delta = pressed ? Vector2{} : t.position - d.position;
    d.position = t.position;
    d.button = InputButton::Left;
    if (t.phase == TouchPhase::Canceled) {
      // A canceled touch is released over no object.
      d.pointerCurrentRaycast.Clear();
    } else {
      Raycast(d);
    }
    ProcessPress(d, pressed, released, true);
    if (!es_.isActiveAndEnabled()) return;  // a handler switched UI input off
    if (!released) {
      ProcessMove(d);
      ProcessDrag(d);
    } else if (auto it = pointers_.find(t.fingerId); it != pointers_.end()) {
      retired_.push_back(std::move(it->second));
      pointers_.erase(it);
    }
    if (!es_.isActiveAndEnabled()) return;
  }
}

void PointerInputModule::ProcessMouse() {
  bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  Vector2 pos = Input::mousePosition();
  // Until the mouse first moves, scrolls or has a button down, it sends no events, so its initial
  // position hovers nothing. Once seen, it stays active.
  if (!mouseSeen_) {
    mouseSeen_ = down || up || Input::GetMouseButton(0) || Input::mouseDelta() != Vector2{} ||
                 Input::mouseScrollDelta() != 0;
    if (!mouseSeen_) return;
  }
  bool created = false;
  PointerEventData& d = GetPointerData(kMouseLeftId, created);
  d.Reset();
  // Makes the first delta zero instead of a jump from the origin.
  if (created) d.position = pos;
  d.delta = pos - d.position;
  d.position = pos;
  // The wheel turns lists by pixels, a notch at a time, as a drag of that length would (the developer
  // overlay's views turn by the same step).
  d.scrollDelta = {0, Input::mouseScrollDelta() * kWheelPixels};
  d.button = InputButton::Left;
  Raycast(d);
  ProcessPress(d, down, up, false);
  if (!es_.isActiveAndEnabled()) return;
  ProcessMove(d);
  ProcessDrag(d);
  // Checked again because move and drag handlers may have switched input off.
  if (d.IsScrolling() && es_.isActiveAndEnabled()) {
    GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get());
    ExecuteEvents::ExecuteHierarchy(target, d, ExecuteEvents::scrollHandler);
  }
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* overGo, BaseEventData& data) {
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(overGo);
  // This clears a selection that the press landed outside of. Selecting something new is left to
  // the handlers.
  if (selectHandler != es_.currentSelectedGameObject()) es_.SetSelectedGameObject(nullptr, &data);
}

// The press is handled before the release, so both arriving in one frame make a complete click.
void PointerInputModule::ProcessPress(PointerEventData& d, bool pressed, bool released, bool isTouch) {
  GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    // Kept apart from the current raycast, which changes as the pointer moves, so pressEventCamera
    // goes on giving the camera of the press.
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, d);
    // A touch has not hovered before it presses, so the enter events are sent here, ahead of the
    // pointer down.
    if (d.pointerEnter.Get() != over) {
      HandlePointerExitAndEnter(d, over);
      d.pointerEnter = Handle<GameObject>(over);
    }
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(over, d, ExecuteEvents::pointerDownHandler);
    // Lets an object that handles clicks but not pointer down still become the pressed one.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    if (newPressed && newPressed == d.lastPress.Get()) {
      // The time runs from press to press. If the last was at 2.0, a press on the same object at
      // 2.2 raises the count and one at 2.5 sets it back to 1.
      d.clickCount = now - d.clickTime < 0.3f ? d.clickCount + 1 : 1;
    } else {
      d.clickCount = 1;
    }
    d.SetPointerPress(newPressed);
    d.rawPointerPress = Handle<GameObject>(over);
    d.clickTime = now;
    d.pointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (GameObject* drag = d.pointerDrag.Get()) ExecuteEvents::Execute(drag, d, ExecuteEvents::initializePotentialDrag);
  }
  if (released) {
    // Goes to the object that took the press, even if the pointer has since left it.
    ExecuteEvents::Execute(d.pointerPress.Get(), d, ExecuteEvents::pointerUpHandler);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = d.pointerPress.Get();
    // A click needs the release to resolve to the pressed object, and ProcessDrag not to have
    // withdrawn eligibility.
    if (press && press == upHandler && d.eligibleForClick) {
      ExecuteEvents::Execute(press, d, ExecuteEvents::pointerClickHandler);
    } else if (d.pointerDrag.Get() && d.dragging) {
      // The drop is sent before the end of the drag, while pointerDrag and dragging are still set
      // for the handler to read.
      ExecuteEvents::ExecuteHierarchy(over, d, ExecuteEvents::dropHandler);
    }
    d.eligibleForClick = false;
    d.SetPointerPress(nullptr);
    d.rawPointerPress = {};
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
      ExecuteEvents::Execute(drag, d, ExecuteEvents::endDragHandler);
    d.dragging = false;
    d.pointerDrag = {};
    if (isTouch) {
      // A lifted finger hovers nothing, unlike the mouse, which goes on hovering what lies under
      // it.
      HandlePointerExitAndEnter(d, nullptr);
    } else if (over != d.pointerEnter.Get()) {
      HandlePointerExitAndEnter(d, nullptr);
      HandlePointerExitAndEnter(d, over);
    }
  }
}

void PointerInputModule::ProcessMove(PointerEventData& d) {
  HandlePointerExitAndEnter(d, d.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.Get();
  // A pointer that stays still this frame sends no drag events, even in the middle of a drag.
  if (!d.IsPointerMoving() || !drag) return;
  if (!d.dragging &&
      ShouldStartDrag(d.pressPosition, d.position, static_cast<float>(es_.pixelDragThreshold), d.useDragThreshold)) {
    ExecuteEvents::Execute(drag, d, ExecuteEvents::beginDragHandler);
    d.dragging = true;
  }
  if (!d.dragging) return;
  // When a child took the press and its parent takes the drag, the child gets its pointer up now
  // and the later release no longer clicks it.
  if (d.pointerPress.Get() != d.pointerDrag.Get()) {
    ExecuteEvents::Execute(d.pointerPress.Get(), d, ExecuteEvents::pointerUpHandler);
    d.eligibleForClick = false;
    d.SetPointerPress(nullptr);
    d.rawPointerPress = {};
  }
  // Resolved afresh, since the handlers called above may have destroyed the dragged object.
  ExecuteEvents::Execute(d.pointerDrag.Get(), d, ExecuteEvents::dragHandler);
}

// Moves the hover from the old object to newEnter, sending events only below their common
// ancestor. With A holding B and C, going from B to C exits B and enters C, while A hears nothing.
// A null newEnter exits everything hovered.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter) {
  if (!newEnter || !d.pointerEnter.Get()) {
    // A copy, because a handler may change the list during the walk. This branch also covers an
    // old object that was destroyed: its surviving ancestors get their exit here.
    std::vector<Handle<GameObject>> hovered = d.hovered;
    for (const Handle<GameObject>& h : hovered) ExecuteEvents::Execute(h.Get(), d, ExecuteEvents::pointerExitHandler);
    d.hovered.clear();
    if (!newEnter) {
      d.pointerEnter = {};
      return;
    }
  }
  if (d.pointerEnter.Get() == newEnter) return;
  GameObject* common = FindCommonRoot(d.pointerEnter.Get(), newEnter);
  if (GameObject* old = d.pointerEnter.Get()) {
    for (GameObject* g = old; g && g != common; g = g->parent()) {
      // The handle shows whether the handler destroyed g, which must be known before its parent is
      // read.
      Handle<GameObject> keep(g);
      ExecuteEvents::Execute(g, d, ExecuteEvents::pointerExitHandler);
      std::erase(d.hovered, keep);
      if (!keep.Get()) break;
    }
  }
  // Set before the enter events, so handlers already see the new object as the one under the
  // pointer.
  d.pointerEnter = Handle<GameObject>(newEnter);
  for (GameObject* g = newEnter; g && g != common; g = g->parent()) {
    Handle<GameObject> keep(g);
    ExecuteEvents::Execute(g, d, ExecuteEvents::pointerEnterHandler);
    if (!keep.Get()) break;
    // Recorded from the innermost object outwards, so a full exit later runs in that order too.
    d.hovered.push_back(keep);
  }
}

void PointerInputModule::Deactivate() {
  // Exit handlers may change pointers_, so the ids are copied and looked up one by one instead of
  // iterating over the live map.
  std::vector<int> ids;
  for (auto& [id, d] : pointers_) ids.push_back(id);
  for (int id : ids)
    if (auto it = pointers_.find(id); it != pointers_.end()) HandlePointerExitAndEnter(*it->second, nullptr);
  // Handlers may be running with this data (a click that switched input off): keep it until next frame.
  for (auto& [id, d] : pointers_) retired_.push_back(std::move(d));
  pointers_.clear();
  BaseEventData data(&es_);
  if (es_.currentSelectedGameObject()) es_.SetSelectedGameObject(nullptr, &data);
}

}  // namespace engine

/*
 * Snaps a scrollbar to evenly spaced page positions and keeps one toggle per page in step. Init
 * must run first: it builds the toggles, sets basicNum and enables snapping through isCheck. A
 * release calls Snap, which picks the target and lights its toggle; Update then eases the
 * scrollbar there and raises the end event. Beginning a drag cancels a glide that is still
 * running.
 */
#include "ui/SliderControl.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"

namespace Orv {

void SliderControl::Init(int pageCount) {
  if (pageCount < 2) {
    isCheck = false;
    if (engine::ToggleGroup* g = toggleGroup.Get()) g->gameObject().SetActive(false);
    return;
  }
  CreateToggle(pageCount);
  isCheck = true;
  TurnOn(0);
  // Half the distance between two pages; the check above keeps the divisor at 1 or more. Five
  // pages sit 0.25 apart, which gives 0.125.
  basicNum = 1.0f / static_cast<float>(pageCount - 1) * 0.5f;
  engine::Debug::Log("basicNum..." + engine::NumberFormat::ToString(basicNum));
}

void SliderControl::CreateToggle(int pageCount) {
  engine::Toggle* tpl = toggleTemplate.Get();
  engine::ToggleGroup* group = toggleGroup.Get();
  if (!tpl || !group) return;
  const size_t n = static_cast<size_t>(std::max(pageCount, 0));
  // Handles of destroyed toggles go first, because the loops below dereference the remaining ones
  // without a check.
  std::erase_if(toggles, [](const auto& t) { return !t.Get(); });
  std::erase_if(tempToggles, [](const auto& t) { return !t.Get(); });
  // A toggle already placed as the group's first child is adopted as page 0, so it is not left
  // over beside the new ones.
  if (toggles.empty() && group->gameObject().childCount() > 0) {
    if (auto* first = group->gameObject().GetChild(0)->GetComponent<engine::Toggle>()) toggles.emplace_back(first);
  }
  // Spares come back first, so the visible list keeps the order of the group's children.
  while (toggles.size() < n && !tempToggles.empty()) {
    engine::Toggle* t = tempToggles.front().Get();
    tempToggles.erase(tempToggles.begin());
    t->gameObject().SetActive(true);
    toggles.emplace_back(t);
  }
  while (toggles.size() < n) {
    engine::GameObject& go = engine::Instantiate(tpl->gameObject(), &group->transform());
    go.SetActive(true);
    go.transform().set_localPosition({0, 0, 0});
    engine::Toggle* t = go.GetComponent<engine::Toggle>();
    if (!t) {
      engine::Debug::LogError("SliderControl: the toggle template " + tpl->gameObject().name() + " lost its Toggle");
      // The copy already hangs under the group, so it is removed before giving up.
      engine::DestroyImmediate(&go);
      return;
    }
    if (!t->group()) t->set_group(group);
    toggles.emplace_back(t);
  }
  while (toggles.size() > n) {
    // Index n is read anew on each pass, as the erase shifts the next surplus toggle into it. The
    // surplus therefore joins the spares in its visible order.
    engine::Toggle* t = toggles[n].Get();
    toggles.erase(toggles.begin() + static_cast<std::ptrdiff_t>(n));
    t->gameObject().SetActive(false);
    tempToggles.emplace_back(t);
  }
  group->gameObject().SetActive(true);
}

void SliderControl::TurnOn(size_t index) {
  if (index >= toggles.size()) return;
  if (engine::Toggle* t = toggles[index].Get()) t->set_isOn(true);
}

// Stops the glide so that Update does not pull the scrollbar against the finger.
void SliderControl::OnBeginDrag(engine::PointerEventData&) { mNeedMove = false; }
void SliderControl::OnDrag(engine::PointerEventData&) {}
void SliderControl::OnEndDrag(engine::PointerEventData&) { Snap(); }
// Covers a press released without a drag, which would otherwise leave a stopped or shifted
// scrollbar between pages.
void SliderControl::OnPointerUp(engine::PointerEventData&) { Snap(); }

void SliderControl::Snap() {
  if (!isCheck) return;
  engine::Scrollbar* bar = scrollbar.Get();
  if (!bar) return;
  const float v = bar->value();
  const float b = basicNum;
  const size_t n = toggles.size();
  // Each inner page k owns the values up to (2k + 1) * b and rests at 2k * b. With five pages b is
  // 0.125: a value of 0.4 is over 0.375 for page 1 but within 0.625 for page 2, so the target is
  // 0.5. The first and last pages own only half a range each, up to b and above 1 - b.
  if (v <= b) {
    mTargetValue = 0;
    TurnOn(0);
  } else if (v > 1 - b) {
    mTargetValue = 1;
    if (n > 0) TurnOn(n - 1);
  } else {
    for (size_t k = 1; k + 1 < n; ++k) {
      const float kk = static_cast<float>(k);
      if (v <= (2 * kk + 1) * b) {
        mTargetValue = 2 * kk * b;
        TurnOn(k);
        break;
      }
    }
  }
  // SmoothDamp keeps its velocity here between frames; a new glide must not inherit the speed of
  // the previous one.
  mMoveSpeed = 0;
  mNeedMove = true;
}

void SliderControl::Update() {
  if (!mNeedMove) return;
  engine::Scrollbar* bar = scrollbar.Get();
  if (!bar) return;
  const float v = bar->value();
  // The easing only creeps towards the target, so the last 0.005 is closed by hand. Clearing
  // mNeedMove before the dispatch makes the event fire once per glide and lets a listener start
  // another.
  if (std::fabs(v - mTargetValue) < 0.005f) {
    bar->set_value(mTargetValue);
    mNeedMove = false;
    EventManager::Instance().DispatchEvent(UserEventType::SLIDER_CONTROL_SCROLLBAR_MOVE_END,
                                           engine::EventData(bar->value()));
    return;
  }
  bar->set_value(engine::Mathf::SmoothDamp(v, mTargetValue, mMoveSpeed, SMOOTH_TIME, engine::Time::deltaTime()));
}

}  // namespace Orv

/*
 * Hands out the task line's steps while the automatic play runs, and reads the state of the first
 * touch. A step enters by name through RequestStep or by enum through TriggerCmd, and the
 * scheduler later runs the action that came with it. _isRun gates this path; StartAuto and
 * StopAuto switch it together with the global time scale. The touch helpers share curTouch, which
 * TouchBegin has to record before the move, end and position queries refer to the right finger.
 */
#include "story/VxStoryAutoRun.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "story/tutorial/GuideManager.h"

namespace {

// The position of a name is its RunCmdType value, because StepByName casts the index:
// "CLICK_PHOTO" stands at 9, the value of CLICK_PHOTO. A new step has to take the same place in
// both lists.
constexpr std::array<const char*, 14> kStepNames = {
    "OPEN_TASK_VIEW", "RUN_TASK",      "SET_NAME",   "CLICK_DIALOG", "SELECT_COSPLAY", "CLICK_COMPLETE", "CLICK_RECEIVE_AWARD",
    "CLOSE_AWAED_VIEW", "COIN_FLY_END", "CLICK_PHOTO", "QUICK_TASK", "STORY_END",      "MSG_EVENT",      "CLICK_AREA_COMPLETE"};

}  // namespace

VxStoryAutoRun& VxStoryAutoRun::Instance() { return engine::Singleton<VxStoryAutoRun>::Instance(); }

bool VxStoryAutoRun::Exists() { return engine::Singleton<VxStoryAutoRun>::Exists(); }

bool VxStoryAutoRun::IsOpenAllowView(const std::string& viewName) const {
  if (!_isRun || _allowViewList.empty()) return true;
  return std::find(_allowViewList.begin(), _allowViewList.end(), viewName) != _allowViewList.end();
}

void VxStoryAutoRun::StartAuto() {
  _isRun = true;
  GuideManager::Instance().FinishAllGuide();
  // SetTimerScale only stores its number; it reaches the engine here, so a change made during a
  // run takes effect at the next StartAuto.
  engine::Time::set_timeScale(static_cast<float>(_timeScale));
}

void VxStoryAutoRun::StopAuto() {
  _isRun = false;
  engine::Time::set_timeScale(1);
}

void VxStoryAutoRun::TriggerCmd(RunCmdType cmdType, std::function<void()> backCall) {
  if (!_isRun) return;
  // Recorded before the callback check, so a step without an action still appears in the list and
  // still tops up the consumables.
  steps.push_back(cmdType);
  _addDebugConsumables();
  if (!backCall) return;
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Forever([call = std::move(backCall)](float) { call(); }, "VxStoryAutoRun.Step"),
      _operateDelay, 1, -1);
}

// The match is exact and case-sensitive; out keeps its old value when the name is unknown.
bool VxStoryAutoRun::StepByName(const std::string& name, RunCmdType& out) {
  for (size_t i = 0; i < kStepNames.size(); ++i) {
    if (name == kStepNames[i]) {
      out = static_cast<RunCmdType>(i);
      return true;
    }
  }
  return false;
}

void VxStoryAutoRun::RequestStep(const std::string& step, const std::function<void()>& action) {
  RunCmdType type{};
  if (!StepByName(step, type)) {
    engine::Debug::LogWarning("VxStoryAutoRun: unknown step '" + step + "'");
    return;
  }
  TriggerCmd(type, action);
}

void VxStoryAutoRun::_addDebugConsumables() {
  ItemDataModel* items = ObjectManager::Instance().itemDataModel.get();
  if (!items) return;
  struct TopUp {
    EItemID id;
    int below;  // topped up while the count is below this
  };
  for (const TopUp& t : {TopUp{EItemID::Star, 100}, TopUp{EItemID::Money, 300}, TopUp{EItemID::Coin, 1000}}) {
    const int id = static_cast<int>(t.id);
    // With 99 stars the change of 20000 is made, with 100 it is not.
    if (items->GetItemNum(id) < t.below) items->ChangeItemNum(id, 20000, EItemChgReason::None, true);
  }
}

int VxTouch::curTouch = 0;

bool VxTouch::CheckGuiRaycastObjects() {
  if (engine::Input::touchCount() < 1) return false;
  const engine::Touch first = engine::Input::GetTouch(0);
  if (first.phase != engine::TouchPhase::Began) return false;
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverGameObject(first.fingerId);
}

bool VxTouch::TouchBegin() {
  // A second finger or a press that lands on the UI is refused, and curTouch then keeps the finger
  // recorded before.
  if (CheckGuiRaycastObjects() || engine::Input::touchCount() != 1) return false;
  const engine::Touch first = engine::Input::GetTouch(0);
  if (first.phase != engine::TouchPhase::Began) return false;
  curTouch = first.fingerId;
  return true;
}

bool VxTouch::TouchIng() {
  if (engine::Input::touchCount() < 1) return false;
  const engine::Touch first = engine::Input::GetTouch(0);
  return first.phase == engine::TouchPhase::Moved && first.fingerId == curTouch;
}

bool VxTouch::TouchEnd() {
  if (engine::Input::touchCount() < 1) return false;
  const engine::Touch first = engine::Input::GetTouch(0);
  return first.phase == engine::TouchPhase::Ended && first.fingerId == curTouch;
}

engine::Vector2 VxTouch::getTouchPosition() {
  const auto& touches = engine::Input::touches();
  if (touches.empty()) return {0, 0};
  for (const engine::Touch& t : touches) {
    if (t.fingerId == curTouch) return t.position;
  }
  return touches.front().position;
}

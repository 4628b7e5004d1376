/*
 * Checks once, 1 s after waking, whether this row shows the chosen task, and plays its animation
 * if so. The stop event resets the shared choice, so rows that wake later schedule nothing.
 */
#include "tasks/panel/Glinting.h"

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"

void Glinting::Awake() {
  if (taskID > 0)
    Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Forever([this](float) { StartGlintingEvent(); }, "Glinting.Start"),
                                          1.0f, 1, 0);
  listening_ = true;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::TASK_ITEM_GLINTING_STOP,
      Orv::EventListener::Owned(this, "Glinting.Stop", [this](int t, const engine::EventData& d) { StopGlintingEvent(t, d); }));
}

void Glinting::OnDestroy() {
  if (engine::Singleton<Orv::TimeManager>::Exists()) Orv::TimeManager::Instance().ClearSchedule(this);
}

void Glinting::StartGlintingEvent() {
  EventTaskItemLogic* row = eventTaskItemLogic.Get();
  // The match is tested when the timer fires, not in Awake, so it uses the record the row holds by
  // then.
  if (!animation.Get() || !row || !row->data.TaskVo || row->data.TaskVo->TaskID != taskID) return;
  animation->Play();
}

void Glinting::StopGlintingEvent(int, const engine::EventData&) {
  // taskID is static, so this clears the choice for every row.
  taskID = -1;
  if (animation.Get()) animation->Stop();
  if (listening_) {
    listening_ = false;
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::TASK_ITEM_GLINTING_STOP,
                                                      Orv::EventListener::Owned(this, "Glinting.Stop", nullptr));
  }
}

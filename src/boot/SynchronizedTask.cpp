/*
 * Goes through the completed town tasks when the saved record does not show the current task
 * version as finished. OnEnter compares the record and fills the queue, OnUpdate takes one id per
 * frame, and the last id marks the record finished.
 */
#include "boot/SynchronizedTask.h"

#include "characters/CharacterModel.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/AnalyticInit.h"
#include "story/VxStoryEngine.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/ViewManager.h"

SynchronizedTaskVO SynchronizedTask::LoadVO() {
  SynchronizedTaskVO record;
  const std::string text = engine::PlayerPrefs::GetString(VO_KEY, "");
  if (text.empty()) return record;
  SynchronizedTaskVO parsed;
  engine::detail::RecordAdapter<SynchronizedTaskVO> access(parsed);
  // Parsed into a separate object, so a text that fails halfway leaves the defaults.
  if (engine::json::FromJsonOverwrite(text, access, VO_KEY)) record = parsed;
  return record;
}

void SynchronizedTask::OnEnter() {
  vo = LoadVO();
  if (engine::GameObject* dialog = Orv::ViewManager::Instance().dialog.Get()) {
    if (!dialog->GetComponent<VxStoryEngine>()) dialog->AddComponent<VxStoryEngine>();
  }
  taskModel = ObjectManager::GetInstance().townTaskModel.get();
  currentVersion_ = taskModel ? taskModel->Version() : std::string("0.1");
  // With no saved version there is nothing to compare; the current one is stored and no task is
  // queued.
  if (vo.Version.empty()) {
    vo.Version = currentVersion_;
    Save();
    ExitState();
    return;
  }
  if (vo.Version == currentVersion_ && vo.Finish) {
    ExitState();
    return;
  }
  FinishTaskId = std::deque<int>();
  for (int id : TownTaskManager::Instance().GetAllCompleteTaskIdList()) FinishTaskId->push_back(id);
  if (!FinishTaskId->empty()) {
    // Saved as unfinished before the work starts, so a quit midway makes the next start build the
    // queue again.
    vo.Finish = false;
    vo.Version = currentVersion_;
    Save();
  }
}

void SynchronizedTask::OnUpdate() {
  // Also ends the state when no task was complete. With three tasks, three updates take an id each
  // and the fourth exits.
  if (!FinishTaskId || FinishTaskId->empty()) {
    ExitState();
    return;
  }
  const int id = FinishTaskId->front();
  FinishTaskId->pop_front();
  engine::Debug::Log("SynchronizedTask: finished task " + std::to_string(id));
  if (FinishTaskId->empty()) {
    vo.Finish = true;
    Save();
    engine::Debug::Log("SynchronizedTask: the finished tasks of version " + vo.Version + " are synchronised");
  }
}

// Saves more than the record: the task and character models are written along with it when they
// exist.
void SynchronizedTask::Save() {
  engine::PlayerPrefs::SetString(VO_KEY, engine::json::ToJson(vo));
  if (taskModel) taskModel->SaveData();
  if (CharacterModel* characters = ObjectManager::GetInstance().characterModel.get()) characters->SaveDirty();
}

void SynchronizedTask::OnExit() {
  // Seconds to whole milliseconds: 12.5 is sent as 12500.
  AnalyticInit::GameLoading("g_loading", "100", static_cast<int64_t>(engine::Time::timeSinceLevelLoad() * 1000.0f));
}

#pragma once
// The runner of the main task line, one per game (made on first use): which rows the player holds (by area
// and prerequisites), completing a task (slot build, walking characters, state, rewards, area gift, staff
// slots, next tasks), a task's cut-scene and its follow-up, and the area gift chest. The current area is
// the highest area among the received tasks; a task of a lower area no longer received counts as complete.
// Main thread only; its event handlers run while the raising operation dispatches.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "characters/CharacterActionVo.h"
#include "engine/scene/EventData.h"
#include "tasks/taskline/EventTaskVO.h"

class ITownTaskVO;
class TownTaskModel;
class TownTaskVO;

enum class TaskState : int32_t { STOP = 0, TASK = 1, STORY_TASK = 2 };
enum class OpenViewType : int32_t {
  NORMAL = -1, REST_STORY = 0, QUICK_TIME = 1, RECIPE = 2, FOOD = 3, PHOTO = 4, CHARACTER = 5, BUILD_SLOT = 6
};

class TownTaskManager {
 public:
  TownTaskManager();
  ~TownTaskManager();
  static TownTaskManager& Instance();

  std::vector<OpenViewType> ActionList;
  int32_t LastTask = 0;
  int32_t TaskGift_Area = -1;  // the area whose gift was paid and whose chest is still to be shown (saved)
  std::optional<CharacterActionVo> aiVo;
  bool IsTranslation = false;
  TaskState taskState = TaskState::STOP;
  std::vector<CharacterActionVo> aiVoList;  // placed by the last task, waiting for its slot
  bool IsShowTaskCompleteRedPoint = false;

  void CompleteToTask(TownTaskVO& vo);
  // Plays the row's story and then the follow-up; a row without story finishes at once, and so does a
  // row whose story cannot start because another plays (the end callback is always called).
  void PlayTaskStory(const ITownTaskVO& row, const std::function<void()>& onEnd);
  void UpdateTaskList(int32_t area);
  void CheckNewTask();
  std::vector<EventTaskVO> GetReceivedTaskList();
  // Opens the waiting gift's chest in the closing panel's place (false when no gift waits or its chest is
  // already on its way). The gift stays waiting until the chest has been seen (GiftShown).
  bool OpenTaskGiftView(const std::function<void()>& callback);
  // The chest of an area's gift has been seen: the gift is on the counters, the area's tasks go.
  void GiftShown(int32_t area);
  bool IsCanOpenTaskGiftView() const { return TaskGift_Area > 0; }
  // Sets the waiting gift's area (-1 for none) and saves it with the tasks, so a quit before the chest
  // shows neither loses the chest nor shows the gift on the top bar before it.
  void SetWaitingGift(int32_t area);
  // How much of an item the waiting area gift holds: paid into the inventory when the area completed, it
  // is counted on the top bar only once its chest shows it (0 when no gift waits).
  int32_t WaitingGiftAmount(int32_t itemId) const;
  bool IsConsumerProps(int32_t itemId, int32_t count);
  void SetPlayTaskStory(TaskState state) { taskState = state; }
  // A task start is refused while this holds: a story plays, a task is finishing, or the town switches
  // to the task's map (isSwitchingMap, set by the task row around the switch).
  bool IsBusy() const;
  bool isSwitchingMap = false;

  // ---- areas
  int32_t GetTaskInArea() const;
  std::vector<ITownTaskVO*> GetTasksOfArea(int32_t area) const;
  std::vector<int32_t> GetComleteTaskOfArea(int32_t area) const;
  bool IsCompleteAllTask_Area(int32_t area) const;
  bool PreposeTaskIsComplete(int32_t taskId) const;
  bool TaskIsComplete(int32_t taskId, bool before) const;
  std::vector<int32_t> GetAllCompleteTaskIdList() const;
  std::vector<int32_t> GetAreaTaskProgress() const;
  bool IsNeedTaskHotUpdate() const;

  // ---- characters that walk around after a task
  void CreateCharacterAI(const ITownTaskVO& row);
  void CreateAllRandomAi(const ITownTaskVO& row);
  void RandomCreateAi(const ITownTaskVO& row);
  void OnSlotUnLockComplete(int tag, const engine::EventData& data);
  void onCosplay_chose_switch(int tag, const engine::EventData& data);

  // ---- follow-ups after a task's story
  void AddStoryEndAction(int32_t taskId);
  // Runs every queued follow-up once, in the order built (kind -1), or the given kind alone.
  void CheckShowAcitonListView(const ITownTaskVO& row, int32_t kind);
  void ShowActionView(OpenViewType kind, const ITownTaskVO& row);
  void mShowBuildSlot(const ITownTaskVO& row);

  // ---- rewards and gift
  void AddProps(const TownTaskVO* vo);
  void AddAreaGiftReward(int32_t area);
  void RemoveAllAreaTask(int32_t area);

  // ---- debug
  void SetTaskDay(int32_t area, int32_t taskIndex);
  void SetAllBeforeStoryID_ByTaskID(int32_t taskId);

  TownTaskModel* taskModel = nullptr;

 private:
  int32_t chestComing_ = -1;  // the area whose chest is open or withdrawn to come again, not yet seen
  // Places one random-story character; false when none could be placed (the loop stops).
  bool PlaceRandomCharacter(int32_t randomStoryId, bool keepInList);
};

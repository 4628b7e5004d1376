#include "tasks/panel/AreaStoryViewLogic.h"

#include "boot/res/ResLoader.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/IAreaStoryVo.h"

namespace {
AreaStoryModel* Stories() { return ObjectManager::GetInstance().areaStoryModel.get(); }
void Show(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
}  // namespace

void AreaStoryViewLogic::InitData() {
  const auto progress = Stories() ? Stories()->GetUnlockStoryProgress() : std::nullopt;
  progressShown = progress.has_value() && (*progress)[1] > 0;
  if (progressShown) {
    progressValue = static_cast<float>((*progress)[0]) / static_cast<float>((*progress)[1]);
    ProgressaText = std::to_string((*progress)[0]) + "/" + std::to_string((*progress)[1]);
  }
  pageAreas.clear();
  for (const auto& row : StoryDataManager::GetInstance().areaStoryMap.list) pageAreas.push_back(row.AreaID);
}

float AreaStoryViewLogic::PageValue(int index, int pages) {
  if (pages <= 1) return 0.0f;
  return static_cast<float>(index) / static_cast<float>(pages - 1);
}

void AreaStoryItem::Init(const IAreaStoryItemVo& row) {
  data = row;
  const AreaStoryVo* story = Stories() ? Stories()->GetStory(row.StoryID) : nullptr;
  Show(RedPointl.Get(), story && story->state == StoryState::New);
  Show(Lock.Get(), !story);
  Show(Mask.Get(), !story);
  Show(PlayBtn.Get(), story != nullptr);
  ResLoader loader;
  posterLoaded = !row.Picture.empty() && loader.LoadSync<engine::Sprite>(row.Picture) != nullptr;
  if (!posterLoaded) engine::Debug::LogError("找不到剧情海报：" + row.Picture);
}

void AreaStoryItem::PlayStory(TaskViewLogic* panel) {
  if (panel) panel->OnExit();
  if (AreaStoryModel* stories = Stories()) stories->SetStoryState(data.StoryID, StoryState::Checked);
  VxStoryManager::Instance().StartStoryById(data.StoryID, engine::Action::Forever([] {}, "AreaStoryViewLogic.Replay"), -1, StorySource::STORY);
  Init(data);
}

// GuideManager: what the guides read of the town and the task line, and the guide camera following the
// town camera onto a slot.
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryCamera.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/TownCamera.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"

namespace {
// The camera of the story manager's camera object (the town's), none before it exists.
engine::Camera* TownStoryCamera() {
  // The test is on m_storyCamera, but the value returned is mCamera's, so the result can still be
  // null and callers check it.
  if (!VxStoryManager::Exists() || !VxStoryManager::Instance().m_storyCamera.Get()) return nullptr;
  return VxStoryManager::Instance().mCamera.Get();
}
}  // namespace

// Returns nullopt when there is no town model yet or no slot with that id, so a caller can tell an
// unknown slot from one whose status is 0.
std::optional<int> GuideManager::SlotBuildStatus(int slotId) {
  TownModel* model = ObjectManager::GetInstance().townModel.get();
  const TownSlotVO* vo = model ? model->GetSlotVOById(slotId) : nullptr;
  if (!vo) return std::nullopt;
  return static_cast<int>(vo->BuildStatus);
}

engine::GameObject* GuideManager::SlotAnchor(int slotId) { return TownSlotManager::Instance().GetSlotTransformBySlotID(slotId); }

// The event has to carry a TaskItemLogic and its taskId has to be in TaskMap; if either fails, the
// result is nullopt.
std::optional<GuideManager::TaskRowInfo> GuideManager::TaskRowOf(const engine::EventData& data) {
  TaskItemLogic* item = data.As<TaskItemLogic>();
  const ITownTaskVO* row = item ? StaticDataManager::GetInstance().TaskMap.GetItem(item->taskId) : nullptr;
  if (!row) return std::nullopt;
  return TaskRowInfo{row->TaskType, engine::HandleBase(&item->gameObject())};
}

void GuideManager::SetTownTouchVisible(bool on) {
  // The flag is stored even when no town camera can be found to receive it.
  townTouchVisible = on;
  // The town camera beside the story manager's story camera; none before the story set-up.
  StoryCamera* story = VxStoryManager::Exists() ? VxStoryManager::Instance().m_storyCamera.Get() : nullptr;
  if (TownCamera* town = story ? story->GetComponent<TownCamera>() : nullptr) town->SetTouchVisible(on);
}

void GuideManager::FocusToSlotById(int slotId) {
  engine::GameObject* camObj = GuideCamera.Get();
  engine::Camera* guideCam = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
  engine::Camera* story = TownStoryCamera();
  // The size is matched before the anchor is looked up, so it changes even for a slot that has no
  // anchor.
  if (guideCam && story) guideCam->orthographicSize = story->orthographicSize;
  engine::GameObject* anchor = SlotAnchor(slotId);
  if (!anchor) return;
  engine::GameObject* point = anchor;
  // The anchor itself is the target unless a direct child is named CameraMovePos; the loop does
  // not stop at a match, so the last such child wins.
  for (const auto& c : anchor->children())
    if (c->name() == "CameraMovePos") point = c.get();
  const engine::Vector3 p = point->transform().position();
  SetTownTouchVisible(false);
  MoveCamera(p.x, p.y, 1, 0.5f, engine::tween::Ease::OutCirc, [this] {
    // Both cameras are looked up again because half a second has passed since the call. The final
    // place is the story camera's local position, not the point the move aimed at.
    engine::GameObject* g = GuideCamera.Get();
    engine::Camera* gc = g ? g->GetComponent<engine::Camera>() : nullptr;
    if (engine::Camera* s = TownStoryCamera(); gc && s) {
      gc->orthographicSize = s->orthographicSize;
      gc->transform().set_localPosition(s->transform().localPosition());
    }
    SetTownTouchVisible(false);
  });
}

// The unnamed third number is unused: the camera keeps its own z, so a move to (3, 4) from z -10
// ends at (3, 4, -10). Without a guide camera nothing moves and end is not called.
void GuideManager::MoveCamera(float x, float y, float, float seconds, engine::tween::Ease ease, std::function<void()> end) {
  engine::GameObject* camObj = GuideCamera.Get();
  if (!camObj) return;
  if (engine::Camera* c = camObj->GetComponent<engine::Camera>())
    engine::Debug::Log("GuideManager: guide camera size " + std::to_string(c->orthographicSize));
  const engine::Vector3 at = camObj->transform().position();
  engine::tween::DOMove(camObj->transform(), {x, y, at.z}, seconds)
      .SetEase(ease)
      .SetLink(camObj)
      .OnComplete([end] {
        if (end) end();
      });
}

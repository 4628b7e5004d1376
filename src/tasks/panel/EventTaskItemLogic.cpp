/*
 * Shows one row of the task panel's list as one of five kinds, with a child object for each kind
 * and only the matching one visible. Task and event rows are passed on to the logic on their child
 * object, while the notice rows get their texts here and the prosperity level is drawn as one
 * image per digit. The list enters through the Init without arguments, which forwards its bound
 * row and panel to the other.
 */
#include "tasks/panel/EventTaskItemLogic.h"

#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "restaurant/NPCEmployModel.h"
#include "sceneevents/SceneEventItemLogic.h"
#include "skins/CosplayDataModel.h"
#include "town/TownMapCtrl.h"
#include "boot/res/ResLoader.h"
#include "engine/ui/Image.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"

namespace {
// An empty result or the key's own name counts as no translation, and the label keeps the text it
// had.
void SetKeyText(engine::Text* label, LangTypeKey key) {
  if (!label) return;
  const std::string text = LocalizedLang::GetUIValueByKey(key);
  if (!text.empty() && text != LangTypeKeyName(key)) label->text = text;
}
void ShowOnly(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
}  // namespace

void EventTaskItemLogic::Init(const EventTaskVO& row, TaskViewLogic* parent) {
  // Stored before the row is checked or bound, because _boomingLevel takes its resource loader
  // from this panel.
  parentLogic = parent;
  // A row without its task or event leaves the object as it was.
  if (row.type == EventTaskType::TASK && !row.TaskVo) return;
  if (row.type == EventTaskType::EVENT && !row.EventVo) return;
  data = row;
  switch (row.type) {
    case EventTaskType::TASK:
      if (taskItem.Get()) {
        taskItem->SetActive(true);
        auto* task = taskItem->GetComponent<TaskItemLogic>();
        // The component is added on first use; a later bind of the same cell finds it again.
        if (!task) task = &taskItem->AddComponent<TaskItemLogic>();
        task->Init(row.TaskVo->TaskID, parent);
      }
      break;
    case EventTaskType::EVENT:
      if (eventTaskItem.Get()) {
        eventTaskItem->SetActive(true);
        auto* entry = eventTaskItem->GetComponentInChildren<SceneEventItemLogic>(true);
        if (entry) {
          // The event row carries only an area, from which the town is derived. The staff bonus
          // depends on both, the decoration bonus on the town alone, and a missing model counts as
          // 0.
          const int area = row.EventVo->rangeID;
          const int town = TownMapCtrl::GetMapIDByAiAreaID(area);
          ObjectManager& models = ObjectManager::GetInstance();
          const float staff = models.npcEmployModel ? static_cast<float>(models.npcEmployModel->SceneEventNpcBuffTime(town, area)) : 0;
          const float decoration =
              models.cosplayDataModel ? static_cast<float>(models.cosplayDataModel->GetValidAreaUnLockAllSlotProsperityPlusByMapID(town)) : 0;
          entry->init(*row.EventVo, parent, staff, decoration, 1);
        }
        // Tutorial guides find the first event entry by this name.
        if (row.isFristEvent) eventTaskItem->set_name("SceneEventItem1");
      }
      break;
    case EventTaskType::HOT_UPDATE:
      SetKeyText(hotUpdate_dec.Get(), LangTypeKey::Task_Update_Content);
      SetKeyText(hotUpdate_BtnText.Get(), LangTypeKey::Task_Update_Confirm);
      break;
    case EventTaskType::BOOM_LEVEL:
      SetKeyText(booming_dec.Get(), LangTypeKey::Task_Prosperity_Content);
      SetKeyText(booming_BtnText.Get(), LangTypeKey::Task_Prosperity_Confirm);
      // Without a panel the level is 0, which sends _boomingLevel to its fallback.
      _boomingLevel(parent ? parent->GetConfit_BoomingLevel() : 0);
      break;
    case EventTaskType::ALL_TASK_COMPLETE:
      SetKeyText(allTaskC_dec.Get(), LangTypeKey::Task_AllComplete_Content);
      break;
  }
  // All five are set on each bind, so a reused cell hides the object of its former kind.
  ShowOnly(taskItem.Get(), row.type == EventTaskType::TASK);
  ShowOnly(eventTaskItem.Get(), row.type == EventTaskType::EVENT);
  ShowOnly(HotUpdateItem.Get(), row.type == EventTaskType::HOT_UPDATE);
  ShowOnly(BoomingLiveItem.Get(), row.type == EventTaskType::BOOM_LEVEL);
  ShowOnly(AllTaskCompleteItem.Get(), row.type == EventTaskType::ALL_TASK_COMPLETE);
}

void EventTaskItemLogic::Init() {
  using Item = Orv::IListItem<EventTaskVO, engine::Handle<TaskViewLogic>>;
  // The qualified names are needed: this class has its own data and parentLogic, which hide the
  // list item's accessors.
  Init(Item::data(), Item::parentLogic().Get());
}

// Level 12 becomes the sprites "ui_num_booming_1" and "ui_num_booming_2", in that order. A level
// below 1 is replaced by the configured condition parameter.
void EventTaskItemLogic::_boomingLevel(int level) {
  if (level < 1) level = ConditionCtrl::GetConditionParmByIndex(17, 0);
  // Keeps a minus sign out of the digits, as no sprite name is meant for it.
  if (level < 0) level = 0;
  TaskViewLogic* panel = parentLogic.Get();
  ResLoader* loader = panel && panel->resLoader ? panel->resLoader.get() : nullptr;
  const std::string digits = std::to_string(level);
  for (size_t j = 0; j < digits.size(); ++j) {
    const std::string sprite = std::string("ui_num_booming_") + digits[j];
    engine::Sprite* loaded = loader ? loader->LoadSync<engine::Sprite>(sprite) : nullptr;
    engine::Image* image = nullptr;
    // Existing images are reused by digit position; only further digits create objects.
    if (j < boomingLvArr.size()) {
      boomingLvSprites[j] = sprite;
      if (engine::GameObject* obj = boomingLvArr[j].Get()) image = obj->GetComponent<engine::Image>();
    } else {
      engine::GameObject& obj =
          engine::GameObject::Create("BoomingLv", BoomingLvNode.Get() ? &BoomingLvNode->transform() : nullptr, true);
      image = &obj.AddComponent<engine::Image>();
      obj.transform().set_localScale({0.6f, 0.6f, 0.6f});
      // Appended in digit order, so index j finds the same digit's image next time.
      boomingLvArr.emplace_back(&obj);
      boomingLvSprites.push_back(sprite);
    }
    // Without a loader or sprite the image stays as it was. The native size is set after the
    // sprite because it is taken from it.
    if (image && loaded) {
      image->sprite = *loaded;
      image->SetNativeSize();
    }
  }
}

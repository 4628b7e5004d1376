// The items that change the town's slots and the characters' lasting town state.
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryItemInit.h"
#include "story/events/VxPlaySlotAnimationEvent.h"
#include "story/events/VxSetChaAIEvent.h"
#include "story/events/VxUnloadCharacterEvent.h"
#include "town/SlotAtionCmd.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotManager.h"

namespace {
// A replay of a seen story keeps the town's current cast.
bool IsReplay() { return VxStoryManager::Instance().source == StorySource::STORY; }
}  // namespace

// Takes only the character id from the group, so the item's own ChaName stays as it was loaded.
void VxSetChaAIEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  StoryItemInit::TakeGroupCharacter(*this, group, false);
  StoryItemInit::Register(*this);
}

void VxSetChaAIEvent::Trigger(engine::GameObject* actor) {
  (void)actor;
  // A replay stops before both writes, so neither the story manager nor the character model learns
  // the new AI id.
  if (IsReplay()) return;
  VxStoryManager::Instance().AddCharacterAI(ChaId, AIId, false);
  if (CharacterModel* model = ObjectManager::GetInstance().characterModel.get()) model->SetChaAiId(ChaId, AIId);
}

void VxUnloadCharacterEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  // The door swap writes the new id back into the group before the item copies it, so Trigger
  // removes the swapped character and not the one first named in the group.
  StoryItemInit::TakeGroupCharacter(*this, group, true, true);
  StoryItemInit::Register(*this);
}

void VxUnloadCharacterEvent::Trigger(engine::GameObject* actor) {
  (void)actor;
  if (IsReplay()) return;
  // The figure leaves the view and the model records it as not showing. Each half is skipped on
  // its own when its object is missing.
  if (CharacterViewLogic* characters = VxStoryManager::Instance().Character()) characters->RemoveCharacter(ChaId, ChaName);
  if (CharacterModel* model = ObjectManager::GetInstance().characterModel.get()) model->SetChaShowing(ChaId, false);
}

void VxPlaySlotAnimationEvent::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)data;
  (void)group;
  StoryItemInit::Register(*this);
}

// The ranges are tested from the top down, and swapping the first two tests would send the types
// from 20000 up to the handle. For example, 10500 fails the first test and passes the second, so
// only the slot's special handle is updated. Types below 10000 build or delete the slot.
void VxPlaySlotAnimationEvent::Trigger() {
  TownSlotManager& slots = TownSlotManager::Instance();
  const auto cmd = static_cast<SlotAtionCmd>(slotActionType);
  if (slotActionType >= 20000) {
    slots.PlaySlotAnimByType(slotID, cmd, nullptr);
  } else if (slotActionType >= 10000) {
    TownSlotSpecialHandle::ExcuteHandle(slotID, SpecialHandleType::Update);
  } else if (slotActionType == static_cast<int>(SlotAtionCmd::Slot_DelayBuild)) {
    // The slot is built before its special handle is updated, so the update runs against the new
    // building.
    slots.BuildSlotLogic(slotID, 0, BuildSlotOpenSource::DEFAULT);
    TownSlotSpecialHandle::ExcuteHandle(slotID, SpecialHandleType::Update);
    engine::Debug::Log("剧情建造:" + std::to_string(slotID));
  } else {
    slots.SlotBuildOrDelete(slotID, cmd, parms, nullptr);
  }
}

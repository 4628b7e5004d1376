#include "restaurant/CharacterHireManager.h"

#include <string>

#include "core/CallTrace.h"
#include "characters/Character.h"
#include "characters/CharacterBubble.h"
#include "characters/CharacterViewLogic.h"
#include "engine/base/Singleton.h"
#include "skins/BubbleDressupItemLogic.h"
#include "story/VxStoryManager.h"

CharacterHireManager& CharacterHireManager::Instance() { return engine::Singleton<CharacterHireManager>::Instance(); }

void CharacterHireManager::UpdateNpc(int source) {
  Orv::CallTrace::Record("CharacterHireManager.UpdateNpc(" + std::to_string(source) + ")");
}

void CharacterHireManager::OpenCharacterHireView() { Orv::CallTrace::Record("CharacterHireManager.OpenCharacterHireView"); }

void CharacterHireManager::PlayDressUpEntryGuide(bool flag) {
  Orv::CallTrace::Record(std::string("CharacterHireManager.PlayDressUpEntryGuide(") + (flag ? "True" : "False") + ")");
}

void CharacterHireManager::UnlockNpcAndSlot_ByCharacter() { Orv::CallTrace::Record("CharacterHireManager.UnlockNpcAndSlot_ByCharacter"); }

void CharacterHireManager::UpdateNpcEmployCreate(int source) {
  Orv::CallTrace::Record("CharacterHireManager.UpdateNpcEmployCreate(" + std::to_string(source) + ")");
}

void CharacterHireManager::SetShowClothingChaId(int chaId) {
  Orv::CallTrace::Record("CharacterHireManager.SetShowClothingChaId(" + std::to_string(chaId) + ")");
  const int previous = showClothingChaId_;
  showClothingChaId_ = chaId;
  if (previous == 0 || previous == chaId) return;
  CharacterViewLogic* view = VxStoryManager::Instance().Character();
  if (!view) return;
  for (CharacterBase* figure : {view->GetCharacterById(previous), view->GetNpcCharacterById(previous)}) {
    auto* character = dynamic_cast<Character*>(figure);
    CharacterBubble* anchor = character ? character->CharacterBubbleLogic() : nullptr;
    if (BubbleDressupItemLogic* bubble = anchor ? anchor->DressupBubbleItem.Get() : nullptr)
      bubble->SetState(BubbleDressup_State::DEFAULT);
  }
}

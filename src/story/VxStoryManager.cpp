#include "story/VxStoryManager.h"

#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"
#include "engine/base/Singleton.h"
#include "story/events/StoryCamera.h"

VxStoryManager& VxStoryManager::Instance() { return engine::Singleton<VxStoryManager>::Instance(); }

bool VxStoryManager::Exists() { return engine::Singleton<VxStoryManager>::Exists(); }

CharacterViewLogic* VxStoryManager::Character() const {
  engine::GameObject* go = mCharacter.Get();
  return go ? go->GetComponent<CharacterViewLogic>() : nullptr;
}

StoryCamera* VxStoryManager::GetStoryCamera() const { return m_storyCamera.Get(); }

CharacterBase* VxStoryManager::GetCharacter(int32_t chaId, const std::string& chaName, CharacterUseType type) const {
  CharacterViewLogic* view = Character();
  if (!view) return nullptr;
  return view->GetCharacterById(chaId, chaName, source == StorySource::STORY ? CharacterUseType::STORY : type);
}

CharacterBase* VxStoryManager::CreateCharacter(int32_t chaId, engine::Vector3 position, float angle,
                                               const std::string& chaName) {
  CharacterViewLogic* view = Character();
  if (!view) return nullptr;
  return view->CreateCharacter(chaId, position, angle, chaName,
                               source == StorySource::STORY ? CharacterUseType::STORY : CharacterUseType::NONE);
}

void VxStoryManager::EndStoryFun(bool forceEnd) {
  Orv::CallTrace::Record(std::string("VxStoryManager.EndStoryFun ") + (forceEnd ? "True" : "False"));
}

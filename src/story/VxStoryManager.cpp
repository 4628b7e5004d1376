#include "story/VxStoryManager.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

VxStoryManager& VxStoryManager::Instance() { return engine::Singleton<VxStoryManager>::Instance(); }

bool VxStoryManager::Exists() { return engine::Singleton<VxStoryManager>::Exists(); }


void VxStoryManager::StartStoryById(int storyId, const std::function<void()>& endAction, int taskId, StorySource source) {
  Orv::CallTrace::Record("VxStoryManager.StartStoryById(" + std::to_string(storyId) + "," + std::to_string(taskId) + "," +
                         std::to_string(static_cast<int>(source)) + ")");
  if (endAction) endAction();
}

CharacterBase* VxStoryManager::GetCharacter(int id, const std::string& name, CharacterUseType use) {
  return characterView ? characterView->GetCharacterById(id, name, use) : nullptr;
}

std::optional<CharacterActionVo> VxStoryManager::GetCharacterAiData(const std::string& name) const {
  auto it = characterAiData.find(name);
  if (it == characterAiData.end()) return std::nullopt;
  return it->second;
}

int VxStoryManager::GetSelectTownMap(const std::string& mapName) const {
  auto it = selectTownMap.find(mapName);
  return it == selectTownMap.end() ? 0 : it->second;
}

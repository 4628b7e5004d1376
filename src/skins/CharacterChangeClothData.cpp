/*
 * Walks an object tree breadth first to index its transforms by name, then serves lookups from
 * that index.
 */
#include "skins/CharacterChangeClothData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

engine::Transform* CharacterChangeClothData::FindBone(const std::string& name) const {
  auto it = bipDic.find(name);
  return it == bipDic.end() ? nullptr : it->second.Get();
}

void CharacterChangeClothData::CollectBones() {
  bipDic.clear();
  std::vector<engine::GameObject*> walk{&gameObject()};
  // An index, since push_back may reallocate the vector during the walk.
  for (size_t i = 0; i < walk.size(); ++i) {
    engine::GameObject* go = walk[i];
    // emplace keeps the first transform met under a repeated name.
    bipDic.emplace(go->name(), engine::Handle<engine::Transform>(&go->transform()));
    for (const auto& child : go->children()) walk.push_back(child.get());
  }
}

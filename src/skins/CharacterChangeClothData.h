#pragma once
// The bone map of a dressed skeleton: the avatar builder adds it to the skeleton's root and looks the
// bones of cloth meshes up by name in it. Filled when added, with every transform of the object and its
// descendants, inactive ones too (names are unique within a skeleton).
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class CharacterChangeClothData : public engine::Component {
 public:
  int32_t ChaID = 0;
  std::map<std::string, engine::Handle<engine::Transform>> bipDic;

  // The bone of that name; null when the skeleton has none (or it is gone).
  engine::Transform* FindBone(const std::string& name) const;
  // Walks the object again (the builder's skeleton, before the first frame).
  void CollectBones();

 protected:
  void Awake() override { CollectBones(); }
};

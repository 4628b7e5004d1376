#pragma once
// Builds a dressed figure from its skeleton, body and clothes. For now it builds nothing: it answers none
// and notes the request ("CharacterAvatar.BuildCharacter 89") until the dress-up builder comes.
#include <cstdint>
#include <map>

class ResLoader;
enum class EClothType : int32_t;
namespace engine {
class GameObject;
}

class CharacterAvatar {
 public:
  static engine::GameObject* BuildCharacter(ResLoader& loader, int32_t chaId, bool needLight,
                                            const std::map<EClothType, int32_t>* clothes);
  static void JudgeNeedLight(engine::GameObject* avatar, bool needLight);
};

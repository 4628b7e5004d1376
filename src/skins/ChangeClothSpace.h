#pragma once
// The dress-up screen's 3D stage (template "ChangeClothSpace"): a camera rendering into the screen's
// render texture and the dressed avatar of the shown character in front of it, turned by a finger drag,
// alternating its idle and random clips until the next build. The screen enables it, rebuilds the avatar
// on every change of character or reset, plays the save effect and disables (destroys) it on leaving.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class IClothViewConfig;
class ResLoader;
enum class EClothType : int32_t;
namespace engine {
class Animation;
class RenderTexture;
class EventData;
}  // namespace engine

class ChangeClothSpace : public engine::Component {
 public:
  engine::Handle<engine::Camera> CharacterCamera;
  engine::Handle<engine::GameObject> character;
  engine::Handle<engine::Animation> m_cAnimation;
  static constexpr int COMBINE_TEXTURE_MAX = 256;
  bool UserDefaultSkin = false;
  engine::Vector3 smallPosition{0, 1.07f, -6.71f};
  engine::Vector3 bigPosition{0, 0.66f, -1.17f};
  engine::Vector3 startPosition, targetPosition;
  float movingTime = 0.4f;
  float movingDelta = 0;
  bool canMoving = false;
  engine::Handle<engine::Transform> m_boneRoot;  // not used by the stage
  ResLoader* m_loader = nullptr;  // the loader of the last build (the screen's, which outlives the stage)
  bool PlayAni = true;
  std::string AniName = "cm_alice_Island_walk";
  const IClothViewConfig* m_clothViewConfig = nullptr;
  int32_t m_RoundRole = 0;
  engine::Handle<engine::GameObject> ChangeClothSaveEffect;

  void EnableChangeCloth(const std::shared_ptr<engine::RenderTexture>& renderTexture);
  void DisableChangeCloth();
  // Replaces the avatar; `ClothDic` null means the character's saved clothes.
  void BuildCharacter(ResLoader& resLoader, int32_t characterID, const std::map<EClothType, int32_t>* ClothDic);
  // A save effect under the stage, gone 3 seconds later.
  void ShowChangeClothSaveEffect();
  engine::GameObject* GetCharacterObject() const { return character.Get(); }
  void PlaySuitAnimation(ResLoader& resLoader, int32_t characterID);
  void PlayAnimation(ResLoader& resLoader, const std::string& aniName, engine::WrapMode wrapMode);
  // The zoom request: records the move's ends; nothing applies it.
  void ScalingChangeClothSpace(int tag, const engine::EventData& data);

  YELVO_FIELDS(ChangeClothSpace, engine::Component, CharacterCamera, PlayAni, ChangeClothSaveEffect)

 protected:
  void OnDestroy() override;

 private:
  engine::Routine PlaySuitAnimationLoop(bool idel, ResLoader* resLoader, int32_t playAniRound);
  std::shared_ptr<engine::AnimationClip> ClipFor(ResLoader& resLoader, const std::string& name);
  bool listening_ = false;
};

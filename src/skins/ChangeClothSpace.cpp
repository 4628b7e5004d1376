/*
 * Dresses, animates and finally tears down the figure that the stage camera renders.
 * EnableChangeCloth has to run before the first BuildCharacter, since it resets the round counter
 * that a successful build raises and passes to its clip loop. A loop compares its own number with
 * the counter after each wait, which is how a new figure retires the loop of the one before. Clips
 * are kept in the figure's own animation player, so a clip already added is found there instead of
 * being loaded again. Leaving goes through DisableChangeCloth, and OnDestroy then takes the event
 * listener off.
 */
#include "skins/ChangeClothSpace.h"

#include "boot/res/ResLoader.h"
#include "characters/CharacterAvatar.h"
#include "characters/UserAnimationFrameEvent.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "skins/IClothViewConfig.h"
#include "wordpuzzle/RotateModel.h"

namespace {

// The layer is set object by object down the whole subtree, so a part hung on the figure after
// this call keeps the layer it came with.
void ChangeClothSpaceSetLayer(engine::GameObject& go, int layer) {
  go.set_layer(layer);
  for (const auto& child : go.children()) ChangeClothSpaceSetLayer(*child, layer);
}

}  // namespace

void ChangeClothSpace::EnableChangeCloth(const std::shared_ptr<engine::RenderTexture>& renderTexture) {
  canMoving = false;
  movingDelta = 0;
  engine::Camera* camera = CharacterCamera.Get();
  if (camera) {
    camera->set_enabled(true);
    engine::Transform& t = camera->transform();
    t.set_localPosition({0, 10.9f, -66.82f});
    t.set_localEulerAngles({8.173f, 0, 0});
    camera->fieldOfView = 20;
    camera->depth = 4;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
  }
  // The flag keeps a second enable from registering the handler twice, and tells OnDestroy whether
  // there is one to remove.
  if (!listening_) {
    Orv::EventManager::Instance().AddEventListener(CustomEvent::EventTypeVal::ScalingChangeClothSpace,
                                                   engine::Bind(this, &ChangeClothSpace::ScalingChangeClothSpace));
    listening_ = true;
  }
  if (camera) camera->targetTexture = renderTexture;
  m_RoundRole = 0;
}

void ChangeClothSpace::DisableChangeCloth() {
  // The screen keeps the texture for later stages, so the camera lets go of it before the stage
  // object is destroyed.
  if (engine::Camera* camera = CharacterCamera.Get()) camera->targetTexture = nullptr;
  engine::Destroy(&gameObject());
}

void ChangeClothSpace::OnDestroy() {
  if (!listening_) return;
  Orv::EventManager::Instance().RemoveEventListener(CustomEvent::EventTypeVal::ScalingChangeClothSpace,
                                                    engine::Bind(this, &ChangeClothSpace::ScalingChangeClothSpace));
  listening_ = false;
}

void ChangeClothSpace::BuildCharacter(ResLoader& resLoader, int32_t characterID,
                                      const std::map<EClothType, int32_t>* ClothDic) {
  m_loader = &resLoader;
  // The old figure goes at once and both handles are cleared before the new one is made, so a
  // failed build leaves them empty instead of pointing at a destroyed figure.
  if (engine::GameObject* old = character.Get()) engine::DestroyImmediate(old);
  character = {};
  m_cAnimation = {};
  CharacterAvatar avatar;
  engine::GameObject* made = avatar.BuildCharacter(resLoader, characterID, ClothDic);
  if (!made) return;
  made->transform().SetParent(&transform(), false);
  avatar.JudgeNeedLight(true);
  made->transform().set_localPosition({0, 0, 0});
  made->transform().set_localScale({10, 10, 10});
  made->transform().set_localEulerAngles({0, 180, 0});
  RotateModel& turn = made->AddComponent<RotateModel>();
  turn.RayCamera = CharacterCamera;
  made->AddComponent<engine::BoxCollider>().size = {2, 2, 2};
  ChangeClothSpaceSetLayer(*made, engine::LayerMask::NameToLayer("Character"));
  character = made;
  // Raised before PlaySuitAnimation reads it: with a loop running as round 1, this makes the
  // counter 2, the new loop is given 2, and the old one ends once its current wait is over.
  ++m_RoundRole;
  if (StoryDataManager::Instance().GetCharacterById(characterID) && PlayAni) PlaySuitAnimation(resLoader, characterID);
}

void ChangeClothSpace::ShowChangeClothSaveEffect() {
  engine::GameObject* templ = ChangeClothSaveEffect.Get();
  if (!templ) return;
  engine::GameObject& effect = engine::Instantiate(*templ, &transform());
  effect.SetActive(true);
  engine::Destroy(&effect, 3.0f);
}

// Looks among the player's own clips first and loads only on a miss, then adds the clip under its
// name for the next pass. Gives null for an empty name, no player or a failed load.
std::shared_ptr<engine::AnimationClip> ChangeClothSpace::ClipFor(ResLoader& resLoader, const std::string& name) {
  engine::Animation* player = m_cAnimation.Get();
  if (!player || name.empty()) return nullptr;
  for (const auto& state : player->states())
    if (state->name == name) return state->clip;
  std::shared_ptr<engine::AnimationClip> clip = resLoader.LoadSyncShared<engine::AnimationClip>(name);
  if (clip) player->AddClip(clip, name);
  return clip;
}

void ChangeClothSpace::PlaySuitAnimation(ResLoader& resLoader, int32_t characterID) {
  engine::GameObject* avatar = character.Get();
  if (!avatar) return;
  engine::Animation* player = avatar->GetComponent<engine::Animation>();
  if (!player) player = &avatar->AddComponent<engine::Animation>();
  // The figure's clips carry events (an action's effect cue, and the completion the town's players add
  // to a clip they share with this stage): the characters' receiver takes them, and with no callback
  // set it does nothing, as the stage wants.
  if (!avatar->GetComponent<UserAnimationFrameEvent>()) avatar->AddComponent<UserAnimationFrameEvent>();
  m_cAnimation = player;
  m_clothViewConfig = StaticDataManager::Instance().ClothViewConfigMap.GetItem(characterID);
  if (!m_clothViewConfig) return;
  // Without a random clip there is nothing to alternate with, so the idle clip is simply looped.
  if (!m_clothViewConfig->GetRandomAni().empty())
    StartRoutine(PlaySuitAnimationLoop(true, &resLoader, m_RoundRole));
  else
    PlayAnimation(resLoader, m_clothViewConfig->idleAni, engine::WrapMode::Loop);
}

void ChangeClothSpace::PlayAnimation(ResLoader& resLoader, const std::string& aniName, engine::WrapMode wrapMode) {
  engine::Animation* player = m_cAnimation.Get();
  if (!player) return;
  if (!player->GetClip(aniName)) {
    std::shared_ptr<engine::AnimationClip> clip = resLoader.LoadSyncShared<engine::AnimationClip>(aniName);
    if (!clip) return;
    // The wrap mode is set on a copy, because the loaded clip is shared and its other users would
    // get the new mode too.
    auto own = std::make_shared<engine::AnimationClip>(*clip);
    own->wrapMode = wrapMode;
    player->AddClip(own, aniName);
  }
  player->Play(aniName);
}

engine::Routine ChangeClothSpace::PlaySuitAnimationLoop(bool idel, ResLoader* resLoader, int32_t playAniRound) {
  while (true) {
    const IClothViewConfig* row = m_clothViewConfig;
    if (!row || !resLoader) co_return;
    const std::string name = idel ? row->idleAni : row->GetRandomAni();
    std::shared_ptr<engine::AnimationClip> clip = ClipFor(*resLoader, name);
    float wait = 0;
    if (clip) {
      if (engine::Animation* player = m_cAnimation.Get()) player->Play(name);
      wait = clip->length;
    }
    co_await engine::WaitForSeconds(wait);
    // Checked after the wait and before the next clip is chosen, so a loop whose round has passed
    // does not play on the newer figure.
    if (playAniRound != m_RoundRole) co_return;
    idel = !idel;
  }
}

void ChangeClothSpace::ScalingChangeClothSpace(int, const engine::EventData& data) {
  const bool bigger = data.AsBool();
  startPosition = bigger ? smallPosition : bigPosition;
  targetPosition = bigger ? bigPosition : smallPosition;
  canMoving = true;
  movingTime = 0;
}

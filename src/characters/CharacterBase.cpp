/*
 * Supplies the shared behaviour of map characters and empty defaults for what a kind does not
 * support. Awake and OnDestroy are final and frame the loader's life, calling the OnAwake and
 * BerforOnDestroy hooks for the kinds. The pose setters store clip names and, for waiting, trigger
 * the virtual PlayWait, which does the playing in an override. A carried prop is itself a
 * CharacterBase, borrowed from the character layer's pool and returned there when replaced or
 * dropped.
 */
#include "characters/CharacterBase.h"

#include "boot/res/ResLoader.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "core/StoryDataManager.h"
#include "core/Tools.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "restaurant/NpcAiBase.h"
#include "story/VxStoryManager.h"

// Defined here because the header merely forward-declares ResLoader, which the unique_ptr member
// must see complete.
CharacterBase::CharacterBase() = default;
CharacterBase::~CharacterBase() = default;

void CharacterBase::Awake() {
  resLoader = std::make_unique<ResLoader>();
  // The hook comes after the loader is made, so an override can load assets in it.
  OnAwake();
}

void CharacterBase::OnDestroy() {
  // The loader may be null if the component never awoke and nobody asked for one.
  if (resLoader) resLoader->Dispose();
  resLoader.reset();
  // The hook runs after the loader is gone; an override cannot count on assets loaded through it,
  // and GetResloader would make a new one.
  BerforOnDestroy();
}

ResLoader& CharacterBase::GetResloader() {
  // A component not awoken yet (its object inactive) still answers a loader of its own.
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  return *resLoader;
}

NpcAiBase* CharacterBase::GetNpcAi() const { return GetComponent<NpcAiBase>(); }

CharacterAiBase* CharacterBase::GetCharacterAi() const { return GetComponent<CharacterAiBase>(); }

// The base answers of the operations a kind may leave alone: nothing happens and no end call comes.
void CharacterBase::InitCharacter(int32_t, engine::Vector3, float) {}
void CharacterBase::SetIsCanTouch(bool) {}
void CharacterBase::ResetTransform(engine::Vector3, float) {}
void CharacterBase::SetPosition(engine::Vector3) {}
void CharacterBase::SetAngle(float) {}
void CharacterBase::MoveTo(engine::Vector3, float, const engine::Action&) {}
void CharacterBase::MoveTo(const std::vector<engine::Vector3>&, float, const engine::Action&) {}
void CharacterBase::AngleTo(float, const engine::Action&) {}
void CharacterBase::AngleTo_Speed(float, float, const engine::Action&, Character2DState) {}
void CharacterBase::AngleTo_Ease(float, float, int32_t, const engine::Action&) {}
void CharacterBase::SayBubble(const std::string&, bool, float, bool) {}
void CharacterBase::SayImagine(int32_t, bool, float) {}
void CharacterBase::HideImagine(int32_t, bool, float) {}
void CharacterBase::SayEmojiBubble(const std::string&, bool, float, const engine::Action&, bool, float) {}
void CharacterBase::ChangeEmojiImage(const std::string&, float) {}
void CharacterBase::SayAIBubble(const std::string&, bool, float, bool) {}
SceneEventBubbleLogic* CharacterBase::ShowEventBubble(const SceneEventBubbleData&) { return nullptr; }
void CharacterBase::SetEventBubbleActive(bool) {}
void CharacterBase::PlayAni(const ICharacterActionItem*, float, float, const engine::Action&, bool, engine::WrapMode) {}
void CharacterBase::PlayAni(const std::string&, float, float, const engine::Action&, bool, engine::WrapMode) {}
void CharacterBase::PlayAniEvent(const ICharacterActionItem*, float, engine::WrapMode, const engine::Action&) {}
void CharacterBase::PlayAniGroup(const ActionList&, float, int32_t, const engine::Action&, bool) {}
void CharacterBase::PlayWait(bool) {}
void CharacterBase::PlayWalk(float) {}
void CharacterBase::FadeOut(float, const engine::Action&) {}
void CharacterBase::FadeIn(float, const engine::Action&) {}
void CharacterBase::SetOpa(float) {}
void CharacterBase::SetOpa_Tween(float, float) {}
void CharacterBase::SetRendererEnable(bool) {}

// Does not remove an AI that is already attached; call RemoveAI first to replace one.
void CharacterBase::AddAI(CharacterAiType type, const CharacterActionVo& vo, bool isPlayWelcome) {
  // Restaurant roles come through AddNpcAI.
  if (type != CharacterAiType::Story) return;
  gameObject().AddComponent<CharacterAi>().Init(vo, isPlayWelcome);
}

void CharacterBase::RemoveAI() {
  // At once, so that a new AI can be attached in the same frame.
  if (CharacterAiBase* ai = GetCharacterAi()) engine::DestroyImmediate(ai);
  if (NpcAiBase* npc = GetNpcAi()) engine::DestroyImmediate(npc);
}

// Sets the state and keeps the component, so PlayAI can set the same AI moving again. Without a
// CharacterAi nothing happens.
void CharacterBase::StopAI() {
  if (auto* ai = GetComponent<CharacterAi>()) ai->mState = ChaAiState::Stop;
}

void CharacterBase::PlayAI() {
  if (auto* ai = GetComponent<CharacterAi>()) ai->Move();
}

void CharacterBase::InitPointInfo() {
  if (auto* ai = GetComponent<CharacterAi>()) ai->InitPointInfo();
}

void CharacterBase::AddNpcAI(CharacterAiType, const CharacterActionVo*) {}

// Leaves the story AI attached, unlike RemoveAI, which takes off both.
void CharacterBase::RemoveNpcAI() {
  if (NpcAiBase* npc = GetNpcAi()) engine::DestroyImmediate(npc);
}

void CharacterBase::SetShow(bool show) {
  isShow = show;
  // The flag is written on each call, but the object is switched just when its own active state
  // differs.
  if (gameObject().activeSelf() != show) gameObject().SetActive(show);
}

// Detaches the object from its parent; it is neither destroyed nor returned to a pool here.
void CharacterBase::CloseSelf() { transform().SetParent(nullptr); }

// A negative id goes back to the clip named in the character's row, if it has one, and plays it
// whatever atOnce says. Zero and above are looked up.
void CharacterBase::SetWaitAni(int32_t actionId, bool atOnce) {
  if (actionId < 0) {
    if (m_chaData) WaitAniName = m_chaData->waitAniName;
    PlayWait(true);
    return;
  }
  // An unknown id keeps the present clip name, and atOnce still plays that one.
  if (const ICharacterActionItem* row = StoryDataManager::GetInstance().GetCharacterActionById(actionId))
    WaitAniName = row->aniName;
  if (atOnce) PlayWait(true);
}

// Follows the same id rules as SetWaitAni but just stores the name; a walk in progress is not
// restarted.
void CharacterBase::SetWalkAni(int32_t actionId) {
  if (actionId < 0) {
    if (m_chaData) WalkAniName = m_chaData->walkAniName;
    return;
  }
  if (const ICharacterActionItem* row = StoryDataManager::GetInstance().GetCharacterActionById(actionId))
    WalkAniName = row->aniName;
}

void CharacterBase::SetWalkAni(const std::string& actionName) { WalkAniName = actionName; }

// Unlike the overload by id, this one has no atOnce choice and calls PlayWait straight away.
void CharacterBase::SetWaitAni(const std::string& actionName) {
  WaitAniName = actionName;
  PlayWait(true);
}

void CharacterBase::SetSitWaitAni(const std::string& _ainName) { SitWaitAniName = _ainName; }

// Swaps the carried prop: the old one goes back to the pool before a new one is requested.
void CharacterBase::AddCharacterEquip(int32_t _chaId) {
  CharacterViewLogic* layer = VxStoryManager::Instance().Character();
  if (CharacterBase* old = _characterEquip.Get()) {
    // A carried prop may carry one itself.
    old->DestroyCharacterEquip();
    if (layer) layer->CollectCharacterToPool(old->ChaId, old);
  }
  // Cleared before the request, so if no prop can be had the character ends up carrying nothing.
  _characterEquip = {};
  CharacterBase* prop = layer ? layer->GetCharacterFromPool(_chaId, {0, 0, 0}, 0) : nullptr;
  if (!prop) return;
  _characterEquip = engine::Handle<CharacterBase>(prop);
  // Attached without keeping its world placement, then turned to match the parent, so it follows
  // the character's own frame.
  prop->transform().SetParent(&transform(), false);
  prop->transform().set_localRotation(engine::Quaternion::identity());
  // The prop takes over the character's current renderer switch, so one handed to a character with
  // its renderers off does not appear alone.
  prop->SetRendererEnable(m_CurRendererEnable);
  // A carried prop casts no projected shadow.
  Orv::Tools::changeLayer(&prop->transform(), "TownView");
}

// Forwards to the prop with the arguments reordered, as PlayAni takes the end call after the
// times. Without a prop nothing plays and endCall is not called.
void CharacterBase::PlayEquipAction(const std::string& aniName, const engine::Action& endCall, float time,
                                    float delayTime, bool isWait, engine::WrapMode wrapMode) {
  if (CharacterBase* prop = _characterEquip.Get()) prop->PlayAni(aniName, time, delayTime, endCall, isWait, wrapMode);
}

void CharacterBase::DestroyCharacterEquip() {
  CharacterBase* prop = _characterEquip.Get();
  if (!prop) return;
  // Props are returned from the innermost outwards: if A carries B and B carries C, A's call pools
  // C first, then B.
  prop->DestroyCharacterEquip();
  if (CharacterViewLogic* layer = VxStoryManager::Instance().Character()) layer->CollectCharacterToPool(prop->ChaId, prop);
  _characterEquip = {};
}

std::vector<engine::Renderer*> CharacterBase::GetModelRenderer() const {
  std::vector<engine::Renderer*> out;
  for (const auto& r : _chaSkinnedMesh)
    if (auto* p = r.Get()) out.push_back(p);
  // Handles whose renderer is gone are skipped, so the plain meshes are also used when no skinned
  // renderer is left. The two kinds are not mixed.
  if (!out.empty()) return out;
  for (const auto& r : _chaMesh)
    if (auto* p = r.Get()) out.push_back(p);
  return out;
}

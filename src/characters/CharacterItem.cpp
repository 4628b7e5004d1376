/*
 * Builds a prop from its table row and model, then runs its placing, clips, opacity and closing.
 * InitCharacter does the set-up in one pass, and the clip calls go straight on to the clip player
 * in clips_. Fades are state in fade_ that Update advances each frame, while `opacity` holds the
 * last value applied, so a later fade-out can start from it.
 */
#include "characters/CharacterItem.h"

#include <algorithm>
#include <cmath>

#include "boot/res/ResLoader.h"
#include "characters/CharacterAniPlayer.h"
#include "characters/CharacterModel.h"
#include "characters/ICharacterItem.h"
#include "characters/ModelTools.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/Tools.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
constexpr float kPropDegToRad = 3.14159265358979f / 180.0f;
}

// Made with the object, so the forwarding methods below can use clips_ without a null check.
CharacterItem::CharacterItem() : clips_(std::make_unique<CharacterAniPlayer>(*this, CharacterAniPlayer::Kind::Prop)) {}

// Defined here because the header only forward-declares CharacterAniPlayer, and unique_ptr needs
// the complete type to delete it.
CharacterItem::~CharacterItem() = default;

void CharacterItem::OnAwake() { clips_->FindAnimation(); }

void CharacterItem::OnEnable() {
  if (engine::Animation* ani = clips_->FindAnimation()) ani->Play();
}

// An unknown id or a missing model returns early, before the prop is tilted, placed or given
// renderers.
void CharacterItem::InitCharacter(int32_t chaId, engine::Vector3 point, float angle) {
  m_chaData = StoryDataManager::GetInstance().GetCharacterById(chaId);
  if (!m_chaData) return;
  // Whatever its clothData, a prop is its plain model.
  engine::GameObject* model = GetResloader().LoadSync<engine::GameObject>(m_chaData->resName);
  if (!model) {
    engine::Debug::LogError("加载模型出错！没有找到此模型资源:" + m_chaData->resName);
    return;
  }
  Tilt();
  engine::GameObject& body = engine::Instantiate(*model, &transform(), false);
  body.transform().set_localPosition({0, 0, 0});
  // The renderers are collected after the model is instantiated, since they are found among the
  // children. Emptying the lists first keeps a repeated call from listing a renderer twice.
  _chaSkinnedMesh.clear();
  _chaMesh.clear();
  for (auto* r : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>()) _chaSkinnedMesh.emplace_back(r);
  for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) _chaMesh.emplace_back(r);
  SetPosition(point);
  SetAngle(angle);
  SetOpa(1);
  Orv::Tools::AddSortingGroup(&gameObject(), "Character", 0);
  if (ObjectManager* objects = &ObjectManager::GetInstance(); objects->characterModel)
    if (const CharacterVO* saved = objects->characterModel->GetChaVOById(m_chaData->id)) {
      SetWaitAni(saved->waitId, false);
      SetWalkAni(saved->walkId);
    }
  // Runs after the saved ids, so for a Figure row the table's clip names stand whatever was saved.
  // Both steps come before PlayWait, which starts the wait clip.
  if (m_chaData->chaType == CharacterType::Figure) {
    WaitAniName = m_chaData->waitAniName;
    WalkAniName = m_chaData->walkAniName;
  }
  ModelTools::SetModelSortingOrder(&transform(), 5);
  PlayWait(false);
}

void CharacterItem::Tilt() { transform().set_localRotation(engine::Quaternion::Euler(X_ROTATE, 0, 0)); }

void CharacterItem::SetPosition(engine::Vector3 point) {
  // The angle is -30 + 90 = 60 degrees and its tangent about 1.732, so a point with y 2 gets z of
  // about 3.46.
  transform().set_localPosition({point.x, point.y, std::tan((X_ROTATE + 90) * kPropDegToRad) * point.y});
}

void CharacterItem::ResetTransform(engine::Vector3 point, float angle) {
  fade_ = {};
  ModelTools::SetRendererAlpha(gameObject(), 1);
  Tilt();
  SetPosition(point);
  SetAngle(angle);
  SetOpa(1);
}

// ---- clips: the prop column of the clip player

void CharacterItem::PlayAni(const ICharacterActionItem* item, float time, float delayTime, const engine::Action& endCall,
                            bool isWait, engine::WrapMode wrapMode) {
  clips_->PlayAni(item, time, delayTime, endCall, isWait, wrapMode);
}

void CharacterItem::PlayAni(const std::string& aniName, float time, float delayTime, const engine::Action& endCall,
                            bool isWait, engine::WrapMode wrapMode) {
  clips_->PlayAni(aniName, time, delayTime, endCall, isWait, wrapMode);
}

void CharacterItem::PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                                 const engine::Action& endCall) {
  clips_->PlayAniEvent(item, fadeLen, wrapMode, endCall);
}

void CharacterItem::PlayAniGroup(const ActionList& items, float speed, int32_t PlayType, const engine::Action& endCall,
                                 bool isWait) {
  clips_->PlayAniGroup(items, speed, PlayType, endCall, isWait);
}

void CharacterItem::PlayWait(bool isChange) { clips_->PlayWait(isChange); }

void CharacterItem::PlayWalk(float speed) { clips_->PlayWalk(speed); }

void CharacterItem::PlaySitWait() { clips_->PlaySitWait(); }

ChaAniState CharacterItem::GetAniState() const { return clips_->GetAniState(); }

// ---- opacity and renderers

void CharacterItem::SetOpa(float opa) {
  // Dropping the fade keeps the next Update from overwriting the opacity set here.
  fade_ = {};
  opacity = opa;
  ModelTools::SetRendererAlpha(gameObject(), opa);
}

void CharacterItem::StartFade(float from, float to, float seconds, const engine::Action& done) {
  fade_ = {true, from, to, seconds, 0, done};
  opacity = from;
  ModelTools::SetRendererAlpha(gameObject(), from);
  // A fade of no length finishes inside this call: Update takes t as 1, applies the end value and
  // runs the callback before StartFade returns.
  if (seconds <= 0) Update();
}

void CharacterItem::Update() {
  if (!fade_.running) return;
  fade_.elapsed += engine::Time::deltaTime();
  // Capped at 1, so a long frame can't overshoot. A FadeIn of 0.5 seconds with 0.2 elapsed gives t
  // = 0.4 and opacity 0.4.
  const float t = fade_.seconds > 0 ? std::min(1.0f, fade_.elapsed / fade_.seconds) : 1.0f;
  opacity = fade_.from + (fade_.to - fade_.from) * t;
  ModelTools::SetRendererAlpha(gameObject(), opacity);
  if (t < 1) return;
  // The fade is marked finished and its callback moved out before the call, so a callback that
  // starts another fade doesn't have it wiped on return.
  fade_.running = false;
  engine::Action done = std::move(fade_.done);
  fade_.done = {};
  if (done) done();
}

// Starts from the current opacity, so a half-faded prop doesn't jump; FadeIn below restarts from 0
// whatever the prop shows now.
void CharacterItem::FadeOut(float duration, const engine::Action& action) { StartFade(opacity, 0, duration, action); }

void CharacterItem::FadeIn(float duration, const engine::Action& action) { StartFade(0, 1, duration, action); }

void CharacterItem::SetRendererEnable(bool _enable) {
  // A repeated value does no work, neither here nor on the carried prop. The handles are checked
  // below because a collected renderer may be gone by now.
  if (_enable == m_CurRendererEnable) return;
  m_CurRendererEnable = _enable;
  for (const auto& r : _chaSkinnedMesh)
    if (auto* p = r.Get(); p && p->enabled() != _enable) p->set_enabled(_enable);
  for (const auto& r : _chaMesh)
    if (auto* p = r.Get(); p && p->enabled() != _enable) p->set_enabled(_enable);
  if (CharacterBase* prop = CharacterEquip()) prop->SetRendererEnable(_enable);
}

void CharacterItem::CloseSelf() {
  // Clips and AI are stopped while the object still exists; destroying it comes last.
  clips_->StopAni();
  RemoveAI();
  engine::Destroy(&gameObject());
}

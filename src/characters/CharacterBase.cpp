#include "characters/CharacterBase.h"

#include "boot/res/ResLoader.h"
#include "core/CallTrace.h"
#include "engine/scene/Transform.h"

CharacterBase::CharacterBase() = default;
CharacterBase::~CharacterBase() = default;

ResLoader& CharacterBase::GetResloader() {
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  return *resLoader;
}

void CharacterBase::OnDestroy() {
  if (resLoader) resLoader->Dispose();
  resLoader.reset();
}

engine::Vector3 CharacterBase::GetPosition() const { return transform().position(); }

void CharacterBase::SetPosition(engine::Vector3 p) { transform().set_position(p); }

namespace {
void Note(const std::string& op, int32_t id, const std::string& rest = "") {
  Orv::CallTrace::Record("Character." + op + " " + std::to_string(id) + (rest.empty() ? "" : " " + rest));
}
}  // namespace

void CharacterBase::CrossFadeAnimation(int32_t actionId, float, float, int32_t, int32_t, float,
                                       const engine::Action& endCall) {
  Note("CrossFadeAnimation", ChaId, std::to_string(actionId));
  endCall();
}

void CharacterBase::PlayAniEvent(int32_t actionId, float, int32_t, const engine::Action& endCall) {
  Note("PlayAniEvent", ChaId, std::to_string(actionId));
  endCall();
}

void CharacterBase::PlayAniGroup(const std::vector<int32_t>& actionIds, float, int32_t, const engine::Action& endCall,
                                 bool) {
  std::string ids;
  for (int32_t id : actionIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  Note("PlayAniGroup", ChaId, ids);
  isPlayAniGroup = true;
  endCall();
}

void CharacterBase::PlayWalk(float) { Note("PlayWalk", ChaId); }

void CharacterBase::PlayWait(bool) { Note("PlayWait", ChaId); }

void CharacterBase::SetSkin(const std::string& skin) { Note("SetSkin", ChaId, skin); }

void CharacterBase::SayBubble(const std::string& key, bool isLeft, float, bool) {
  bubbleKey = key;
  Note("SayBubble", ChaId, key + (isLeft ? " left" : " right"));
}

void CharacterBase::HideBubble() { bubbleKey.clear(); }

void CharacterBase::SetOpa_Tween(float to, float) { opacity = to; }

void CharacterBase::AddAI(CharacterAiType, const CharacterActionVo& vo, bool isPlayWelcome) {
  ai = vo;
  Orv::CallTrace::Record("CharacterBase.AddAI(" + std::to_string(ChaId) + "," + (isPlayWelcome ? "True" : "False") + ")");
}

void CharacterBase::PlayAI() {
  if (!ai) return;
  isAiPlaying = true;
  Orv::CallTrace::Record("CharacterBase.PlayAI(" + std::to_string(ChaId) + ")");
}

void CharacterBase::RemoveAI() {
  ai.reset();
  isAiPlaying = false;
  Orv::CallTrace::Record("CharacterBase.RemoveAI(" + std::to_string(ChaId) + ")");
}

void CharacterBase::PlayAniEvent(int32_t actionId, float, const std::function<void()>& onEnd) {
  Orv::CallTrace::Record("CharacterBase.PlayAniEvent(" + std::to_string(ChaId) + "," + std::to_string(actionId) + ")");
  if (onEnd) onEnd();
}

void CharacterBase::OnTouchDown() { Orv::CallTrace::Record("Character.OnTouchDown " + std::to_string(ChaId)); }

void CharacterBase::OnTouchUp() { Orv::CallTrace::Record("Character.OnTouchUp " + std::to_string(ChaId)); }

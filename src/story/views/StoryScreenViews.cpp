#include "story/views/StoryScreenViews.h"

#include "core/CallTrace.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"

namespace {

engine::Handle<CurtainViewLogic> g_curtain;
engine::Handle<AnimationViewLogic> g_animation;
engine::Handle<EffectViewLogic> g_effect;

std::string Num(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

CurtainViewLogic* CurtainViewLogic::Current() { return g_curtain.Get(); }
void CurtainViewLogic::Awake() { g_curtain = engine::Handle<CurtainViewLogic>(this); }
void CurtainViewLogic::OnDestroy() {
  if (g_curtain.Get() == this) g_curtain = {};
}

void CurtainViewLogic::PlayCurtain(CurtainType type) {
  Orv::CallTrace::Record("CurtainViewLogic.PlayCurtain " + std::to_string(static_cast<int>(type)));
}

void CurtainViewLogic::PlayCurtain(float firstTime, float waitTime, float secondTime, const std::string& text,
                                   engine::Vector3 position, float scope, std::function<void()> endCall) {
  Orv::CallTrace::Record("CurtainViewLogic.PlayCurtain " + Num(firstTime) + " " + Num(waitTime) + " " +
                         Num(secondTime) + " " + text + " " + Num(position.x) + "," + Num(position.y) + " " +
                         Num(scope));
  if (endCall) endCall();
}

AnimationViewLogic* AnimationViewLogic::Current() { return g_animation.Get(); }
void AnimationViewLogic::Awake() { g_animation = engine::Handle<AnimationViewLogic>(this); }
void AnimationViewLogic::OnDestroy() {
  if (g_animation.Get() == this) g_animation = {};
}

engine::GameObject* AnimationViewLogic::CreateAniObj(const std::string& name) {
  if (name.empty() || (hasAnimation && !hasAnimation(name))) return nullptr;
  if (shown_.Get() && shownName_ == name) return shown_.Get();
  RemoveAnimation();
  // The animation's own layout comes with its art; its moving part is the child "tranform".
  engine::GameObject& obj = engine::GameObject::Create(name, &transform(), true);
  engine::GameObject::Create("tranform", &obj.transform(), true);
  shown_ = engine::Handle<engine::GameObject>(&obj);
  shownName_ = name;
  return &obj;
}

void AnimationViewLogic::PlayAnimation(const std::string& name, std::function<void()> endAction) {
  Orv::CallTrace::Record("AnimationViewLogic.PlayAnimation " + name);
  if (!CreateAniObj(name)) {
    engine::Debug::LogError("没有找到UI动画-" + name);
    return;
  }
  if (endAction) endAction();
}

void AnimationViewLogic::RemoveAnimation() {
  if (engine::GameObject* obj = shown_.Get()) {
    Orv::CallTrace::Record("AnimationViewLogic.RemoveAnimation " + shownName_);
    engine::DestroyImmediate(obj);
  }
  shown_ = {};
  shownName_.clear();
}

EffectViewLogic* EffectViewLogic::Current() { return g_effect.Get(); }
void EffectViewLogic::Awake() { g_effect = engine::Handle<EffectViewLogic>(this); }
void EffectViewLogic::OnDestroy() {
  if (g_effect.Get() == this) g_effect = {};
}

engine::GameObject* EffectViewLogic::CreateEffect(const std::string& name, engine::Vector3 position,
                                                  engine::Vector3 angle) {
  Orv::CallTrace::Record("EffectViewLogic.CreateEffect " + name + " " + Num(position.x) + "," + Num(position.y));
  if (name.empty()) return nullptr;
  engine::GameObject& obj = engine::GameObject::Create(name, &transform());
  obj.transform().set_position(position);
  obj.transform().set_localEulerAngles(angle);
  return &obj;
}

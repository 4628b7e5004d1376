/*
 * Runs one effect instance through its life: place it, show it, start its particle systems, count
 * the time, then hide it and report back. Both PlayFx forms and the timed PlayEffect go through
 * StartPlay, which arms the counter that Update advances. Timer and manual recycling both end in
 * Over. HideEdge and SliceSize are separate from this cycle and adjust the direct children by the
 * markers in their names.
 */
#include "ui/ParticlePlayHelper.h"

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Orv {
namespace {

void ResetLocal(engine::Transform& t) {
  t.set_localPosition({0, 0, 0});
  t.set_localRotation(engine::Quaternion::identity());
  t.set_localScale({1, 1, 1});
}

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

}  // namespace

void ParticlePlayHelper::PlayFx(engine::Transform* parent, engine::Vector3 worldPos, engine::Vector3 scale, float time,
                                bool isPlay) {
  if (parent) transform().SetParent(parent, false);
  ResetLocal(transform());
  // Set after parenting and reset, since a world position is turned into a local one relative to
  // the current parent, and ResetLocal would overwrite it.
  transform().set_position(worldPos);
  transform().set_localScale(scale);
  if (isPlay) {
    gameObject().SetActive(true);
    StartPlay(time);
  }
}

void ParticlePlayHelper::PlayFx(engine::Transform* target, float time) {
  if (target) transform().SetParent(target, false);
  ResetLocal(transform());
  gameObject().SetActive(true);
  StartPlay(time);
}

// Restarting during a play drops the time already counted. A time of 0 ends the play at the next
// Update.
void ParticlePlayHelper::StartPlay(float time) {
  m_curPlayTime = 0;
  m_PlayTime = time;
  m_canPlayFx = true;
  PlayEffect(transform());
}

void ParticlePlayHelper::PlayEffect(float time, PlayOver callback) {
  // Stays in place for later plays, since PlayFx does not touch it.
  OnPlayOver = std::move(callback);
  StartPlay(time);
}

void ParticlePlayHelper::PlayEffect(engine::Transform& t) {
  // The flag is false and the recursion below reaches the children, so each system gets one Play
  // call of its own.
  if (auto* ps = t.GetComponent<engine::ParticleSystem>()) ps->Play(false);
  for (size_t i = 0; i < t.childCount(); ++i)
    if (engine::Transform* c = t.GetChild(i)) PlayEffect(*c);
}

void ParticlePlayHelper::Update() {
  if (!m_canPlayFx) return;
  m_curPlayTime += engine::Time::deltaTime();
  // With a time of 0.5 and frames of 0.2 the count goes 0.2, 0.4, 0.6, so the play ends in the
  // third frame.
  if (m_curPlayTime >= m_PlayTime) Over();
}

// The callback comes last, after the flag is cleared and the object hidden, so a new play started
// from inside it is not undone here.
void ParticlePlayHelper::Over() {
  m_canPlayFx = false;
  gameObject().SetActive(false);
  OnPlayOver(this);
}

// Takes the same path as the timer, so OnPlayOver runs here too.
void ParticlePlayHelper::RecycleFx() { Over(); }

void ParticlePlayHelper::HideEdge(bool isHorizontal, bool firstEdge, bool lastEdge, bool onlyHide) {
  std::vector<const char*> markers;
  if (isHorizontal) {
    if (firstEdge) markers = {"_right"};
    else if (lastEdge) markers = {"_left"};
    else markers = {"_left", "_right"};
  } else {
    if (firstEdge) markers = {"_down"};
    else if (lastEdge) markers = {"_up"};
    else markers = {"_down", "_up"};
  }
  for (size_t i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    bool marked = false;
    for (const char* m : markers) marked = marked || Has(child.name(), m);
    // With onlyHide false, parts hidden by an earlier call for another cell position come back.
    if (marked) child.SetActive(false);
    else if (!onlyHide) child.SetActive(true);
  }
}

// Parts running along the word are stretched, and the end parts only move outwards. Horizontally
// with scaleX 1.5, "_up" gets size 165, shape 154.5 and rate 30 at y 53, while "_left" keeps 120,
// 110 and 20 and moves to x -76.5. The scale of the other axis is not used.
void ParticlePlayHelper::SliceSize(bool isHorizontal, float scaleX, float scaleY) {
  for (size_t i = 0; i < transform().childCount(); ++i) {
    engine::Transform* partT = transform().GetChild(i);
    auto* part = partT->GetComponent<engine::ParticleSystem>();
    if (!part) continue;
    const std::string& name = partT->gameObject().name();
    engine::Transform* emitterT = partT->childCount() > 0 ? partT->GetChild(0) : nullptr;
    auto* emitter = emitterT ? emitterT->GetComponent<engine::ParticleSystem>() : nullptr;
    engine::RectTransform* rt = partT->gameObject().rectTransform();
    if (!emitter || !rt) {
      engine::Debug::Log("particle name:" + name);
      return;
    }
    // These values stay for the end parts; the branches for the long sides replace them.
    float size = 120, shape = 110, rate = 20;
    if (isHorizontal) {
      if (Has(name, "_down") || Has(name, "_up")) {
        fxPos = {0, Has(name, "_up") ? 53.0f : -50.0f, 0};
        size = 110 * scaleX;
        shape = 103 * scaleX;
        rate = 20 * scaleX;
      } else {
        fxPos = {(Has(name, "_left") ? -51.0f : 51.0f) * scaleX, 5, 0};
      }
    } else {
      if (Has(name, "_left") || Has(name, "_right")) {
        fxPos = {Has(name, "_left") ? -52.0f : 52.0f, 5, 0};
        size = 110 * scaleY;
        shape = 103 * scaleY;
        rate = 20 * scaleY;
      } else {
        fxPos = {0, (Has(name, "_up") ? 53.0f : -50.0f) * scaleY, 0};
      }
    }
    part->startSize = size;
    part->startSizeY = 20;
    // Read, changed in x and written back, so the emitter's y and z shape scale survive.
    fxScale = emitter->shapeScale;
    fxScale.x = shape;
    emitter->shapeScale = fxScale;
    emitter->emissionRate = rate;
    rt->set_anchoredPosition({fxPos.x, fxPos.y});
  }
}

}  // namespace Orv

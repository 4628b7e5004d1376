/*
 * Steps, blends and queues the clip states of one object. Each frame Advance moves the enabled
 * states, collects the events they pass, writes the blended pose, stops what has ended, starts
 * what the queue allows and only then sends the events. Play, CrossFade and the queue calls change
 * only the states and the queue; nothing reaches the scene before the next Advance or Sample.
 * GetState loads the listed clips first, so calls made before Awake work too.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TargetAccess.h"

namespace engine {

void Animation::LoadClips() {
  if (loaded_) return;
  // Set before the work, because GetState below calls LoadClips again and would otherwise recurse
  // without end.
  loaded_ = true;
  for (const std::string& ref : clips) {
    if (ref.empty()) continue;
    if (auto c = AnimationClip::Find(ref)) AddClip(c, c->name);
  }
  // `clip` may be a path while states are keyed by name, so it is rewritten to the clip's name;
  // later calls of GetState(clip) depend on that.
  if (!clip.empty() && !GetState(clip)) {
    if (auto c = AnimationClip::Find(clip)) {
      AddClip(c, c->name);
      clip = c->name;
    }
  }
}

void Animation::Awake() { LoadClips(); }

void Animation::OnEnable() {
  AnimationSystem::Add(*this);
  LoadClips();
  // Play leaves a running clip where it is, so Stop comes first to begin at the start. With
  // playAutomatically off, states still enabled from before go on from their old time.
  if (playAutomatically && defaultClip()) {
    Stop();
    Play();
  }
}

void Animation::OnDisable() { AnimationSystem::Remove(*this); }

void Animation::OnDestroy() { AnimationSystem::Remove(*this); }

AnimationState* Animation::GetState(const std::string& name) {
  LoadClips();
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::GetState(const std::string& name) const {
  return const_cast<Animation*>(this)->GetState(name);
}

AnimationClip* Animation::GetClip(const std::string& name) const {
  const AnimationState* s = GetState(name);
  return s ? s->clip.get() : nullptr;
}

std::shared_ptr<AnimationClip> Animation::defaultClip() const {
  const_cast<Animation*>(this)->LoadClips();
  // A name that matches no state gives null; the first state is used only when `clip` is empty.
  if (!clip.empty()) {
    const AnimationState* s = GetState(clip);
    return s ? s->clip : nullptr;
  }
  return states_.empty() ? nullptr : states_.front()->clip;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& newName) {
  if (!c) {
    Debug::LogError("Animation.AddClip: no clip on '" + gameObject().Path() + "'");
    return;
  }
  std::string name = newName.empty() ? c->name : newName;
  // A name already taken keeps its state object with its time, weight and enabled flag, so a
  // playing state goes on with the new clip.
  for (auto& s : states_)
    if (s->name == name) {
      s->clip = c;
      s->wrapMode = c->wrapMode;
      return;
    }
  auto s = std::make_unique<AnimationState>();
  s->name = name;
  s->clip = std::move(c);
  s->wrapMode = s->clip->wrapMode;
  states_.push_back(std::move(s));
}

void Animation::RemoveClip(const std::string& name) {
  std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name == name; });
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (wrapMode != WrapMode::Default) return wrapMode;
  return WrapMode::Once;
}

void Animation::StartState(AnimationState& s) {
  s.enabled = true;
  s.time = s.speed < 0 ? s.length() : 0.0f;
  // Makes the first step count an event at time 0, which the range in CollectEvents otherwise
  // leaves out.
  s.includeStart_ = true;
  s.clamped_ = false;
  s.ended_ = false;
}

void Animation::StopState(AnimationState& s) {
  s.enabled = false;
  s.time = 0;
  s.weight = 0;
  s.fadeSpeed_ = 0;
  s.fadeTarget_ = 1;
  s.clamped_ = false;
  s.ended_ = false;
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode) {
  for (auto& s : states_)
    if (s.get() != &keep && s->enabled && (mode == PlayMode::StopAll || s->layer == keep.layer)) StopState(*s);
}

void Animation::FadeOthers(const AnimationState& keep, float fadeLength, PlayMode mode) {
  for (auto& s : states_) {
    if (s.get() == &keep || !s->enabled || (mode != PlayMode::StopAll && s->layer != keep.layer)) continue;
    s->fadeTarget_ = 0;
    s->fadeSpeed_ = 1.0f / fadeLength;
  }
}

bool Animation::Play(PlayMode mode) {
  auto c = defaultClip();
  if (!c) {
    Debug::LogWarning("Animation.Play: '" + gameObject().Path() + "' has no default clip");
    return false;
  }
  return Play(clip.empty() ? states_.front()->name : clip, mode);
}

bool Animation::Play(const std::string& name, PlayMode mode) {
  AnimationState* s = GetState(name);
  if (!s) {
    Debug::LogWarning("The animation state " + name + " could not be played because it couldn't be found! ('" +
                      gameObject().Path() + "')");
    return false;
  }
  StopOthers(*s, mode);
  // A state already playing keeps its time, but any fade is cancelled and it takes full weight at
  // once.
  if (!s->enabled) StartState(*s);
  s->weight = 1;
  s->fadeSpeed_ = 0;
  s->fadeTarget_ = 1;
  return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
  AnimationState* s = GetState(name);
  if (!s) {
    Debug::LogWarning("The animation state " + name + " could not be cross-faded because it couldn't be found! ('" +
                      gameObject().Path() + "')");
    return;
  }
  if (fadeLength <= 0) {
    Play(name, mode);
    return;
  }
  // A state already playing fades from its present weight. With fadeLength 0.5 the speed is 2 per
  // second, so a weight of 0.6 reaches 1 in 0.2 seconds.
  if (!s->enabled) {
    StartState(*s);
    s->weight = 0;
  }
  s->fadeTarget_ = 1;
  s->fadeSpeed_ = 1.0f / fadeLength;
  FadeOthers(*s, fadeLength, mode);
}

AnimationState* Animation::PlayQueued(const std::string& name, QueueMode queue, PlayMode mode) {
  return CrossFadeQueued(name, 0, queue, mode);
}

AnimationState* Animation::CrossFadeQueued(const std::string& name, float fadeLength, QueueMode queue, PlayMode mode) {
  AnimationState* s = GetState(name);
  if (!s) {
    Debug::LogWarning("The animation state " + name + " could not be queued because it couldn't be found! ('" +
                      gameObject().Path() + "')");
    return nullptr;
  }
  if (queue == QueueMode::PlayNow) {
    if (fadeLength > 0) {
      CrossFade(name, fadeLength, mode);
    } else {
      Play(name, mode);
    }
    return s;
  }
  // StartQueued follows at once, so a clip with nothing to wait for begins without waiting for the
  // next frame.
  queue_.push_back({name, fadeLength, mode});
  StartQueued();
  return s;
}

void Animation::StartQueued() {
  // Only the front entry is tried, so a blocked one also holds back entries for free layers. One
  // call can start several entries.
  while (!queue_.empty()) {
    Queued q = queue_.front();
    AnimationState* s = GetState(q.name);
    if (!s) {
      queue_.erase(queue_.begin());
      continue;
    }
    // A queued clip waits for everything of its layer, itself included, to stop.
    bool blocked = std::any_of(states_.begin(), states_.end(), [&](const std::unique_ptr<AnimationState>& o) {
      return o->enabled && (q.mode == PlayMode::StopAll || o->layer == s->layer);
    });
    // Loop, PingPong and ClampForever states stay enabled, so they hold the queue until something
    // stops them or fades them out.
    if (blocked) return;
    queue_.erase(queue_.begin());
    if (q.fade > 0) {
      CrossFade(q.name, q.fade, q.mode);
    } else {
      Play(q.name, q.mode);
    }
  }
}

void Animation::Stop() {
  for (auto& s : states_) StopState(*s);
  queue_.clear();
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* s = GetState(name)) StopState(*s);
}

void Animation::Rewind() {
  for (auto& s : states_)
    if (s->enabled) {
      s->time = 0;
      s->includeStart_ = true;
    }
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* s = GetState(name)) {
    s->time = 0;
    s->includeStart_ = true;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const std::unique_ptr<AnimationState>& s) { return s->enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
  const AnimationState* s = GetState(name);
  return s && s->enabled;
}

void Animation::CollectEvents(const AnimationState& s, float from, float to, bool includeFrom,
                              std::vector<Fired>& fired) {
  // The range is open at `from` and closed at `to`: an event at 0.5 fires in the step 0.4 to 0.5
  // and not again in 0.5 to 0.6. The early break relies on events sorted by time.
  for (const AnimationEvent& e : s.clip->events) {
    if (e.time > to) break;
    if (e.time > from || (includeFrom && e.time == from)) fired.push_back({e.functionName, e.arg, s.name});
  }
}

void Animation::StepState(AnimationState& s, float dt, std::vector<Fired>& fired) {
  const float L = s.length();
  const WrapMode wrap = EffectiveWrap(s);
  const float prev = s.time;
  const bool incl = s.includeStart_;
  s.includeStart_ = false;
  s.time += dt * s.speed;

  if (L <= 0) {
    // A clip without length fires its events at time 0 on the first step only. Once then ends it;
    // other modes keep it enabled.
    if (incl) CollectEvents(s, 0, 0, true, fired);
    if (wrap == WrapMode::Once) s.ended_ = true;
  } else if (s.speed < 0) {
    // Played backwards: no events; a clip that does not loop ends at its start.
    if (s.time <= 0 && wrap != WrapMode::Loop && wrap != WrapMode::PingPong) {
      s.time = 0;
      if (wrap == WrapMode::ClampForever) {
        s.clamped_ = true;
      } else {
        s.ended_ = true;
      }
    }
  } else if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) {
    // A looping state's time keeps growing and the cycle is derived from it. With L = 1, a step
    // from 0.9 to 1.2 is collected as 0.9 to 1 and then 0 to 0.2.
    int c0 = static_cast<int>(std::floor(prev / L));
    int c1 = static_cast<int>(std::floor(s.time / L));
    if (c1 - c0 > 1000) c0 = c1 - 1000;  // a huge step: only the last cycles matter
    for (int c = c0; c <= c1; ++c) {
      float base = static_cast<float>(c) * L;
      float a = c == c0 ? prev - base : 0.0f;
      float b = c == c1 ? s.time - base : L;
      bool inclA = c == c0 ? incl : true;
      if (wrap == WrapMode::Loop || c % 2 == 0) {
        CollectEvents(s, a, b, inclA, fired);
      } else {
        // Going back: positions run from L - a down to L - b.
        for (auto it = s.clip->events.rbegin(); it != s.clip->events.rend(); ++it) {
          float p = L - it->time;  // distance travelled back when this event is reached
          // With L = 2, an event at 0.5 has p = 1.5 and fires when the time passes 3.5. An event
          // at L has p = 0 and is not repeated at the turn.
          if (p > a && p <= b) fired.push_back({it->functionName, it->arg, s.name});
        }
      }
    }
  } else if (s.clamped_) {
    // ClampForever past its end: holds the last frame, nothing more fires.
  } else {
    // Once, Default, ClampForever: the cycle the play head is in runs to its end (a loop switched to Once
    // finishes its current cycle).
    float cycles = prev >= L ? std::floor(prev / L) : 0.0f;
    // A loop at time 2.5 with L = 1 that is switched to Once gets base 2, runs on to 3 and ends
    // there.
    float base = cycles * L;
    CollectEvents(s, prev - base, std::min(s.time - base, L), incl, fired);
    if (s.time - base >= L) {
      s.time = base + L;
      if (wrap == WrapMode::ClampForever) {
        s.clamped_ = true;
      } else {
        // Only marked here: Advance samples the last frame first and stops the state afterwards.
        s.ended_ = true;
      }
    }
  }

  if (s.fadeSpeed_ > 0) {
    float step = s.fadeSpeed_ * dt;
    if (s.weight < s.fadeTarget_) {
      s.weight = std::min(s.fadeTarget_, s.weight + step);
    } else {
      s.weight = std::max(s.fadeTarget_, s.weight - step);
    }
    // The equality is exact, since min and max return the target itself. A state faded to 0 stops
    // before Sample, but its events of this step are still sent.
    if (s.weight == s.fadeTarget_) {
      s.fadeSpeed_ = 0;
      if (s.fadeTarget_ <= 0) StopState(s);
    }
  }
}

GameObject* Animation::ResolvePath(const std::string& path) {
  if (path.empty()) return &gameObject();
  return gameObject().Find(path);
}

namespace {
// Where in the clip the state's play head is, for sampling.
float LocalTime(const AnimationState& s, WrapMode wrap, bool held) {
  float L = s.length();
  if (L <= 0) return 0;
  if (held) return s.speed < 0 ? 0.0f : L;
  if (wrap == WrapMode::Loop) return Mathf::Repeat(s.time, L);
  if (wrap == WrapMode::PingPong) return Mathf::PingPong(s.time, L);
  if (s.time <= 0) return 0;
  if (s.time >= L && std::fmod(s.time, L) == 0) return L;  // at the end of a cycle (ended or held)
  return s.time - std::floor(s.time / L) * L;
}

void ApplyProperty(GameObject& go, ClipProperty p, float v) {
  Transform& t = go.transform();
  switch (p) {
    case ClipProperty::PositionX: case ClipProperty::PositionY: case ClipProperty::PositionZ: {
      Vector3 pos = t.localPosition();
      (p == ClipProperty::PositionX ? pos.x : p == ClipProperty::PositionY ? pos.y : pos.z) = v;
      t.set_localPosition(pos);
      break;
    }
    case ClipProperty::ScaleX: case ClipProperty::ScaleY: case ClipProperty::ScaleZ: {
      Vector3 s = t.localScale();
      (p == ClipProperty::ScaleX ? s.x : p == ClipProperty::ScaleY ? s.y : s.z) = v;
      t.set_localScale(s);
      break;
    }
    case ClipProperty::EulerX: case ClipProperty::EulerY: case ClipProperty::EulerZ: {
      Vector3 e = t.localEulerAngles();
      (p == ClipProperty::EulerX ? e.x : p == ClipProperty::EulerY ? e.y : e.z) = v;
      t.set_localEulerAngles(e);
      break;
    }
    case ClipProperty::AnchoredX: case ClipProperty::AnchoredY:
      if (RectTransform* rt = go.rectTransform()) {
        Vector2 a = rt->anchoredPosition();
        (p == ClipProperty::AnchoredX ? a.x : a.y) = v;
        rt->set_anchoredPosition(a);
      }
      break;
    case ClipProperty::SizeDeltaX: case ClipProperty::SizeDeltaY:
      if (RectTransform* rt = go.rectTransform()) {
        Vector2 s = rt->sizeDelta();
        (p == ClipProperty::SizeDeltaX ? s.x : s.y) = v;
        rt->set_sizeDelta(s);
      }
      break;
    case ClipProperty::ColorR: case ClipProperty::ColorG: case ClipProperty::ColorB: case ClipProperty::ColorA:
      for (auto& c : go.components()) {
        const tween::ColorTarget* access = tween::TargetAccess::FindColor(*c);
        // The first component that can take the value gets it and ends the search. Those with
        // alpha only are passed over for red, green and blue.
        if (!access || (access->alphaOnly && p != ClipProperty::ColorA)) continue;
        Color col = access->get(*c);
        (p == ClipProperty::ColorR ? col.r : p == ClipProperty::ColorG ? col.g : p == ClipProperty::ColorB ? col.b : col.a) = v;
        access->set(*c, col);
        break;
      }
      break;
    case ClipProperty::Active:
      // Blending can give a value between 0 and 1, so 0.5 is the switching point.
      go.SetActive(v >= 0.5f);
      break;
  }
}
}  // namespace

void Animation::Sample() {
  struct Acc {
    const std::string* path;
    ClipProperty prop;
    float sum;
    float weight;
  };
  // All states are summed before anything is written, so clips blend instead of overwriting each
  // other. Values 10 at weight 1 and 20 at weight 0.5 give (10 + 10) / 1.5, about 13.3.
  std::vector<Acc> acc;
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled || s.weight <= 0 || !s.clip) continue;
    float local = LocalTime(s, EffectiveWrap(s), s.clamped_ || s.ended_);
    for (const ClipCurve& c : s.clip->curves) {
      float v = c.curve.Evaluate(local);
      auto it = std::find_if(acc.begin(), acc.end(), [&](const Acc& a) { return *a.path == c.path && a.prop == c.property; });
      if (it == acc.end()) {
        acc.push_back({&c.path, c.property, v * s.weight, s.weight});
      } else {
        it->sum += v * s.weight;
        it->weight += s.weight;
      }
    }
  }
  for (const Acc& a : acc) {
    if (a.weight <= 0) continue;
    // Dividing by the total weight means a lone clip fading in already shows its full values;
    // weights matter only between clips driving the same property. A path without an object is
    // skipped.
    if (GameObject* go = ResolvePath(*a.path)) ApplyProperty(*go, a.prop, a.sum / a.weight);
  }
}

void Animation::Deliver(const std::vector<Fired>& fired) {
  // A called method may destroy this component or deactivate its object, so both are checked
  // before each event and the remaining events are dropped.
  Handle<Animation> self(this);
  for (const Fired& f : fired) {
    Animation* a = self.Get();
    if (!a || !a->gameObject().activeInHierarchy()) return;
    a->gameObject().SendMessage(f.function, f.arg, true);
  }
}

void Animation::Advance(float dt) {
  LoadClips();
  std::vector<Fired> fired;
  for (auto& s : states_)
    if (s->enabled) StepState(*s, dt, fired);
  // Must come before the stopping below: StopState clears enabled and weight, and the last frame
  // would not be written.
  Sample();
  for (auto& s : states_)
    if (s->enabled && s->ended_) StopState(*s);
  // After the stopping, so a clip that ended this frame makes room for the next one at once.
  StartQueued();
  // Last, since a called method may play, stop or remove clips; the event data is copied and needs
  // no state any more.
  Deliver(fired);
}

}  // namespace engine

#pragma once
// Animation: the legacy clip player. It holds clips in order (the first or `clip` is the default),
// plays them by name, cross-fades between them, queues them, and writes their curves to the objects
// below it. Clip events call the named method on this object's components (the registered methods,
// as SendMessage does), including again at every loop end. The engine advances every enabled
// Animation once a frame on scaled time ("animation" hook, after late updates).
//
// Play(name) stops the other clips of the same layer (or all, with PlayMode::StopAll) and does not
// rewind a clip that is already playing. A clip that ends (Once, Default) stops and keeps its last
// pose; Loop and PingPong play until stopped; ClampForever holds the last frame and keeps playing.
// Layout fields: `clip` (the default clip's name or path), `clips` (names or paths),
// `playAutomatically` (the default clip starts when the object becomes active), `wrapMode`.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };

class Animation : public Component {
 public:
  std::string clip;                // default clip (name or path); the first clip when empty
  std::vector<std::string> clips;  // names or paths, loaded when the object first wakes
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;  // for clips whose own wrap mode is Default

  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
  void CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // CompleteOthers: starts when the other clips of its layer have stopped; PlayNow: at once.
  AnimationState* PlayQueued(const std::string& name, QueueMode queue = QueueMode::CompleteOthers,
                             PlayMode mode = PlayMode::StopSameLayer);
  AnimationState* CrossFadeQueued(const std::string& name, float fadeLength = 0.3f,
                                  QueueMode queue = QueueMode::CompleteOthers, PlayMode mode = PlayMode::StopSameLayer);
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  void Rewind(const std::string& name);
  // Writes the current pose of the playing clips now.
  void Sample();

  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;
  AnimationState* operator[](const std::string& name) { return GetState(name); }
  AnimationState* GetState(const std::string& name);
  const AnimationState* GetState(const std::string& name) const;
  AnimationClip* GetClip(const std::string& name) const;
  std::shared_ptr<AnimationClip> defaultClip() const;
  void set_defaultClip(const std::string& name) { clip = name; }
  void AddClip(std::shared_ptr<AnimationClip> c, const std::string& newName = {});
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // One frame of `dt` seconds (the engine's hook calls it).
  void Advance(float dt);

  YELVO_FIELDS(Animation, Component, clip, clips, playAutomatically, wrapMode)

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Queued {
    std::string name;
    float fade;
    PlayMode mode;
  };
  struct Fired {
    std::string function;
    EventData arg;
    std::string clip;
  };
  void LoadClips();
  WrapMode EffectiveWrap(const AnimationState& s) const;
  void StopState(AnimationState& s);
  void StartState(AnimationState& s);
  void StopOthers(const AnimationState& keep, PlayMode mode);
  void FadeOthers(const AnimationState& keep, float fadeLength, PlayMode mode);
  void StepState(AnimationState& s, float dt, std::vector<Fired>& fired);
  void CollectEvents(const AnimationState& s, float from, float to, bool includeFrom, std::vector<Fired>& fired);
  void StartQueued();
  void Deliver(const std::vector<Fired>& fired);
  GameObject* ResolvePath(const std::string& path);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Queued> queue_;
  bool loaded_ = false;
};

}  // namespace engine

#pragma once
// A sound player on a scene object: one clip, loop flag, volume (0–1), mute, play on enable.
//
// The source keeps its own clock: `time()` advances with the frames' unscaled time while it plays
// (audio does not follow the time scale), a non-looping clip stops when its time reaches the clip's
// length (time back to 0), a looping one wraps. The sound device, when open, plays alongside; when
// it is not (tests, CI, no device) the same calls run silent with the same timing. Disabling the
// source or its object stops it. Play() on a source that is not active and enabled warns and does
// nothing.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Layouts name a clip by its data-pack path.
void VisitCustomField(FieldVisitor& v, const char* name, std::shared_ptr<AudioClip>& clip);

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the source.
  void set_clip(std::shared_ptr<AudioClip> c);
  bool loop() const { return loop_; }
  void set_loop(bool on) { loop_ = on; }
  float volume() const { return volume_; }
  void set_volume(float v);  // clamped to [0, 1]
  bool mute() const { return mute_; }
  void set_mute(bool on);
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool on) { playOnAwake_ = on; }

  // Starts the clip from the beginning (again, when it plays).
  void Play();
  // Stops and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  float time() const { return time_; }
  void set_time(float t);  // clamped to [0, clip length]

  // Moves the clock on by `dt` seconds; false once it stopped. Called by the audio driver.
  bool Advance(float dt);

  // The field list, written out because the fields' names ("clip", "volume" …) are the accessors'.
  using FieldBase = Component;
  void VisitFields(FieldVisitor& v);
  static void CopyFields(AudioSource& dst, const AudioSource& src);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool playOnAwake_ = true;

  void StartChannel();
  void StopChannel();
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  int channel_ = -1;
  bool channelLoops_ = false;
};

}  // namespace engine

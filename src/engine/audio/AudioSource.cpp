/*
 * Runs a source's play state and clock, and mirrors them onto a device channel when one is
 * available. Play starts the channel and registers the source with AudioSystem, whose step then
 * calls Advance; Advance alone decides when a clip ends or wraps. The clock never asks the device,
 * so a failed channel start changes nothing but the sound.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void VisitCustomField(FieldVisitor& v, const char* name, std::shared_ptr<AudioClip>& clip) {
  std::string path = clip ? clip->path() : std::string();
  const std::string before = path;
  v.Field(name, path);
  // An unchanged path leaves the clip alone, so a visitor that only reads the field does not
  // trigger a load.
  if (path == before) return;
  clip = path.empty() ? nullptr : AudioClip::Load(path);
}

void AudioSource::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  VisitField(v, "clip", clip_);
  VisitField(v, "loop", loop_);
  VisitField(v, "volume", volume_);
  VisitField(v, "mute", mute_);
  VisitField(v, "playOnAwake", playOnAwake_);
  // Visiting writes volume_ directly and bypasses set_volume, so the range is enforced here.
  volume_ = Mathf::Clamp01(volume_);
}

// Copies settings only. Clock, play state and channel stay with dst, so two sources do not end up
// sharing a channel.
void AudioSource::CopyFields(AudioSource& dst, const AudioSource& src) {
  Component::CopyFields(dst, src);
  dst.clip_ = src.clip_;
  dst.loop_ = src.loop_;
  dst.volume_ = src.volume_;
  dst.mute_ = src.mute_;
  dst.playOnAwake_ = src.playOnAwake_;
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> c) {
  if (c == clip_) return;
  // Stops while clip_ still holds the old clip, since the channel may be playing that clip's
  // chunk.
  Stop();
  clip_ = std::move(c);
}

void AudioSource::set_volume(float v) {
  volume_ = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
  AudioDevice::SetVolume(channel_, EffectiveVolume(), GetInstanceID());
}

void AudioSource::set_mute(bool on) {
  mute_ = on;
  AudioDevice::SetVolume(channel_, EffectiveVolume(), GetInstanceID());
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source (" + gameObject().Path() + ")");
    return;
  }
  // Frees the old channel first; otherwise a restart would leave the earlier sound running with no
  // record of its channel.
  StopChannel();
  time_ = 0;
  paused_ = false;
  playing_ = clip_ != nullptr;
  if (!playing_) return;
  StartChannel();
  AudioSystem::Track(*this);
}

// The source stays in AudioSystem's list; the next Advance returns false and it is dropped there.
void AudioSource::Stop() {
  StopChannel();
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  AudioDevice::Pause(channel_, true, GetInstanceID());
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  AudioDevice::Pause(channel_, false, GetInstanceID());
}

void AudioSource::set_time(float t) {
  float len = clip_ ? clip_->length() : 0.0f;
  time_ = std::isnan(t) ? 0.0f : Mathf::Clamp(t, 0.0f, len);
  // A decoded chunk cannot be sought; a rewind to the start restarts the sound, other positions
  // only move the clock.
  if (isPlaying() && time_ == 0.0f) {
    StopChannel();
    StartChannel();
  }
}

bool AudioSource::Advance(float dt) {
  if (!playing_) return false;
  // A paused source returns true to stay on the list, so UnPause need not register it again.
  if (paused_ || !(dt > 0)) return true;
  float len = clip_ ? clip_->length() : 0.0f;
  if (len <= 0) {
    // A clip of length 0 (a missing sound) ends at once unless it loops, when it holds at 0.
    if (!loop_) Stop();
    return playing_;
  }
  time_ += dt;
  if (time_ < len) return true;
  if (!loop_) {
    Stop();
    return false;
  }
  // Keeps the overshoot: with a length of 2, a time of 6.2 wraps to 0.2, however many laps one
  // step covers.
  time_ = std::fmod(time_, len);
  if (!channelLoops_) {
    // Looping was switched on after the sound started once-only: start it again for this lap.
    StopChannel();
    StartChannel();
  }
  return true;
}

void AudioSource::StartChannel() {
  // Remembers how the channel was started, as loop_ can change while it plays; Advance compares
  // against this at the wrap.
  channelLoops_ = loop_;
  channel_ = AudioDevice::Play(clip_ ? clip_->MixerChunk() : nullptr, loop_, EffectiveVolume(), GetInstanceID());
}

void AudioSource::StopChannel() {
  if (channel_ < 0) return;
  AudioDevice::Halt(channel_, GetInstanceID());
  channel_ = -1;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine

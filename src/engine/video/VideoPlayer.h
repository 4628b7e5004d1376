#pragma once
// The video player of the stand-in: plays a VideoClip definition as a stream of pictures.
//
// Prepare() loads the clip's first picture; preparation completes in the next frame's service
// step (never inside the call), then isPrepared() is true and prepareCompleted runs. Play() on an
// unprepared player prepares first. The first frame after playback starts gives texture() its
// picture (null until then) and runs `started`; from the next frame on, time advances with the
// frames' unscaled time and the picture follows it. Reaching the clip's length runs
// loopPointReached; a looping player wraps, another one stops on its last picture. Stop() rewinds,
// drops the picture and the preparation. Disabling the player stops it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

class Texture;
class Texture2D;
class VideoPlayer;

// A list of listeners for one of the player's events; listeners whose owner is gone are skipped.
class VideoPlayerEvent {
 public:
  using Listener = Callback<void(VideoPlayer&)>;
  void Add(Listener l) { listeners_.push_back(std::move(l)); }
  void Remove(const Listener& l);
  void Clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }
  void Invoke(VideoPlayer& p) const;

 private:
  std::vector<Listener> listeners_;
};

// Layouts name a video clip by its data-pack path.
void VisitCustomField(FieldVisitor& v, const char* name, std::shared_ptr<VideoClip>& clip);

class VideoPlayer : public Component {
 public:
  using Callback = VideoPlayerEvent::Listener;
  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  // A new clip stops the player.
  void set_clip(std::shared_ptr<VideoClip> c);
  bool isLooping() const { return isLooping_; }
  void set_isLooping(bool on) { isLooping_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool on) { playOnAwake_ = on; }

  void Prepare();
  bool isPrepared() const { return prepared_; }
  bool IsPreparing() const { return preparing_; }
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return prepared_ && !playing_ && started_; }

  double time() const { return time_; }
  void set_time(double t);
  int64_t frame() const;
  uint64_t frameCount() const { return clip_ ? clip_->frameCount() : 0; }
  double length() const { return clip_ ? clip_->length() : 0.0; }
  double frameRate() const { return clip_ ? clip_->frameRate() : 0.0; }
  // The current picture; null until the first frame after playback starts.
  std::shared_ptr<Texture> texture() const;

  VideoPlayerEvent prepareCompleted;
  VideoPlayerEvent started;
  VideoPlayerEvent loopPointReached;

  // One frame of the player, from the video driver.
  void Step(float dt);

  using FieldBase = Component;
  void VisitFields(FieldVisitor& v);
  static void CopyFields(VideoPlayer& dst, const VideoPlayer& src);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFrame(int64_t index);
  void DrawMadeFrame(int64_t index);

  std::shared_ptr<VideoClip> clip_;
  bool isLooping_ = false;
  bool playOnAwake_ = true;

  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool playWhenPrepared_ = false;
  bool started_ = false;  // the first picture is out
  double time_ = 0;
  int64_t shownFrame_ = -1;
  std::shared_ptr<Texture2D> picture_;   // the frame shown, made or copied by the player
  std::shared_ptr<Texture2D> still_;     // the clip's single picture, when it has one
  bool madeFrames_ = false;              // picture_ is the player's own generated frame
  bool warnedMissing_ = false;
};

}  // namespace engine

/*
 * Turns a clip into a current picture, one Step at a time. Prepare and Play only set flags and
 * register the player with VideoSystem; Step then carries it from preparing to prepared, started
 * and running, and ShowFrame makes the picture follow the time. Stop clears all of these flags, so
 * a later Play prepares again. Listeners run inside Step and may stop or destroy the player, so
 * Step touches no member after an event unless its handle still finds the player.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoSystem.h"

namespace engine {
namespace {
constexpr int kBarHeight = 8;
}  // namespace

void VideoPlayerEvent::Remove(const Listener& l) {
  std::erase_if(listeners_, [&](const Listener& x) { return x.Matches(l); });
}

// The handle is tested before each listener because an earlier one may have destroyed the player,
// and this event with it; from then on only the local copy may be used.
void VideoPlayerEvent::Invoke(VideoPlayer& p) const {
  auto copy = listeners_;  // a listener may add or remove listeners
  Handle<VideoPlayer> alive(&p);
  for (auto& l : copy) {
    if (!alive.Get()) return;
    l(p);
  }
}

// Passes the clip through the visitor as its path and loads only when the visitor changed that
// string, so a visitor that merely reads leaves the shared clip alone. An emptied path clears the
// clip.
void VisitCustomField(FieldVisitor& v, const char* name, std::shared_ptr<VideoClip>& clip) {
  std::string path = clip ? clip->originalPath() : std::string();
  const std::string before = path;
  v.Field(name, path);
  if (path != before) clip = path.empty() ? nullptr : VideoClip::Load(path);
}

void VideoPlayer::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  VisitField(v, "clip", clip_);
  VisitField(v, "isLooping", isLooping_);
  VisitField(v, "playOnAwake", playOnAwake_);
}

void VideoPlayer::CopyFields(VideoPlayer& dst, const VideoPlayer& src) {
  Component::CopyFields(dst, src);
  dst.clip_ = src.clip_;
  dst.isLooping_ = src.isLooping_;
  dst.playOnAwake_ = src.playOnAwake_;
}

void VideoPlayer::set_clip(std::shared_ptr<VideoClip> c) {
  if (c == clip_) return;
  // Stop comes before the swap because the still picture, the shown frame and the prepared flag
  // belong to the old clip.
  Stop();
  clip_ = std::move(c);
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  if (!clip_) {
    Debug::LogWarning("VideoPlayer: nothing to prepare, no clip (" + gameObject().Path() + ")");
    return;
  }
  preparing_ = true;
  VideoSystem::Track(*this);
}

void VideoPlayer::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("VideoPlayer: cannot play a disabled player (" + gameObject().Path() + ")");
    return;
  }
  if (!clip_) {
    Debug::LogWarning("VideoPlayer: nothing to play, no clip (" + gameObject().Path() + ")");
    return;
  }
  if (!prepared_) {
    // Set even when a preparation is already running, where Prepare returns at once; Step then
    // starts playback as soon as it completes.
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  if (time_ >= clip_->length()) {
    time_ = 0;  // played to its end: a new play starts over
    ShowFrame(0);
  }
  playing_ = true;
  VideoSystem::Track(*this);
}

// Keeps the time and the picture, so Play resumes in place. A Play still waiting for preparation
// is cancelled, but the preparation goes on.
void VideoPlayer::Pause() {
  playWhenPrepared_ = false;
  playing_ = false;
}

void VideoPlayer::Stop() {
  preparing_ = prepared_ = playing_ = playWhenPrepared_ = started_ = false;
  time_ = 0;
  // With -1 the next ShowFrame(0) is not mistaken for a repeat of a picture that was just dropped.
  shownFrame_ = -1;
  picture_.reset();
  still_.reset();
  madeFrames_ = false;
}

void VideoPlayer::set_time(double t) {
  // std::clamp lets NaN through, and frame() would then convert it to an integer, which is
  // undefined.
  if (!clip_ || std::isnan(t)) return;
  time_ = std::clamp(t, 0.0, clip_->length());
  if (started_) ShowFrame(frame());
}

int64_t VideoPlayer::frame() const {
  if (!started_ || !clip_ || clip_->frameCount() == 0) return -1;
  // The small addend rescues products that land just under a whole number: 0.29 s at 100 frames a
  // second gives 28.999999999999996, which would floor to 28 instead of 29.
  auto f = static_cast<int64_t>(std::floor(time_ * clip_->frameRate() + 1e-9));
  // At the very end the floor can equal the count: 12.5 s at 10 frames a second with 125 frames
  // gives 125, clamped to 124.
  return std::clamp<int64_t>(f, 0, static_cast<int64_t>(clip_->frameCount()) - 1);
}

std::shared_ptr<Texture> VideoPlayer::texture() const { return started_ ? picture_ : nullptr; }

void VideoPlayer::Step(float dt) {
  if (!clip_) return;
  Handle<VideoPlayer> self(this);
  if (preparing_) {
    preparing_ = false;
    prepared_ = true;
    if (!clip_->image().empty() && Texture2D::Exists(clip_->image())) still_ = Texture2D::Load(clip_->image());
    bool play = playWhenPrepared_;
    playWhenPrepared_ = false;
    prepareCompleted.Invoke(*this);
    if (!self.Get()) return;
    // prepared_ is tested again because a listener may have called Stop or set another clip, and
    // both clear it.
    if (play && prepared_ && isActiveAndEnabled()) playing_ = true;
    return;
  }
  if (!playing_) return;
  if (!started_) {
    // Must be set before frame() is called, which returns -1 until then. dt is not added in this
    // step, so a long frame cannot skip the first picture.
    started_ = true;
    ShowFrame(frame());
    started.Invoke(*this);
    return;
  }
  time_ += dt;
  double len = clip_->length();
  if (time_ >= len) {
    if (isLooping_) {
      // Keeps the overshoot: with a length of 2.0, time 1.95 and dt 0.1 give 2.05, which continues
      // at 0.05. A dt longer than the whole clip still raises the event once.
      time_ = std::fmod(time_, len);
    } else {
      time_ = len;
      playing_ = false;
    }
    ShowFrame(frame());
    loopPointReached.Invoke(*this);
    return;
  }
  ShowFrame(frame());
}

// Tries the clip's single picture, then the sequence entry for this index, then a generated frame.
// A repeated index returns early, so nothing is loaded or drawn again while the clip's frame
// lasts.
void VideoPlayer::ShowFrame(int64_t index) {
  if (index < 0 || index == shownFrame_ || !clip_) return;
  shownFrame_ = index;
  if (still_) {
    picture_ = still_;
    madeFrames_ = false;
    return;
  }
  const auto& frames = clip_->frames();
  if (static_cast<size_t>(index) < frames.size()) {
    if (Texture2D::Exists(frames[index])) {
      if (auto t = Texture2D::Load(frames[index])) {
        picture_ = std::move(t);
        madeFrames_ = false;
        return;
      }
    } else if (!warnedMissing_) {
      warnedMissing_ = true;
      Debug::LogWarning("VideoPlayer: '" + clip_->name() + "' lacks the picture '" + frames[index] +
                        "'; showing made frames instead");
    }
  }
  DrawMadeFrame(index);
}

void VideoPlayer::DrawMadeFrame(int64_t index) {
  int w = clip_->width(), h = clip_->height();
  // A loaded picture is replaced, not painted over; only the player's own texture of the right
  // size is reused.
  if (!madeFrames_ || !picture_ || picture_->width != w || picture_->height != h) {
    picture_ = std::make_shared<Texture2D>(w, h, clip_->name());
    picture_->Fill(Color32::From(clip_->color()));
    madeFrames_ = true;
  }
  // The progress bar along the bottom edge: lit up to the current frame.
  auto count = static_cast<double>(std::max<uint64_t>(clip_->frameCount(), 1));
  // Using index + 1 fills the bar on the last frame: at width 640 with 125 frames, index 0 lights
  // 5 columns and index 124 all 640. Unlit columns are repainted too, so the bar also shrinks
  // after a wrap.
  int lit = static_cast<int>(std::lround(w * static_cast<double>(index + 1) / count));
  Color32 on{235, 235, 235, 255}, off{40, 40, 40, 255};
  for (int y = 0; y < std::min(kBarHeight, h); ++y)
    for (int x = 0; x < w; ++x) picture_->SetPixel(x, y, x < lit ? on : off);
  picture_->Apply();
}

void VideoPlayer::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine

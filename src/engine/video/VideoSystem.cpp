#include "engine/video/VideoSystem.h"

#include <algorithm>
#include <vector>

#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {
std::vector<Handle<VideoPlayer>>& Active() {
  static std::vector<Handle<VideoPlayer>> list;  // engine facility state; Reset() empties it
  return list;
}
}  // namespace

void VideoSystem::Track(VideoPlayer& player) {
  Handle<VideoPlayer> h(&player);
  auto& list = Active();
  if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

void VideoSystem::Step(float unscaledDt) {
  // Players added by a listener during this pass are stepped from the next frame.
  auto copy = Active();
  for (auto& h : copy)
    if (VideoPlayer* p = h.Get()) p->Step(unscaledDt);
  std::erase_if(Active(), [](const Handle<VideoPlayer>& h) {
    VideoPlayer* p = h.Get();
    return !p || (!p->isPlaying() && !p->isPrepared() && !p->IsPreparing());
  });
}

int VideoSystem::ActiveCount() { return static_cast<int>(Active().size()); }

void VideoSystem::Reset() { Active().clear(); }

}  // namespace engine

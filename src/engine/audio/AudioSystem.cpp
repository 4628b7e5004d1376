/*
 * Keeps the list of started sources and advances each one per step, dropping those that have
 * stopped or no longer exist. The list holds handles, so it does not keep a source alive.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {
std::vector<Handle<AudioSource>>& Playing() {
  static std::vector<Handle<AudioSource>> list;  // engine facility state; Reset() empties it
  return list;
}
}  // namespace

void AudioSystem::Track(AudioSource& source) {
  Handle<AudioSource> h(&source);
  auto& list = Playing();
  // Restarting a source must not list it twice, or its clock would run at double speed.
  if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

void AudioSystem::Step(float unscaledDt) {
  // Sources started during this pass join the list and first advance next frame.
  auto copy = Playing();
  std::vector<Handle<AudioSource>> still;
  still.reserve(copy.size());
  for (auto& h : copy)
    if (AudioSource* s = h.Get(); s && s->Advance(unscaledDt)) still.push_back(h);
  auto& list = Playing();
  // Track only appends, so entries past the copied length are new: with 3 copied and 5 listed,
  // indices 3 and 4 carry over.
  for (size_t i = copy.size(); i < list.size(); ++i) still.push_back(list[i]);
  list = std::move(still);
}

int AudioSystem::PlayingCount() {
  int n = 0;
  for (auto& h : Playing())
    if (AudioSource* s = h.Get(); s && s->isPlaying()) ++n;
  return n;
}

void AudioSystem::Reset() {
  Playing().clear();
  AudioDevice::HaltAll();
  AudioClip::ResetLoadState();
}

}  // namespace engine

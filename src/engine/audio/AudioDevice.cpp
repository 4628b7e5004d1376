/*
 * Wraps SDL_mixer as one process-wide device with a fixed set of channels, each tagged with the id
 * of the source that last started a sound on it. Play picks a free channel and records the owner;
 * later calls must name both channel and owner, and do nothing if the two no longer match. While
 * the device is closed, playback calls have no effect.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {
// Sizes both the mixer's channels and the tables in DeviceState, so a channel number from the
// mixer can index them.
constexpr int kChannels = 32;

struct DeviceState {
  bool open = false;
  std::vector<int64_t> owners = std::vector<int64_t>(kChannels, 0);
  // Kept here: the mixer's own paused flag is a tick count, 0 (not paused) in the first
  // millisecond after start-up.
  std::vector<bool> paused = std::vector<bool>(kChannels, false);
};

DeviceState& State() {
  static DeviceState s;  // the process has one sound device
  return s;
}

// Maps 0–1 to the mixer's 0–128, so 0.5 gives 64. The negated test also sends NaN to 0.
int MixVolume(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// The range check comes before the lookup, so a caller may pass -1 for "no channel". A sound that
// ends by itself keeps its owner entry until the channel is reused.
bool Owns(int channel, int64_t owner) {
  auto& s = State();
  return s.open && channel >= 0 && channel < kChannels && s.owners[channel] == owner;
}
}  // namespace

bool AudioDevice::Open() {
  auto& s = State();
  if (s.open) return true;
  const char* off = std::getenv("YELVO_AUDIO");
  if (off && std::string(off) == "off") {
    Debug::Log("Audio: off (YELVO_AUDIO=off); sources run silent");
    return false;
  }
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver && std::string(driver) == "dummy") {
    Debug::Log("Audio: dummy driver; sources run silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("Audio: no sound device (") + SDL_GetError() + "); sources run silent");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::Log(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "); sources run silent");
    // Undoes the earlier steps in reverse, so a later Open starts from scratch.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  s.open = true;
  s.owners.assign(kChannels, 0);
  return true;
}

void AudioDevice::Close() {
  auto& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
  s.owners.assign(kChannels, 0);
}

bool AudioDevice::IsOpen() { return State().open; }

int AudioDevice::Play(void* chunk, bool loop, float volume, int64_t owner) {
  auto& s = State();
  if (!s.open || !chunk) return -1;
  int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return -1;  // every channel busy: this sound stays silent
  // A channel keeps the volume and pause flag of its previous sound, so both are set again for
  // each new one.
  Mix_Volume(ch, MixVolume(volume));
  s.owners[ch] = owner;
  s.paused[ch] = false;
  return ch;
}

void AudioDevice::Halt(int channel, int64_t owner) {
  if (!Owns(channel, owner)) return;
  Mix_HaltChannel(channel);
  State().owners[channel] = 0;
}

void AudioDevice::SetVolume(int channel, float volume, int64_t owner) {
  if (Owns(channel, owner)) Mix_Volume(channel, MixVolume(volume));
}

void AudioDevice::Pause(int channel, bool paused, int64_t owner) {
  if (!Owns(channel, owner)) return;
  if (paused) Mix_Pause(channel);
  else Mix_Resume(channel);
  State().paused[channel] = paused;
}

bool AudioDevice::IsSounding(int64_t owner) {
  auto& s = State();
  // 0 marks a free channel, so it cannot be looked up as an owner.
  if (!s.open || owner == 0) return false;
  for (int ch = 0; ch < kChannels; ++ch)
    if (s.owners[ch] == owner && !s.paused[ch] && Mix_Playing(ch)) return true;
  return false;
}

void AudioDevice::HaltAll() {
  auto& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  // With the owners cleared, sources that still remember a channel number can no longer affect it.
  s.owners.assign(kChannels, 0);
}

}  // namespace engine

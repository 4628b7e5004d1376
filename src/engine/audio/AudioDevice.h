#pragma once
// The sound device behind audio sources: SDL_mixer when the program opens a device, silence
// otherwise. Nothing opens it implicitly, so tests and headless runs stay silent; the program opens
// it when it opens its window. Sources keep their own clocks either way; the device only makes the
// sound, so a run with a device and one without see the same timing.
//
// Channels are handed to sources by owner id: a source only halts or changes a channel that it
// still owns, so a channel freed by the mixer and taken by another source is left alone.
#include <cstdint>

namespace engine {

class AudioDevice {
 public:
  // Opens SDL audio and the mixer; false (and silent) when there is no device, when
  // SDL_AUDIODRIVER is "dummy" or when YELVO_AUDIO is "off".
  static bool Open();
  static void Close();
  static bool IsOpen();

  // Starts a chunk for `owner` (a source's instance id); the channel, or -1 when it could not play.
  static int Play(void* chunk, bool loop, float volume, int64_t owner);
  static void Halt(int channel, int64_t owner);
  static void SetVolume(int channel, float volume, int64_t owner);
  static void Pause(int channel, bool paused, int64_t owner);
  static void HaltAll();
  // Whether a channel owned by `owner` is sounding now.
  static bool IsSounding(int64_t owner);
};

}  // namespace engine

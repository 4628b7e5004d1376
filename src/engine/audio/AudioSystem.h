#pragma once
// The audio driver: the list of playing sources, advanced once per frame (a Services hook) with
// the frame's unscaled time. Sources enter the list when they start and leave it when they stop or
// their object is gone. Reset (engine reset) forgets every source and halts the device's channels.
namespace engine {

class AudioSource;

class AudioSystem {
 public:
  static void Step(float unscaledDt);
  static void Track(AudioSource& source);
  static int PlayingCount();
  static void Reset();
};

}  // namespace engine

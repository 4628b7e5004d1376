#pragma once
// The video driver: players that prepare or play, stepped once per frame (a Services hook) with the
// frame's unscaled time. Players join when asked to prepare or play and leave when idle or gone.
namespace engine {

class VideoPlayer;

class VideoSystem {
 public:
  static void Step(float unscaledDt);
  static void Track(VideoPlayer& player);
  static int ActiveCount();
  static void Reset();
};

}  // namespace engine

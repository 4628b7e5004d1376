#pragma once
// The desktop's rewarded video: a dark full-screen panel reading "Test advert" with the seconds left,
// painted over the whole game by the immediate-mode GUI pass. Like an advert's own window on a phone it
// holds every touch that begins on it, and the back key (`Showing`), so nothing under it is pressed while
// it runs. When its time is up it goes, and what the show was waiting for runs (the bridge then posts the
// network's answers). A show that comes while one runs ends with it.
#include <functional>

namespace Orv {

class TestAdvertPanel {
 public:
  static void Show(float seconds, std::function<void()> done);
  static bool Showing();
  // Whole seconds left, rounded up (0 when none runs).
  static int SecondsLeft();
  static constexpr const char* kTitle = "Test advert";
};

}  // namespace Orv

#pragma once
// Fixture for the level flow: the shipped data pack through the whole resource stack, the player
// models of a first run on the main line, a 640 x 1136 screen with the canvas under "UICamera" and the
// view manager on it. Open() plays the main line's current stage as the level progress does; Swipe()
// feeds a word to the wheel through the engine's input queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"

namespace yelvo::test {

class LevelTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames as the scene entry drives them: the scheduler, the audio, then the engine frame.
  static void Step(int n = 1, float dt = 0.02f);
  // Steps until `done` holds (at most `seconds`); the time stepped.
  template <class F>
  static float Until(F done, float seconds, float dt = 0.02f) {
    float t = 0;
    while (!done() && t < seconds) {
      Step(1, dt);
      t += dt;
    }
    return t;
  }
  // Plays the main line's stage `stage` (the progress moved there first) and steps to drawing words.
  void Open(int stage = 1);
  // Plays the challenge map's stage `stage` (100001 is its first) as the challenge map does and steps
  // until drawing words (at most `seconds`; a level that never gets there is left where it stopped).
  void OpenChallenge(int stage = 100001, float seconds = 8);
  GameViewLogic* Board() const;
  GameUIViewLogic* Screen() const;
  StateType LevelState() const;
  // Swipes `word` on the wheel: a press on its first letter, a move onto each next, the release.
  void Swipe(const std::string& word);
  // Bus events of these ids as "<id>:<payload>", in order.
  void Listen(std::initializer_list<int> tags);
  std::vector<std::string> events;
  engine::Camera* uiCamera = nullptr;
};

// Whether `over` is drawn over `under`: both on one canvas, `over` later in the order that canvas's
// graphics are drawn in. A pixel test sees an overlap only where the two pictures meet; this is the
// decision itself, whether they meet in this frame or only with another glyph or after a move.
::testing::AssertionResult DrawnOver(const engine::Graphic& over, const engine::Graphic& under);

}  // namespace yelvo::test

#pragma once
// Fixture for the letter wheel: a clean engine, store and home, the asset tables of data/, a
// 640 x 1136 screen with the main canvas under "UICamera", the view manager, a running level whose
// current board has the given wheel letters, and the level screen opened on it. Touches go through the
// engine's input queue in screen pixels.
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "wordpuzzle/LineImage.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "level/GameUIViewLogic.h"

namespace yelvo::test {

class WheelTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames as the scene entry drives them: the scheduler, then the engine frame.
  static void Step(int n = 1, float dt = 0.02f);
  // A running level with one board of these letters (the stage row's `word`), then GAMEUIVIEW_UPDATE.
  void StartBoard(const std::string& letters, int rows = 5);
  // Where wheel letter i stands on the screen, in pixels from the bottom-left.
  engine::Vector2 LetterScreen(int index) const;
  // A swipe over these wheel letters: press on the first, a diagonal move onto each next, release.
  void Swipe(const std::vector<int>& letters, bool release = true);
  static void Touch(engine::Vector2 p, engine::TouchPhase phase) { engine::Input::QueueTouch(0, p, phase); }
  // Bus events of these ids, as "<id>:<payload text>".
  void Listen(std::initializer_list<int> tags);

  GameUIViewLogic* view = nullptr;
  engine::Camera* uiCamera = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
  std::vector<std::string> words;  // ADDWORDTOGAME words, in order
};

}  // namespace yelvo::test

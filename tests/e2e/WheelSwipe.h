#pragma once
// A word swiped over the level's letter wheel through the window's input queue: a press on its first
// letter, a move onto each next (a little off the centre on both axes, as a finger is), a release on the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/GameUIViewLogic.h"
#include "wordpuzzle/LetterObject.h"

namespace yelvo::test {

// `frame` runs one frame of the game after each touch (the fixture's Frames(1)). With `steps` above 1 the
// finger also passes the points between two letters, as a finger's swipe does (a jump across the
// wheel's middle then reaches the far letter).
template <class Frame>
void SwipeWordOnWheel(GameUIViewLogic& ui, const std::string& word, Frame frame, int steps = 1) {
  engine::GameObject* camObj = engine::GameObject::FindGlobal("UICamera");
  engine::Camera* cam = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
  std::vector<LetterObject*> path;
  for (const std::string& ch : engine::Utf8::Chars(word))
    for (LetterObject* l : ui.LetterObjects)
      if (l && l->Name() == ch && std::find(path.begin(), path.end(), l) == path.end()) {
        path.push_back(l);
        break;
      }
  ASSERT_EQ(path.size(), engine::Utf8::Length(word)) << word << " is not on the wheel";
  auto at = [cam](LetterObject* l) {
    return engine::RectTransformUtility::WorldToScreenPoint(cam, l->Obj()->transform().position());
  };
  for (size_t k = 0; k < path.size(); ++k) {
    for (int i = 1; k > 0 && i < steps; ++i) {
      const engine::Vector2 from = at(path[k - 1]), to = at(path[k]);
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      // A finger never runs on a ruler: each point between is a pixel or two off the straight line.
      const engine::Vector2 wobble{i % 2 ? 1.5f : -1.5f, i % 2 ? -1.0f : 1.0f};
      engine::Input::QueueTouch(0, from + (to - from) * t + wobble, engine::TouchPhase::Moved);
      frame();
    }
    const engine::TouchPhase phase = k == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved;
    engine::Input::QueueTouch(0, at(path[k]) + engine::Vector2{k % 2 ? -2.0f : 2.0f, k % 2 ? 2.0f : -2.0f}, phase);
    frame();
  }
  engine::Input::QueueTouch(0, at(path.back()), engine::TouchPhase::Ended);
  frame();
}

}  // namespace yelvo::test

#pragma once
// The editor's handle on one board letter: the letter's image (made tappable), the selection frame
// "EditLetter_Selected" (red for a rotation centre, yellow otherwise) and the callback a tap calls.
// Its timers die with it.
#include <functional>
#include <string>

#include "core/EventTarget.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class EditLetter : public Orv::EventTarget {
 public:
  using SelectedCallback = std::function<void(EditLetter&)>;
  static constexpr float kMultipleItemsTime = 3.0f;

  engine::Handle<engine::Image> LetterImg;
  engine::Handle<engine::Image> SelectedEffect;
  engine::Handle<engine::Transform> Content;
  SelectedCallback OnSelected;

  void InitLetter(SelectedCallback onSelected);
  void SelectedLetter(bool isCenter);
  void UnSelect();
  // Marked as a centre, the mark going again after three seconds.
  void MultipleItems();
  // The board's glyph of `letter` in the current colour style, through the letter cell's loader.
  void ShowLetter(const std::string& letter);

 protected:
  void OnDestroy() override { Clear(); }
};

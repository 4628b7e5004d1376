#pragma once
// Where a town mark (a slot's skin or to-task button, a locked area's sign) is drawn this frame. The
// home screen's buttons and the top bar are drawn over the town and would hide a mark: while the mark's
// point is in the town camera's view it is kept below the top bar and moved just clear of each button it
// meets (up, or sideways where that is the shorter way), and a mark that asks for it is also kept whole
// inside the view. Back at its place once it fits there again. While the home's buttons are put away (a
// window or a story over the home) a mark it has placed stays where it is, but for a mark kept off the
// staff spots' bubbles, which leaves them from where it stands. Its owner calls Place once a frame, after
// everything else has moved it.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class TownMarkPlacement {
 public:
  struct Rules {
    float marginPixels = 8;  // design pixels between the mark and a button (or the view's edge)
    bool keepInView = false;  // also kept whole inside the view's edges
    bool spritesOnly = false;  // its sprites make its box (else every renderer under it: labels too)
    // also kept off the staff spots' bubbles the staff view shows over the town (kStaffSpotMarginPixels),
    // also while that view has the home's buttons put away
    bool clearOfStaffSpots = false;
  };
  // Design pixels between a mark and a staff spot's bubble: closer, a sign's label over a spot reads as
  // the spot's own caption.
  static constexpr float kStaffSpotMarginPixels = 24;
  void Place(engine::GameObject& mark, const Rules& rules);
  // Adds to `shift` (world units) what takes the pictures' `box`, already shifted by it, out of every one
  // of the screen `areas` (buttons drawn over the town), sideways staying between roomLeft and roomRight,
  // upward staying below roomTop.
  static void ClearOf(const engine::Camera& cam, const std::vector<engine::Rect>& areas, const engine::Bounds& box,
                      float margin, float roomLeft, float roomRight, float roomTop, engine::Vector3& shift);

 private:
  engine::Vector3 rest_{};    // its own place, as its owner (or an animation) set it
  engine::Vector3 placed_{};  // where Place put it last
  bool moved_ = false;
};

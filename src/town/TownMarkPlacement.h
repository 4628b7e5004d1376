#pragma once
// Where a town mark (a slot's skin or to-task button, a locked area's sign) is drawn this frame. The
// home screen's buttons and the top bar are drawn over the town and would hide a mark: while the mark's
// point is in the town camera's view it is kept below the top bar and moved just clear of each button it
// meets (up, or sideways where that is the shorter way), and a mark that asks for it is also kept whole
// inside the view. Back at its place once it fits there again. While the home's buttons are put away (a
// window or a story over the home) a mark it has placed stays where it is, but for a mark kept off the
// staff spots' bubbles, which leaves them from where it stands. Its owner calls Place once a frame, after
// everything else has moved it.
// Marks keep off one another too, in a fixed order (lock signs, then the slots' skin and to-task buttons,
// then the build clocks and finished signs; within one kind by id): each keeps off every mark shown before
// it in that order as that mark stands this frame (placed first when its owner has not come to it yet),
// so no two marks chase each other from frame to frame.
#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class TownMarkPlacement {
 public:
  // The kinds of mark, in the order they are placed.
  enum class Order : int { LockSign = 0, SlotButton = 1, BuildButton = 2 };
  struct Rules {
    float marginPixels = 8;  // design pixels between the mark and a button (or the view's edge)
    // design pixels kept above the Play button when more than marginPixels (a label just over it reads
    // as the button's caption)
    float playCaptionPixels = 0;
    bool keepInView = false;  // also kept whole inside the view's edges
    bool spritesOnly = false;  // its sprites make its box (else every renderer under it: labels too)
    // also kept off the staff spots' bubbles the staff view shows over the town and the scene events'
    // bubbles standing on their spots (kStaffSpotMarginPixels), also while a view has the home's buttons
    // put away
    bool clearOfStaffSpots = false;
    Order order = Order::LockSign;
    int64_t id = 0;  // the slot's or area's id: the order among marks of one kind
  };
  // Design pixels between a mark and a staff spot's bubble: closer, a sign's label over a spot reads as
  // the spot's own caption.
  static constexpr float kStaffSpotMarginPixels = 24;
  // Design pixels kept between a mark and one placed before it (marks already that far apart stay put).
  static constexpr float kMarkGapPixels = 4;
  // Seconds a mark takes to glide to a new place when a button comes or goes by it (a camera move, a zoom
  // or its owner moving it puts it at its place at once).
  static constexpr float kGlideSeconds = 0.2f;
  // The longest frame time one step of a glide counts.
  static constexpr float kGlideLongestStepSeconds = 1.0f / 30;
  TownMarkPlacement() = default;
  TownMarkPlacement(const TownMarkPlacement&) = delete;  // each mark is listed once, where it lives
  TownMarkPlacement& operator=(const TownMarkPlacement&) = delete;
  ~TownMarkPlacement();
  void Place(engine::GameObject& mark, const Rules& rules);
  // The screen areas (pixels) of the marks of one kind as they stand shown, their labels with them (a
  // lock sign's "Soon"): what a toast drawn over the town keeps off.
  static std::vector<engine::Rect> ShownScreenAreas(Order kind);
  // Adds to `shift` (world units) what takes the pictures' `box`, already shifted by it, out of every one
  // of the screen `areas` (buttons drawn over the town), sideways staying between roomLeft and roomRight,
  // upward staying below roomTop.
  static void ClearOf(const engine::Camera& cam, const std::vector<engine::Rect>& areas, const engine::Bounds& box,
                      float margin, float roomLeft, float roomRight, float roomTop, engine::Vector3& shift);

 private:
  // Whether this mark is placed before `other`.
  bool Before(const TownMarkPlacement& other) const;
  // The screen areas of the marks shown before this one, placed this frame first where needed; each
  // shrunk by `shrink` (world units) on every side.
  std::vector<engine::Rect> EarlierMarks(const engine::Camera& cam, float shrink);

  engine::Vector3 rest_{};    // its own place, as its owner (or an animation) set it
  engine::Vector3 placed_{};  // where Place put it last
  bool moved_ = false;
  // The shift from its own place it stands at (world units), and the glide to a new one: its end and
  // its pace (world units a second).
  engine::Vector3 offset_{};
  bool gliding_ = false;
  engine::Vector3 glideTo_{};
  float glideSpeed_ = 0;
  // When it was last placed: its own place on the screen, the zoom, the home's buttons and whether
  // they were put away, and the frame.
  engine::Vector3 lastRestOnScreen_{};
  float lastZoom_ = 0;
  std::vector<engine::Rect> lastButtons_;
  bool lastAway_ = false;
  int64_t lastFrame_ = -2;
  // What the marks placed after this one keep off: the mark and its rules as last placed, the frame that
  // was, and its drawn box there (none when out of view or drawing nothing).
  engine::Handle<engine::GameObject> mark_;
  Rules rules_;
  uint64_t serial_ = 0;  // first placed as the serial_-th mark: the order among marks of one kind and id
  int64_t frame_ = -1;
  bool shown_ = false;
  engine::Bounds box_;
};

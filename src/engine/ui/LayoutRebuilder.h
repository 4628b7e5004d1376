#pragma once
// The layout pass. Once per frame (after late updates, before the end of the frame) and on
// ForceUpdateCanvases, every enabled layout group and content size fitter of an active object runs, as
// the original's canvas rebuild does: sizes are gathered bottom-up and rectangles set top-down,
// horizontally first, then vertically (so wrapped text knows its width before its height is asked).
//
// A controller rewrites its children only when what it lays out changed (its settings, its own size,
// its children and their sizes) since its last pass, or when forced. So a tween moving a child of a
// layout group is not undone every frame, while adding, removing, reordering or resizing children is
// laid out in the same frame, as the original's dirty marking does.
//
// Idle frames cost next to nothing: before the pass each controller takes a fingerprint of its inputs
// (settings, its rectangle's size, and per child the identity, order, activity, size fields and layout
// element inputs such as a text's string and font, never a measurement) and compares it with the one of
// the last pass. Only the layout trees holding a controller whose fingerprint changed (or that was marked
// or newly enabled) run: from the topmost controller reached by walking up through objects with
// controllers, all controllers beneath it. Inputs are public fields written directly, so nothing relies
// on setters marking anything.
#include <vector>

#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Component;
class RectTransform;

// What the pass needs of a controller (LayoutGroup, ContentSizeFitter).
class DrivenLayout {
 public:
  virtual ~DrivenLayout() = default;
  // Inputs that determine the result along an axis; the pass compares them with the last pass.
  virtual void BuildSignature(int axis, std::vector<double>& out) const = 0;
  virtual void CalculateInput(int axis) { (void)axis; }
  virtual void ApplyAxis(int axis) = 0;
  virtual bool IsSelfController() const { return false; }
  // Everything the controller's result depends on that may change between frames, cheap to take. By
  // default the signatures of both axes; a controller whose signature needs CalculateInput first
  // overrides it.
  virtual void AddFingerprint(LayoutFingerprint& out) const;
  // Makes the next pass lay this out even if nothing seems changed.
  void InvalidateLayout() { valid_[0] = valid_[1] = fingerprintValid_ = false; }
  // The pass's record of what it laid out last.
  bool SameAsLastPass(int axis, const std::vector<double>& sig) const { return valid_[axis] && last_[axis] == sig; }
  void RememberPass(int axis, const std::vector<double>& sig) {
    last_[axis] = sig;
    valid_[axis] = true;
  }
  // Keeps `fresh` as the fingerprint of this frame; true when it differs from the last one kept.
  bool TakeFingerprint(LayoutFingerprint& fresh) {
    if (fingerprintValid_ && fresh == fingerprint_) return false;
    fingerprint_.swap(fresh);
    fingerprintValid_ = true;
    return true;
  }

 private:
  LayoutFingerprint fingerprint_;
  bool fingerprintValid_ = false;
  std::vector<double> last_[2];
  bool valid_[2] = {false, false};
};

// What the last pass did, for tests and benchmarks.
struct LayoutPassStats {
  int controllers = 0;  // active, enabled controllers
  int changed = 0;      // whose fingerprint changed, marked or new
  int checked = 0;      // whose inputs were calculated and signatures compared
  int laidOut = 0;      // that rewrote something on at least one axis
};

class LayoutRebuilder {
 public:
  // The per-frame pass over every enabled controller.
  static void UpdateAll();
  // Lays out the controllers at and below `root` now, whether or not anything changed.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Makes the next pass lay out the controllers at and above `rect`.
  static void MarkLayoutForRebuild(RectTransform& rect);

  static void Register(Component& controller);
  static void Unregister(Component& controller);
  static void ResetRegistry();
  static const LayoutPassStats& lastPass();
};

}  // namespace engine

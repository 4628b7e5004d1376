#pragma once
// Reads the layout sizes of an object from its active, enabled layout elements: for each property the
// highest-priority elements that have an opinion (a value of 0 or more) decide, taking the largest.
// Preferred sizes are never below the minimum sizes.
namespace engine {

class LayoutFingerprint;
class RectTransform;
class GameObject;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  // The three at once (one walk over the object's components).
  static void GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
  // True when an enabled component of the object takes it out of layout groups.
  static bool IgnoresLayout(const GameObject& go);
  // What the sizes above and IgnoresLayout read of the object: its layout elements' and ignorers'
  // inputs, and whether each is active and enabled.
  static void AddLayoutInputs(const GameObject& go, LayoutFingerprint& out);
};

}  // namespace engine

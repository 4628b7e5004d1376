#pragma once
// Alpha, interactivity and raycast blocking for a whole hierarchy. Groups multiply down the tree until a
// group with ignoreParentGroups; a disabled group counts for nothing. The renderer multiplies a graphic's
// alpha by GroupAlpha; Selectables are interactable only when GroupsAllowInteraction; graphics under a
// group that does not block raycasts are never hit.
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts; }

  // The object's CanvasGroup, added when it has none (fades and pop-ups rely on this).
  static CanvasGroup& GetOrAdd(GameObject& go);
  // Product of the enabled groups' alpha from the object up (stopping after an ignoreParentGroups group).
  static float GroupAlpha(const GameObject& go);
  // The outermost group counted by GroupAlpha whose alpha is between 0 and 1 (a fade under way), or null.
  // The renderer draws what such a group holds as one picture faded by that alpha.
  static const CanvasGroup* OutermostFading(const GameObject& go);
  static bool GroupsAllowInteraction(const GameObject& go);
  static bool GroupsBlockRaycasts(const GameObject& go);

  YELVO_FIELDS(CanvasGroup, Component, alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

}  // namespace engine

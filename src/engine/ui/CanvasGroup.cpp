/*
 * Answers questions about an object's effective alpha, interactivity and raycast blocking by
 * walking from it to the root and folding the enabled groups met into one result. The queries
 * share one walker and store nothing, so a changed group counts from the next call, at the cost of
 * a walk each time.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentCast.h"

namespace engine {
namespace {
// Walks the enabled groups from `go` up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject& go, F&& f) {
  for (const GameObject* g = &go; g; g = g->parent()) {
    bool stop = false;
    for (auto& c : g->components()) {
      auto* group = ComponentCast<CanvasGroup>(c.get());
      if (!group || GameObject::IsDestroyed(*group) || !group->enabled()) continue;
      f(*group);
      // Acted on only after the inner loop, so other groups on this same object still count.
      if (group->ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

CanvasGroup& CanvasGroup::GetOrAdd(GameObject& go) {
  if (auto* g = go.GetComponent<CanvasGroup>()) return *g;
  return go.AddComponent<CanvasGroup>();
}

float CanvasGroup::GroupAlpha(const GameObject& go) {
  float a = 1;
  // Alpha 0.5 under a parent's 0.5 gives 0.25; a value of 1.5 counts as 1.
  ForEachGroup(go, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
  return a;
}

const CanvasGroup* CanvasGroup::OutermostFading(const GameObject& go) {
  const CanvasGroup* outer = nullptr;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    // The walk goes upward, so the last match to overwrite outer is the one nearest the root.
    if (g.alpha > 0 && g.alpha < 1) outer = &g;
  });
  return outer;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace engine

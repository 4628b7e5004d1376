/*
 * Runs layout over a static registry of controllers shared by the methods here. UpdateAll collects
 * the enabled ones, sorts them by depth, compares fingerprints and hands the affected trees to
 * Run, which skips an axis whose signature is unchanged. ForceRebuildLayoutImmediate takes the
 * same path for one subtree but skips both comparisons. Marking and registering do no layout
 * themselves: they invalidate a controller's records so that the next UpdateAll picks it up.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ComponentCast.h"

namespace engine {
namespace {
std::vector<Handle<Component>>& Registry() {
  static std::vector<Handle<Component>> r;  // enabled layout controllers; cleared by the engine reset
  return r;
}

// Counts ancestors, so a root object has depth 0 and a child sorts after its parent.
int DepthOf(const GameObject& g) {
  int d = 0;
  for (const GameObject* p = g.parent(); p; p = p->parent()) ++d;
  return d;
}

LayoutPassStats& Stats() {
  static LayoutPassStats s;
  return s;
}

struct Entry {
  Component* comp;
  DrivenLayout* layout;
  int depth;
  bool laidOut = false;
};

// Top-down: parents first; on one object a self controller (fitter) before the group.
void Sort(std::vector<Entry>& list) {
  // The sort is stable, so controllers that tie on depth and kind keep their registry order.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.layout->IsSelfController() && !b.layout->IsSelfController();
  });
}

// Needs a sorted list: the reverse walk computes children's inputs before their parents', the
// forward walk applies parents before children. Axis 0 is finished for the whole list before axis
// 1 starts.
void Run(std::vector<Entry>& list, bool force) {
  std::vector<double> sig;
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) it->layout->CalculateInput(axis);
    for (Entry& e : list) {
      sig.clear();
      // Built after the entries above have been applied, so it can reflect a size a parent has
      // just written.
      e.layout->BuildSignature(axis, sig);
      if (!force && e.layout->SameAsLastPass(axis, sig)) continue;
      e.layout->ApplyAxis(axis);
      e.layout->RememberPass(axis, sig);
      e.laidOut = true;
    }
  }
  Stats().checked = static_cast<int>(list.size());
  // A controller rewritten on both axes counts once.
  Stats().laidOut = static_cast<int>(std::count_if(list.begin(), list.end(), [](const Entry& e) { return e.laidOut; }));
}

// The controllers whose layout tree holds a changed one. A controller reads its own object and its
// children, so a change matters up through parents that have controllers, and whatever those rewrite
// lies beneath them.
std::vector<Entry> AffectedTrees(const std::vector<Entry>& list, const std::vector<bool>& changed) {
  std::unordered_set<const GameObject*> owners;
  for (const Entry& e : list) owners.insert(&e.comp->gameObject());
  std::unordered_set<const GameObject*> tops;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!changed[i]) continue;
    // The climb stops below the first parent without a controller. With A > B > C > D and no
    // controller on C, a change in D makes D its own top, while a change in B climbs to A and
    // brings in D as well.
    const GameObject* g = &list[i].comp->gameObject();
    while (g->parent() && owners.contains(g->parent())) g = g->parent();
    tops.insert(g);
  }
  std::vector<Entry> out;
  // Filtering in list order keeps the result sorted, as Run requires.
  for (const Entry& e : list) {
    const GameObject* g = &e.comp->gameObject();
    while (g && !tops.contains(g)) g = g->parent();
    if (g) out.push_back(e);
  }
  return out;
}

void Collect(std::vector<Entry>& out, const RectTransform* under) {
  auto& r = Registry();
  // Entries without an object go first, so the loop below can dereference c.
  std::erase_if(r, [](const Handle<Component>& h) { return !RegisteredObject(h); });
  for (const Handle<Component>& h : r) {
    Component* c = RegisteredObject(h);
    if (!c->isActiveAndEnabled()) continue;
    if (under && !(c->transform().IsChildOf(*under) || &c->transform() == under)) continue;
    if (auto* d = ComponentCast<DrivenLayout>(c)) out.push_back({c, d, DepthOf(c->gameObject())});
  }
}
}  // namespace

void DrivenLayout::AddFingerprint(LayoutFingerprint& out) const {
  std::vector<double> sig;
  for (int axis = 0; axis < 2; ++axis) {
    sig.clear();
    BuildSignature(axis, sig);
    // The length marks where an axis ends: {1},{2,3} gives 1,1,2,2,3 while {1,2},{3} gives
    // 2,1,2,1,3.
    out.Add(static_cast<int>(sig.size()));
    for (double v : sig) out.Add(v);
  }
}

void LayoutRebuilder::UpdateAll() {
  std::vector<Entry> list;
  Collect(list, nullptr);
  Sort(list);
  LayoutPassStats& stats = Stats();
  stats = {static_cast<int>(list.size()), 0, 0, 0};
  // Taken for every controller, so each keeps the inputs of this frame to compare with the next.
  static LayoutFingerprint fresh;
  std::vector<bool> changed(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    // TakeFingerprint may have swapped old contents into this shared buffer, so it is emptied
    // before reuse.
    fresh.Clear();
    list[i].layout->AddFingerprint(fresh);
    changed[i] = list[i].layout->TakeFingerprint(fresh);
    stats.changed += changed[i] ? 1 : 0;
  }
  // Leaves checked and laidOut at 0 for an idle frame.
  if (stats.changed == 0) return;
  std::vector<Entry> affected = AffectedTrees(list, changed);
  Run(affected, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<Entry> list;
  Collect(list, &root);
  Sort(list);
  Stats() = {static_cast<int>(list.size()), 0, 0, 0};
  Run(list, true);
}

// Includes rect's own object, and disabled controllers too, which then run once they are enabled.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  for (const GameObject* g = &rect.gameObject(); g; g = g->parent())
    for (auto& c : g->components())
      if (auto* d = ComponentCast<DrivenLayout>(c.get())) d->InvalidateLayout();
}

void LayoutRebuilder::Register(Component& c) {
  auto& r = Registry();
  // A second registration adds no duplicate but still invalidates the layout.
  if (std::find(r.begin(), r.end(), Handle<Component>(&c)) == r.end()) r.emplace_back(&c);
  if (auto* d = ComponentCast<DrivenLayout>(&c)) d->InvalidateLayout();
}

void LayoutRebuilder::Unregister(Component& c) { std::erase(Registry(), Handle<Component>(&c)); }

void LayoutRebuilder::ResetRegistry() {
  Registry().clear();
  Stats() = {};
}

const LayoutPassStats& LayoutRebuilder::lastPass() { return Stats(); }

}  // namespace engine

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ComponentCast.h"

namespace engine {
namespace {
std::vector<Handle<Component>>& Registry() {
  static std::vector<Handle<Component>> r;  // enabled layout controllers; cleared by the engine reset
  return r;
}

int DepthOf(const GameObject& g) {
  int d = 0;
  for (const GameObject* p = g.parent(); p; p = p->parent()) ++d;
  return d;
}

struct Entry {
  Component* comp;
  DrivenLayout* layout;
  int depth;
};

void Run(std::vector<Entry>& list, bool force) {
  // Top-down: parents first; on one object a self controller (fitter) before the group.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.layout->IsSelfController() && !b.layout->IsSelfController();
  });
  std::vector<double> sig;
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) it->layout->CalculateInput(axis);
    for (Entry& e : list) {
      sig.clear();
      e.layout->BuildSignature(axis, sig);
      if (!force && e.layout->SameAsLastPass(axis, sig)) continue;
      e.layout->ApplyAxis(axis);
      e.layout->RememberPass(axis, sig);
    }
  }
}

void Collect(std::vector<Entry>& out, const RectTransform* under) {
  auto& r = Registry();
  std::erase_if(r, [](const Handle<Component>& h) { return !RegisteredObject(h); });
  for (const Handle<Component>& h : r) {
    Component* c = RegisteredObject(h);
    if (!c->isActiveAndEnabled()) continue;
    if (under && !(c->transform().IsChildOf(*under) || &c->transform() == under)) continue;
    if (auto* d = ComponentCast<DrivenLayout>(c)) out.push_back({c, d, DepthOf(c->gameObject())});
  }
}
}  // namespace

void LayoutRebuilder::UpdateAll() {
  std::vector<Entry> list;
  Collect(list, nullptr);
  Run(list, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<Entry> list;
  Collect(list, &root);
  Run(list, true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  for (const GameObject* g = &rect.gameObject(); g; g = g->parent())
    for (auto& c : g->components())
      if (auto* d = ComponentCast<DrivenLayout>(c.get())) d->InvalidateLayout();
}

void LayoutRebuilder::Register(Component& c) {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), Handle<Component>(&c)) == r.end()) r.emplace_back(&c);
  if (auto* d = ComponentCast<DrivenLayout>(&c)) d->InvalidateLayout();
}

void LayoutRebuilder::Unregister(Component& c) { std::erase(Registry(), Handle<Component>(&c)); }

void LayoutRebuilder::ResetRegistry() { Registry().clear(); }

}  // namespace engine

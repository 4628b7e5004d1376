/*
 * Gathers a group's children, measures them and places them one axis at a time, leaving the
 * arrangement itself to the derived class. Horizontal measuring must come first, because it fixes
 * the child list that the vertical axis and BuildSignature reuse. Measured sizes and totals are
 * kept per axis, index 0 for x and 1 for y. BuildSignature describes the state after measuring,
 * while AddFingerprint describes the inputs before it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// The group is registered only while enabled, so a derived class that overrides OnEnable or
// OnDisable has to call these.
void LayoutGroup::OnEnable() { LayoutRebuilder::Register(*this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(*this); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (auto& ch : gameObject().children()) {
    RectTransform* rt = ComponentCast<RectTransform>(&ch->transform());
    if (!rt || !ch->activeInHierarchy() || ch->IsBeingDestroyed() || LayoutUtility::IgnoresLayout(*ch)) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::GatherChildren() {
  gathered_ = rectChildren();
  gatheredIds_.clear();
  for (RectTransform* c : gathered_) gatheredIds_.push_back(c->Id());
}

const std::vector<RectTransform*>& LayoutGroup::GatheredChildren() {
  bool stale = gathered_.size() != gatheredIds_.size();
  // Compares the resolved id with the stored pointer without following the pointer, since a
  // destroyed child would leave it dangling. Only lost children are noticed here; a newly added
  // one waits for the next horizontal measuring.
  for (size_t i = 0; !stale && i < gathered_.size(); ++i) stale = Object::Resolve(gatheredIds_[i]) != gathered_[i];
  if (stale) GatherChildren();
  return gathered_;
}

void LayoutGroup::MeasureChildren(int axis, bool measure) {
  if (axis == 0) GatherChildren();
  const std::vector<RectTransform*>& children = GatheredChildren();
  std::vector<ChildSizes>& out = sizes_[axis];
  out.resize(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    if (measure) {
      LayoutUtility::GetSizes(*children[i], axis, out[i].min, out[i].preferred, out[i].flexible);
    } else {
      float own = axis == 0 ? children[i]->sizeDelta().x : children[i]->sizeDelta().y;
      // An unmeasured child is rigid: at 80 wide it records min 80, preferred 80 and flexible 0.
      out[i] = {own, own, 0};
    }
  }
}

Rect LayoutGroup::OwnRect() const { return rectTransform() ? rectTransform()->rect() : Rect{}; }

void LayoutGroup::CalculateInput(int axis) {
  if (axis == 0) {
    CalculateLayoutInputHorizontal();
  } else {
    CalculateLayoutInputVertical();
  }
}

void LayoutGroup::ApplyAxis(int axis) {
  if (axis == 0) {
    SetLayoutHorizontal();
  } else {
    SetLayoutVertical();
  }
}

// Appends without clearing, so the caller supplies an empty vector or one it means to extend. It
// reads gathered_ and sizes_ directly, so MeasureChildren must have run for this axis.
void LayoutGroup::BuildSignature(int axis, std::vector<double>& out) const {
  Rect r = OwnRect();
  out.push_back(r.width);
  out.push_back(r.height);
  out.push_back(padding.left);
  out.push_back(padding.right);
  out.push_back(padding.top);
  out.push_back(padding.bottom);
  out.push_back(static_cast<int>(childAlignment));
  AppendSettings(out);
  // What the input pass just gathered and measured: the children, in order, and their sizes.
  for (size_t i = 0; i < gathered_.size(); ++i) {
    out.push_back(static_cast<double>(gatheredIds_[i].slot));
    out.push_back(static_cast<double>(gatheredIds_[i].gen));
    out.push_back(gathered_[i]->sizeDelta().x);
    out.push_back(gathered_[i]->sizeDelta().y);
  }
  for (const ChildSizes& c : sizes_[axis]) {
    out.push_back(c.min);
    out.push_back(c.preferred);
    out.push_back(c.flexible);
  }
}

void LayoutGroup::AddFingerprint(LayoutFingerprint& out) const {
  Rect r = OwnRect();
  out.Add(r.width);
  out.Add(r.height);
  out.Add(padding.left);
  out.Add(padding.right);
  out.Add(padding.top);
  out.Add(padding.bottom);
  out.Add(static_cast<int>(childAlignment));
  // Shared by all groups and cleared on each call, which reuses its storage but rules out calls
  // from several threads at once.
  static std::vector<double> settings;
  settings.clear();
  AppendSettings(settings);
  for (double v : settings) out.Add(v);
  // Every child, gathered or not, in sibling order: what rectChildren() and the measuring read.
  for (auto& ch : gameObject().children()) {
    const RectTransform* rt = ComponentCast<RectTransform>(&ch->transform());
    out.Add(static_cast<std::uint64_t>(ch->Id().slot) << 32 | ch->Id().gen);
    // Three flags packed as bits 1, 2 and 4: an active child with a RectTransform that is not
    // being destroyed gives 1 + 4 = 5. They are added before the skip below, so a child that gains
    // or loses its RectTransform still changes the fingerprint.
    out.Add(static_cast<int>(ch->activeInHierarchy()) | static_cast<int>(ch->IsBeingDestroyed()) << 1 |
            static_cast<int>(rt != nullptr) << 2);
    if (!rt) continue;
    out.Add(rt->sizeDelta().x, rt->sizeDelta().y);
    out.Add(rt->anchorMin().x, rt->anchorMin().y);
    out.Add(rt->anchorMax().x, rt->anchorMax().y);
    LayoutUtility::AddLayoutInputs(*ch, out);
  }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorAlongX(childAlignment) : AnchorAlongY(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  Rect r = OwnRect();
  float available = axis == 0 ? r.width : r.height;
  float surplus = available - required;
  // With width 200, padding 10 on both sides and content of 100, the surplus is 200 - 120 = 80:
  // alignment 0 starts at 10, 0.5 at 50, and 1 at 90, which ends the content at 190. Content that
  // is too large makes the surplus negative and, unless the alignment is 0, moves the start before
  // the padding.
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) const {
  // Takes the size from sizeDelta, the same value MeasureChildren records for unmeasured children.
  SetChildAlongAxis(rect, axis, pos, axis == 0 ? rect.sizeDelta().x : rect.sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const {
  rect.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine

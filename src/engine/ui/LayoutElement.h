/*
 * Stores layout settings and hands them out unchanged through ILayoutElement and ILayoutIgnorer.
 * Nothing is computed, so the empty CalculateLayoutInput methods it inherits are enough. The
 * setters only store and request no layout; the inherited AddLayoutInputs reads the priority and
 * the six sizes through these getters, so a new value shows up in the words it adds.
 */
#pragma once
// Overrides the sizes an object reports to layout groups (values below 0 leave them to the object's
// graphics), or takes it out of layout altogether (ignoreLayout). Its priority (1) beats graphics (0).
#include "engine/render/NamedFields.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void set_ignoreLayout(bool on) { ignoreLayout_ = on; }
  float minWidth() const override { return minWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredWidth() const override { return preferredWidth_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }
  void set_minWidth(float v) { minWidth_ = v; }
  void set_minHeight(float v) { minHeight_ = v; }
  void set_preferredWidth(float v) { preferredWidth_ = v; }
  void set_preferredHeight(float v) { preferredHeight_ = v; }
  void set_flexibleWidth(float v) { flexibleWidth_ = v; }
  void set_flexibleHeight(float v) { flexibleHeight_ = v; }
  void set_layoutPriority(int p) { layoutPriority_ = p; }

  YELVO_NAMED_FIELDS(LayoutElement, Component, (ignoreLayout, ignoreLayout_), (minWidth, minWidth_),
                     (minHeight, minHeight_), (preferredWidth, preferredWidth_), (preferredHeight, preferredHeight_),
                     (flexibleWidth, flexibleWidth_), (flexibleHeight, flexibleHeight_), (layoutPriority, layoutPriority_))

 private:
  bool ignoreLayout_ = false;
  // Starts at -1, not at the interface's default of 0: at priority 1, a 0 would count as a real
  // size and override what the graphics report.
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  // Raising it above 1 lets this element win over others on the same object that keep the default.
  int layoutPriority_ = 1;
};

}  // namespace engine

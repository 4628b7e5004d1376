#pragma once
// Sizes its own rectangle to its minimum or preferred layout size (from its layout group, text or image)
// along each axis it fits, keeping the anchors.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController, public DrivenLayout {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

  void BuildSignature(int axis, std::vector<double>& out) const override;
  void AddFingerprint(LayoutFingerprint& out) const override;
  void ApplyAxis(int axis) override { Fit(axis); }
  bool IsSelfController() const override { return true; }

  YELVO_FIELDS(ContentSizeFitter, Component, horizontalFit, verticalFit)

 protected:
  void OnEnable() override { LayoutRebuilder::Register(*this); }
  void OnDisable() override { LayoutRebuilder::Unregister(*this); }

 private:
  float Target(int axis) const;
  void Fit(int axis);
};

}  // namespace engine

#pragma once
// AniPlayeA2B that shows EffectObj itself on each press (no copies) and hides it again when the clip
// has run out.
#include "ui/AniPlayeA2B.h"

namespace Orv {

class AniPlayeA2B2 : public AniPlayeA2B {
 public:
  YELVO_NO_FIELDS(AniPlayeA2B2, AniPlayeA2B)

 protected:
  void ShowEffect() override;
  void OnSwitchedBack() override;
};

}  // namespace Orv

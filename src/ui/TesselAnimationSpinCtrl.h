#pragma once
// Plays the first entry of its list each time PlayAnim is set (it clears the flag): the holder's
// legacy clip of that name, or, for a holder without one, the skeletal animation whose index the name
// holds, once, on the track of that index. Later entries and the delays are kept for the layouts; no
// step reads them.
#include <vector>

#include "engine/scene/Component.h"
#include "ui/TesselAnimationOsvikItem.h"

namespace Orv {

class TesselAnimationSpinCtrl : public engine::Component {
 public:
  std::vector<TesselAnimationOsvikItem> AnimationList;
  bool PlayAnim = false;
  int m_curIndex = 0;

  YELVO_FIELDS(TesselAnimationSpinCtrl, engine::Component, AnimationList, PlayAnim, m_curIndex)

 protected:
  void Update() override;

 private:
  void PlayEntry(const TesselAnimationOsvikItem& entry);
};

}  // namespace Orv

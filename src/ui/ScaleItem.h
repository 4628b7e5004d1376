#pragma once
// Scales its object uniformly from its scale at the start to a given factor in a given time, after an
// optional delay, then calls back. Advances by the scaled frame time while the object is active. A new
// scaling replaces the running one; without a callback of its own it keeps the previous callback.
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

namespace Orv {

class ScaleItem : public engine::Component {
 public:
  void BeginScale(float endValue, float time, float delay = 0, engine::Action callback = {});

  float m_curTime = 0;
  float m_scaleTime = 0.5f;
  float m_endValue = 0;
  engine::Action m_callback;
  bool m_canScale = false;
  engine::Vector3 m_targetScale{1, 1, 1};
  engine::Vector3 m_srcScale{1, 1, 1};
  float m_delay = 0;

  YELVO_FIELDS(ScaleItem, engine::Component, m_scaleTime, m_endValue, m_delay)

 protected:
  void Update() override;
};

}  // namespace Orv

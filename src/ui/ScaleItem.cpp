#include "ui/ScaleItem.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace Orv {

void ScaleItem::BeginScale(float endValue, float time, float delay, engine::Action callback) {
  m_curTime = 0;
  // A time or delay that is not a number would never compare as reached: treat it as none.
  m_scaleTime = std::isfinite(time) ? time : 0.0f;
  m_endValue = endValue;
  if (callback) m_callback = std::move(callback);
  m_canScale = true;
  m_targetScale = engine::Vector3::one() * endValue;
  m_srcScale = transform().localScale();
  m_delay = std::isfinite(delay) ? delay : 0.0f;
}

void ScaleItem::Update() {
  if (!m_canScale) return;
  m_curTime += engine::Time::deltaTime();
  if (m_delay > 0) {
    if (m_curTime <= m_delay) return;
    m_curTime -= m_delay;
    m_delay = 0;
  }
  if (m_curTime >= m_scaleTime) {
    m_canScale = false;
    // The scale is not written in the end frame: it stays at the last frame's value before the time was
    // up, and a caller that needs the exact end factor sets it in the callback.
    engine::Action done = m_callback;  // the callback may begin the next scaling
    done.TryInvoke();
    return;
  }
  transform().set_localScale(engine::Vector3::Lerp(m_srcScale, m_targetScale, m_curTime / m_scaleTime));
}

}  // namespace Orv

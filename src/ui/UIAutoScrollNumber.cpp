/*
 * Rolls a number by linear interpolation over time. set_TargetNumber makes the shown value the new
 * start and resets the clock; Update advances the clock and shows the value for it until the time
 * is over.
 */
#include "ui/UIAutoScrollNumber.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"

namespace Orv {

void UIAutoScrollNumber::Show(int value) {
  m_curNumber = value;
  if (engine::Text* t = TargetText.Get()) t->text = FormatData(value);
}

void UIAutoScrollNumber::InitUI(float scrollTime) {
  ScrollTime = scrollTime;
  m_targetNumber = StartNumber;
  Show(StartNumber);
}

void UIAutoScrollNumber::set_TargetNumber(int value) {
  m_targetNumber = value;
  if (value == m_curNumber) return;
  // A target set in mid-roll continues from the number on screen, so the text doesn't jump.
  StartNumber = m_curNumber;
  m_curScrollTime = 0;
  m_canScroll = true;
}

std::string UIAutoScrollNumber::FormatData(int data) const { return engine::NumberFormat::ToString(data); }

void UIAutoScrollNumber::Update() {
  if (!m_canScroll) return;
  m_curScrollTime += engine::Time::deltaTime();
  if (TargetText.Get()) {
    // From 10 to 20 over 0.5 seconds, 0.25 seconds in shows 15. A time of zero or less goes
    // straight to the target instead of dividing by it.
    const float t = ScrollTime > 0 ? std::min(m_curScrollTime / ScrollTime, 1.0f) : 1.0f;
    const float start = static_cast<float>(StartNumber);
    const float value = start + (static_cast<float>(m_targetNumber) - start) * t;
    Show(static_cast<int>(value));
  }
  if (m_curScrollTime > ScrollTime) {
    m_canScroll = false;
    m_curScrollTime = 0;
  }
}

}  // namespace Orv

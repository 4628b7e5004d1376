/*
 * Steps through a sprite list on a timer kept in Update. Show turns one entry into a sprite or a
 * transparent image, and m_canAnim decides whether the timer runs or the finished book may hide
 * its object.
 */
#include "ui/SwitchImageTools.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace Orv {

void SwitchImageTools::OnEnable() {
  m_curTime = 0;
  EnableAnim();
}

void SwitchImageTools::EnableAnim() {
  m_canAnim = true;
  // One before the first entry, so that the next advance lands on 0.
  m_index = -1;
  if (!ImageList.empty()) Show(0);
}

void SwitchImageTools::Show(int entry) {
  engine::Image* img = TargetImage.Get();
  if (!img || entry < 0 || entry >= static_cast<int>(ImageList.size())) return;
  const engine::Sprite& sprite = ImageList[static_cast<size_t>(entry)];
  if (sprite) {
    img->sprite = sprite;
    img->color = engine::Color::white();
  } else {
    // The old sprite stays assigned; only the colour hides it.
    img->color = m_alphaColor;
  }
}

void SwitchImageTools::Update() {
  if (!m_canAnim) {
    if (lastHide) gameObject().SetActive(false);
    return;
  }
  if (ImageList.empty()) return;
  m_curTime += engine::Time::deltaTime();
  if (m_curTime <= Interval) return;
  m_curTime = 0;
  const int count = static_cast<int>(ImageList.size());
  m_index = m_index + 1 >= count ? 0 : m_index + 1;
  Show(m_index);
  // With three entries this stops at index 2, before the wrap to 0.
  if ((lastHide || lastStay) && m_index == count - 1) m_canAnim = false;
}

}  // namespace Orv

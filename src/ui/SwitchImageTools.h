#pragma once
// A flip-book: shows the sprites of ImageList one after the other on TargetImage, Interval seconds
// apart. An empty entry makes the image invisible (m_alphaColor); a sprite shows opaque white. With
// lastHide or lastStay the book stops on its last entry; with lastHide the object then hides itself on
// the next frame. Enabling restarts it on the first entry (which therefore shows for two intervals,
// since the first advance shows entry 0 again); EnableAnim restarts without resetting the elapsed time.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orv {

class SwitchImageTools : public engine::Component {
 public:
  engine::Handle<engine::Image> TargetImage;
  std::vector<engine::Sprite> ImageList;
  float Interval = 0.2f;
  float m_curTime = 0;
  int m_index = 0;
  engine::Color m_alphaColor{1, 1, 1, 0};
  bool m_canAnim = false;
  bool lastHide = false;
  bool lastStay = false;

  void EnableAnim();

  YELVO_FIELDS(SwitchImageTools, engine::Component, TargetImage, ImageList, Interval, m_curTime, m_index,
               m_alphaColor, m_canAnim, lastHide, lastStay)

 protected:
  void OnEnable() override;
  void OnDisable() override { m_canAnim = false; }
  void Update() override;

 private:
  void Show(int entry);
};

}  // namespace Orv

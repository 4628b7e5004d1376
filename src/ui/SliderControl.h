#pragma once
// Turns a scroll area with a scrollbar into a paged slider with one indicator toggle per page: after
// a drag the scrollbar glides (critically damped, 0.1 s) to the nearest page, that page's toggle
// lights, and the end of the glide is raised on the bus as SLIDER_CONTROL_SCROLLBAR_MOVE_END with the
// final scrollbar value (float). With fewer than two pages the indicators hide and releases do nothing.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Orv {

class SliderControl : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerUpHandler {
 public:
  static constexpr float SMOOTH_TIME = 0.1f;

  void Init(int pageCount);
  // Makes the visible toggle list exactly pageCount long, reusing hidden spares before making new ones.
  void CreateToggle(int pageCount);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  engine::Handle<engine::Scrollbar> scrollbar;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::ToggleGroup> toggleGroup;
  engine::Handle<engine::Toggle> toggleTemplate;
  float mTargetValue = 0;
  bool mNeedMove = false;
  float mMoveSpeed = 0;
  bool isCheck = false;
  std::vector<engine::Handle<engine::Toggle>> toggles;
  std::vector<engine::Handle<engine::Toggle>> tempToggles;
  float basicNum = 0;

  YELVO_FIELDS(SliderControl, engine::Component, scrollbar, scrollRect, toggleGroup, toggleTemplate)

 protected:
  void Update() override;

 private:
  void Snap();
  void TurnOn(size_t index);
};

}  // namespace Orv

#pragma once
// The press ring drawn at the finger while a town slot is held (layout "CosplayPressView"): a radially
// filled circle that the slot's touch handler (SlotTouchMono) opens with the finger's world position,
// fills every held frame through UpdatePro and closes when the hold ends; when the fill reaches 1 the
// handler opens the slot's skin chooser. The ring takes no taps, so the held press stays the town's.
#include <memory>

#include "engine/scene/MathTypes.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

struct CosplayPressViewData : Orv::ViewData {
  engine::Vector3 pos{};  // world position of the finger
};

class CosplayPressViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Skins/CosplayPressView")

 public:
  // The press value at which the ring is full.
  static constexpr float FULL_TIME = 0.6f;

  engine::Handle<engine::Image> PressIcon;
  std::shared_ptr<CosplayPressViewData> Data;

  // Opens the ring on `layer` of the view manager without opening animation; null when it cannot load.
  static CosplayPressViewLogic* Open(const CosplayPressViewData& data, int layer);

  void OnEnter() override;
  // Puts the ring at the open data's x and y, keeping its own z; nothing without an icon.
  void UpdatePos();
  // Fills the ring to time / FULL_TIME (limited to 0..1) and answers the fill; 0 without an icon.
  float UpdatePro(float time);

  YELVO_FIELDS(CosplayPressViewLogic, Orv::BaseViewLogic, PressIcon)
};

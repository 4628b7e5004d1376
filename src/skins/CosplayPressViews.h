#pragma once
// The press ring under a finger that a long press on a town slot shows, in its least form: it fills while
// the press is held, and opens the skin chooser (CosplayChoseViewLogic) when full. Each opening is noted in
// Orv::CallTrace ("CosplayPressViewLogic.Open(<layer>)", "CosplayPressViewLogic.Close").
#include <memory>

#include "engine/scene/MathTypes.h"

struct CosplayPressViewData {
  engine::Vector3 pos{};
};

class CosplayPressViewLogic {
 public:
  static constexpr float FULL_TIME = 0.6f;
  static std::shared_ptr<CosplayPressViewLogic> Open(const CosplayPressViewData& data, int layer);
  // Fills the ring to time / FULL_TIME (0..1) and answers the fill.
  float UpdatePro(float time);
  void Close();
  bool IsOpen() const { return !closed; }

  CosplayPressViewData data;
  int layer = 0;
  float progress = 0;

 private:
  bool closed = false;
};

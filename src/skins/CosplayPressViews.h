#pragma once
// The skin chooser's entry points that the town's slot touch opens, in their least form: the press ring
// under a finger (it fills while the press is held) and the chooser itself. Each opening is noted in
// Orv::CallTrace ("CosplayPressViewLogic.Open(<layer>)", "CosplayPressViewLogic.Close",
// "CosplayChoseViewLogic.Open(slot=<id>,openType=<n>,preview=<skin>,layer=<layer>)").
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

struct CosplayChoose_PreviewOwn {
  bool isFocus = false;
  int slotId = -1;
  int openType = 0;
  int previewCosplayId = -1;
  bool isClickPreview = false;
};

class CosplayChoseViewLogic {
 public:
  static void Open(const CosplayChoose_PreviewOwn& data, int layer);
};

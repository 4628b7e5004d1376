#pragma once
// The skin chooser of a building slot. Least form until the chooser's screen comes: an opening is noted in
// Orv::CallTrace ("CosplayChoseViewLogic.Open(<slot>,<openType>,<openSource>,<previewCosplayId>)") and its data
// kept in lastData, so the town's build flow and skin buttons can be followed.
#include <cstdint>
#include <memory>
#include <string>

#include "core/CallTrace.h"
#include "town/UnLockSlotCompleteData.h"
#include "ui/ViewData.h"

class CosplayChoseViewData : public Orv::ViewData {
 public:
  int32_t slotId = 0;
  bool unlock = false;
  bool isFocus = false;
  int32_t openType = 0;  // 1 a build, 2 a long press on a slot, 3 the skin button
  BuildSlotOpenSource openSource = BuildSlotOpenSource::DEFAULT;
  int32_t selectCosplayIndex = 0;  // the skin shown selected (a reward's skin); 0 the chooser's own choice
  virtual ~CosplayChoseViewData() = default;
};

// Opened from a skin button: previews the first owned skin not yet revealed (10000) or none (-1).
class CosplayChoose_PreviewOwn : public CosplayChoseViewData {
 public:
  int32_t previewCosplayId = -1;
  bool isClickPreview = true;
};

// Opened by an event's reward screen: the won skin previewed in the event's context.
class CosplayChoose_GardenActivity : public CosplayChoose_PreviewOwn {};

class CosplayChoseViewLogic {
 public:
  static void Open(std::shared_ptr<CosplayChoseViewData> data) {
    if (!data) return;
    const auto* own = dynamic_cast<const CosplayChoose_PreviewOwn*>(data.get());
    Orv::CallTrace::Record("CosplayChoseViewLogic.Open(" + std::to_string(data->slotId) + "," +
                           std::to_string(data->openType) + "," + std::to_string(static_cast<int>(data->openSource)) +
                           "," + std::to_string(own ? own->previewCosplayId : -1) + ")");
    lastData = std::move(data);
  }
  // Opened on a view layer (a long press on a slot): noted as
  // "CosplayChoseViewLogic.Open(slot=<id>,openType=<n>,preview=<skin>,layer=<layer>)".
  static void Open(std::shared_ptr<CosplayChoseViewData> data, int layer) {
    if (!data) return;
    const auto* own = dynamic_cast<const CosplayChoose_PreviewOwn*>(data.get());
    Orv::CallTrace::Record("CosplayChoseViewLogic.Open(slot=" + std::to_string(data->slotId) + ",openType=" +
                           std::to_string(data->openType) + ",preview=" + std::to_string(own ? own->previewCosplayId : -1) +
                           ",layer=" + std::to_string(layer) + ")");
    lastData = std::move(data);
  }
  static inline std::shared_ptr<CosplayChoseViewData> lastData;
};

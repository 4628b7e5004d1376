#pragma once
// The chooser opened from a slot: its long press, its skin button or the task reward chest. A preview
// request of 10000 shows the first skin of the list not yet revealed (the newest owned one when all are);
// taps on the slot always take the chooser's default list.
#include <cstdint>

#include "skins/CosplayChoseViewLogic.h"

class CosplayChoose_PreviewOwn : public CosplayChoseViewData {
 public:
  int32_t cosplayCount = 0;
  bool isClickPreview = false;

  int InitTableview(std::vector<const ITownCosplayItem*>& list) override;
  void InitBtn() override;
  void UpdateConfirmBtn(const ITownCosplayItem& row) override;
  float DoOkLogic() override;
};

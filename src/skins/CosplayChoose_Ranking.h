#pragma once
// The chooser on one won or shown skin: a request of 1 to 9999 is a look at that skin (no OK, the camera
// comes back on close), above 9999 a skin just won (no close button when it is the only one). Its close
// callback runs only when the player closed it.
#include <cstdint>

#include "engine/scene/MathTypes.h"
#include "skins/CosplayChoseViewLogic.h"

class CosplayChoose_Ranking : public CosplayChoseViewData {
 public:
  int32_t cosplayCount = 0;
  engine::Vector3 cameraPos{};

  void OnExit() override;
  int InitTableview(std::vector<const ITownCosplayItem*>& list) override;
  void InitBtn() override;
  int OnClickClose() override;
  void UpdateConfirmBtn(const ITownCosplayItem& row) override;
  float DoOkLogic() override;
};

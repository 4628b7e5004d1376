#pragma once
// The chooser of the exchange event: its skin is priced in the event's item (this opening's overlay; the
// table row stays), paid by the chooser only with this context. In preview mode OK answers with the
// "Exchange_Preview_text" tip; a look at a given skin turns the camera back and reports its close.
#include <cstdint>
#include <string>

#include "engine/scene/MathTypes.h"
#include "skins/CosplayChoseViewLogic.h"

class CosplayChoose_Exchange : public CosplayChoseViewData {
 public:
  static const std::vector<TopUIInfoType> TopSubExchange;

  int32_t cosplayCount = 0;
  engine::Vector3 cameraPos{};
  bool isCloseExchangeUI = false;
  bool isPreview = false;
  int32_t exchangeItemIdx = -1;
  int32_t exchangeItemId = 0;
  int32_t exchangePrice = 0;
  std::string exchangeIcon;

  void OnEnter(CosplayChoseViewLogic& chooser) override;
  void OnExit() override;
  int InitTableview(std::vector<const ITownCosplayItem*>& list) override;
  void InitBtn() override;
  void CloseSelf() override;
  int OnClickClose() override;
  int OnClickOk() override;
  float DoOkLogic() override;
};

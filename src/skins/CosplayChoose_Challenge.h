#pragma once
// A look-only chooser: the OK button never shows.
#include "skins/CosplayChoseViewLogic.h"

class CosplayChoose_Challenge : public CosplayChoseViewData {
 public:
  void InitBtn() override;
  void UpdateConfirmBtn(const ITownCosplayItem& row) override;
};

#pragma once
#include "core/BaseModel.h"

// The model of the decoration shop. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("MoneyForSkinModel.InitModel"); it grows with its feature.
class MoneyForSkinModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Whether the shop runs (settable until the feature comes).
  bool checkOpen = false;
  bool CheckOpen() const { return checkOpen; }
  // Starts the shop's tutorial when it is due; for now noted in Orv::CallTrace ("MoneyForSkinModel.CheckMoneyForSkinGuide").
  void CheckMoneyForSkinGuide();
};

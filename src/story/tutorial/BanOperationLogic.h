#pragma once
// Blocks the word level's input for a while: on opening it raises BAN_OPERTION true, and after
// count x 0.2 s it closes itself and raises BAN_OPERTION false.
#include <memory>

#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class BanOperationData : public Orv::ViewData {
 public:
  int count = 0;
};

class BanOperationLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Guide/BanOperation")
  static constexpr float kStep = 0.2f;
  void OnEnter() override;
  std::shared_ptr<BanOperationData> Data;

 private:
  void OnBanOver(float);
};

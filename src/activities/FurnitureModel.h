#pragma once
#include "core/BaseModel.h"

// The model of the furniture gift offer. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("FurnitureModel.InitModel"); it grows with its feature.
class FurnitureModel : public Orv::BaseModel {
 public:
  void InitModel() override;
 public:
  // Answer for the home pop-up queue (settable until the offer comes).
  bool furnitureSysOpen = false;
  bool JudgeFurnitureSysIsOpen() const { return furnitureSysOpen; }
};

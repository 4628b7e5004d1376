#pragma once
// The furniture gift: a timed offer of a type-6 product whose special rewards are slot skins. Its only
// state is the saved moment the offer ends. The offer is open while that moment is set and in the
// future, the player has an unbought type-6 product and that product still has a skin the player does
// not own. Nothing here sets the moment (only a record already in the store carries one); a check that
// finds no such product or no unowned skin clears it for good, a passed moment stays saved.
//
// One instance in ObjectManager; main thread only.
#include <cstdint>
#include <string>

#include "activities/FurnitureModelDataVo.h"
#include "core/BaseModel.h"

class ShopVO;

class FurnitureModel : public Orv::BaseModel {
 public:
  static constexpr int kFurnitureProductType = 6;

  FurnitureModelDataVo furnitureDataVO;
  const std::string furnitureModelKey = "Furniture_Data_Key";

  void InitModel() override;
  void SaveUserData();
  // The offer ends for good: the moment becomes -1 (saved) unless it already is negative.
  void ResetData();
  // The first type-6 product of the player's tag list not bought yet, or null.
  const ShopVO* GetFurnitureProduct();
  // Seconds to the moment (0 when passed); 0 and the moment cleared without a moment or a product.
  int64_t GetCountDownTime();
  bool JudgeFurnitureSysIsOpen();
  // The skin preview's completion: the pop-up opens again while the offer is open.
  void UpdateCoplayChooseViewExit();
};

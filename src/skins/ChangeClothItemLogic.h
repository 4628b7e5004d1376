#pragma once
// One cloth entry of the dress-up list (and, read-only, of the save tips dialog): icon, tick when tried
// on, lock and stage for a cloth waiting for its stage, a price or video badge for one to buy or unlock,
// and the new mark. A tap tries the cloth on; the price badge buys or unlocks it.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skins/EClothType.h"

#include <map>

class ChangeClothViewLogic;
class ClothConfigVO;
namespace Orv {
class BaseViewLogic;
}

class ChangeClothItemLogic : public engine::Component {
 public:
  engine::Handle<engine::Image> bg, clothIcon, priceIcon, priceIcon2;
  engine::Handle<engine::Text> lbClothName, lbUnlockLevel, lbPrice, lbPrice2;
  engine::Handle<engine::GameObject> imgLock, imgTick, imgRedPoint, priceBg;

  const ClothConfigVO* ClothVO = nullptr;
  engine::Handle<ChangeClothViewLogic> ParentLogic;
  bool isTryOnCloth = false;

  // Shows one cloth of the list; `tryOnCloth` is the screen's tried-on outfit.
  void RefreshItem(const ClothConfigVO& clothVO, ChangeClothViewLogic& parentLogic,
                   const std::map<EClothType, int32_t>& tryOnCloth);
  // The read-only look of the save tips dialog for its kind (1 video, 2 stage, 3 price).
  void ShowSaveTipsViewItem(Orv::BaseViewLogic& resLoader, const ClothConfigVO& clothVO, int EnoughType);
  void OnClickClothItem();
  void OnClickBuyCloth();

  YELVO_FIELDS(ChangeClothItemLogic, engine::Component, bg, clothIcon, priceIcon, priceIcon2, lbClothName,
               lbUnlockLevel, lbPrice, lbPrice2, imgLock, imgTick, imgRedPoint, priceBg)

  static void SetSprite(Orv::BaseViewLogic& loader, engine::Image* image, const std::string& name);
};

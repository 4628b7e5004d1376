#pragma once
// The dress-up exit dialog (view template "ChangeClothExitView"): the clothes still to buy with one buy
// button for their total diamond price, and a cancel. No screen opens it today; a caller supplies the
// clothes, the character and what to run after.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class ClothConfigVO;
class ICharacterItem;

class ChangeClothExitViewData : public Orv::ViewData {
 public:
  std::vector<const ClothConfigVO*> needBuyCloth;
  engine::Action switchClothCall;
  const ICharacterItem* characterItem = nullptr;
};

// One cloth of the exit dialog.
class ChangeClothExitItemLogic : public engine::Component {
 public:
  engine::Handle<engine::Image> bg, clothIcon;
  engine::Handle<engine::Text> lbClothName;
  void Init(Orv::BaseViewLogic& resLoader, const ClothConfigVO& clothConfigVO);
  YELVO_FIELDS(ChangeClothExitItemLogic, engine::Component, bg, clothIcon, lbClothName)
};

class ChangeClothExitViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Skins/ChangeClothExitView")

 public:
  engine::Handle<engine::GameObject> GrayBg, ContentBg, Table, itemRoot;
  engine::Handle<engine::Text> lbContent, lbCancle, lbBuy;
  engine::Handle<engine::Image> priceIcon;
  std::shared_ptr<ChangeClothExitViewData> Data;

  void OnEnter() override;
  void SetLocalization(int, const engine::EventData&) override;
  // The diamond total of the clothes to buy (prices in other items are not part of it).
  int GetAllPrice() const;
  void OnClickClose();
  // Buys when every item the prices name suffices: charges each price in its own item and puts on the
  // clothes it charged.
  void OnClickBuy();

  YELVO_FIELDS(ChangeClothExitViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, Table, itemRoot, lbContent, lbCancle,
               lbBuy, priceIcon)
};

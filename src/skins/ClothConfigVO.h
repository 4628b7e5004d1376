#pragma once
// A row of the clothes table "ClothConfig": one cloth or adornment of one character (its id is unique
// only together with `characterID`). The avatar builder reads the asset, the type and part and the
// bare-skin body parts the cloth shows.
#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class ClothConfigVO {
 public:
  int32_t id = 10;
  int32_t characterID = 1;
  std::string name;
  int32_t clothType = 1;  // an EClothType value
  std::string iconName;
  std::string prefabName;  // the cloth's part or adornment asset
  int32_t partType = 1;    // an earring hangs only for part 0
  std::string price;
  int32_t order = 1;
  int32_t sourceType = 0;
  int32_t sourceCondition = 1;
  int32_t needDownload = 0;
  std::string modelPart;  // bare-skin parts shown with the cloth: "top|1|2:shoes|7"
  // The parsed price, filled once by GetPrice; not a table column.
  mutable std::optional<ItemVO> priceItemVO;

  // The price {item, count} of a bought cloth (source types 1 and 4) read from "<item>|<count>"; every
  // other cloth, and a price that is not two whole numbers, costs 0 diamonds. Parsed once per row.
  const ItemVO& GetPrice() const;
  // False for a bought cloth whose price text is not two whole numbers: such a cloth would otherwise
  // be free, so it can be neither bought nor saved. True for every other cloth.
  bool HasValidPrice() const;

  // The bare-skin part numbers of `modelPart` for the top, the bottom and the shoes (three new lists):
  // groups split at ':', pieces at '|'; a group whose first piece names "top", "bottom" or "shoes" adds
  // its further pieces to that list. A piece that is no whole number, or -1, is logged and skipped.
  void GetBareSkinList(std::vector<int32_t>& topSkins, std::vector<int32_t>& bottomSkins,
                       std::vector<int32_t>& shoesSkins) const;

  YELVO_RECORD(ClothConfigVO, id, characterID, name, clothType, iconName, prefabName, partType, price, order,
               sourceType, sourceCondition, needDownload, modelPart)
};

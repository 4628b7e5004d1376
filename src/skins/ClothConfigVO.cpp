/*
 * Turns the text columns of a clothes row into values: body part lists from `modelPart`, an item
 * and count from `price`. One parser serves both price methods, so what GetPrice accepts and what
 * HasValidPrice reports cannot drift apart.
 */
#include "skins/ClothConfigVO.h"

#include "engine/base/Log.h"
#include "engine/text/Strings.h"

void ClothConfigVO::GetBareSkinList(std::vector<int32_t>& topSkins, std::vector<int32_t>& bottomSkins,
                                    std::vector<int32_t>& shoesSkins) const {
  topSkins.clear();
  bottomSkins.clear();
  shoesSkins.clear();
  if (modelPart.empty()) return;
  for (const std::string& group : engine::Strings::Split(modelPart, ':')) {
    const std::vector<std::string> pieces = engine::Strings::Split(group, '|');
    // The three names are tried in turn on the same group, so a first piece naming two fills both.
    for (auto [key, list] : {std::pair{"top", &topSkins}, std::pair{"bottom", &bottomSkins},
                             std::pair{"shoes", &shoesSkins}}) {
      // Contains matches a substring, so a first piece "topbottom" puts its numbers in two lists.
      // For "top|1|2:shoes|7" the top gets 1 and 2, the shoes 7, and the bottom stays empty.
      if (!engine::Strings::Contains(pieces[0], key)) continue;
      for (size_t i = 1; i < pieces.size(); ++i) {
        int32_t part = 0;
        if (!engine::Strings::TryParse(pieces[i], part) || part == -1) {
          engine::Debug::LogError("Cloth BareModel config Error config id:" + std::to_string(id) +
                                  " modelPart:" + modelPart);
          continue;
        }
        list->push_back(part);
      }
    }
  }
}

namespace {

// On false the outputs may be half filled: "5|x" has already parsed the item, so use them only on
// true.
bool ClothPriceParts(const std::string& price, int32_t& item, int32_t& count) {
  const std::vector<std::string> pieces = engine::Strings::Split(price, '|');
  return pieces.size() == 2 && engine::Strings::TryParse(pieces[0], item) && engine::Strings::TryParse(pieces[1], count);
}

}  // namespace

const ItemVO& ClothConfigVO::GetPrice() const {
  if (!priceItemVO && (sourceType == 1 || sourceType == 4)) {
    int32_t item = 0, count = 0;
    if (ClothPriceParts(price, item, count)) priceItemVO = ItemVO(item, count);
  }
  // The fallback is cached as well, so later changes to `price` or `sourceType` go unnoticed once
  // this has run.
  if (!priceItemVO) priceItemVO = ItemVO(1004, 0);
  return *priceItemVO;
}

// Parses the text afresh because GetPrice's result cannot tell an unreadable price from a zero
// one.
bool ClothConfigVO::HasValidPrice() const {
  if (sourceType != 1 && sourceType != 4) return true;
  int32_t item = 0, count = 0;
  if (ClothPriceParts(price, item, count)) return true;
  engine::Debug::LogError("ClothConfig: cloth " + std::to_string(characterID) + "_" + std::to_string(id) +
                          " has no readable price \"" + price + "\"; it cannot be bought");
  return false;
}

#pragma once
// One reward cell of the gift offers (and of the chooser's diamond gift): an item with its sprite and
// count, or a special reward (a slot skin with its text and picture). The count of a prop (item id
// above 2000) reads "x<count>" in brown without outline; the icon and count are centred in 160 units.
#include <optional>
#include <string>

#include "activities/AMoreRewardData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"

class CommonGiftAwardItemLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::GameObject> ItemRewardNode, SpecialRewardNode, ProsNumsNode, SpecialBgLight;
  engine::Handle<engine::Text> ProsNumsText, ItemText, SpecialText;
  engine::Handle<engine::Image> ItemIcon, SpecialIcon;
  engine::Handle<engine::RectTransform> contentNode;
  std::optional<ItemVO> ItemVo;
  std::string spriteName;

  void InitView(const ItemVO* item, const AMoreRewardData* special, Orv::BaseViewLogic* parent);
  // The sprite of a reward item: the five fixed ones, otherwise the item table's icon ("" when absent).
  static std::string ItemSpriteName(int itemId);

  YELVO_FIELDS(CommonGiftAwardItemLogic, Orv::BaseViewLogic, ItemRewardNode, SpecialRewardNode, ProsNumsNode, SpecialBgLight,
               ProsNumsText, ItemText, SpecialText, ItemIcon, SpecialIcon, contentNode)

 private:
  void _initItemRewardNode(const ItemVO* item, Orv::BaseViewLogic* parent);
  void _initSpecialRewardNode(const AMoreRewardData* special, Orv::BaseViewLogic* parent);
};

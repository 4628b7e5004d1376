#pragma once
// One card of the skin carousel: the skin's picture and, for a skin the player does not own yet, its
// price, advert or prosperity badge and its "new" tag. Tapping it calls the carousel's click callback with
// the card number (1-based).
#include <functional>
#include <map>
#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/scene/Component.h"

class ITownCosplayItem;
class ResLoader;

class CommonTableCellLogic : public engine::Component {
 public:
  // The badge sprite of a consume type.
  static const std::map<int, std::string> consumeTypeDic;

  engine::Handle<engine::GameObject> NormalItem, SelectItem;
  engine::Handle<engine::Image> CellIcon, PriceNode;
  engine::Handle<engine::RectTransform> ADNode;
  engine::Handle<engine::Image> PriceIcon;
  engine::Handle<engine::Text> PriceLb;
  engine::Handle<engine::Image> TagIcon;
  engine::Handle<engine::Text> TagLb;
  engine::Handle<engine::Image> markSprite;
  engine::Handle<engine::RectTransform> ItemIconBg;
  engine::Handle<engine::Transform> CanScaleNode, prosperousNode;
  int m_index = 0;
  std::function<void(int)> m_clickCall;
  ResLoader* curResLoader = nullptr;

  void setData(int index, const ITownCosplayItem* skin, ResLoader* loader);
  // Selected: the selected frame instead of the normal one; with raiseEvent, COSPLAY_ITEMSCAL
  // ([visible, this card]) for the chooser's scale animation.
  void SetSelectIconVisible(bool visible, bool raiseEvent);
  void Onclick();
  void setClickCall(std::function<void(int)> call) { m_clickCall = std::move(call); }
  void updatePriceNode(const ITownCosplayItem* skin);
  void updateADNode(const ITownCosplayItem* skin);
  void updateProsperousNode(const ITownCosplayItem* skin);
  void updateMarkSprite(const ITownCosplayItem* skin);

  YELVO_FIELDS(CommonTableCellLogic, engine::Component, NormalItem, SelectItem, CellIcon, PriceNode, ADNode, PriceIcon,
               PriceLb, TagIcon, TagLb, markSprite, ItemIconBg, CanScaleNode, prosperousNode)

 private:
  void SetBadgeSprite(engine::Image* image, const std::string& name);
};

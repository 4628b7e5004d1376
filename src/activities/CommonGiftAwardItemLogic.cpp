/*
 * Fills one reward cell from an item, a special reward or both. InitView passes each to its own
 * step, which does nothing on null and otherwise switches its node on; neither step switches a
 * node off, so the cell is expected to start with both hidden. Pictures are loaded through the
 * parent view handed in.
 */
#include "activities/CommonGiftAwardItemLogic.h"

#include "activities/GiftViewSupport.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/scene/Component.h"
#include "engine/ui/Outline.h"
#include "player/LocalizedLang.h"
#include "town/ITownCosplayItem.h"

namespace {

constexpr float kGiftCellWidth = 160;

}  // namespace

std::string CommonGiftAwardItemLogic::ItemSpriteName(int itemId) {
  switch (itemId) {
    case 1001: return "common_gold_small_new";
    case 1004: return "uimain_diamonds";
    case 2001: return "ui_signin_lightning";
    case 2002: return "dengpao";
    case 2003: return "shouzhi";
    default: break;
  }
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(itemId);
  return row ? row->icon : std::string();
}

void CommonGiftAwardItemLogic::InitView(const ItemVO* item, const AMoreRewardData* special, Orv::BaseViewLogic* parent) {
  _initItemRewardNode(item, parent);
  _initSpecialRewardNode(special, parent);
}

// Call this once per cell: the centring shift is added to the current position, and a removed
// outline does not come back.
void CommonGiftAwardItemLogic::_initItemRewardNode(const ItemVO* item, Orv::BaseViewLogic* parent) {
  if (!item) return;
  if (engine::GameObject* node = ItemRewardNode.Get()) node->SetActive(true);
  ItemVo = *item;
  spriteName = ItemSpriteName(item->id);
  if (engine::Text* text = ItemText.Get()) {
    if (item->id > 2000) {
      text->color = engine::Color(120 / 255.0f, 45 / 255.0f, 29 / 255.0f, 1);
      // The outline is looked up first because a text may have none.
      if (engine::Outline* outline = text->gameObject().GetComponent<engine::Outline>()) engine::Destroy(outline);
      text->text = "x" + std::to_string(item->num);
    } else {
      text->text = std::to_string(item->num);
    }
  }
  engine::Image* icon = ItemIcon.Get();
  GiftViewSupport::SetSprite(parent, icon, spriteName);
  engine::Text* text = ItemText.Get();
  engine::RectTransform* content = contentNode.Get();
  if (!text || !icon || !content) return;
  // Measured only after the count and the sprite are set, since the text's width depends on them.
  // A content of 100 units moves right by (160 - 100) / 2 = 30; one of 160 or more stays put.
  const float width = text->preferredWidth() + (icon->rectTransform() ? icon->rectTransform()->rect().width : 0);
  if (width < kGiftCellWidth) {
    engine::Vector3 p = content->localPosition();
    p.x += (kGiftCellWidth - width) / 2;
    content->set_localPosition(p);
  }
}

void CommonGiftAwardItemLogic::_initSpecialRewardNode(const AMoreRewardData* special, Orv::BaseViewLogic* parent) {
  if (!special) return;
  if (engine::GameObject* node = SpecialRewardNode.Get()) node->SetActive(true);
  // Other special rewards only get their node switched on; text and picture are filled for skins
  // alone, found by id and number together.
  if (special->reward_Type != EMoreRewardType::CosPlay) return;
  const ITownCosplayItem* row = StoryDataManager::GetInstance().GetCosplayItemByCoplayId(special->reward_id, special->reward_num);
  if (!row) return;
  if (engine::Text* text = SpecialText.Get()) text->text = LocalizedLang::GetUIValueByKey(row->des);
  GiftViewSupport::SetSprite(parent, SpecialIcon.Get(), row->fileName);
}

/*
 * Fills one table cell from an outfit record: its icon, its tag and, while the outfit is locked,
 * the node that fits its consume type. setData also stores the index that Onclick passes on and
 * the loader that badge sprites come from, so it has to run before either is used, and the loader
 * must outlive that use. For the price, ad and prosperous nodes a record means show and null means
 * hide.
 */
#include "skins/CommonTableCellLogic.h"

#include "boot/res/ResLoader.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownCosplayItem.h"

// Keyed by the number of the consume type. Types 3 and 5 need no sprite here, as setData gives
// them nodes of their own.
const std::map<int, std::string> CommonTableCellLogic::consumeTypeDic = {
    {1, "common_gold_small_new"},    {2, "ui_commo_big_diamond"},  {4, "img_mark_exchange"},
    {6, "img_mark_halloween"},       {9, "bigShell"},              {10, "img_mark_christmas"},
    {11, "img_mark_thanksgiving day"}, {12, "img_mark_puzzlepass"}, {13, "img_mark_easter"},
};

namespace {
void TableCellShow(engine::Component* c, bool on) {
  if (c && c->gameObject().activeSelf() != on) c->gameObject().SetActive(on);
}
int TableCellType(const ITownCosplayItem& skin) { return static_cast<int>(skin.consumeType); }
}  // namespace

void CommonTableCellLogic::SetBadgeSprite(engine::Image* image, const std::string& name) {
  // Without an image, a name or a loader the sprite already shown stays.
  if (!image || name.empty() || !curResLoader) return;
  if (const engine::Sprite* s = curResLoader->LoadSync<engine::Sprite>(name)) image->sprite = *s;
}

void CommonTableCellLogic::setData(int index, const ITownCosplayItem* skin, ResLoader* loader) {
  curResLoader = loader;
  m_index = index;
  // A null record still replaces the stored loader and index but leaves the visuals as they were.
  if (!skin) return;
  if (engine::Image* icon = CellIcon.Get(); icon && !skin->fileName.empty() && curResLoader) {
    if (const engine::Sprite* s = curResLoader->LoadSync<engine::Sprite>(skin->fileName)) {
      icon->sprite = *s;
      icon->SetNativeSize();
      engine::RectTransform* r = icon->rectTransform();
      const float frame = ItemIconBg.Get() ? ItemIconBg->sizeDelta().x : 0;
      // SetNativeSize has just put the sprite's own size in sizeDelta, so this compares it with
      // the frame. An icon 200 wide in a frame of 150 gets scale 0.75 on both axes, which keeps
      // its proportions.
      if (r && frame > 0 && r->sizeDelta().x > frame) {
        const float k = frame / r->sizeDelta().x;
        r->set_localScale({k, k, 1});
      }
    }
  }
  const bool locked = ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(skin->slotID, skin->id);
  if (locked) {
    switch (TableCellType(*skin)) {
      case 5: updateProsperousNode(skin); break;
      case 3: updateADNode(skin); break;
      case 1: case 2: case 4: case 9: updatePriceNode(skin); break;
      default: updatePriceNode(nullptr); break;
    }
  } else {
    updatePriceNode(nullptr);
    updateADNode(nullptr);
    updateProsperousNode(nullptr);
  }
  // The tag needs both a lock and a tag type, so an unlocked outfit shows none.
  TableCellShow(TagIcon.Get(), locked && skin->tagType != CosplayTagType::CTT_NONE);
}

void CommonTableCellLogic::SetSelectIconVisible(bool visible, bool raiseEvent) {
  if (engine::GameObject* s = SelectItem.Get()) s->SetActive(visible);
  if (engine::GameObject* n = NormalItem.Get()) n->SetActive(!visible);
  // With raiseEvent false the look changes without listeners of the event hearing of it.
  if (raiseEvent)
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::COSPLAY_ITEMSCAL,
                                                engine::EventData::List{visible, static_cast<const engine::Object*>(this)});
}

void CommonTableCellLogic::Onclick() {
  if (m_clickCall) m_clickCall(m_index);
}

void CommonTableCellLogic::updatePriceNode(const ITownCosplayItem* skin) {
  engine::Image* node = PriceNode.Get();
  if (!node) return;
  TableCellShow(node, skin != nullptr);
  if (!skin) return;
  const int type = TableCellType(*skin);
  // Type 4 takes the record's own icon and so bypasses its entry in the map. A type found in
  // neither place keeps the former icon, while the number below is still updated.
  if (type == 4) {
    SetBadgeSprite(PriceIcon.Get(), skin->exchangeIcon);
  } else if (auto it = consumeTypeDic.find(type); it != consumeTypeDic.end()) {
    SetBadgeSprite(PriceIcon.Get(), it->second);
  }
  if (engine::Text* t = PriceLb.Get()) t->set_text(std::to_string(skin->consumeNum));
}

void CommonTableCellLogic::updateADNode(const ITownCosplayItem* skin) { TableCellShow(ADNode.Get(), skin != nullptr); }

void CommonTableCellLogic::updateProsperousNode(const ITownCosplayItem* skin) {
  if (engine::Transform* t = prosperousNode.Get()) {
    if (t->gameObject().activeSelf() != (skin != nullptr)) t->gameObject().SetActive(skin != nullptr);
  }
}

// setData does not call this, so the caller must, and after it, because the sprite loads through
// the stored loader.
void CommonTableCellLogic::updateMarkSprite(const ITownCosplayItem* skin) {
  engine::Image* mark = markSprite.Get();
  if (!skin || !mark) return;
  const int type = TableCellType(*skin);
  if (type == 6 || type == 10 || type == 11) {
    // at() cannot throw here, since the map holds 6, 10 and 11; keep those entries when editing
    // it.
    SetBadgeSprite(mark, consumeTypeDic.at(type));
  } else if (type == 4 || type == 9) {
    // Type 9 uses the record's icon for the mark, whereas its price node takes the sprite from the
    // map.
    SetBadgeSprite(mark, skin->exchangeIcon);
  }
}

/*
 * Dresses a cloned reward cell for the mail view, which calls Init for an ordinary reward or
 * OnlyShowSingleGift for a mail that hides its contents. Both work on the nodes the prefab already
 * has, and a count, badge or clock whose handle is empty is passed over. Parts a look does not use
 * are switched off explicitly, because a clone starts with whatever the template shows.
 */
#include "activities/MailRewardBaseLogic.h"

#include "activities/GiftViewSupport.h"
#include "boot/res/ResLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace {
void MailCellShow(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
void MailCellShow(const engine::Handle<engine::Text>& t, bool on) {
  if (engine::Text* text = t.Get()) text->gameObject().SetActive(on);
}
}  // namespace

// Expects a fresh clone: the skin branch adds a child image that nothing here takes away, so
// filling the same cell again would leave the earlier picture on it.
void MailRewardBaseLogic::Init(const MailRewardBaseData& data) {
  Data = data;
  engine::Image* image = icon.Get();
  if (data.isCosplay) {
    // The skin sits on its frame: the cell's image shows the frame, a child image the skin.
    GiftViewSupport::SetSprite(data.resLoader, this, image, "ui_cosplay_itemBg");
    if (image) {
      // The child inherits this scale, so the frame stays at 1 and data.iconScale is not applied
      // to skins.
      image->transform().set_localScale({1, 1, 1});
      engine::GameObject& skin = engine::GameObject::Create("cosplayIcon", &image->transform(), true);
      auto& skinImage = skin.AddComponent<engine::Image>();
      // The added picture is decoration and must not catch touches meant for what lies under it.
      skinImage.raycastTarget = false;
      GiftViewSupport::SetSprite(data.resLoader, this, &skinImage, data.cosplayName);
    }
    MailCellShow(lbNum, false);
    MailCellShow(limitedBg, false);
    MailCellShow(limitedClock, false);
    MailCellShow(limitedNum, false);
    return;
  }
  GiftViewSupport::SetSprite(data.resLoader, this, image, data.iconName);
  if (image) {
    image->transform().set_localScale({data.iconScale, data.iconScale, 1});
    image->transform().set_localPosition(data.iconVec3);
  }
  if (engine::Text* num = lbNum.Get()) {
    num->text = "x" + std::to_string(data.itemNum);
    if (engine::RectTransform* rt = num->rectTransform()) rt->set_anchoredPosition(data.isLimitedItem ? engine::Vector2{61, -23} : engine::Vector2{28, -23});
    num->alignment = data.isLimitedItem ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
  }
  MailCellShow(limitedBg, data.isLimitedItem);
  MailCellShow(limitedClock, data.isLimitedItem);
  MailCellShow(limitedNum, data.isLimitedItem);
  if (data.isLimitedItem)
    if (engine::Text* hours = limitedNum.Get()) hours->text = std::to_string(data.limitedHour) + "h";
}

void MailRewardBaseLogic::OnlyShowSingleGift(ResLoader* loader) {
  MailCellShow(lbNum, false);
  MailCellShow(limitedBg, false);
  MailCellShow(limitedClock, false);
  MailCellShow(limitedNum, false);
  engine::Image* image = icon.Get();
  GiftViewSupport::SetSprite(loader, this, image, "ui_extrawords_giftBox");
  if (image) image->transform().set_localScale({0.5f, 0.5f, 1});
}

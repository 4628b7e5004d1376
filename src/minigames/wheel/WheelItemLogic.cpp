/*
 * Dresses a wheel cell for its slot, turns it to its place and scales it in or out as a reward
 * display. OnEnter chooses between three looks (product, item, skin), and each sets the visibility
 * of the count and the overlay itself, because a cell can be bound again to another kind of slot.
 * The view that loads pictures is held only while OnEnter runs, so Picture sets nothing outside
 * it.
 */
#include "minigames/wheel/WheelItemLogic.h"

#include "boot/res/SpriteSearch.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"

namespace {

void WheelCellShow(engine::Component* c, bool show) {
  if (c) c->gameObject().SetActive(show);
}

// Null when the image is unset or has too few children, so a layout without the discount text or
// badge still binds.
engine::Transform* WheelCellChild(engine::Image* image, size_t i) {
  return image && image->transform().childCount() > i ? image->transform().GetChild(i) : nullptr;
}

}  // namespace

// True only when the picture was really set; the product look relies on this to try a second name.
// On false the image keeps what it showed before.
bool WheelItemLogic::Picture(engine::Image* image, const std::string& name) {
  if (!image || !view_ || name.empty()) return false;
  const auto atlas = SpriteSearch::GetSpriteDepend(name);
  return atlas && view_->SetImageSprite(image, name, *atlas);
}

std::string WheelItemLogic::ItemPicture(int itemId) {
  switch (itemId) {
    case 1001: return "common_gold_big_new";
    case 1002: return "bigShell";
    case 1004: return "ui_commo_big_diamond";
    case 2000: return "ui_combo";
    case 2001: return "ui_common_BigLightning";
    case 2002: return "ui_common_BigHint";
    case 2003: return "ui_common_BigRocket";
    default: return "";
  }
}

// Slot 2 stands at 90° on the in-level wheel and at 112.5° on the daily one.
float WheelItemLogic::getIndexRotation(int i) {
  return UIType == WheelViewClass::UIGameWheelViewLogic ? static_cast<float>(i) * 45.0f
                                                        : (static_cast<float>(i) + 0.5f) * 45.0f;
}

float WheelItemLogic::getIconScale() const {
  const int id = reward_ ? reward_->reward_id : 0;
  if (id == 1001 || id == 1002 || id == 1004) return 0.9f;
  if (id >= 2000 && id <= 2003) return 0.8f;
  return 1.0f;
}

void WheelItemLogic::OnEnter(const WheelVO& slot, int i, Orv::BaseViewLogic* view, WheelViewClass viewClass) {
  UIType = viewClass;
  reward_ = slot.getRewardData();
  shopData_.reset();
  index = i;
  view_ = view;
  engine::Image* pic = icon.Get();
  engine::Image* skin = iconSkin.Get();
  engine::Text* num = lbNum.Get();
  // Both children start hidden so that a discount from an earlier binding cannot linger; the
  // discounted look turns them on again.
  for (size_t c = 0; c < 2; ++c)
    if (engine::Transform* child = WheelCellChild(skin, c)) child->gameObject().SetActive(false);
  if (slot.IsShopItem()) {
    const ShopVO* product = ObjectManager::GetInstance().shopDataModel->GetShopVOById(reward_->reward_id);
    if (!product) {
      engine::Debug::LogError("Game Wheel Error:" + std::to_string(reward_->reward_id));
      // An unknown product leaves the cell's angle and pictures as they were, and GetShopVO gives
      // null. The view is dropped here too, since this return skips the common end.
      view_ = nullptr;
      return;
    }
    shopData_ = *product;
    WheelCellShow(num, false);
    // A product's picture is the shop's reward picture of its file when there is no picture of that name.
    if (!Picture(pic, shopData_->file)) Picture(pic, "ui_shop_rewardImage_" + shopData_->file);
    if (pic) pic->transform().set_localScale({0.6f, 0.6f, 1});  // a shop picture is drawn for a wide card
    if (shopData_->discount >= 1) {
      WheelCellShow(skin, true);
      Picture(skin, "gamewheel_discount");
      if (skin) {
        skin->transform().set_localScale({1, 1, 1});
        if (auto* r = skin->gameObject().rectTransform()) r->set_anchoredPosition({0, 95});
      }
      if (pic)
        if (auto* r = pic->gameObject().rectTransform()) r->set_anchoredPosition({0, 165});
      if (engine::Transform* text = WheelCellChild(skin, 0)) {
        if (auto* t = text->gameObject().GetComponent<engine::Text>()) t->set_text(std::to_string(shopData_->discount) + "%");
        text->set_localScale({1, 1, 1});
        text->gameObject().SetActive(true);
      }
      if (engine::Transform* badge = WheelCellChild(skin, 1)) {
        badge->set_localScale({1, 1, 1});
        badge->gameObject().SetActive(true);
      }
    } else {
      WheelCellShow(skin, false);
    }
  } else if (slot.IsItem()) {
    if (num) {
      // A count below 1 means the amount is taken from ad_reward_rate, and the cast drops any
      // fraction: a rate of 2.5 would read "x2".
      const int shown = reward_->reward_num < 1 ? static_cast<int>(reward_->ad_reward_rate) : reward_->reward_num;
      num->set_text("x" + std::to_string(shown));
      WheelCellShow(num, true);
    }
    Picture(pic, ItemPicture(reward_->reward_id));
    if (pic) {
      // The native size comes from the picture just set, so this has to follow Picture.
      pic->SetNativeSize();
      const float s = getIconScale();
      pic->transform().set_localScale({s, s, s});
    }
    WheelCellShow(skin, false);
  } else if (slot.IsSkin()) {
    WheelCellShow(num, false);
    Picture(pic, "ui_cosplay_itemBg");
    if (pic) {
      pic->SetNativeSize();
      pic->transform().set_localScale({0.8f, 0.8f, 0.8f});
    }
    WheelCellShow(skin, true);
    const auto file = StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(slot.SkinSlotId(), slot.SkinId());
    Picture(skin, file.value_or(""));
    if (skin) skin->SetNativeSize();
  }
  view_ = nullptr;
  // Reached by a slot of none of the three kinds as well: it is turned to its angle but keeps its
  // former look.
  transform().set_localEulerAngles({0, 0, getIndexRotation(index)});
}

// Grows from nothing to 1.44, dips to 1.08 and settles at 1.2 after 0.5 s. The kill comes before
// the reset, since a tween still running on the transform would write over the starting scale.
void WheelItemLogic::showRewardAni() {
  engine::Transform& t = transform();
  engine::tween::DOKill(t);
  t.set_localScale({0, 0, 1});
  engine::tween::Sequence& s = engine::tween::NewSequence();
  s.Insert(0.0f, engine::tween::DOScale(t, engine::Vector3{1.44f, 1.44f, 1}, 0.3f));
  s.Insert(0.3f, engine::tween::DOScale(t, engine::Vector3{1.08f, 1.08f, 1}, 0.1f));
  s.Insert(0.4f, engine::tween::DOScale(t, engine::Vector3{1.2f, 1.2f, 1}, 0.1f));
}

// Starts from scale 1, so a display resting at 1.2 first drops back, then swells and shrinks to
// nothing in 0.4 s. The object stays active at scale 0.
void WheelItemLogic::hideRewardAni() {
  engine::Transform& t = transform();
  engine::tween::DOKill(t);
  t.set_localScale({1, 1, 1});
  engine::tween::Sequence& s = engine::tween::NewSequence();
  s.Insert(0.0f, engine::tween::DOScale(t, 1.2f, 0.2f));
  s.Insert(0.2f, engine::tween::DOScale(t, 0.0f, 0.2f));
}

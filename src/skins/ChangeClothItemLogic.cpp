/*
 * Draws a cloth entry in two ways: RefreshItem works out tick, lock and badge from the model and
 * the tried-on outfit, while ShowSaveTipsViewItem lets the caller's type decide. Both set a
 * badge's picture and words first and centre the pair last, because the layout depends on their
 * sizes. RefreshItem also stores the cloth, the parent screen and the tried-on flag that the tap
 * handlers rely on; the dialog's path sets no parent, and without one a tap does nothing.
 */
#include "skins/ChangeClothItemLogic.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/EItemID.h"
#include "player/LocalizedLang.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/ClothConfigVO.h"
#include "skins/RoleClothModel.h"
#include "ui/BaseViewLogic.h"

namespace {

void ChangeClothItemShow(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The second badge is the parent object of its label.
engine::GameObject* ChangeClothItemBadgeOf(engine::Text* label) {
  // Switching the parent hides the label and everything else in the badge at once; a missing label
  // or parent gives null, which ChangeClothItemShow ignores.
  engine::Transform* badge = label ? label->transform().parent() : nullptr;
  return badge ? &badge->gameObject() : nullptr;
}

std::string ChangeClothItemNumber(int32_t n) { return std::to_string(n); }

// A price badge shows the picture of the item the price is paid in: a coin price is never drawn as gems.
std::string ChangeClothPriceIcon(const ItemVO& price) {
  return price.id == static_cast<int>(EItemID::Coin) ? "common_gold_small_new" : "ui_commo_small_diamond";
}

// Centres a price badge's icon and label side by side in the badge, clear of its rounded ends: the
// icon's picture and the label's words differ from price to price (a video's film is wider than a gem).
void ChangeClothItemCentreBadge(engine::Image* icon, engine::Text* label) {
  engine::RectTransform* iconRect = icon ? icon->rectTransform() : nullptr;
  engine::RectTransform* labelRect = label ? label->rectTransform() : nullptr;
  engine::Transform* badge = iconRect ? iconRect->parent() : nullptr;
  // The positions below are worked out in the badge's own space, so both parts must be its direct
  // children; otherwise the layout stays as it was.
  if (!iconRect || !labelRect || !badge || !badge->IsRect() || labelRect->parent() != badge) return;
  const engine::Rect box = static_cast<engine::RectTransform*>(badge)->rect();
  constexpr float kGap = 4, kRim = 3;
  const float iconH = iconRect->sizeDelta().y * iconRect->localScale().y;
  float scale = iconRect->localScale().x;
  // The icon is only ever shrunk here, to leave 2 units above and below: in a badge 40 high, an
  // icon 48 high is scaled by 36 / 48 = 0.75.
  if (iconH > box.height - 4 && iconH > 0) scale *= (box.height - 4) / iconH;
  // Each end keeps its contents a rim's gap past a quarter of the height and past the end's curve (a half
  // circle of the badge's height) at the icon's corners, so that the icon never sits on the rim.
  const float radius = box.height / 2;
  // Capped at the radius so that the square root below never gets a negative number.
  const float half = std::min(iconRect->sizeDelta().y * scale / 2, radius);
  // With a height of 40 and a half icon of 16, the curve takes 20 - sqrt(400 - 256) = 8, the
  // quarter height of 10 wins, and the end is 13. A badge 120 wide then has 94 units of room.
  const float end = std::max(box.height / 4, radius - std::sqrt(radius * radius - half * half)) + kRim;
  const float room = box.width - 2 * end;
  float iconW = iconRect->sizeDelta().x * scale;
  // the words keep their width while the icon can shrink to make room for them, down to half its size
  const float textW = std::max(0.0f, std::min(label->preferredWidth(), room - kGap - iconW / 2));
  // With room 94, an icon 32 wide and long words, the words get 94 - 4 - 16 = 74. The sum of 110
  // is too wide, so the icon is scaled by 16 / 32 to a width of 16. The check for a positive width
  // also guards the division.
  if (iconW + kGap + textW > room && iconW > 0) {
    scale *= std::max(0.0f, room - kGap - textW) / iconW;
    iconW = iconRect->sizeDelta().x * scale;
  }
  iconRect->set_localScale({scale, scale, scale});
  // both are anchored at the badge's middle
  const float left = -(iconW + kGap + textW) / 2;
  // An icon of 16 and words of 74 start at left = -47, which puts the icon's centre at -39 and the
  // label's at 10.
  iconRect->set_anchoredPosition({left + iconW / 2, 0});
  labelRect->set_sizeDelta({textW, labelRect->sizeDelta().y});
  labelRect->set_anchoredPosition({left + iconW + kGap + textW / 2, 0});
}

}  // namespace

void ChangeClothItemLogic::SetSprite(Orv::BaseViewLogic& loader, engine::Image* image, const std::string& name) {
  if (!image) return;
  // A picture that cannot be loaded leaves the earlier sprite in place. The native size set
  // afterwards is what the badge layout reads as the icon's unscaled size.
  if (const engine::Sprite* s = loader.Load<engine::Sprite>(name)) image->sprite = *s;
  image->SetNativeSize();
}

void ChangeClothItemLogic::RefreshItem(const ClothConfigVO& c, ChangeClothViewLogic& parent,
                                       const std::map<EClothType, int32_t>& outfit) {
  // Only the address is kept, so the row has to outlive the entry's use of it in the tap handlers.
  ClothVO = &c;
  ParentLogic = &parent;
  RoleClothModel& model = *ObjectManager::GetInstance().roleClothModel;
  auto worn = outfit.find(static_cast<EClothType>(c.clothType));
  // A cloth type that is absent from the outfit counts as not tried on.
  isTryOnCloth = worn != outfit.end() && worn->second == c.id;
  SetSprite(parent, bg.Get(), isTryOnCloth ? "ui_tex_chgCloth_itemBg2" : "ui_tex_chgCloth_itemBg1");
  ChangeClothItemShow(imgTick.Get(), isTryOnCloth);
  SetSprite(parent, clothIcon.Get(), c.iconName);
  if (engine::Text* name = lbClothName.Get()) name->set_text(c.name);

  const bool unlocked = model.IsUnlockOfCloth(c.characterID, c.id);
  // A cloth already unlocked, or one with a source type outside 1 to 4, shows neither lock nor
  // badge.
  const bool ordinary = unlocked || c.sourceType < 1 || c.sourceType > 4;
  // Type 2 stays locked until the model unlocks it. Type 4 is locked until its stage is reached
  // and then becomes priced, while types 1 and 3 are priced from the start.
  const bool locked = !ordinary && (c.sourceType == 2 || (c.sourceType == 4 && !ChangeClothViewLogic::StageReached(c)));
  const bool priced = !ordinary && !locked;
  const bool video = c.sourceType == 3;
  const std::string badgeIcon = video ? "common_videoBig" : ChangeClothPriceIcon(c.GetPrice());
  const std::string badgeText = video ? LocalizedLang::GetUIValueByKey("CC_Item_Free") : ChangeClothItemNumber(c.GetPrice().num);
  // The entry has two badges, one for the plain look and one for the tried-on look, and at most
  // one of them is visible.
  ChangeClothItemShow(priceBg.Get(), priced && !isTryOnCloth);
  ChangeClothItemShow(ChangeClothItemBadgeOf(lbPrice2.Get()), priced && isTryOnCloth);
  if (priced) {
    engine::Image* icon = isTryOnCloth ? priceIcon2.Get() : priceIcon.Get();
    engine::Text* label = isTryOnCloth ? lbPrice2.Get() : lbPrice.Get();
    SetSprite(parent, icon, badgeIcon);
    const float scale = isTryOnCloth ? (video ? 0.5f : 0.7f) : (video ? 0.4f : 0.6f);
    // The scale is set anew on every refresh, because the centring may have shrunk the icon and
    // would otherwise start from that smaller size the next time.
    if (icon) icon->transform().set_localScale({scale, scale, scale});
    if (label) label->set_text(badgeText);
    ChangeClothItemCentreBadge(icon, label);
  }
  ChangeClothItemShow(imgLock.Get(), locked);
  if (engine::Text* level = lbUnlockLevel.Get()) {
    level->gameObject().SetActive(locked);
    if (locked) level->set_text(LocalizedLang::GetUIValueByKey("ClothItem_Unlock_Tips", {ChangeClothItemNumber(c.sourceCondition)}));
  }
  // The colour is written in both cases, so an entry that was locked before gets its full opacity
  // back.
  if (engine::Image* icon = clothIcon.Get()) icon->color = locked ? engine::Color{1, 1, 1, 0.5f} : engine::Color{1, 1, 1, 1};
  ChangeClothItemShow(imgRedPoint.Get(), model.IsNewLevelCloth(c));
}

void ChangeClothItemLogic::ShowSaveTipsViewItem(Orv::BaseViewLogic& loader, const ClothConfigVO& c, int type) {
  ClothVO = &c;
  if (engine::Transform* inner = transform().Find("_")) inner->set_localScale({0.9f, 0.9f, 0.9f});
  ChangeClothItemShow(imgTick.Get(), false);
  ChangeClothItemShow(ChangeClothItemBadgeOf(lbPrice2.Get()), false);
  SetSprite(loader, bg.Get(), "ui_tex_chgCloth_itemBg1");
  SetSprite(loader, clothIcon.Get(), c.iconName);
  if (engine::Text* name = lbClothName.Get()) name->set_text(c.name);
  ChangeClothItemShow(priceBg.Get(), type == 1 || type == 3);
  ChangeClothItemShow(imgLock.Get(), type == 2);
  if (engine::Text* level = lbUnlockLevel.Get()) level->gameObject().SetActive(type == 2);
  // Turning the select button off is what makes the entry read-only.
  if (engine::Transform* select = transform().Find("_/btnSelect"))
    if (auto* button = select->gameObject().GetComponent<engine::Button>()) button->set_interactable(false);
  if (type == 2) {
    if (engine::Image* icon = clothIcon.Get()) icon->color = engine::Color{1, 1, 1, 0.5f};
    if (engine::Text* level = lbUnlockLevel.Get())
      level->set_text(LocalizedLang::GetUIValueByKey("ClothItem_Unlock_Tips", {ChangeClothItemNumber(c.sourceCondition)}));
  } else if (type == 1) {
    SetSprite(loader, priceIcon.Get(), "common_videoBig");
    if (engine::Image* icon = priceIcon.Get()) icon->transform().set_localScale({0.4f, 0.4f, 0.4f});
    if (engine::Text* label = lbPrice.Get()) label->set_text(LocalizedLang::GetUIValueByKey("CC_Item_Free"));
    ChangeClothItemCentreBadge(priceIcon.Get(), lbPrice.Get());
  } else if (type == 3) {
    // No icon scale is set for this kind, so the centring starts from the one the entry already
    // has.
    const ItemVO& price = c.GetPrice();
    SetSprite(loader, priceIcon.Get(), ChangeClothPriceIcon(price));
    if (engine::Text* label = lbPrice.Get()) label->set_text(ChangeClothItemNumber(price.num));
    ChangeClothItemCentreBadge(priceIcon.Get(), lbPrice.Get());
  }
}

void ChangeClothItemLogic::OnClickClothItem() {
  ChangeClothViewLogic* parent = ParentLogic.Get();
  if (!parent || !ClothVO || isTryOnCloth) return;
  const ClothConfigVO& c = *ClothVO;
  // The model is told before the screen, since RefreshItem reads the new mark from the model.
  ObjectManager::GetInstance().roleClothModel->ClickNewLevelCloth(c);
  parent->OnClickClothItem(c);
}

void ChangeClothItemLogic::OnClickBuyCloth() {
  ChangeClothViewLogic* parent = ParentLogic.Get();
  // Unlike a tap on the cloth, this also works while the cloth is tried on, when its second badge
  // is showing.
  if (parent && ClothVO) parent->OnClickBuyCloth(*ClothVO);
}

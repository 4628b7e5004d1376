/*
 * Draws one reward in a cell: a picture with a line of text under it, or a skin. UpdateView lets
 * Fill choose the pictures and texts by the reward's type, then KeepCountUnderIcon moves the text
 * below a picture that reaches too low. A reward without a type is drawn from its item row.
 */
#include "home/CommonReceiveRewardsItemLogic.h"

#include <algorithm>

#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "home/HomeViewParts.h"
#include "home/RewardVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"

// Returns an empty sprite and leaves the image as it was when the name is empty or nothing loads.
// Callers test the result before they scale, so a failed load does not resize the old picture.
engine::Sprite CommonReceiveRewardsItemLogic::SetIcon(engine::Image* image, const std::string& name) {
  if (!image || name.empty()) return {};
  const engine::Sprite* s = Load<engine::Sprite>(name);
  if (!s) return {};
  image->sprite = *s;
  image->SetNativeSize();
  return *s;
}

void CommonReceiveRewardsItemLogic::UpdateView(const ItemVO& item, const ItemRewardVO* reward) {
  // Fill returns early for the typed rewards, so the text is placed here, after whichever branch
  // ran. The order matters, because the picture's size and scale are known only once Fill is done.
  Fill(item, reward);
  KeepCountUnderIcon();
}

void CommonReceiveRewardsItemLogic::KeepCountUnderIcon() {
  // A picture at its native size (the coin pile, the gem heap) may reach lower than the layout's picture
  // box; the count then steps down, so that its line starts where the picture ends.
  engine::Image* icon = imgIcon.Get();
  engine::Text* count = textNum.Get();
  if (!icon || !count || !icon->gameObject().activeSelf() || !count->gameObject().activeSelf()) return;
  const engine::RectTransform* pic = icon->rectTransform();
  engine::RectTransform* line = count->rectTransform();
  if (!pic || !line || pic->parent() != line->parent()) return;
  // Both edges in the space of the cell they share.
  const float foot = pic->localPosition().y + pic->rect().yMin() * pic->localScale().y;
  const float top = line->localPosition().y + line->rect().yMax() * line->localScale().y;
  if (top <= foot) return;
  engine::Vector2 at = line->anchoredPosition();
  at.y -= top - foot;
  line->set_anchoredPosition(at);
}

void CommonReceiveRewardsItemLogic::Fill(const ItemVO& item, const ItemRewardVO* reward) {
  // Starts from the plain layout, so a cell filled a second time keeps no skin or time-limit badge
  // from its previous reward.
  HomeViewParts::Show(imgIcon, true);
  HomeViewParts::Show(textNum, true);
  HomeViewParts::Show(skinNode.Get(), false);
  HomeViewParts::Show(LimitedNode.Get(), false);
  const ItemRewardType kind = reward ? reward->itemType : ItemRewardType::None;
  using engine::NumberFormat;
  switch (kind) {
    case ItemRewardType::Cosplay: {
      HomeViewParts::Show(imgIcon, false);
      HomeViewParts::Show(textNum, false);
      HomeViewParts::Show(skinNode.Get(), true);
      const std::string name =
          StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(reward->id, reward->itemValue).value_or("");
      const engine::Sprite s = SetIcon(skinItemIcon.Get(), name);
      if (!s) return;
      // Fits the longer side into 127 and keeps the proportions: a 254 by 100 picture gets scale
      // 0.5. Smaller pictures are not enlarged.
      const float big = std::max(s.size().x, s.size().y);
      if (big > 127) skinItemIcon->transform().set_localScale(engine::Vector3(127 / big, 127 / big, 1));
      return;
    }
    case ItemRewardType::ExchangeDouble:
      HomeViewParts::Show(textNum, false);
      if (SetIcon(imgIcon.Get(), "ui_novice_exchange_double_leaf_big")) imgIcon->transform().set_localScale({1.5f, 1.5f, 1});
      return;
    case ItemRewardType::TakeawayDouble:
      // A perk: the pizza pack's own picture and its name on one line under it.
      if (SetIcon(imgIcon.Get(), "ui_takeaway_gift_2")) imgIcon->transform().set_localScale({1.3f, 1.3f, 1});
      if (engine::Text* t = textNum.Get()) {
        t->text = LocalizedLang::GetUIValueByKey("DoubleReward_title");
        // Widens the text box to the name's width plus 8 so that it stays on one line; a box that
        // is already wider keeps its size.
        if (engine::RectTransform* r = t->rectTransform())
          r->set_sizeDelta({std::max(r->sizeDelta().x, t->preferredWidth() + 8), r->sizeDelta().y});
      }
      return;
    case ItemRewardType::Ads:
      SetIcon(imgIcon.Get(), "ui_AdsIcon_Big");
      // For -1 no number is shown; a value of 7 reads as 7 followed by "days" in smaller type.
      if (reward->itemValue == -1)
        HomeViewParts::Show(textNum, false);
      else if (engine::Text* t = textNum.Get())
        t->text = NumberFormat::ToString(reward->itemValue) + "<size=28>days</size>";
      return;
    case ItemRewardType::None: break;
  }
  const ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  const IItemVO* row = items ? items->GetIItemVOById(item.id) : nullptr;
  // An item with a relatedID borrows that item's picture, while the count and the time limit stay
  // its own. An id without a row uses its own picture and shows no badge.
  const int iconId = row && row->relatedID >= 1 ? row->relatedID : item.id;
  if (const auto name = RewardVO::getFileBigName(iconId)) SetIcon(imgIcon.Get(), *name);
  if (engine::Text* t = textNum.Get()) t->text = "x" + NumberFormat::ToString(item.num);
  if (row) {
    HomeViewParts::Show(LimitedNode.Get(), row->lifetime > 0);
    if (engine::Text* t = LimitedNum.Get()) t->text = NumberFormat::ToString(row->lifetime) + "h";
  }
}

/*
 * Fills one reward cell: UpdateView stores the item and its owner, then sets the icon and the
 * label. The owner loads the sprite, and a cell whose text starts at a share hands itself to the
 * owner through AddTakeAwayAction; PlayCountUp later writes the whole count. ChangeTextScal sizes
 * the cell by its row and needs the item set first, as the text colour depends on the item's type.
 */
#include "results/SettlementElementLogic.h"

#include "boot/res/SpriteSearch.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"
#include "player/EItemID.h"
#include "core/IItemVO.h"
#include "player/LocalizedLang.h"
#include "restaurant/ICookBookVO.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "results/SuccessViewLogic.h"
#include "ui/ParticlePlayHelper.h"

namespace {
constexpr const char* kCoinSprite = "common_gold_big_new";
}

void SettlementElementLogic::UpdateView(const ItemVO& item, SuccessViewLogic* owner) {
  ItemVo = item;
  successViewLogic = engine::Handle<SuccessViewLogic>(owner);
  UpdateIcon();
  UpdateLb();
}

std::string SettlementElementLogic::GetFileName(const ItemVO& item) {
  // An id without a row gives an empty name, which makes UpdateIcon leave the icon alone.
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(item.id);
  return row ? row->icon : std::string();
}

engine::Vector3 SettlementElementLogic::IconScale(engine::Vector2 spriteSize) {
  // Guards the divisions below; a sprite without a size keeps scale 1.
  if (spriteSize.x <= 0 || spriteSize.y <= 0) return engine::Vector3::one();
  // At native size the drawn width comes to 92 * 0.8 = 73.6: a sprite of 184 by 184 gets 0.4 on
  // both axes.
  const float x = 92.0f / spriteSize.x * 0.8f;
  return {x, x / (spriteSize.x / spriteSize.y), 1};
}

void SettlementElementLogic::UpdateIcon() {
  std::string name = GetFileName(ItemVo);
  engine::Image* icon = ElementIcon.Get();
  if (name.empty() || !icon) return;
  // The coin's table icon gives way to a fixed sprite, but only after the test for an empty name.
  if (ItemVo.id == static_cast<int>(EItemID::Coin)) name = kCoinSprite;
  // The sprite is already shown, so neither the load nor the scaling is repeated.
  if (icon->sprite.name() == name) return;
  const auto holder = SpriteSearch::GetSpriteDepend(name);
  SuccessViewLogic* owner = successViewLogic.Get();
  engine::Sprite sprite = holder && owner ? owner->SetImageSprite(icon, name, *holder) : engine::Sprite{};
  if (!sprite) {
    engine::Debug::LogError("加载资源失败：" + name);
    return;
  }
  // Native size comes first, as the scale is worked out from the sprite's own pixels.
  icon->SetNativeSize();
  icon->transform().set_localScale(IconScale(sprite.size()));
}

void SettlementElementLogic::UpdateLb() {
  engine::Text* lb = ElementLb.Get();
  if (ItemVo.id == 0) return;
  if (ItemVO::GetItemType(ItemVo.id) == EItemType::Cookbook) {
    // For a cookbook num is a key into CookBookMap, not a count; without a row the label falls
    // back to "+num".
    if (const ICookBookVO* row = StaticDataManager::GetInstance().CookBookMap.GetItem(ItemVo.num)) {
      if (lb) lb->text = LocalizedLang::GetUIValueByKey(row->EnName);
      return;
    }
  }
  // The reward item keeps its whole count; only the text starts at the base share.
  shownCount = ItemVo.num;
  // Reset at each call, so a cell given another item drops its former multiple.
  countUpMultiple = 1;
  int multiple = 1;
  // A lone die keeps multiple 1, as 1 / 2 would show "+0".
  if (ItemVo.id == static_cast<int>(EItemID::TakeawayPizza))
    multiple = ObjectManager::GetInstance().takeawayModel->GetDoubleItemMultiple();
  else if (ItemVo.id == static_cast<int>(EItemID::RichManDice) && ItemVo.num > 1)
    multiple = 2;
  // With multiple 2 a count of 6 starts at "+3"; 7 starts at "+3" too, since the division drops
  // the remainder, and still ends at "+7".
  if (multiple > 1) {
    countUpMultiple = multiple;
    shownCount = ItemVo.num / multiple;
    if (SuccessViewLogic* owner = successViewLogic.Get()) owner->AddTakeAwayAction(this);
  }
  if (lb) lb->text = "+" + std::to_string(shownCount);
}

void SettlementElementLogic::PlayCountUp() {
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Owned(this, "SettlementElement.CountUp",
                                 [this](float) {
                                   if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = 1;
                                   if (engine::Text* lb = ElementLb.Get())
                                     lb->text = "+" + std::to_string(ItemVo.num);  // what is paid
                                   if (engine::Animation* a = anim.Get()) a->Play("SettlementElement_begin2_ani");
                                   if (engine::Text* lb = ElementLb.Get()) {
                                     // A short flash under the count; it hides itself once played.
                                     engine::GameObject* fx = engine::Layout::Instantiate(
                                         "Prefab/Effect/effect_ui_shoujifankui2", &lb->transform());
                                     if (auto* helper = fx ? fx->GetComponent<Orv::ParticlePlayHelper>() : nullptr)
                                       helper->PlayFx(&lb->transform(), kFlashSeconds);
                                   }
                                 }),
      kCountUpDelay, 1, -1);
}

void SettlementElementLogic::ChangeTextScal(int totalRows, int row) {
  // propScals has three entries; any other row count leaves the cell as it is.
  if (totalRows > 3 || totalRows < 1) return;
  const PropScale& p = propScals[totalRows - 1];
  engine::Text* lb = ElementLb.Get();
  if (lb) lb->fontSize = p.fontSize;
  auto whiten = [&] {
    if (!lb) return;
    lb->color = engine::Color::white();
    if (auto* shadow = lb->gameObject().GetComponent<engine::Shadow>()) shadow->effectColor = smallShadowColor;
  };
  // Rows count from 1: in a grid of two, row 1 gets scale 1.0 and row 2 gets 0.9.
  if (row >= 2) {
    whiten();
    transform().set_localScale(engine::Vector3::one() * p.otherRows);
    return;
  }
  // In the first row a currency keeps its text colour, while later rows whiten every item.
  if (ItemVO::GetItemType(ItemVo.id) != EItemType::Currency) whiten();
  transform().set_localScale(engine::Vector3::one() * p.firstRow);
}

void SettlementElementLogic::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }

/*
 * Shows one symbol of a reel and swaps it while the strip turns. SetItemData is the one path that
 * paints a cell: the reel calls it for the strip and for the result, and ResetItemData calls it
 * for random filler when a cell wraps to the top. Sprite names are looked up once per reward id
 * and then come from the shared map, so a changed name shows only after that map was cleared.
 */
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"

#include "activities/GiftViewSupport.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Random.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "skins/ClothConfigVO.h"
#include "skins/RoleClothModel.h"

void SlotMachineTurnItemEntity::Init(SlotMachineViewLogic* screen, engine::Transform* parent, engine::Vector3 position) {
  logic = engine::Handle<SlotMachineViewLogic>(screen);
  gameObject().transform().SetParent(parent, false);
  transform().set_localScale({1, 1, 1});
  transform().set_localPosition(position);
}

float SlotMachineTurnItemEntity::SymbolScale(const SlotMachineRewardVO& reward) {
  if (reward.type != SlotMachineRewardType::Currency) return 0.9f;
  return reward.itemId == 1001 ? 1.4f : 1.0f;
}

std::string SlotMachineTurnItemEntity::SymbolSprite(const SlotMachineRewardVO& reward) {
  switch (reward.type) {
    case SlotMachineRewardType::Currency: {
      const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(reward.itemId);
      return row ? row->icon : "";
    }
    case SlotMachineRewardType::Cosplay:
      return StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(reward.itemId, reward.num).value_or("");
    case SlotMachineRewardType::Character: {
      RoleClothModel* clothes = ObjectManager::GetInstance().roleClothModel.get();
      const ClothConfigVO* row = clothes ? clothes->GetClothBy_ChaID_ClothID(reward.itemId, reward.num) : nullptr;
      return row ? row->iconName : "";
    }
  }
  // Reached when the table holds a type outside the enum.
  return "";
}

void SlotMachineTurnItemEntity::SetItemData(const SlotMachineRewardVO& reward) {
  curId = reward.id;
  engine::Text* amount = text.Get();
  if (amount && originalPos == engine::Vector3{-1, -1, -1}) originalPos = amount->transform().localPosition();
  auto cached = spsDic.find(reward.id);
  if (cached == spsDic.end()) cached = spsDic.emplace(reward.id, SymbolSprite(reward)).first;
  if (amount) {
    const bool item = reward.type == SlotMachineRewardType::Currency;
    amount->gameObject().SetActive(item);
    if (item) {
      amount->transform().set_localPosition(originalPos);
      amount->text = "x" + std::to_string(reward.num);
    }
  }
  if (engine::Image* picture = main.Get()) {
    // The screen normally loads the sprites; a cell whose screen handle no longer resolves loads
    // through itself.
    Orv::BaseViewLogic* loader = logic.Get();
    if (!loader) loader = this;
    if (!cached->second.empty()) GiftViewSupport::SetSprite(loader, picture, cached->second);
    picture->SetNativeSize();
    // The scale works on top of the native size, so coins are drawn at 1.4 times the size of their
    // own sprite.
    const float s = SymbolScale(reward);
    picture->transform().set_localScale({s, s, 1});
  }
}

void SlotMachineTurnItemEntity::ResetItemData(engine::Vector3 position) {
  transform().set_localPosition(position);
  SlotMachineModel* model = ObjectManager::GetInstance().slotMachineModel.get();
  if (!model || model->rewardDic.empty()) return;
  // The upper bound is exclusive: 8 rows give Range(1, 9), so ids 1 to 8. An id that is not found
  // falls back to the first row. Weights play no part, since filler does not decide the payout.
  const int32_t id = engine::Random::Range(1, static_cast<int32_t>(model->rewardDic.size()) + 1);
  const auto it = model->rewardDic.find(id);
  SetItemData(*(it != model->rewardDic.end() ? it->second : model->rewardDic.begin()->second));
}

void SlotMachineTurnItemEntity::ShowGlow(bool show) {
  engine::GameObject* g = glow.Get();
  if (!g) return;
  g->SetActive(show);
  if (show) g->transform().set_localPosition(glowShow);
}

void SlotMachineTurnItemEntity::OnDestroy() {
  // The map is static, so one destroyed cell empties it for all; a later SetItemData looks the
  // names up again.
  spsDic.clear();
  Orv::BaseViewLogic::OnDestroy();
}

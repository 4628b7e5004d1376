// The building-skin spending tag over the skin model's owned skins.
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/Strings.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "shop/ShopVO.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownCosplayItem.h"
#include "town/ITownSlotItem.h"

namespace {
// Null while there is no ObjectManager or it holds no skin model; the callers then do nothing or
// count 0.
CosplayDataModel* Skins() {
  if (!engine::Singleton<ObjectManager>::Exists()) return nullptr;
  return ObjectManager::GetInstance().cosplayDataModel.get();
}

// A slot without a row in the story data does not count.
bool CountsForTheTag(int slotId) {
  const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId);
  return row && row->cosplayTag == 1;
}

// Counts the slots in the map, not the skins in them: a slot with three skins adds 1. The result
// is the divisor of the spending ratio.
int QualifyingSlots(const CosplayDataModel& skins) {
  int k = 0;
  for (const auto& [slotId, owned] : skins.cosplayMap)
    if (CountsForTheTag(slotId)) ++k;
  return k;
}
}  // namespace

int UserTagModel::QualifyingCosplaySlots() {
  const CosplayDataModel* skins = Skins();
  return skins ? QualifyingSlots(*skins) : 0;
}

// This overload only finds the slot count; the one that takes the count holds the rule.
void UserTagModel::AddTag_Cosplay() {
  if (const CosplayDataModel* skins = Skins()) AddTag_Cosplay(QualifyingSlots(*skins));
}

void UserTagModel::AddBuyCosplayCount(int useCoinNum) {
  if (const CosplayDataModel* skins = Skins()) AddBuyCosplayCount(useCoinNum, QualifyingSlots(*skins));
}

void UserTagModel::InitOldPlayCosplayTagBuyNum() {
  const CosplayDataModel* skins = Skins();
  // Runs only while the count is still 0, so purchases already counted are not added a second
  // time.
  if (!skins || !userTagVO || userTagVO->cosplayTag_buyNum > 0) return;
  int bought = 0;
  for (const auto& [slotId, owned] : skins->cosplayMap) {
    if (owned.empty() || !CountsForTheTag(slotId)) continue;
    // One slot can add several purchases. With three skins, one for 500 coins, one for money and
    // one with consumeNum 0, bought grows by 2.
    for (const std::string& piece : skins->GetSlotCosplayIdsBySplite(slotId)) {
      int32_t skinId = 0;
      // A piece that is no number, or has no row for this slot, is logged and skipped; the rest of
      // the slot is still counted.
      const ITownCosplayItem* row = engine::Strings::TryParse(piece, skinId)
                                        ? StoryDataManager::GetInstance().GetCosplayItemByCoplayId(slotId, skinId)
                                        : nullptr;
      if (!row) {
        engine::Debug::Log("slotID ==== " + std::to_string(slotId));
        continue;
      }
      const bool paid = row->consumeType == CosplayConsumeType::CCT_COIN || row->consumeType == CosplayConsumeType::CCT_MONEY;
      if (paid && row->consumeNum > 0) ++bought;
    }
  }
  if (bought > 0) {
    userTagVO->cosplayTag_buyNum = bought;
    SaveUserPBData();
  }
  // Runs even when nothing was bought, so a player without purchases gets a tag too.
  AddTag_Cosplay();
}

void UserTagModel::BuyCosplayGiftCall(const ShopVO& shopInfo) {
  const CosplayDataModel* skins = Skins();
  if (!skins || !userTagVO) return;
  int locked = 0;
  // Only skins still locked count, so this has to run before the pack's rewards unlock them. A
  // pack with three skins of which one is already unlocked adds 2.
  for (const ItemRewardVO& r : shopInfo.getSpecialRewardList())
    if (r.itemType == ItemRewardType::Cosplay && skins->isCosplayLock(r.id, r.itemValue)) ++locked;
  if (locked <= 0) return;
  userTagVO->cosplayTag_buyNum += locked;
  AddTag_Cosplay();
}

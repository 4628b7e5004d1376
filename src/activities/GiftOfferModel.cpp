/*
 * Reads the gift offer limits from the configuration and picks the gift products out of the shop
 * catalogue. InitModel fills the limits through ReadIceConfig. The look-ups keep no state and go
 * through the catalogue again on each call, so they follow a changed list. GetIceMaxIndex and
 * GetIceShopVo both narrow GetIceShopVos to the player's tag, with both sides in lower case.
 */
#include "activities/GiftOfferModel.h"

#include <cstdlib>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/text/Utf8.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"

namespace {

// A whole decimal number, or nothing.
std::optional<int32_t> IceConfigNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The number must use up the whole text: "12" passes, while "12a" and "abc" count as no number.
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return static_cast<int32_t>(value);
}

std::string IcePlayerTag() {
  UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get();
  return tags ? engine::Utf8::ToLower(tags->GetUserTag()) : std::string();
}

}  // namespace

void GiftOfferModel::InitModel() {
  Orv::CallTrace::Record("GiftOfferModel.InitModel");
  ReadIceConfig();
}

void GiftOfferModel::ReadIceConfig() {
  StaticDataManager& tables = StaticDataManager::GetInstance();
  const std::string open = tables.getConfigConstant("Specialgift_openConfig", "");
  int32_t* limits[] = {&minLevelLimit, &maxLevelLimit, &coinLimit, &timeLimit};
  size_t start = 0;
  for (int32_t* limit : limits) {
    if (start > open.size()) break;
    const size_t cut = open.find(';', start);
    const std::string part = open.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    // An empty part still holds its place: "5;;80" sets the lowest level to 5 and the coins to 80,
    // and leaves the highest level and the idle time alone.
    if (auto number = IceConfigNumber(part)) *limit = *number;
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  // Unlike the limits above, a missing or unreadable spacing goes back to 25 and not to the value
  // held before.
  levelSpacing = IceConfigNumber(tables.getConfigConstant("specialgift_levelConfig", "")).value_or(25);
}

std::vector<ShopVO> GiftOfferModel::GetIceShopVos() {
  std::vector<ShopVO> out;
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  if (!shop) return out;
  for (const ShopVO& p : shop->GetAllShopList())
    if (p.type == static_cast<int>(ProductType::LIMITEDTIME)) out.push_back(p);
  return out;
}

int32_t GiftOfferModel::GetIceMaxIndex() {
  const std::string tag = IcePlayerTag();
  int32_t most = 0;
  for (const ShopVO& p : GetIceShopVos())
    if (engine::Utf8::ToLower(p.userTag) == tag && p.order > most) most = p.order;
  return most;
}

std::optional<ShopVO> GiftOfferModel::GetIceShopVo(int32_t index) {
  const std::string tag = IcePlayerTag();
  for (const ShopVO& p : GetIceShopVos())
    if (p.order == index && engine::Utf8::ToLower(p.userTag) == tag) return p;
  return std::nullopt;
}

int32_t GiftOfferModel::NeutralGiftId(const ShopVO& product) {
  // An iOS product 1005 gives 5, and an Android product 5 stays 5.
  return SDKManager::Instance().platform == "ios" ? product.id - 1000 : product.id;
}

void GiftOfferModel::OpenIceView() { Orv::CallTrace::Record("GiftOfferModel.OpenIceView"); }

#include "shop/ShopVO.h"

#include "engine/text/Strings.h"
#include "shop/IShopItem.h"

namespace {
std::string ShopVONotNull(const std::string& text) { return text == "null" ? std::string() : text; }
}  // namespace

ShopVO ShopVO::FromShopItem(const IShopItem& r) {
  ShopVO v;
  v.id = r.id;
  v.name = r.name;
  v.nameCN = r.nameCN;
  v.device = r.device;
  v.type = r.type;
  v.file = ShopVONotNull(r.file);
  v.order = r.order;
  v.sign = r.sign;
  v.obtain = ShopVONotNull(r.obtain);
  v.specialObtain = ShopVONotNull(r.specialObtain);
  v.dailyObtain = ShopVONotNull(r.dailyObtain);
  v.recommend = r.recommend;
  v.consumable = r.consumable;
  v.display = r.display;
  v.cVersion = r.cVersion;
  v.desc = r.desc;
  v.discount = r.discount;
  v.price = r.price;
  v.count = r.count;
  v.obtainType = r.obtainType;
  v.ad = r.ad;
  v.payId = r.payId;
  v.timer = r.timer;
  v.groupIndex = r.groupIndex;
  v.localPrice = r.price;
  v.currencyCode = r.currencyCode;
  v.price_amount_micros = r.price_amount_micros;
  v.shopItemId = r.shopItemId;
  v.ABtest1 = r.ABtest1;
  v.ABtest2 = r.ABtest2;
  v.userTag = r.userTag;
  v.UnivalenceUserTag = r.UnivalenceUserTag;
  v.poptype = r.poptype;
  v.primeId = r.primeId;
  return v;
}

ShopVO ShopVO::Marker(const std::string& marker) {
  ShopVO v;
  v.staticString = marker;
  return v;
}

std::vector<ItemVO> ShopVO::ParseItemRewards(const std::string& text) {
  std::vector<ItemVO> out;
  if (text.empty() || text == "null") return out;
  for (const std::string& entry : engine::Strings::Split(text, ';')) {
    const auto parts = engine::Strings::Split(entry, '|');
    if (parts.size() < 2) continue;
    const int num = engine::Strings::ToInt(parts[1], 0);
    if (num > 0) out.emplace_back(engine::Strings::ToInt(parts[0], 0), num);
  }
  return out;
}

std::vector<ItemRewardVO> ShopVO::ParseSpecialRewards(const std::string& text) {
  std::vector<ItemRewardVO> out;
  if (text.empty() || text == "null") return out;
  for (const std::string& entry : engine::Strings::Split(text, ';')) {
    const auto parts = engine::Strings::Split(entry, '|');
    if (parts.size() < 3) continue;
    const int kind = engine::Strings::ToInt(parts[0], 0);
    const int id = engine::Strings::ToInt(parts[1], 0);
    const int num = engine::Strings::ToInt(parts[2], 0);
    if (kind == 1 && num >= 1) out.emplace_back(id, num);
    if (kind == 2) out.emplace_back(id, 1, ItemRewardType::Cosplay, num);
  }
  return out;
}

const std::vector<ItemVO>& ShopVO::getRewardList() const {
  if (!rewardParsed_) rewardList_ = ParseItemRewards(obtain), rewardParsed_ = true;
  return rewardList_;
}

const std::vector<ItemRewardVO>& ShopVO::getSpecialRewardList() const {
  if (!specialParsed_) {
    specialParsed_ = true;
    if (specialRewardList.empty()) specialRewardList = ParseSpecialRewards(specialObtain);
  }
  return specialRewardList;
}

const std::vector<ItemVO>& ShopVO::getDailyRewardList() const {
  if (!dailyParsed_) dailyRewardList_ = ParseItemRewards(dailyObtain), dailyParsed_ = true;
  return dailyRewardList_;
}

int ShopVO::GetItemNum(int itemId) const {
  int sum = 0;
  for (const ItemVO& r : getRewardList())
    if (r.id == itemId) sum += r.num;
  return sum;
}

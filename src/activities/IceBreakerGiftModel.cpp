/*
 * Runs a chain of timed gift offers, one product after another in rising order, and saves its
 * progress under one key. InitModel loads the record and finds the product it names; OpenIceView
 * starts the first offer and OpenIceActivity the next ones, both through StartOffer.
 * CloseIceActivity ends an offer and, after a purchase or the last order, the whole chain.
 * Purchase results reach it from the event bus through OnPurchaseComplete and VerifyOrderCallback.
 * The record and the copy of the product, iceGiftShopVO, must change together, since the time left
 * needs both.
 */
#include "activities/IceBreakerGiftModel.h"

#include <cstdlib>

#include "activities/FurnitureGiftViewLogic.h"
#include "activities/IceGiftViewLogic.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/Utf8.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "player/GameDataModel.h"
#include "shop/PayEventData.h"
#include "shop/ProductModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "story/tutorial/GuideManager.h"
#include "ui/ViewManager.h"

namespace {

// A whole decimal number, or nothing.
std::optional<int32_t> IceConfigNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Anything left after the digits rejects the text, so "30s" does not pass for 30.
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return static_cast<int32_t>(value);
}

std::string IcePlayerTag() {
  UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get();
  return tags ? engine::Utf8::ToLower(tags->GetUserTag()) : std::string();
}

int32_t IceLevelId() {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  // Without the game model the level counts as 0, which keeps the level conditions below from
  // passing under ordinary positive limits.
  return game ? game->GetStageId(GameCSVType::MainLine) : 0;
}

bool IceServerShopUsable() { return ProductModel::Instance().canUseServerShop; }

}  // namespace

SpecialGiftModel::SpecialGiftModel() {
  // Purchase results are heard from construction on, while the shop list is heard only after
  // InitModel. Until an offer is open OnPurchaseComplete ignores what it gets.
  Orv::EventManager::Instance().AddEventListener(UserEventType::OPEN_RECEIVE_REWARD,
                                                 engine::Bind(this, &SpecialGiftModel::OnPurchaseComplete));
}

SpecialGiftModel::~SpecialGiftModel() {
  // Models live for the run; this only matters when tests tear the registry down before the bus.
  if (!engine::Singleton<Orv::EventManager>::Exists()) return;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &SpecialGiftModel::OnPurchaseComplete));
  // The flag is set only by InitModel, so a model that was never initialised has no shop listener
  // to take off.
  if (shopListening_)
    bus.RemoveEventListener(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST,
                            engine::Bind(this, &SpecialGiftModel::UpdateIceSpecialGiftVO));
}

void SpecialGiftModel::InitModel() {
  Orv::CallTrace::Record("SpecialGiftModel.InitModel");
  iceShopVos = GetIceShopVos();
  // Everything goes back to its defaults before the load, so a second InitModel with no saved
  // record does not keep the earlier progress.
  iceSpecialGiftVO = SpecialGiftVO();
  iceGiftShopVO.reset();
  isReachOpening = false;
  const std::optional<std::string> saved = GetItem(std::string(userIceSpecialGiftKey));
  if (saved && !saved->empty() && !iceSpecialGiftVO.FromJsonOverwrite(*saved)) {
    engine::Debug::LogError(std::string("SpecialGiftModel: the saved record ") + userIceSpecialGiftKey +
                            " is not readable; the ice-breaker chain starts again");
    // The record is replaced whole, so no field that the failed read may have filled survives.
    iceSpecialGiftVO = SpecialGiftVO();
  }
  // InitModel can run again without adding a second listener.
  if (!shopListening_) {
    Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST,
                                                   engine::Bind(this, &SpecialGiftModel::UpdateIceSpecialGiftVO));
    shopListening_ = true;
  }
  // Called directly so that a loaded gift id gets its product now and not at the next shop event;
  // it has to follow the load, because it reads giftId.
  UpdateIceSpecialGiftVO(0, {});
  ReadIceConfig();
}

void SpecialGiftModel::UpdateIceSpecialGiftVO(int, const engine::EventData&) {
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  if (!shop) return;
  shop->ResetReload();
  iceShopVos = GetIceShopVos();
  // No offer has been started yet, so there is no product to look up.
  if (iceSpecialGiftVO.giftId <= 0) return;
  const ShopVO* found = shop->GetShopVOById(iceSpecialGiftVO.giftId);
  // The product is copied, so it does not depend on the catalogue's entry staying in place. If the
  // id is gone the copy is dropped too, and IceSecondsLeft then gives 0.
  if (found) iceGiftShopVO = *found;
  else iceGiftShopVO.reset();
}

void SpecialGiftModel::SaveIceData() { SaveItem(std::string(userIceSpecialGiftKey), iceSpecialGiftVO.ToJson()); }

bool SpecialGiftModel::GetReachOpening() const { return IceLevelId() >= maxLevelLimit; }

bool SpecialGiftModel::GetIceCanOpen() const {
  // An ended chain or an empty product list rules everything out, even an offer still marked open.
  if (!IceServerShopUsable() || iceShopVos.empty() || iceSpecialGiftVO.isEnd) return false;
  if (iceSpecialGiftVO.isOpen) return true;
  // Once reached, the opening level is remembered until the next InitModel.
  if (!isReachOpening) isReachOpening = GetReachOpening();
  // With a spacing of 25 and the last offer closed at level 20, the next may open from level 45.
  return isReachOpening && IceLevelId() >= levelSpacing + iceSpecialGiftVO.LastOverLevel;
}

bool SpecialGiftModel::IsCheckIceGift() const {
  const GuideManager& guides = GuideManager::Instance();
  // Index 0 means that no offer has started, so this check serves the first offer only, and it
  // holds back while a guide is open or playing.
  return IceServerShopUsable() && !iceSpecialGiftVO.isEnd && !iceSpecialGiftVO.isOpen && iceSpecialGiftVO.giftIndex == 0 &&
         !guides.HasOpenGuide && !guides.IsPlayGuide() && !iceShopVos.empty();
}

bool SpecialGiftModel::IceMayOpen() const {
  // The condition both openers share: a usable shop with products, and a chain neither ended nor
  // in the middle of an offer.
  return IceServerShopUsable() && !iceShopVos.empty() && !iceSpecialGiftVO.isEnd && !iceSpecialGiftVO.isOpen;
}

void SpecialGiftModel::StartOffer(const ShopVO& product, int32_t order) {
  iceSpecialGiftVO.isOpen = true;
  iceSpecialGiftVO.openTime = Orv::TimeManager::GetTimeStamp(true);
  iceSpecialGiftVO.giftIndex = order;
  iceGiftShopVO = product;
  iceSpecialGiftVO.giftId = NeutralGiftId(product);
  // Saved last, when all the fields are set. The record holds only the product's neutral id, from
  // which InitModel finds the product again.
  SaveIceData();
}

void SpecialGiftModel::OpenIceView() {
  if (!IceMayOpen() || iceSpecialGiftVO.giftIndex != 0 || GetIceMaxIndex() < 1) return;
  const std::optional<ShopVO> first = GetIceShopVo(1);
  if (!first) return;
  // The offer starts before the window is requested, so the window finds it open; without a view
  // manager it still starts and is saved.
  StartOffer(*first, 1);
  auto data = std::make_shared<IceGiftViewData>();
  data->state = 0;
  if (Orv::ViewManager::Exists())
    Orv::ViewManager::Instance().ShowView<IceGiftViewLogic>(data, Orv::ViewManager::ViewLayer::MESSAGE, true);
}

void SpecialGiftModel::OpenIceActivity() {
  if (!IceMayOpen()) return;
  if (!isReachOpening) isReachOpening = GetReachOpening();
  if (!isReachOpening) return;
  // After offer 1 the next is 2. A gap in the orders stops the chain: with only 1 and 3 in the
  // list, order 2 has no product and nothing starts.
  const int32_t next = iceSpecialGiftVO.giftIndex + 1;
  if (next > GetIceMaxIndex()) return;
  const std::optional<ShopVO> product = GetIceShopVo(next);
  if (!product) return;
  StartOffer(*product, next);
}

void SpecialGiftModel::CloseIceActivity(bool isBuy) {
  // Closing twice does no harm: the second call returns here and keeps the level and end mark of
  // the first.
  if (!iceSpecialGiftVO.isOpen) return;
  iceSpecialGiftVO.isOpen = false;
  iceSpecialGiftVO.LastOverLevel = IceLevelId();
  // With three orders, offer 2 closed unsold leaves the chain alive for offer 3; a purchase at any
  // order, or closing offer 3, ends it.
  if (isBuy || iceSpecialGiftVO.giftIndex == GetIceMaxIndex()) iceSpecialGiftVO.isEnd = true;
  SaveIceData();
}

int64_t SpecialGiftModel::IceSecondsLeft() const {
  if (!iceGiftShopVO) return 0;
  // Opened at 1000 with a timer of 3600, the offer has 600 seconds left at 4000. The result goes
  // negative once the time has passed, and nothing is closed here.
  return iceSpecialGiftVO.openTime + iceGiftShopVO->timer - Orv::TimeManager::GetTimeStamp(true);
}

bool SpecialGiftModel::HaveLightning() const {
  if (!iceGiftShopVO) return false;
  // Reward text that yields no rewards is logged as unreadable, while an empty text or "null"
  // simply means no rewards.
  if (!iceGiftShopVO->obtain.empty() && iceGiftShopVO->obtain != "null" && iceGiftShopVO->getRewardList().empty()) {
    engine::Debug::LogError("SpecialGiftModel: the rewards of ice-breaker product " + std::to_string(iceGiftShopVO->id) +
                            " are not readable: \"" + iceGiftShopVO->obtain + "\"");
    return false;
  }
  return iceGiftShopVO->GetItemNum(2001) > 0;
}

void SpecialGiftModel::OnIceAnalytic(const ShopVO&, int giftType) { FurnitureGiftViewLogic::EventDotMethod(4, 5, giftType); }

void SpecialGiftModel::VerifyOrderCallback(const ShopVO& product) {
  // The product's own id is compared and not the saved giftId, which on iOS is lower by 1000.
  if (iceGiftShopVO && iceGiftShopVO->id == product.id) CloseIceActivity(true);
}

void SpecialGiftModel::OnPurchaseComplete(int, const engine::EventData& data) {
  if (!iceSpecialGiftVO.isOpen || !iceGiftShopVO || data.kind() != engine::EventData::Kind::String) return;
  PayEventData pay;
  // A failed purchase or a payload without a product leaves the offer open.
  if (!pay.FromJsonOverwrite(data.AsString()) || !pay.isSuccess || !pay.hasShopVO) return;
  VerifyOrderCallback(pay.shopVO);
}

void SpecialGiftModel::ReadIceConfig() {
  StaticDataManager& tables = StaticDataManager::GetInstance();
  const std::string open = tables.getConfigConstant("Specialgift_openConfig", "");
  int32_t* limits[] = {&minLevelLimit, &maxLevelLimit, &coinLimit, &timeLimit};
  size_t start = 0;
  for (int32_t* limit : limits) {
    if (start > open.size()) break;
    const size_t cut = open.find(';', start);
    const std::string part = open.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    // A limit without a number keeps the value it has now, so reading the configuration again does
    // not restore defaults.
    if (auto number = IceConfigNumber(part)) *limit = *number;
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  levelSpacing = IceConfigNumber(tables.getConfigConstant("specialgift_levelConfig", "")).value_or(25);
}

std::vector<ShopVO> SpecialGiftModel::GetIceShopVos() {
  std::vector<ShopVO> out;
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  if (!shop) return out;
  // The products are copied out, so the list stays usable when the catalogue changes, but it shows
  // the new one only after another call.
  for (const ShopVO& p : shop->GetAllShopList())
    if (p.type == static_cast<int>(ProductType::LIMITEDTIME)) out.push_back(p);
  return out;
}

int32_t SpecialGiftModel::GetIceMaxIndex() {
  const std::string tag = IcePlayerTag();
  int32_t most = 0;
  for (const ShopVO& p : GetIceShopVos())
    if (engine::Utf8::ToLower(p.userTag) == tag && p.order > most) most = p.order;
  return most;
}

std::optional<ShopVO> SpecialGiftModel::GetIceShopVo(int32_t index) {
  const std::string tag = IcePlayerTag();
  for (const ShopVO& p : GetIceShopVos())
    if (p.order == index && engine::Utf8::ToLower(p.userTag) == tag) return p;
  return std::nullopt;
}

int32_t SpecialGiftModel::NeutralGiftId(const ShopVO& product) {
  return SDKManager::Instance().platform == "ios" ? product.id - 1000 : product.id;
}


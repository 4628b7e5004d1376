/*
 * Keeps the shop's catalogue, builds the lists the shop pages show, and carries a purchase from
 * the click to its rewards. The catalogue lives in ProductModel; this class picks its source,
 * keeps a copy filtered by user tag, and derives the page lists from that copy. A purchase first
 * uploads the player's data, then calls the store, then has the server verify the order, and
 * grants rewards only on the server's answer. Successful orders that cannot be verified before
 * login wait in ProductModel's cache and are replayed after login through the same events, with
 * consumeCache set.
 */
#include "shop/ShopDataMode.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "activities/IMailVO.h"
#include "activities/IceBreakerGiftModel.h"
#include "activities/MailModel.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/SerializableDataList.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "server/NetLoadingViewLogic.h"
#include "server/ServerManager.h"
#include "shop/IAPServerManager.h"
#include "shop/IShopItem.h"
#include "shop/IShopRankVO.h"
#include "shop/MonthCardModel.h"
#include "shop/PayManager.h"
#include "shop/PiggyBankModel.h"
#include "shop/ProductModel.h"
#include "shop/ProductType.h"
#include "shop/UserADDataModel.h"
#include "shop/VerifyResultData.h"
#include "skins/CosplayDataModel.h"
#include "town/TownSlotManager.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
// Added to a base id to get the iOS id of the same product, so base id 12 is looked up as 1012
// there and as 12 elsewhere.
constexpr int kShopIos = 1000;

bool ShopIsKind(const ShopVO& p, ProductType kind) { return p.type == static_cast<int>(kind); }

// May return null, so the callers test the pointer before using it.
PayManager* ShopPay() { return SDKManager::Instance().payManager.get(); }
}  // namespace

ShopDataMode::ShopDataMode() {
  auto& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::LOGIN_GAME_SERVER_SUCCEED, engine::Bind(this, &ShopDataMode::OnLogin));
  bus.AddEventListener(Orv::EventManager::EVENT_PURCHASE_COMPLETE, engine::Bind(this, &ShopDataMode::OnPurchaseEvent));
  bus.AddEventListener(UserEventType::IPA_VERIFY_ORDER_EVENT, engine::Bind(this, &ShopDataMode::OnVerifyEvent));
  bus.AddEventListener(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST, engine::Bind(this, &ShopDataMode::OnShopListUpdate));
  // The store's answers reach the catalogue's listener from the start.
  ProductModel::Instance();
}

// Each Bind pair here mirrors one in the constructor, so a listener added there needs its removal
// here. The existence test comes first because the event manager may already be gone at shutdown.
ShopDataMode::~ShopDataMode() {
  if (!engine::Singleton<Orv::EventManager>::Exists()) return;
  auto& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(UserEventType::LOGIN_GAME_SERVER_SUCCEED, engine::Bind(this, &ShopDataMode::OnLogin));
  bus.RemoveEventListener(Orv::EventManager::EVENT_PURCHASE_COMPLETE, engine::Bind(this, &ShopDataMode::OnPurchaseEvent));
  bus.RemoveEventListener(UserEventType::IPA_VERIFY_ORDER_EVENT, engine::Bind(this, &ShopDataMode::OnVerifyEvent));
  bus.RemoveEventListener(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST, engine::Bind(this, &ShopDataMode::OnShopListUpdate));
}

void ShopDataMode::InitModel() {
  Orv::CallTrace::Record("ShopDataMode.InitModel");
  // No saved mark and an empty one are both normal and pass silently; only text that fails to
  // parse is logged. In none of these cases does start-up stop.
  if (auto saved = GetItem(UserShopCacheKey); saved && !saved->empty() && !userShopCacheVo.FromJsonOverwrite(*saved))
    engine::Debug::LogError("ShopDataMode: the saved shop day mark is not readable; the daily pack starts afresh");
  SDKManager& sdk = SDKManager::Instance();
  // The check list replaces the catalogue only when the server configuration has arrived, the
  // network is up and checkShopVersion equals this build's version code.
  if (sdk.isServerConfigInit && sdk.nativeManager && sdk.nativeManager->IsNetAvailable()) {
    auto it = sdk.gameConfig.find("checkShopVersion");
    if (it != sdk.gameConfig.end() && it->second == sdk.nativeManager->GetVersionCode()) ReloadCheckShopList();
  }
}

int ShopDataMode::GetPlatformShopId(int id) { return SDKManager::Instance().platform == "ios" ? id + kShopIos : id; }

// A missing tag model, or a tag that IsTagName rejects, falls back to "natural", so the filter and
// the rank lookup below always have a tag to compare.
std::string ShopDataMode::CatalogueTag() {
  UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get();
  const std::string tag = tags ? tags->GetUserTag() : std::string();
  return UserTagModel::IsTagName(tag) ? tag : "natural";
}

// ---- catalogue

std::vector<ShopVO>& ShopDataMode::GetAllShopList() {
  ProductModel& products = ProductModel::Instance();
  // While the server list is not in, each call passes through here, asks PayManager again and
  // marks the tag-filtered copy for rebuilding. The call does not wait for the answer: the
  // fallbacks below serve the caller now, and the server's rows turn up in a later call.
  if (products.shopList.empty() || !products.isInitServerShop) {
    _isNeetReloadUserTageList = true;
    if (PayManager* pay = ShopPay()) {
      if (products.isInitServerShop)
        pay->GetSeverShopConfig();
      else
        pay->RequestServerData();
    }
    if (MonthCardModel* cards = ObjectManager::GetInstance().monthCardModel.get()) cards->ResetMonthCardShopVoList();
  }
  if (products.isInitServerShop && !products.isInitLocalPrice) products.loadProducts();
  // Sources in order of preference: the rows in DbShopList, the list built earlier from the static
  // table, and last the static table itself, which is then kept in localJsonShopList so it need
  // not be built twice.
  if (products.shopList.empty()) {
    if (!products.DbShopList.empty()) {
      products.shopList = products.DbShopList;
    } else if (localJsonShopList.empty()) {
      products.InitModelWithShopConfig(StaticDataManager::GetInstance().ShopList.list);
      localJsonShopList = products.shopList;
    } else {
      products.shopList = localJsonShopList;
    }
    products.loadProducts();
  }
  // Points at ProductModel's own vector and not at a copy, so a refill there is seen here, and
  // references to its rows do not outlive such a refill.
  shopList = &products.shopList;
  return *shopList;
}

void ShopDataMode::FilterUserTagShopVOList() {
  // Has to run before the flag is tested, because GetAllShopList may itself raise the flag.
  const std::vector<ShopVO>& all = GetAllShopList();
  if (!allUserTagShopVOList.empty() && !_isNeetReloadUserTageList) return;
  UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get();
  // Leaves the flag and the old copy untouched, so the next call tries again once the user tag is
  // there.
  if (!tags || !tags->userTagVO) return;
  const std::string tag = CatalogueTag();
  allUserTagShopVOList.clear();
  // For a player tagged "natural", rows tagged "all" or "natural" stay and rows with another tag
  // go. DISCARD rows are dropped whatever their tag. The device is not looked at until
  // GetShopList.
  for (const ShopVO& p : all)
    if (p.type != static_cast<int>(ProductType::DISCARD) && (p.userTag == "all" || p.userTag == tag))
      allUserTagShopVOList.push_back(p);
  _isNeetReloadUserTageList = false;
}

const std::vector<ShopVO>& ShopDataMode::GetUserTagShopVOList() {
  FilterUserTagShopVOList();
  return allUserTagShopVOList;
}

std::vector<ShopVO> ShopDataMode::GetShopListByProductType(int productType) {
  std::vector<ShopVO> out;
  for (const ShopVO& p : GetUserTagShopVOList())
    if (p.type == productType) out.push_back(p);
  return out;
}

// The pointer leads into the filtered copy and dies when that copy is rebuilt, which the next
// catalogue call may do. Copy the product if it is needed for longer.
const ShopVO* ShopDataMode::FirstOfKind(int productType) {
  for (const ShopVO& p : GetUserTagShopVOList())
    if (p.type == productType) return &p;
  return nullptr;
}

// Expects the base id, since the platform offset is added here: on iOS, 5 finds 1005, while
// passing 1005 would search for 2005. The search covers the whole catalogue, including rows the
// user tag hides. The result is a pointer into that catalogue, or null.
const ShopVO* ShopDataMode::GetShopVOById(int id, const std::function<bool(const ShopVO&)>& predicate) {
  const int platformId = GetPlatformShopId(id);
  for (const ShopVO& p : GetAllShopList())
    if (p.id == platformId && (!predicate || predicate(p))) return &p;
  return nullptr;
}

// The catalogue's own LIMITEDTIME rows never reach the shop page. They are replaced by the one
// product of the ice gift, and only while that gift is open, so the list ends with at most one
// such row.
void ShopDataMode::SelectIceGiftShopVO(std::vector<ShopVO>& list) {
  std::erase_if(list, [](const ShopVO& p) { return ShopIsKind(p, ProductType::LIMITEDTIME); });
  SpecialGiftModel* ice = ObjectManager::GetInstance().specialGiftModel.get();
  if (ice && ice->GetIceGiftOpenState() && ice->iceGiftShopVO) list.push_back(*ice->iceGiftShopVO);
}

// Applies the shop's display rules to a fresh copy, so callers may change the result freely. The
// call can also save the daily mark and clear daily purchases.
std::vector<ShopVO> ShopDataMode::GetShopList() {
  const std::string device = SDKManager::Instance().platform;
  std::vector<ShopVO> list;
  for (const ShopVO& p : GetUserTagShopVOList())
    if (p.device == device) list.push_back(p);
  auto removeKind = [&list](ProductType kind) {
    std::erase_if(list, [kind](const ShopVO& p) { return ShopIsKind(p, kind); });
  };
  auto hasKind = [&list](ProductType kind) {
    return std::any_of(list.begin(), list.end(), [kind](const ShopVO& p) { return ShopIsKind(p, kind); });
  };
  ObjectManager& models = ObjectManager::GetInstance();

  // Must come before the daily rule, which asks whether a LIMITEDTIME product is present and would
  // otherwise see the catalogue's unfiltered rows.
  SelectIceGiftShopVO(list);

  // Only a permanent removal hides the offer; a player whose ad-free time is limited can still buy
  // it.
  if (UserADDataModel* ads = models.userADDataModel.get(); ads && ads->IsPerpetualADRemoved()) removeKind(ProductType::REMOVEAD);

  if (hasKind(ProductType::EVERYDAY)) {
    // The two kinds do not appear together: a running limited offer pushes the daily pack out, and
    // the daily mark is then left as it is.
    if (hasKind(ProductType::LIMITEDTIME)) {
      removeKind(ProductType::EVERYDAY);
    } else {
      ProductModel& products = ProductModel::Instance();
      // Looks in the full catalogue and not in the filtered list, so a daily pack bought under
      // another user tag is still recognised. shopList is set by this point, because the loop at
      // the top went through GetAllShopList.
      auto isDaily = [this](int shopId) {
        for (const ShopVO& p : *shopList)
          if (p.id == shopId) return ShopIsKind(p, ProductType::EVERYDAY);
        return false;
      };
      // An answer of 1 starts a new daily round: the new mark is saved, and the daily packs are
      // taken off the purchased list so that the test below lets the pack show again.
      if (Orv::TimeManager::Instance().isEqualToDay(userShopCacheVo.lastOpenShopMilliTime) == 1) {
        userShopCacheVo.lastOpenShopMilliTime = Orv::TimeManager::GetTimeStamp(false);
        SaveItem(UserShopCacheKey, userShopCacheVo.ToJson());
        // Walks a copy, because removing ids from the list being iterated would invalidate the
        // loop.
        const std::vector<int> bought = products.purchasedShopIdList;
        for (int id : bought)
          if (isDaily(id)) products.removePurchasedShopId(id);
      }
      // A bought daily pack hides the whole EVERYDAY kind, not just the pack that was bought.
      if (std::any_of(products.purchasedShopIdList.begin(), products.purchasedShopIdList.end(), isDaily))
        removeKind(ProductType::EVERYDAY);
    }
  }

  // Both the configuration switch and condition 42 must hold; if either fails, MonthCardRule
  // strips the cards.
  const bool cardsOn = StaticDataManager::GetInstance().getConfigConstant("MonthCardSwitch", "0") == "1" &&
                       ConditionCtrl::GetConditionById(42);
  MonthCardRule(list, cardsOn);
  return list;
}

// Up to three cards leave the list as it is, order included. With more, the first three are kept
// and moved behind everything else: A, c1, c2, B, c3, c4 becomes A, B, c1, c2, c3.
void ShopDataMode::MonthCardRule(std::vector<ShopVO>& list, bool cardsOn) {
  auto card = [](const ShopVO& p) { return ShopIsKind(p, ProductType::MONTH_CARD); };
  if (!cardsOn) {
    std::erase_if(list, card);
    return;
  }
  if (std::count_if(list.begin(), list.end(), card) <= 3) return;
  std::vector<ShopVO> others, cards;
  for (ShopVO& p : list) (card(p) ? cards : others).push_back(std::move(p));
  // Can only shrink the vector, since the count above has already shown more than three cards.
  cards.resize(3);
  for (ShopVO& c : cards) others.push_back(std::move(c));
  list = std::move(others);
}

namespace {
// Takes the first row of the tag whose Type is at least rankType, so the table's order matters.
// With rows 1000 and 2000, asking for 1000 finds the first; were 2000 listed earlier, it would be
// returned instead. The result is null when no row fits.
const IShopRankVO* ShopRankRow(const std::string& tag, int rankType) {
  for (const IShopRankVO& row : StaticDataManager::GetInstance().shopRankList.list)
    if (row.userTag == tag && row.Type >= rankType) return &row;
  return nullptr;
}
}  // namespace

// The rank row both sorts and filters: a product whose id is not in it is left out, and ids with
// no product in the list are skipped. On iOS a Rank of "3;;1" gives products 1003 and then 1001.
// Without a rank row the result is empty, not the unsorted list.
std::vector<ShopVO> ShopDataMode::OrderProductListByShopRankConfig(const std::vector<ShopVO>& list, int rankType) {
  std::vector<ShopVO> out;
  const IShopRankVO* row = ShopRankRow(CatalogueTag(), rankType);
  if (!row) return out;
  for (const std::string& idText : engine::Strings::Split(row->Rank, ';')) {
    if (idText.empty()) continue;
    const int id = GetPlatformShopId(engine::Strings::ToInt(idText, 0));
    auto it = std::find_if(list.begin(), list.end(), [id](const ShopVO& p) { return p.id == id; });
    if (it != list.end()) out.push_back(*it);
  }
  return out;
}

// Rank type 0 is met by the tag's first row with a Type of 0 or more. A caller that already holds
// the shop list passes it in, which saves running GetShopList again.
std::vector<ShopVO> ShopDataMode::GetTopBannerList(bool recommend, const std::optional<std::vector<ShopVO>>& given) {
  const std::vector<ShopVO> source = given ? *given : GetShopList();
  std::vector<ShopVO> kept;
  for (const ShopVO& p : source) {
    const bool banner = ShopIsKind(p, ProductType::LIMITEDTIME) || ShopIsKind(p, ProductType::EVERYDAY) ||
                        ShopIsKind(p, ProductType::MONTH_CARD);
    if (banner && (!recommend || p.recommend == 1)) kept.push_back(p);
  }
  return OrderProductListByShopRankConfig(kept, 0);
}

std::vector<ShopVO> ShopDataMode::GetShopShowList(bool more) {
  const std::vector<ShopVO> shop = GetShopList();
  const bool ios = SDKManager::Instance().platform == "ios";
  std::vector<ShopVO> out;
  if (!more) {
    // The marker only reserves the banner's place on the page; the banner's products are fetched
    // separately through GetTopBannerList. No marker is added when the banner would be empty.
    if (!GetTopBannerList(true, shop).empty()) out.push_back(ShopVO::Marker("topBannerList"));
    const std::vector<ShopVO> ordered = OrderProductListByShopRankConfig(shop, 1000);
    // Reports the tag together with the rank row that was used, which tells a missing row (null
    // shopRank) from a row whose ids match no product.
    if (ordered.empty()) {
      const std::string tag = CatalogueTag();
      engine::json::Value params = engine::json::Value::object();
      const IShopRankVO* row = ShopRankRow(tag, 1000);
      engine::json::Value rank;
      if (row) engine::json::TryParseQuiet(engine::json::ToJson(*row), rank);
      params["shopRank"] = rank;
      params["userTageStr"] = tag;
      params["type"] = 1000;
      AnalyticInit::OnEvent("g_shopEmpty", engine::json::Dump(params));
    }
    out.insert(out.end(), ordered.begin(), ordered.end());
    // Without products the page shows nothing at all, not even its markers.
    if (ordered.empty()) return {};
    if (ios) out.push_back(ShopVO::Marker("reStore"));
    out.push_back(ShopVO::Marker("more"));
    return out;
  }
  // The second page uses rank type 2000 and takes banner products whether recommended or not.
  // Unlike the first page, it keeps its markers even when no product is ranked.
  if (!GetTopBannerList(false, shop).empty()) out.push_back(ShopVO::Marker("topBannerList"));
  const std::vector<ShopVO> ordered = OrderProductListByShopRankConfig(shop, 2000);
  out.insert(out.end(), ordered.begin(), ordered.end());
  if (ios) out.push_back(ShopVO::Marker("reStore"));
  return out;
}

// Rebuilds nothing by itself; the filtered copy is refilled the next time a list is asked for.
void ShopDataMode::ResetReload() {
  Orv::CallTrace::Record("ShopDataMode.ResetReload");
  _isNeetReloadUserTageList = true;
}

void ShopDataMode::OnShopListUpdate(int, const engine::EventData&) { _isNeetReloadUserTageList = true; }

void ShopDataMode::ReloadCheckShopList() {
  Orv::CallTrace::Record("ShopDataMode.ReloadCheckShopList");
  ProductModel& products = ProductModel::Instance();
  // Cleared before the new rows go in, so that prices loaded for the previous list are not taken
  // as valid for this one.
  products.isInitLocalPrice = false;
  products.InitModelWithShopConfig(StaticDataManager::GetInstance().CheckShopList.list);
  shopList = &products.shopList;
  products.loadProducts();
  products.canUseServerShop = false;
  useCheckShop = true;
}

// ---- purchase

void ShopDataMode::Toast(const char* key) {
  // Without a view manager the message is dropped and the purchase flow carries on.
  if (!Orv::ViewManager::Exists()) return;
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(std::string(key)), 2.0f),
      Orv::ViewManager::ViewLayer::POP);
}

void ShopDataMode::OpenNetLoading() {
  if (!Orv::ViewManager::Exists()) return;
  Orv::ViewManager::Instance().ShowView<NetLoadingViewLogic>(std::make_shared<NetLoadingViewData>(),
                                                             Orv::ViewManager::ViewLayer::POP, false);
}

// Nothing is sent to the store yet. The player's data is uploaded first, and UploadDataToServer
// goes on from the answer, so a player who cannot reach the server is never charged.
void ShopDataMode::PurchaseProduct(const ShopVO& product) {
  OpenNetLoading();
  cachePurchaseShopVo = product;
  PurchaseStepEventDot(1, &product, -1, "");
  // The bank as it stands goes up with the upload below: the server pays a bank's order from it.
  if (ShopIsKind(product, ProductType::PIGGYBANK) && ObjectManager::GetInstance().piggyBankModel)
    ObjectManager::GetInstance().piggyBankModel->SaveData();
  // The product is captured by value, because the answer comes later, when the view that owned the
  // reference may be closed.
  ServerManager::Instance().SendDataBack([this, product](bool success) { UploadDataToServer(success, product); });
}

void ShopDataMode::UploadDataToServer(bool success, const ShopVO& product) {
  // Closes the overlay that PurchaseProduct opened, whatever the outcome. On success another one
  // is opened below for the store's part.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW);
  if (!success) {
    Toast("Shop_Connected_Failed");
    return;
  }
  PurchaseStepEventDot(2, &product, -1, "");
  OpenNetLoading();
  if (PayManager* pay = ShopPay()) pay->Purchase(product);
}

// Turns the event's JSON text back into an order. A payload that is not a string or does not parse
// is dropped without a message.
void ShopDataMode::OnPurchaseEvent(int, const engine::EventData& data) {
  PayEventData result;
  if (data.kind() != engine::EventData::Kind::String || !result.FromJsonOverwrite(data.AsString())) return;
  OnPurchaseComplete(result);
}

void ShopDataMode::OnPurchaseComplete(const PayEventData& result) {
  // Sent before the success test, so listeners hear of failed purchases as well.
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_PURCHASE_COMPLETE_BACK, result.ToJson());
  if (!result.isSuccess) {
    PurchaseStepEventDot(3, nullptr, 0, "");
    Toast("Shop_Tips");
    return;
  }
  PurchaseStepEventDot(3, &result.shopVO, 1, result.payCallbackData.orderId);
  ProductModel& products = ProductModel::Instance();
  // An order is verified now if the player is logged in, or if it is already in the cache and is
  // being replayed. A new order without a login is stored instead, and dealNoConsumeOrder picks it
  // up after the next login.
  if (ServerManager::Instance().isLoginSuccess || products.FindCached(result.payCallbackData) >= 0)
    VerifyOrder(result);
  else
    products.AddToCache(result.payCallbackData);
}

void ShopDataMode::VerifyOrder(const PayEventData& result) {
  // Replayed orders run in the background at login, so they do not cover the screen with the
  // loading view.
  if (!result.payCallbackData.consumeCache) OpenNetLoading();
  PurchaseStepEventDot(4, &result.shopVO, -1, result.payCallbackData.orderId);
  IAPServerManager::Instance().VerifyOrderRequest(result);
}

void ShopDataMode::OnVerifyEvent(int, const engine::EventData& data) {
  VerifyResultData result;
  if (data.kind() != engine::EventData::Kind::String || !result.FromJsonOverwrite(data.AsString())) return;
  VerifyOrderSuccessCallback(result);
}

// Finishes an order on the server's answer. The normal path grants rewards and then takes over the
// server's counts, code 685 takes over the counts alone, and both end by completing the payment
// and clearing the cache entry.
void ShopDataMode::VerifyOrderSuccessCallback(const VerifyResultData& result) {
  const PayEventData& order = result.completeData;
  const ShopVO& product = order.shopVO;
  const PayCallbackData& answer = order.payCallbackData;
  PurchaseStepEventDot(5, &product, result.serverBackData.code, answer.orderId);
  ObjectManager& models = ObjectManager::GetInstance();
  if (result.serverBackData.code != 685) {
    // A verified order without the server's data cannot be finished: paying now and again on the
    // next replay would grant it twice, so nothing is granted and the order stays open.
    if (result.serverBackData.data == "null" || result.serverBackData.data.empty()) {
      engine::Debug::LogError("ShopDataMode: the server verified order " + answer.orderId +
                              " without its data; nothing is granted and the order stays open");
      return;
    }
    // Reported before any reward is granted, so the coin and diamond figures are the balances from
    // before this purchase.
    EventDot(product);
    const bool monthCard = ShopIsKind(product, ProductType::MONTH_CARD);
    // Month cards skip both the reward screen and the replay path; MonthCardModel handles them
    // further down.
    if (!monthCard) {
      if (!answer.consumeCache)
        PopRewardView(order);
      else
        ReplayedOrderRewards(product);
    }
    if (ItemDataModel* items = models.itemDataModel.get())
      for (const ItemVO& r : product.getRewardList()) items->GetItem(r.id, r.num, EItemChgReason::None, InfoReportSource::Shop);

    engine::json::Value data;
    engine::json::TryParseQuiet(result.serverBackData.data, data);
    // If the data does not parse to an object, the server's counts are skipped, but the product's
    // items have been granted above and the order is still completed.
    if (data.is_object()) {
      if (data.contains("items") && models.itemDataModel) models.itemDataModel->SyncServerData(engine::json::Dump(data["items"]), true);
      if (models.userTagModel) models.userTagModel->AddTagAmount(result.serverBackData.data);
      // The time comes from the server and is not worked out from product.ad, which only says
      // whether this product carries ad-free time at all.
      if ((product.ad > 0 || product.ad == -1) && data.contains("adFree") && data["adFree"].is_number_integer() &&
          models.userADDataModel)
        models.userADDataModel->SetRemovedTimestamp(data["adFree"].get<int64_t>());
    }
    // A card's first day and skin are the game's own grants, which the server's counts know nothing of:
    // applied before them, the counts would take the day's items back.
    if (monthCard && models.monthCardModel) models.monthCardModel->VerifyOrderCallback(answer.consumeCache, product);
  } else {
    // Verified before: no second reward, but the server's counts. When the first answer was lost on the
    // wire the server paid the order while the game never heard of it; its counts arrive here.
    engine::json::Value data;
    if (engine::json::TryParseQuiet(result.serverBackData.data, data) && data.is_object() && data.contains("items") &&
        data["items"].is_object() && models.itemDataModel)
      models.itemDataModel->SyncServerData(engine::json::Dump(data["items"]), true);
  }
  // Kept to the end, after the rewards. The early return above skips these two calls, which is
  // what leaves an order open for another replay.
  if (PayManager* pay = ShopPay()) pay->SetPayProcessComplete(answer.paySuccessReturnData, "false");
  ProductModel::Instance().RemoveFromCache(answer);
}

// Steps run 1 click, 2 data uploaded, 3 store's answer, 4 verification sent, 5 server's answer. A
// null product, a negative result or an empty order id leaves its field out of the event, so -1
// means there is no result yet and is never reported.
void ShopDataMode::PurchaseStepEventDot(int step, const ShopVO* product, int result, const std::string& orderId) {
  engine::json::Value params = engine::json::Value::object();
  params["g_purchase_step"] = step;
  if (product) params["g_purchase_id"] = product->id;
  if (result >= 0) params["g_purchase_result"] = result;
  if (!orderId.empty()) params["g_purchase_orderId"] = orderId;
  AnalyticInit::OnEvent("g_purchase", engine::json::Dump(params));
}

void ShopDataMode::EventDot(const ShopVO& product) {
  engine::json::Value params = engine::json::Value::object();
  params["id"] = product.id;
  params["name"] = product.payId;
  params["nameCN"] = product.nameCN;
  params["price"] = product.price;
  char* end = nullptr;
  const float price = std::strtof(product.price.c_str(), &end);
  // The number is added only if the text starts with one: "4.99" yields price_num, while "$4.99"
  // or an empty price yields just the text field.
  if (!product.price.empty() && end != product.price.c_str()) params["price_num"] = engine::json::FloatNumber(price);
  params["count"] = ProductModel::Instance().getPurchaseTimes();
  params["action"] = "buySuccess";
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  params["coin"] = items ? items->GetItemNum(1001) : 0;
  params["diamond"] = items ? items->GetItemNum(1004) : 0;
  params["type"] = product.type;
  AnalyticInit::OnEvent("shop", engine::json::Dump(params));
}

// ---- rewards and recovery

void ShopDataMode::PopRewardView(const PayEventData& result) {
  const ShopVO& product = result.shopVO;
  ObjectManager& models = ObjectManager::GetInstance();
  // These two kinds are passed to their own models and return, so the common reward screen and the
  // cosplay call at the end do not run for them.
  if (ShopIsKind(product, ProductType::RICHMAC_GOLDROAD)) {
    if (models.richManGiftModel) models.richManGiftModel->VerifyOrderCallback(product);
    return;
  }
  if (ShopIsKind(product, ProductType::PUZZLE_PASS)) {
    if (models.puzzlePassModel) models.puzzlePassModel->VerifyOrderCallback(product);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE, product.ToJson());
    return;
  }
  auto data = std::make_shared<CommonReceiveRewardsViewData>();
  data->completePayData = std::make_shared<PayEventData>(result);
  data->from = InfoReportSource::Shop;
  data->productBuyType = static_cast<ProductBuyType>(product.formType);
  const std::vector<ItemVO>& normal = product.getRewardList();
  const std::vector<ItemRewardVO>& special = product.getSpecialRewardList();
  // Converts seconds to days and keeps -1 as the mark for no end: 604800 becomes 7.
  const int adDays = product.ad == -1 ? -1 : product.ad / 86400;
  if (ShopIsKind(product, ProductType::LIMITED_REMOVEAD)) {
    data->rewardList = normal;
    data->itemRewardList = {ItemRewardVO(0, 0, ItemRewardType::Ads, adDays)};
    data->isAddExtendReward = false;
  } else if (ShopIsKind(product, ProductType::REMOVEAD)) {
    data->itemRewardList = {ItemRewardVO(0, 0, ItemRewardType::Ads, adDays)};
    data->isAddExtendReward = false;
  } else if (ShopIsKind(product, ProductType::NOVICE_EXCHANGE) && normal.empty() && special.empty()) {
    data->itemRewardList = {ItemRewardVO(0, 0, ItemRewardType::ExchangeDouble, 0)};
    data->isAddExtendReward = false;
  } else if (normal.empty() && special.empty() && models.takeawayModel &&
             models.takeawayModel->IsDoubleRewardProduct(product)) {
    // The pizza pack pays no items: the screen names what was bought instead of standing empty.
    data->itemRewardList = {ItemRewardVO(0, 0, ItemRewardType::TakeawayDouble, 0)};
    data->isAddExtendReward = false;
  } else {
    // One product can fill both lists, so these are two separate tests and not alternatives.
    if (!normal.empty()) {
      data->rewardList = normal;
      data->isAddReward = false;
    }
    if (!special.empty()) {
      data->itemRewardList = special;
      data->isAddExtendReward = true;
    }
  }
  if (!special.empty() && models.userTagModel) models.userTagModel->BuyCosplayGiftCall(product);
  if (Orv::ViewManager::Exists())
    Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
}

// Builds the reward text of the mail: item entries start with 1, ad-free days with 4, and "|"
// joins them. Rewards 1001 x100, 1004 x5 and 1001 x50 with 604800 ad seconds give
// "1;1001;150|1;1004;5|4;0;7". The result is empty if the product has neither items nor ad time.
std::string ShopDataMode::ReplenishRewardText(const ShopVO& product, bool withDailyRewards) {
  std::vector<std::string> entries;
  // Sums repeated ids and keeps the order in which they first appear. It runs once per list, so an
  // id found in both the normal and the daily rewards still gets two entries.
  auto merged = [&entries](const std::vector<ItemVO>& list) {
    std::vector<std::pair<int, int>> sums;
    for (const ItemVO& r : list) {
      auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == r.id; });
      if (it == sums.end())
        sums.emplace_back(r.id, r.num);
      else
        it->second += r.num;
    }
    for (const auto& [id, count] : sums) entries.push_back("1;" + std::to_string(id) + ";" + std::to_string(count));
  };
  merged(product.getRewardList());
  if (withDailyRewards) merged(product.getDailyRewardList());
  if (product.ad != 0) entries.push_back("4;0;" + std::to_string(product.ad == -1 ? -1 : product.ad / 86400));
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "|" : "") + entries[i];
  return text;
}

// Returns false, with no mail made, when the reward text is empty or there is no mail model. A
// true result means the mail was handed to the mail model.
bool ShopDataMode::SendReplenishOrderEmail(const ShopVO& product, bool withDailyRewards) {
  const std::string reward = ReplenishRewardText(product, withDailyRewards);
  if (reward.empty()) return false;
  MailModel* mails = ObjectManager::GetInstance().mailModel.get();
  if (!mails) return false;
  // Ids are the time in seconds, raised past every id made so far: two recovered orders in one second
  // must not share one (a mail box keyed by id would drop or merge the second).
  int64_t id = std::max(Orv::TimeManager::GetTimeStamp(true), lastReplenishMailId + 1);
  // With the clock at 1000 and the last id also 1000, the start value is 1001; a mail already
  // numbered 1005 lifts it to 1006.
  for (const IMailVO& m : mails->userMailVO.iMailVOList_Activity) id = std::max(id, m.MailID + 1);
  lastReplenishMailId = id;
  IMailVO mail;
  mail.MailID = id;
  mail.TriggerType = 1;
  mail.StartTime = "20201016000000";
  mail.DurationTime = 30;
  mail.TriggerTaskID = 1;
  mail.TriggerLevel = 1;
  mail.Content = LocalizedLang::GetUIValueByKey(std::string("SupplementMailContext"));
  mail.Content_from = LocalizedLang::GetUIValueByKey(std::string("SupplementMailFooter"));
  mail.RewardObtain = reward;
  mail.rewardSource = static_cast<int32_t>(InfoReportSource::Shop);
  mail.cosplayCanUnlockSlot = true;
  mail.isReplacementOrder = true;
  mails->AddMailVOToSqlite_activity(mail);
  return true;
}

// Stands in for PopRewardView when an order is replayed: a mail takes the place of the reward
// screen, skins are handed over directly, and the event models are told about the purchase.
void ShopDataMode::ReplayedOrderRewards(const ShopVO& product) {
  ObjectManager& models = ObjectManager::GetInstance();
  SendReplenishOrderEmail(product, false);
  for (const ItemRewardVO& r : product.getSpecialRewardList()) {
    // Only skins are handled from the special list here; other special rewards are passed over by
    // this loop.
    if (r.itemType != ItemRewardType::Cosplay) continue;
    const bool firstSkin = models.cosplayDataModel && models.cosplayDataModel->isSlotLock(r.id);
    TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(r.id, r.itemValue, -1, firstSkin);
  }
  // Called whatever the product's kind, so each of these callbacks has to recognise its own
  // products. The gold road model is the exception: its kind is tested here.
  if (models.puzzlePassModel) models.puzzlePassModel->VerifyOrderCallback(product);
  if (models.piggyBankModel) models.piggyBankModel->VerifyOrderCallback(product);
  if (models.specialGiftModel) models.specialGiftModel->VerifyOrderCallback(product);
  if (models.takeawayModel) models.takeawayModel->VerifyOrderCallback(product);
  if (models.exchangeModel) models.exchangeModel->VerifyOrderCallback(product);
  if (ShopIsKind(product, ProductType::RICHMAC_GOLDROAD) && models.richManGiftModel)
    models.richManGiftModel->VerifyOrderCallback(product);
}

void ShopDataMode::OnLogin(int, const engine::EventData&) {
  // When the login event is held back, this call replays nothing; the replay waits for a login
  // event that is let through.
  if (ServerManager::Instance().HoldLoginEventUntilSaveIsIn()) return;
  dealNoConsumeOrder();
}

void ShopDataMode::dealNoConsumeOrder() {
  // The replay matches each order against the catalogue: make sure one is there.
  if (!ProductModel::Instance().noConsumeCacheData.empty()) GetAllShopList();
  // A copy: each replay may finish its order and leave the cache while the walk goes on.
  std::vector<PayCallbackData> orders = ProductModel::Instance().noConsumeCacheData;
  // The copy was taken before this loop, so the flag is set on both the cached entries and the
  // copies. It travels in the order's JSON and later selects the quiet path: no loading view, and
  // ReplayedOrderRewards in place of the reward screen.
  for (PayCallbackData& cached : ProductModel::Instance().noConsumeCacheData) cached.consumeCache = true;
  for (PayCallbackData& order : orders) {
    order.consumeCache = true;
    Orv::CallTrace::Record("ShopDataMode.dealNoConsumeOrder(" + order.orderId + ")");
    Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE, order.ToJson());
  }
}

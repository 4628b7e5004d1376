/*
 * Draws one row of the shop list and handles the taps on it. Init picks one background by the
 * row's marker text or product type, sizes the cell to it, then fills in the product, the
 * countdown or the banner pager, and the labels. The timer event is listened to for the
 * limited-time and banner backgrounds, where each tick either refreshes the countdown or moves the
 * banner on. Update holds the banner's page turning while the player drags it. Purchases go to the
 * shop model, while expanding the list and redrawing it after an expiry go to the parent view.
 */
#include "shop/ShopItemLogic.h"

#include <nlohmann/json.hpp>

#include "activities/IceBreakerGiftModel.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/ScheduleTarget.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/PayManager.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopViewLogic.h"
#include "engine/base/Singleton.h"

// Both values are static, so every cell shares them. A redraw sets the flag again but leaves the
// tick count alone, so a banner redrawn in the middle of an interval turns after the ticks that
// were left, not after a full new interval.
bool ShopItemLogic::_autoFilpPage = true;
int ShopItemLogic::_autoFilpPageTime = 0;

namespace {
// The values index bgNodeList, so their order must match the order of the backgrounds assigned to
// that list. A new kind of background needs its place in both.
enum ShopBg {
  kShopBgLimited = 0,
  kShopBgDaily = 1,
  kShopBgGift = 2,
  kShopBgGold = 3,
  kShopBgRemoveAd = 4,
  kShopBgMore = 5,
  kShopBgReStore = 6,
  kShopBgBanner = 7,
};

void ShopItemAnalytic(const engine::json::Value& params) { AnalyticInit::OnEvent("shop", engine::json::Dump(params)); }
}  // namespace

// Looks below the given background only. An id without a case gives null, as does a background
// that lacks the node, so callers must test the result.
engine::GameObject* ShopItemLogic::GetRewardItemNodeByItemId(engine::GameObject* parent, int itemId) {
  if (!parent) return nullptr;
  switch (itemId) {
    case 1001: return parent->FindDeep("goldNode");
    case 1004: return parent->FindDeep("diamondsNode");
    case 2001: return parent->FindDeep("fireNode");
    case 2002: return parent->FindDeep("dengpaoNode");
    case 2003: return parent->FindDeep("shouzhiNode");
    default: return nullptr;
  }
}

// Marker rows are recognised by their text before the type is looked at, so the type of such a row
// has no influence. For example, a row with "more" gives 5 whatever its type. A product type
// without a background of its own gives -1, which callers must check before indexing.
int ShopItemLogic::BackgroundIndex(const ShopVO& row) {
  if (row.staticString == "more") return kShopBgMore;
  if (row.staticString == "reStore") return kShopBgReStore;
  if (row.staticString == "topBannerList") return kShopBgBanner;
  switch (static_cast<ProductType>(row.type)) {
    case ProductType::LIMITEDTIME: return kShopBgLimited;
    case ProductType::EVERYDAY: return kShopBgDaily;
    case ProductType::GIFTPACK: return kShopBgGift;
    case ProductType::GOLD: return kShopBgGold;
    case ProductType::REMOVEAD: return kShopBgRemoveAd;
    default: return -1;
  }
}

void ShopItemLogic::Awake() {
  Orv::EventManager::Instance().AddEventListener(UserEventType::SHOP_EFFECT_ACTIVE_EVENT,
                                                 engine::Bind(this, &ShopItemLogic::OnEffectActive));
}

void ShopItemLogic::OnDestroy() {
  // Both removals below go through the event manager's Instance(), so they are skipped together
  // when the manager no longer exists, as can happen at shutdown.
  if (!engine::Singleton<Orv::EventManager>::Exists()) return;
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::SHOP_EFFECT_ACTIVE_EVENT,
                                                    engine::Bind(this, &ShopItemLogic::OnEffectActive));
  ListenTimer(false);
}

// Safe to call on every redraw: the remembered state lets a repeated call return at once, so the
// cell is not registered twice and one tick is not counted as two.
void ShopItemLogic::ListenTimer(bool on) {
  if (on == listeningTimer_) return;
  listeningTimer_ = on;
  auto& bus = Orv::EventManager::Instance();
  if (on)
    bus.AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ShopItemLogic::OnTimer));
  else
    bus.RemoveEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ShopItemLogic::OnTimer));
}

// Searches the current background only, so the result depends on UpdateView having set curBgNode
// first. It returns null when there is no background or no such node, and callers treat that as a
// layout without this part.
engine::GameObject* ShopItemLogic::Child(const char* name) const {
  engine::GameObject* bg = curBgNode.Get();
  return bg ? bg->FindDeep(name) : nullptr;
}

engine::Text* ShopItemLogic::ChildText(const char* name) const {
  engine::GameObject* obj = Child(name);
  return obj ? obj->GetComponent<engine::Text>() : nullptr;
}

// A null image is ignored silently. When the sprite can't be loaded, or there is no parent view to
// load it, an error is logged and the image keeps its earlier picture.
void ShopItemLogic::SetSprite(engine::Image* image, const std::string& name, bool nativeSize) {
  if (!image) return;
  ShopViewLogic* shop = parentLogic().Get();
  const engine::Sprite* s = shop ? shop->Load<engine::Sprite>(name) : nullptr;
  if (!s) {
    engine::Debug::LogError("ShopItemLogic: no sprite '" + name + "'");
    return;
  }
  image->sprite = *s;
  if (nativeSize) image->SetNativeSize();
}

void ShopItemLogic::Init() {
  set_enabled(true);
  UpdateView();
  SetLocalization();
}

void ShopItemLogic::UpdateView() {
  const ShopVO& row = data();
  const int index = BackgroundIndex(row);
  // All backgrounds are hidden first because the same cell can be drawn again with a row of
  // another kind.
  for (const auto& bg : bgNodeList)
    if (engine::GameObject* obj = bg.Get()) obj->SetActive(false);
  if (index >= 0 && index < static_cast<int>(bgNodeList.size())) curBgNode = bgNodeList[static_cast<size_t>(index)];
  if (engine::GameObject* bg = curBgNode.Get()) {
    bg->SetActive(true);
    // The cell takes the size of its background, since the backgrounds can differ in size.
    if (auto* bgRect = bg->GetComponent<engine::RectTransform>(); bgRect && node.Get())
      node->set_sizeDelta(bgRect->sizeDelta());
  }
  // These two rows are plain buttons with no product data to show; their labels come from
  // SetLocalization.
  if (index == kShopBgMore || index == kShopBgReStore) return;
  const bool timed = index == kShopBgBanner || index == kShopBgLimited;
  // Called with false as well, so a cell that changes from a timed row to an ordinary product
  // stops listening.
  ListenTimer(timed);
  if (index == kShopBgLimited) RefreshCountDown();
  if (index == kShopBgBanner) {
    _autoFilpPage = true;
    // Counted in timer events, not frames. The fallback is 5 both when the setting is absent and
    // when its text is not a number.
    _configFilpPageTime = engine::Strings::ToInt(StaticDataManager::GetInstance().getConfigConstant("BannerConfig", "5"), 5);
    ShopViewLogic* shop = parentLogic().Get();
    ShopDataMode* model = ObjectManager::GetInstance().shopDataModel.get();
    topBannerList = model ? model->GetTopBannerList(!(shop && shop->curShowStatus)) : std::vector<ShopVO>{};
    if (Orv::NestPageListView* pager = pageListView.Get()) {
      if (shop && shop->scrollView.Get()) pager->SetParentScrollRect(shop->scrollView->GetScrollRect());
      pager->UpdateList(topBannerList, engine::Handle<Orv::BaseViewLogic>(parentLogic()));
    }
    return;
  }
  ShowProduct();
}

// Works only on what it is given and reads no field of the cell; the title's state comes in by
// reference so that it lasts between calls. Without the gift model the quality counts as 1, the
// plain look.
void ShopItemLogic::ShowLimitedTimeStyle(const LimitedTimeFace& face,
                                         const std::function<void(engine::Image*, const std::string&)>& setSprite,
                                         bool& titleMoved, float& titleBaseY) {
  SpecialGiftModel* ice = ObjectManager::GetInstance().specialGiftModel.get();
  const int quality = ice ? ice->GetIceQuality() : 1;
  const bool lightning = ice && ice->HaveLightning();
  auto loop = [&face](const char* anim) {
    for (auto* dog : {face.dogBody, face.dogHand})
      if (dog) dog->state().SetAnimation(0, anim, true);
  };
  if (quality == 1) {
    if (!lightning) setSprite(face.rewardIcon, "ui_shop_limitedTime_normal_gold");
    loop("03shop_idle");
    return;
  }
  loop("03shop_idle2");
  setSprite(face.discountSign, "ui_shop_discount_big2_blue");
  setSprite(face.rewardIcon, lightning ? "ui_shop_limitedTime_height_lightning" : "ui_shop_limitedTime_height_gold");
  if (face.titleBg) face.titleBg->gameObject().SetActive(false);
  setSprite(face.nodeBg, "ui_shop_limitTimeBgHeight");
  // 15 units below the title's place in the layout, however often the cell redraws.
  auto* rect = face.title ? face.title->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // The layout position is remembered once, before the first move. With a title at 40, the first
  // draw puts it at 25; the second starts again from 40 and gives 25, where subtracting from the
  // current position would give 10.
  if (!titleMoved) {
    titleMoved = true;
    titleBaseY = rect->anchoredPosition().y;
  }
  rect->set_anchoredPosition({rect->anchoredPosition().x, titleBaseY - 15});
}

void ShopItemLogic::ShowProduct() {
  const ShopVO& p = data();
  if (p.type == static_cast<int>(ProductType::LIMITEDTIME)) {
    engine::GameObject* sign = Child("discountSignBg");
    ShowLimitedTimeStyle({LimitedTimeRewardIcon.Get(), LimitedTimeNodeBg.Get(), LimitedTimeTitleBg.Get(),
                          sign ? sign->GetComponent<engine::Image>() : nullptr, LimitedTimePackTitleText.Get(), dogBody.Get(),
                          dogHand.Get()},
                         [this](engine::Image* image, const std::string& name) { SetSprite(image, name, true); }, titleMoved_,
                         titleBaseY_);
  }
  // The price in the store's local form is preferred; the catalogue price stands in while that
  // text is empty.
  if (engine::Text* price = ChildText("btnText")) price->text = p.localPrice.empty() ? p.price : p.localPrice;
  if (engine::GameObject* hot = Child("hotBg")) {
    hot->SetActive(p.recommend == 1);
    if (p.recommend == 1)
      if (engine::GameObject* t = hot->FindDeep("hotText"))
        if (auto* text = t->GetComponent<engine::Text>()) text->text = LocalizedLang::GetUIValueByKey(std::string("Shop_Hot"));
  }
  if (engine::GameObject* sign = Child("discountSignBg")) {
    sign->SetActive(p.discount >= 1);
    if (p.discount >= 1) {
      // These two kinds spread the discount over two texts. A discount of 30 gives "30%" in the
      // first and the "Shop_Off" word in the second; other kinds put both in the first text.
      const bool split = p.type == static_cast<int>(ProductType::LIMITEDTIME) || p.type == static_cast<int>(ProductType::EVERYDAY);
      const std::string off = LocalizedLang::GetUIValueByKey(std::string("Shop_Off"));
      engine::GameObject* t1 = sign->FindDeep("discountText");
      engine::GameObject* t2 = sign->FindDeep("discountText2");
      if (auto* text = t1 ? t1->GetComponent<engine::Text>() : nullptr)
        text->text = split ? std::to_string(p.discount) + "%" : std::to_string(p.discount) + "% " + off;
      if (auto* text = t2 ? t2->GetComponent<engine::Text>() : nullptr; text && split) text->text = off;
    }
  }
  ShowRewards();
  if (p.type == static_cast<int>(ProductType::GIFTPACK)) {
    if (engine::GameObject* img = Child("showImage")) SetSprite(img->GetComponent<engine::Image>(), "ui_shop_rewardImage_" + p.file, true);
    for (const char* lv : {"LV4", "LV5", "LV1_3"}) {
      // Any file other than the two named ones falls to the shared badge, so "giftPack2" shows
      // LV1_3.
      const std::string want = p.file == "giftPack4" ? "LV4" : p.file == "giftPack5" ? "LV5" : "LV1_3";
      if (engine::GameObject* badge = Child(lv)) badge->SetActive(want == lv);
    }
  }
  if (p.type == static_cast<int>(ProductType::GOLD)) {
    engine::GameObject* gold = Child("showImageGold");
    engine::GameObject* gem = Child("showImageDiamond");
    if (gem) SetSprite(gem->GetComponent<engine::Image>(), "ui_common_BigGemMore", false);
    // Gems win when a product holds both: 100 gems with 500 coins shows the gem picture. With
    // neither, both pictures stay as they were.
    const bool gems = p.GetItemNum(1004) > 0;
    const bool coins = p.GetItemNum(1001) > 0;
    if (coins || gems) {
      if (gold) gold->SetActive(!gems);
      if (gem) gem->SetActive(gems);
    }
  }
}

void ShopItemLogic::ShowRewards() {
  const ShopVO& p = data();
  if (p.type == static_cast<int>(ProductType::REMOVEAD)) {
    if (engine::Text* t = RemoveAdTimeText.Get()) t->gameObject().SetActive(false);
    // -1 stands for no time limit: the day count stays hidden and the title moves to height 0.
    // Other values are seconds, cut down to whole days, so 604800 shows 7 days and 100000 shows 1.
    if (p.ad == -1) {
      if (engine::Text* title = RemoveAdTitle.Get())
        if (auto* rect = title->gameObject().GetComponent<engine::RectTransform>())
          rect->set_anchoredPosition({rect->anchoredPosition().x, 0});
    } else if (engine::Text* t = RemoveAdTimeText.Get()) {
      t->gameObject().SetActive(true);
      t->text = "(" + TimeUtils::DaysWithWord(p.ad / 86400, "gift_days") + ")";
    }
    return;
  }
  engine::GameObject* bg = curBgNode.Get();
  // Hidden first, because a redraw may bring a product with fewer rewards than the last one.
  for (int id : {1001, 1004, 2001, 2002, 2003})
    if (engine::GameObject* n = GetRewardItemNodeByItemId(bg, id)) n->SetActive(false);
  int currencies = 0, boosters = 0;
  for (const ItemVO& r : p.getRewardList()) {
    engine::GameObject* n = GetRewardItemNodeByItemId(bg, r.id);
    // A reward without a node is skipped before the counters move, so it leaves no gap in the row.
    if (!n) continue;
    n->SetActive(true);
    const bool currency = r.id < 2000;
    // Currencies (ids below 2000) and boosters are placed in separate runs, each starting at 0.
    // Rewards 1001, 2001, 1004, 2003 land at 0, 0, 116 and 80.
    const float x = currency ? 116.0f * currencies++ : 80.0f * boosters++;
    if (auto* rect = n->GetComponent<engine::RectTransform>()) rect->set_anchoredPosition({x, rect->anchoredPosition().y});
    if (engine::GameObject* num = n->FindDeep("rewardNumText"))
      if (auto* text = num->GetComponent<engine::Text>()) text->text = currency ? std::to_string(r.num) : "x" + std::to_string(r.num);
  }
}

// Returns true only when the offer has just been found expired, in which case the parent view is
// asked to rebuild its list. Opened at 1000 with a duration of 600, it shows 100 at time 1500 and
// expires at 1600. Without the gift model the opening time counts as 0.
bool ShopItemLogic::RefreshCountDown() {
  const ShopVO& p = data();
  if (p.type != static_cast<int>(ProductType::LIMITEDTIME) || !countDownTime.Get()) return false;
  SpecialGiftModel* ice = ObjectManager::GetInstance().specialGiftModel.get();
  const int64_t opened = ice ? ice->GetIceOpenTime() : 0;
  const int64_t remaining = opened + p.getDiscountTime() - Orv::TimeManager::GetTimeStamp(true);
  if (remaining <= 0) {
    if (ShopViewLogic* shop = parentLogic().Get()) shop->UpdateScrollViewList(ShopViewItemAniStatus::NORMAL);
    return true;
  }
  countDownTime->text = Orv::TimeManager::GetSecondString(remaining, true);
  return false;
}

void ShopItemLogic::SetLocalization() {
  auto set = [](engine::Text* t, const char* key) {
    if (t) t->text = LocalizedLang::GetUIValueByKey(std::string(key));
  };
  set(moreBtnText.Get(), "Shop_More");
  set(reStoreBtnText.Get(), "Shop_RestorePurchases");
  set(LimitedTimePackTitleText.Get(), "Shop_Pack_1");
  set(RemoveAdTitle.Get(), "Remove_ads");
  // The daily pack's texts are set only on its own rows; the labels above are set whatever the row
  // shows. A null text is skipped.
  if (data().type == static_cast<int>(ProductType::EVERYDAY)) {
    set(EveryDayPackTitleText.Get(), "Shop_DailyPack");
    set(OnlyBuyOneText.Get(), "Shop_DailyPack_Limit");
  }
}

void ShopItemLogic::OnClickBuyBtn() {
  // A copy, because formType is changed for this purchase and the row in the list must keep its
  // own value.
  ShopVO product = data();
  ShopItemAnalytic({{"action", "clickProduct"}, {"id", product.id}, {"name", product.payId}, {"nameCN", product.nameCN},
                    {"price", product.price}, {"scene", 4}, {"type", product.consumable}});
  product.formType = 0;
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->PurchaseProduct(product);
}

void ShopItemLogic::OnClickMoreBtn() {
  // A set flag means a tap was already taken. The restore button uses the same flag, so after a
  // tap on either one this cell ignores both.
  if (moreBtnEnable) return;
  moreBtnEnable = true;
  ShopItemAnalytic({{"action", "clickMore"}});
  if (ShopViewLogic* shop = parentLogic().Get()) shop->ShowMoreProduct();
}

void ShopItemLogic::OnClickreStoreBtn() {
  if (moreBtnEnable) return;
  moreBtnEnable = true;
  if (PayManager* pay = SDKManager::Instance().payManager.get()) pay->RestoreProducts();
  ShopItemAnalytic({{"action", "clickRestore"}});
}

void ShopItemLogic::SetCurBgNodeActive() {
  if (engine::GameObject* bg = curBgNode.Get()) bg->SetActive(true);
}

// The finish callback runs only after the exit clip. On entering, or when the animation component
// or the exit clip is missing, it is not called, so callers must not rely on it there.
void ShopItemLogic::PlayItemAnimation(bool enter, engine::Action finish) {
  SetCurBgNodeActive();
  engine::GameObject* bg = curBgNode.Get();
  engine::Animation* anim = bg ? bg->GetComponent<engine::Animation>() : nullptr;
  if (!anim) return;
  if (enter) {
    for (const auto& e : EffectNodeList)
      if (engine::GameObject* obj = e.Get()) obj->SetActive(true);
    anim->Play();
    return;
  }
  engine::AnimationClip* clip = anim->GetClip("shop_ite_over_ani");
  if (!clip) return;
  for (const auto& e : EffectNodeList)
    if (engine::GameObject* obj = e.Get()) obj->SetActive(false);
  anim->Play("shop_ite_over_ani");
  // The end comes after the clip's length on the real clock, whatever the game's time scale.
  if (finish)
    engine::tween::DelayedCall(clip->length, engine::Action::Owned(this, "ShopItemLogic.ExitDone", [finish] { finish(); }), true);
}

void ShopItemLogic::OnEffectActive(int, const engine::EventData& data) {
  // The comparison is exact: "True" switches the effects on, and any other text, "true" included,
  // switches them off.
  const bool on = data.ToString() == "True";
  for (const auto& e : EffectNodeList)
    if (engine::GameObject* obj = e.Get()) obj->SetActive(on);
}

void ShopItemLogic::OnTimer(int, const engine::EventData&) {
  if (BackgroundIndex(data()) == kShopBgLimited) {
    RefreshCountDown();
    return;
  }
  // A single page has nowhere to turn to, and a drag in progress suspends the count.
  if (BackgroundIndex(data()) != kShopBgBanner || topBannerList.size() < 2 || !_autoFilpPage) return;
  // With the setting at 5, the first four ticks return here and the fifth resets the count and
  // turns the page.
  if (++_autoFilpPageTime < _configFilpPageTime) return;
  _autoFilpPageTime = 0;
  Orv::NestPageListView* pager = pageListView.Get();
  if (!pager) return;
  const int pages = static_cast<int>(topBannerList.size());
  // The pager is given a number one above the index it reports. With three pages, index 0 asks for
  // 2, index 1 for 3, and index 2, the last, wraps round to 1.
  const int next = pager->GetCurPageIndex() + 1 >= pages ? 1 : pager->GetCurPageIndex() + 2;
  pager->FlipPageLeftRight(false, next);
}

void ShopItemLogic::Update() {
  if (BackgroundIndex(data()) != kShopBgBanner) return;
  Orv::NestPageListView* pager = pageListView.Get();
  if (pager && pager->GetDragStatus()) {
    _autoFilpPage = false;
    // Cleared on each frame of the drag, so after letting go the player has a full interval before
    // the page turns by itself.
    _autoFilpPageTime = 0;
  } else {
    _autoFilpPage = true;
  }
}

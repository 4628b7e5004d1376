/*
 * Draws one offer page by choosing a background and the node that holds its rewards, then filling
 * the texts, pictures and reward slots inside it. UpdateView runs these steps in a fixed order,
 * because later ones read what earlier ones leave in curBgNode, rewardItemParentNode and
 * cardState. The tap handlers work from the same state: claiming needs cardState 2, and the
 * preview needs the skin that UpdateRewards stored. One event redraws the whole page, while the
 * timer event refreshes only the countdown and is listened to only for a limited-time product.
 */
#include "shop/MonthCardShopItemLogic.h"

#include <nlohmann/json.hpp>

#include "activities/IceBreakerGiftModel.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Outline.h"
#include "engine/json/Json.h"
#include "home/RewardType.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "server/ServerManager.h"
#include "shop/MonthCardModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "shop/UserADDataModel.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoseViewLogic.h"
#include "town/TownSlotManager.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewManager.h"

namespace {

// A handle with no object behind it is skipped, so a layout that lacks some of the nodes can still
// go through the same drawing steps.
void MonthCardFaceShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

void MonthCardFaceText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

std::string MonthCardFaceUi(const char* key) { return LocalizedLang::GetUIValueByKey(std::string(key)); }

}  // namespace

// A grade outside 0 to 2 falls back to entry 0, not to the nearest one: grade 3 gets the low look,
// and so does -1. The table is static, so the returned reference stays valid after the call.
const MonthCardShopItemLogic::GradeStyle& MonthCardShopItemLogic::StyleOf(int grade) {
  // Grade 0 shows no sign, which is why its tag key may be null; UpdateMonthCardState tests the
  // key before it looks up the text.
  static const GradeStyle styles[3] = {
      {false, false, nullptr, {58 / 255.0f, 94 / 255.0f, 163 / 255.0f, 1}, "ui_monthcard_item_low_bg", "ui_monthcard_coinheap_low", -28},
      {true, true, "MonthlyCard_Tag1", {158 / 255.0f, 33 / 255.0f, 164 / 255.0f, 1}, "ui_monthcard_item_middle_bg",
       "ui_monthcard_coinheap_middle", -14},
      {true, false, "MonthlyCard_Tag2", {158 / 255.0f, 71 / 255.0f, 0, 1}, "ui_monthcard_item_height_bg",
       "ui_monthcard_coinheap_height", -14},
  };
  return styles[grade < 0 || grade > 2 ? 0 : grade];
}

void MonthCardShopItemLogic::Awake() {
  // The callback captures this, so the registration must not outlive the cell; OnDestroy takes it
  // out again.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW,
      Orv::EventListener::Owned(this, "MonthCardShopItemLogic.Update", [this](int, const engine::EventData&) { UpdateView(); }));
}

void MonthCardShopItemLogic::OnDestroy() {
  // Owner and key repeat those given in Awake, while the callback is only an empty filler. A key
  // changed in one place has to be changed in the other.
  Orv::EventManager::Instance().RemoveEventListener(
      UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW,
      Orv::EventListener::Owned(this, "MonthCardShopItemLogic.Update", [](int, const engine::EventData&) {}));
  ListenTimer(false);
}

void MonthCardShopItemLogic::Init() {
  if (parentLogic().Get()) UpdateView();
}

// Can return null when the cell has no list owner and sits in no view; SetPicture then falls back
// to the cell's own loader.
Orv::BaseViewLogic* MonthCardShopItemLogic::OwnerView() const {
  if (Orv::BaseViewLogic* view = parentLogic().Get()) return view;
  return gameObject().GetComponentInParent<Orv::BaseViewLogic>();
}

void MonthCardShopItemLogic::UpdateView() {
  const ShopVO& p = data();
  // The background of the product's type; another type keeps the one before.
  for (const auto& bg : bgNodeList) MonthCardFaceShow(bg, false);
  int index = -1;
  if (p.type == static_cast<int>(ProductType::LIMITEDTIME)) index = 0;
  if (p.type == static_cast<int>(ProductType::EVERYDAY)) index = 1;
  if (p.type == static_cast<int>(ProductType::MONTH_CARD)) index = 2;
  if (index >= 0 && index < static_cast<int>(bgNodeList.size())) curBgNode = bgNodeList[static_cast<size_t>(index)];
  // This is the default place for the rewards. UpdateMonthCardState replaces it with its buy or
  // claim node, so the assignment has to come before that call.
  rewardItemParentNode = curBgNode;
  MonthCardFaceShow(curBgNode, true);
  // Cleared on every draw because the cell can be given another product: a daily pack drawn after
  // a claimable month card must not keep state 2, which would let OnClickReceiveBtn go on.
  cardState = 0;
  monthCardItemData = nullptr;
  // The test is on the background, not on the product type, and the size check comes first so that
  // index 2 is valid.
  if (bgNodeList.size() == 3 && curBgNode.Get() && curBgNode.Get() == bgNodeList[2].Get()) UpdateMonthCardState();
  if (p.type == static_cast<int>(ProductType::LIMITEDTIME)) UpdateLimitedTimeStyle();
  ListenTimer(p.type == static_cast<int>(ProductType::LIMITEDTIME));
  RefreshCountDown();
  SetBtnStrShow();
  UpdateDiscount();
  MonthCardFaceText(LimitedTimePackTitleText, MonthCardFaceUi("Shop_Pack_1"));
  if (p.type == static_cast<int>(ProductType::EVERYDAY)) {
    MonthCardFaceText(EveryDayPackTitleText, MonthCardFaceUi("Shop_DailyPack"));
    MonthCardFaceText(OnlyBuyOneText, MonthCardFaceUi("Shop_DailyPack_Limit"));
  }
  // Comes last because it needs the final reward node, and cardState decides whether the ad-free
  // note is shown.
  UpdateRewards();
}

void MonthCardShopItemLogic::UpdateLimitedTimeStyle() {
  // The sign is searched by name under the current background, so curBgNode must already be
  // chosen; a background without one passes null on.
  engine::GameObject* sign = curBgNode.Get() ? curBgNode->FindDeep("discountSignBg") : nullptr;
  ShopItemLogic::ShowLimitedTimeStyle({LimitedTimeRewardIcon.Get(), LimitedTimeNodeBg.Get(), LimitedTimeTitleBg.Get(),
                                       sign ? sign->GetComponent<engine::Image>() : nullptr, LimitedTimePackTitleText.Get(),
                                       dogBody.Get(), dogHand.Get()},
                                      [this](engine::Image* image, const std::string& name) { SetPicture(image, name); },
                                      titleMoved_, titleBaseY_);
}

void MonthCardShopItemLogic::ListenTimer(bool on) {
  // UpdateView calls this on every draw, so the flag keeps repeated draws from registering a
  // second listener or removing one that was never added.
  if (on == listeningTimer_) return;
  listeningTimer_ = on;
  auto& bus = Orv::EventManager::Instance();
  if (on)
    bus.AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &MonthCardShopItemLogic::OnTimer));
  else
    bus.RemoveEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &MonthCardShopItemLogic::OnTimer));
}

void MonthCardShopItemLogic::OnTimer(int, const engine::EventData&) { RefreshCountDown(); }

void MonthCardShopItemLogic::RefreshCountDown() {
  engine::Text* t = countDownTime.Get();
  const ShopVO& p = data();
  if (!t || p.type != static_cast<int>(ProductType::LIMITEDTIME)) return;
  SpecialGiftModel* ice = ObjectManager::GetInstance().specialGiftModel.get();
  // The end is the gift's opening time plus its duration. Opened at 1000 with a duration of 3600,
  // the offer has 600 left at 4000 and reaches zero at 4600, which already counts as run out.
  // Without the gift model the opening time is taken as 0.
  const int64_t left = (ice ? ice->GetIceOpenTime() : 0) + p.getDiscountTime() - Orv::TimeManager::GetTimeStamp(true);
  if (left <= 0) {
    // The cast gives null when the owner is not the shop view; the label then just keeps its last
    // text.
    if (auto* shop = dynamic_cast<ShopViewLogic*>(parentLogic().Get())) shop->UpdateScrollViewList(ShopViewItemAniStatus::NORMAL);
    return;
  }
  t->text = Orv::TimeManager::GetSecondString(left, true);
}

void MonthCardShopItemLogic::SetBtnStrShow() {
  engine::GameObject* btn = curBgNode.Get() ? curBgNode->FindDeep("btnText") : nullptr;
  if (auto* text = btn ? btn->GetComponent<engine::Text>() : nullptr)
    text->text = data().localPrice.empty() ? data().price : data().localPrice;
}

void MonthCardShopItemLogic::UpdateDiscount() {
  const ShopVO& p = data();
  engine::GameObject* sign = curBgNode.Get() ? curBgNode->FindDeep("discountSignBg") : nullptr;
  if (!sign) return;
  // A discount below 1 hides the sign and leaves its labels untouched; a later draw with a
  // discount of 1 or more shows it again and rewrites them.
  sign->SetActive(p.discount >= 1);
  if (p.discount < 1) return;
  const std::string off = MonthCardFaceUi("Shop_Off");
  engine::GameObject* t1 = sign->FindDeep("discountText");
  auto* text = t1 ? t1->GetComponent<engine::Text>() : nullptr;
  // These two backgrounds split the sign over two labels: a discount of 30 puts "30%" in the first
  // and the translated word in the second. The month card writes both into one label, with a space
  // between.
  if (p.type == static_cast<int>(ProductType::LIMITEDTIME) || p.type == static_cast<int>(ProductType::EVERYDAY)) {
    if (text) text->text = std::to_string(p.discount) + "%";
    engine::GameObject* t2 = sign->FindDeep("discountText2");
    if (auto* text2 = t2 ? t2->GetComponent<engine::Text>() : nullptr) text2->text = off;
  } else if (text) {
    text->text = std::to_string(p.discount) + "% " + off;
  }
}

void MonthCardShopItemLogic::UpdateRewards() {
  const ShopVO& p = data();
  const bool card = p.type == static_cast<int>(ProductType::MONTH_CARD);
  engine::GameObject* parent = rewardItemParentNode.Get();
  // All known slots are hidden first, since an earlier draw may have shown rewards this product
  // lacks. A new reward id belongs in this list too, or its slot would stay on once shown.
  for (int id : {1001, 1004, 2001, 2002, 2003})
    if (engine::GameObject* n = ShopItemLogic::GetRewardItemNodeByItemId(parent, id)) n->SetActive(false);
  int currencies = 0, boosters = 0;
  for (const ItemVO& item : card ? p.getDailyRewardList() : p.getRewardList()) {
    engine::GameObject* n = ShopItemLogic::GetRewardItemNodeByItemId(parent, item.id);
    if (!n) continue;
    n->SetActive(true);
    // The offer faces' rows start where their first shown item stands, as the shop's own cells do, so
    // a booster row lines up under its coin row; a month card's rows are laid out by their group.
    if (!card)
      if (auto* rect = n->GetComponent<engine::RectTransform>()) {
        // Ids below 2000 and the rest count separately, each row starting at 0: the second
        // currency stands at 116 and the third booster at 160. Items without a node were skipped
        // above, so they leave no gap.
        const float x = item.id < 2000 ? 116.0f * currencies++ : 80.0f * boosters++;
        rect->set_anchoredPosition({x, rect->anchoredPosition().y});
      }
    // Currencies show the bare number and boosters a prefixed one: 500 of item 1001 reads "500", 3
    // of item 2001 reads "x3".
    if (engine::GameObject* num = n->FindDeep("rewardNumText"))
      if (auto* text = num->GetComponent<engine::Text>())
        text->text = item.id < 2000 ? std::to_string(item.num) : "x" + std::to_string(item.num);
    if (item.id >= 2000)
      if (engine::GameObject* timer = n->FindDeep("timerGo")) timer->SetActive(false);
    // The heap picture fills its node of the row (the pack draws it 160 pixels for the shop's big cells;
    // at that size it would overrun the card's slots), so the row keeps its spacing.
    if (card && (item.id == 1001 || item.id == 1004))
      SetPicture(n->GetComponent<engine::Image>(), item.id == 1001 ? "ui_common_BigGoldMore" : "ui_common_BigGemMore", false);
  }
  if (!card) return;
  SetRemoveAdsRewardShow();
  // The skin reward.
  cosplayRewardVO = MonthCardModel::FirstNotOwnedSkin(p);
  // The name ends up empty when no skin was returned or when the story data has no file name for
  // it; in both cases the skin node is hidden.
  const std::string skin = cosplayRewardVO ? StoryDataManager::GetInstance()
                                                 .GetCosplayFileNameBySlotIdAndCosplayId(cosplayRewardVO->id, cosplayRewardVO->itemValue)
                                                 .value_or("")
                                           : "";
  MonthCardFaceShow(cosplayNode, !skin.empty());
  if (!skin.empty()) SetPicture(cosplayIconImage.Get(), skin);
  // The slots above show the daily rewards, while this label shows what the purchase itself gives:
  // the amount of the first entry with id 1001 or 1004, and no later one.
  for (const ItemVO& item : p.getRewardList())
    if (item.id == 1001 || item.id == 1004) {
      MonthCardFaceText(purchaseRewardNumText, std::to_string(item.num));
      break;
    }
}

void MonthCardShopItemLogic::OnClickBuyBtn() {
  // A copy, so setting formType below does not change the product the cell holds.
  ShopVO product = data();
  // The view is stored before PurchaseProduct runs, so it is in place even if an answer arrives
  // during that call.
  if (MonthCardModel* cards = ObjectManager::GetInstance().monthCardModel.get())
    cards->buyFormViewLogic = engine::Handle<Orv::BaseViewLogic>(parentLogic());
  const engine::json::Value params = {{"action", "clickProduct"}, {"id", product.id}, {"name", product.payId},
                                      {"nameCN", product.nameCN}, {"price", product.price}};
  AnalyticInit::OnEvent("shop", engine::json::Dump(params));
  product.formType = 0;
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->PurchaseProduct(product);
}

void MonthCardShopItemLogic::UpdateMonthCardState() {
  ObjectManager& m = ObjectManager::GetInstance();
  MonthCardModel* cards = m.monthCardModel.get();
  const ShopVO& p = data();
  monthCardItemData = cards ? cards->GetMonthCardItemDataByShopVO(p) : nullptr;
  MonthCardItemData* card = monthCardItemData;
  // Without a record for this product the card counts as not bought, state 1. A record can only
  // come from the model, so cards is not null when it is used here.
  cardState = card ? cards->JudgeIntradayIsGetReward(*card) : 1;
  rewardItemParentNode = monthCardNoBuyShowNode;
  if (cardState != 1) {
    rewardItemParentNode = monthCardReceiveShowNode;
    // The claim node has its own daily text, so the handle is pointed at it before the outline and
    // text steps below write through it.
    if (engine::GameObject* face = monthCardReceiveShowNode.Get())
      if (engine::GameObject* des = face->FindDeep("everyDayRewardDesText"))
        everyDayRewardDesText = engine::Handle<engine::Text>(des->GetComponent<engine::Text>());
  }
  // The grade's look.
  const GradeStyle& style = StyleOf(card ? card->monthCardGrade : 0);
  MonthCardFaceShow(discountSignNode, style.sign);
  MonthCardFaceShow(redSignBg, style.sign && style.redSign);
  MonthCardFaceShow(blueSignBg, style.sign && !style.redSign);
  if (style.tagKey) MonthCardFaceText(style.redSign ? discountRedText : discountBlueText, MonthCardFaceUi(style.tagKey));
  for (auto* h : {&everyDayRewardDesText, &purchaseRewardDesText, &removeADsText, &remainADsText})
    if (engine::Text* t = h->Get())
      if (auto* outline = t->gameObject().GetComponent<engine::Outline>()) outline->effectColor = style.outline;
  MonthCardFaceText(purchaseRewardDesText, MonthCardFaceUi("MonthlyCard_Content1"));
  MonthCardFaceText(everyDayRewardDesText, MonthCardFaceUi("MonthlyCard_Content3"));
  // Remaining days.
  if (engine::Text* t = remainADsText.Get()) {
    const int days = card ? cards->GetMonthCardRemainDays(*card) : 0;
    // The label needs at least one day left and a server time above 0; its text is written even
    // while it is hidden. One day takes the singular word, two or more the plural.
    const bool shown = days >= 1 && ServerManager::Instance().ServerTime() > 0;
    t->gameObject().SetActive(shown);
    t->text = MonthCardFaceUi("MonthlyCard_Content2") + TimeUtils::DaysWithWord(days, days <= 1 ? "gift_day" : "gift_days");
  }
  // Buttons and the two reward faces by state.
  for (auto* h : {&receiveBtn, &buyBtn, &receivedBtn, &monthCardNoBuyShowNode, &monthCardReceiveShowNode})
    MonthCardFaceShow(*h, false);
  // The loop above switched off every button and both reward nodes, so each branch turns on only
  // its own pair. A state other than 1 and 2 lands in the last branch and shows as received.
  if (cardState == 1) {
    MonthCardFaceShow(buyBtn, true);
    MonthCardFaceShow(monthCardNoBuyShowNode, true);
    MonthCardFaceText(buyBtnText, p.localPrice.empty() ? p.price : p.localPrice);
  } else if (cardState == 2) {
    MonthCardFaceShow(monthCardReceiveShowNode, true);
    MonthCardFaceShow(receiveBtn, true);
    MonthCardFaceText(receiveBtnText, MonthCardFaceUi("MonthlyCard_Button1"));
  } else {
    MonthCardFaceShow(receivedBtn, true);
    MonthCardFaceShow(monthCardReceiveShowNode, true);
    MonthCardFaceText(receivedBtnText, MonthCardFaceUi("MonthlyCard_Button2"));
  }
  // Picture names are put together from the grade and the state: grade 0 gives
  // "ui_monthcard_item_low_bg" before purchase and "ui_monthcard_item_low_bg2" afterwards.
  SetPicture(monthCardBg.Get(), std::string(style.background) + (cardState != 1 ? "2" : ""));
  const std::vector<ItemVO>& bought = p.getRewardList();
  // Only the first purchase reward decides the heap: id 1004 in front turns
  // "ui_monthcard_coinheap_low" into "ui_monthcard_coinheap_low_diamond". An empty list keeps the
  // plain name.
  const bool gems = !bought.empty() && bought.front().id == 1004;
  SetPicture(purchaseRewardImage.Get(), std::string(style.coinHeap) + (gems ? "_diamond" : ""));
  if (engine::GameObject* panel = everyDayRewardPanel.Get()) {
    // Only the height follows the grade; x and z keep their layout values, so repeated draws do
    // not shift the panel.
    engine::Vector3 pos = panel->transform().localPosition();
    pos.y = style.dailyPanelY;
    panel->transform().set_localPosition(pos);
  }
}

void MonthCardShopItemLogic::SetRemoveAdsRewardShow() {
  const UserADDataModel* ads = ObjectManager::GetInstance().userADDataModel.get();
  // The note is pointless once ads are removed for good, or when the product's ad value is below
  // 1. Otherwise it shows only in the buy state, so cardState must be settled before this call.
  const bool hidden = (ads && ads->IsPerpetualADRemoved()) || data().ad < 1;
  MonthCardFaceShow(removeADsRewardNode, !hidden && cardState == 1);
  if (!hidden) MonthCardFaceText(removeADsText, MonthCardFaceUi("MonthlyCard_Content4"));
}

void MonthCardShopItemLogic::OnClickReceiveBtn() {
  MonthCardModel* cards = ObjectManager::GetInstance().monthCardModel.get();
  if (!cards || cardState != 2) return;
  const ShopVO product = data();
  engine::GameObject* parent = rewardItemParentNode.Get();
  // Start positions are collected before the claim, so a redraw of the cell during it could not
  // change where the rewards fly from. A reward without a slot starts from the cell itself.
  std::vector<std::pair<ItemVO, engine::Vector3>> flights;
  for (const ItemVO& item : product.getDailyRewardList()) {
    engine::GameObject* n = ShopItemLogic::GetRewardItemNodeByItemId(parent, item.id);
    flights.emplace_back(item, n ? n->transform().position() : transform().position());
  }
  // A refused claim ends here, so no reward animation plays for something that was not granted.
  if (!cards->ClaimDailyReward(product)) return;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  for (const auto& [item, from] : flights) items->OpenRewardView(item, from, {}, nullptr, RewardType::SingCoin2, nullptr, {1});
}

void MonthCardShopItemLogic::OnClickPreviewBtn() {
  if (!cosplayRewardVO) return;
  // Slot and skin are copied out because the callbacks below run later, when a redraw may have
  // replaced cosplayRewardVO.
  const int slot = cosplayRewardVO->id;
  const int skin = cosplayRewardVO->itemValue;
  AnalyticInit::OnEvent("g_monthlycard", engine::json::Dump(engine::json::Value{{"g_preview_open", 1}}));
  // The callbacks capture this handle instead of the cell, and the close callback checks it, so
  // closing the chooser still works if the view has gone.
  const engine::Handle<Orv::BaseViewLogic> owner(OwnerView());
  auto chooser = std::make_shared<CosplayChoose_GardenActivity>();
  chooser->slotId = slot;
  chooser->unlock = false;
  chooser->isFocus = true;
  chooser->previewCosplayId = skin;
  chooser->enterCallBack = [slot, skin] { TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(slot, skin, {}, false); };
  chooser->closeCallBack = [owner](int) {
    if (Orv::BaseViewLogic* view = owner.Get()) view->SetViewVisible(true);
    ShopItemLogic::_autoFilpPage = true;
    AnalyticInit::OnEvent("g_monthlycard", engine::json::Dump(engine::json::Value{{"g_preview_close", 1}}));
  };
  CosplayChoseViewLogic::Open(chooser, static_cast<int>(Orv::ViewManager::ViewLayer::NORMAL));
  ShopItemLogic::_autoFilpPageTime = 0;
  // The flag is shared by the banner's cells through ShopItemLogic; the close callback is what
  // sets it back to true, together with showing the view.
  ShopItemLogic::_autoFilpPage = false;
  if (Orv::BaseViewLogic* view = owner.Get()) view->SetViewVisible(false);
}

// On false the image keeps its earlier sprite, so a missing picture leaves the previous one on
// screen.
bool MonthCardShopItemLogic::SetPicture(engine::Image* image, const std::string& name, bool nativeSize) {
  if (!image) return false;
  // Through the owning view when there is one, so the view releases what its cells loaded.
  const engine::Sprite* s = nullptr;
  if (Orv::BaseViewLogic* view = OwnerView()) {
    s = view->Load<engine::Sprite>(name);
  } else {
    if (!loader_) loader_ = std::make_unique<ResLoader>();
    s = loader_->LoadSync<engine::Sprite>(name);
  }
  if (!s) return false;
  image->sprite = *s;
  if (nativeSize) image->SetNativeSize();
  return true;
}

/*
 * Shows the dice board's gift pop-up with three rows: double dice, gold road and gold dice. The
 * pop-up makes the rows and refreshes the remaining double-dice time on each UPDATE_TIMER event,
 * while a row looks up its product and then fills the texts and buttons for its type. A finished
 * video changes the gift model and then the row's counter. A purchase is handed to the shop, and
 * the gold road row redraws its button when RICHMAN_GIFT_GOLDROAD_UPDATE arrives.
 */
#include "minigames/diceboard/RichmanGiftViewLogic.h"

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {

// Dereferences the pointer unchecked, so the model must exist before the pop-up or a row is
// opened.
RichManGiftModel& RichmanGiftGifts() { return *ObjectManager::GetInstance().richManGiftModel; }

void RichmanGiftText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

// Takes both objects and components: a GameObject is switched directly, a component through the
// object it sits on. An unset handle is skipped, so a layout may leave parts out.
template <class T>
void RichmanGiftShow(const engine::Handle<T>& h, bool on) {
  if (T* c = h.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(on);
    else c->gameObject().SetActive(on);
  }
}

// Splits 0xRRGGBB into channels from 0 to 1: 0x56952A has the bytes 86, 149 and 42 and gives about
// 0.34, 0.58 and 0.16.
engine::Color RichmanGiftColour(uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The gold dice a product gives.
int RichmanGiftDiceIn(const ShopVO* product) {
  if (!product) return 0;
  // Sums over all matching entries, so a product listing gold dice as 2 and 3 counts 5; other
  // items add nothing.
  int n = 0;
  for (const ItemVO& item : product->getRewardList())
    if (item.id == RichmanModel::kGoldDiceId) n += item.num;
  return n;
}

}  // namespace

const std::vector<TopUIInfoType> RichmanGiftViewLogic::TopSub = {};
const std::vector<std::pair<TopUIInfoType, int>> RichmanGiftViewLogic::TopSubAddArr = {{TopUIInfoType::COIN, 0},
                                                                                       {TopUIInfoType::MONEY, 0}};

// ---------------------------------------------------------------- the pop-up

void RichmanGiftViewLogic::OnEnter() {
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), true);
  // The event carries a list of [type, amount] pairs with the enum sent as a plain int, so a
  // listener has to read it in that order.
  engine::EventData::List added;
  for (const auto& [type, amount] : TopSubAddArr) added.push_back(engine::EventData::List{static_cast<int>(type), amount});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  Data = GetViewData<RichmanGiftViewData>();
  if (!Data) Data = std::make_shared<RichmanGiftViewData>();
  RichmanModel& board = *ObjectManager::GetInstance().richmanModel;
  // The cell index is sent one higher than the model returns it, so index 0 is reported as "1".
  board.EventDotRichman(1, {"1", "3", std::to_string(board.GetOwnGeneralItemCount()), std::to_string(board.GetGirdIdx(false) + 1)});
  InitView();
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &RichmanGiftViewLogic::OnUpdateTime));
}

void RichmanGiftViewLogic::SetLocalization(int, const engine::EventData&) {
  RichmanGiftText(lbTitle, LocalizedLang::GetUIValueByKey("Richman_Gift_Title"));
}

void RichmanGiftViewLogic::InitView() {
  engine::GameObject* list = ListContent.Get();
  // Entering again keeps the rows already made; without the check on rows the list would gain
  // three more each time.
  if (list && rows.empty()) {
    for (RichmanGiftType type : {RichmanGiftType::Gift_DoubleDice, RichmanGiftType::Gift_GoldRoad, RichmanGiftType::Gift_GoldDice}) {
      auto data = std::make_shared<RichmanGiftItemData>();
      data->giftType = type;
      engine::GameObject* row = Orv::ViewManager::Instance().ShowItem<RichmanGiftItemLogic>(data, list, this);
      if (auto* logic = row ? row->GetComponent<RichmanGiftItemLogic>() : nullptr) rows.emplace_back(logic);
    }
  }
  // Fills in the time straight away, so the label does not wait for the first timer event.
  OnUpdateTime();
}

void RichmanGiftViewLogic::OnUpdateTime(int, const engine::EventData&) {
  RichmanGiftText(lbDoubleDiceTime, Orv::TimeManager::GetSecondStringOfMinutes(RichmanGiftGifts().GetDoubleDiceEndtime()));
}

void RichmanGiftViewLogic::OnClickClose() {
  if (Data && Data->closeCall) Data->closeCall();
  CloseViewAin();
}

// The back key runs closeCall just as the close button does, so the opener is told either way.
bool RichmanGiftViewLogic::OnBackPressed() {
  if (Data && Data->closeCall) Data->closeCall();
  return Orv::BaseViewLogic::OnBackPressed();
}

void RichmanGiftViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void RichmanGiftViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void RichmanGiftViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

// ---------------------------------------------------------------- a row

void RichmanGiftItemLogic::OnEnter() {
  // The order matters: InitView reads the row's type from Data and the product from InitData, so
  // both must be in place first.
  Data = GetViewData<RichmanGiftItemData>();
  if (!Data) Data = std::make_shared<RichmanGiftItemData>();
  InitData();
  InitView();
  AddEventListener(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE, engine::Bind(this, &RichmanGiftItemLogic::UpdateGoldRoad));
}

void RichmanGiftItemLogic::OnExit() { Orv::BaseViewLogic::OnExit(); }

void RichmanGiftItemLogic::SetLocalization(int, const engine::EventData&) {
  // Texts can be asked for before OnEnter has set Data, and InitView would then read through a
  // null pointer.
  if (Data) InitView();
}

void RichmanGiftItemLogic::InitData() {
  ShopDataMode& shop = *ObjectManager::GetInstance().shopDataModel;
  const ShopVO* product = nullptr;
  if (Data->giftType == RichmanGiftType::Gift_GoldRoad) product = shop.GetRichManProduct_GoldRoad();
  if (Data->giftType == RichmanGiftType::Gift_GoldDice) product = shop.GetRichManProduct_GoldDice();
  // The row keeps its own copy of the product, so it does not depend on the shop's pointer staying
  // valid. The double-dice row has no product and holds nullopt.
  giftShopVO = product ? std::optional<ShopVO>(*product) : std::nullopt;
}

// Switches each type's parts on or off explicitly, which makes it fit to run again after a
// language change. The video button belongs to double dice, the buy button to the other two.
void RichmanGiftItemLogic::InitView() {
  const RichmanGiftType type = Data->giftType;
  RichmanGiftShow(bg_doubleDice, type == RichmanGiftType::Gift_DoubleDice);
  RichmanGiftShow(bg_goldRoad, type == RichmanGiftType::Gift_GoldRoad);
  RichmanGiftShow(bg_goldDice, type == RichmanGiftType::Gift_GoldDice);
  RichmanGiftShow(lbTitleDoubleDice, type == RichmanGiftType::Gift_DoubleDice);
  RichmanGiftShow(lbTitleGoldRoad, type == RichmanGiftType::Gift_GoldRoad);
  RichmanGiftShow(lbTitleGoldDice, type == RichmanGiftType::Gift_GoldDice);
  RichmanGiftShow(btnVideo, type == RichmanGiftType::Gift_DoubleDice);
  RichmanGiftShow(btnBuy, type != RichmanGiftType::Gift_DoubleDice);
  RichmanGiftText(lbTitleDoubleDice, LocalizedLang::GetUIValueByKey("Richman_Gift_Title_doubleDice"));
  RichmanGiftText(lbTitleGoldRoad, LocalizedLang::GetUIValueByKey("Richman_Gift_Title_goldRoad"));
  RichmanGiftText(lbTitleGoldDice, LocalizedLang::GetUIValueByKey("Richman_Gift_Title_goldDice"));
  RichmanGiftText(lbAD, LocalizedLang::GetUIValueByKey("AD"));
  if (type == RichmanGiftType::Gift_DoubleDice) {
    UpdateDoubleDice();
    return;
  }
  if (type == RichmanGiftType::Gift_GoldRoad) {
    RichmanGiftText(lbTips, LocalizedLang::GetUIValueByKey("Richman_Gift_Content_goldRoad", {"22"}));
  } else {
    RichmanGiftText(lbTips, LocalizedLang::GetUIValueByKey("Richman_Gift_Content_goldDice",
                                                           {"22", std::to_string(RichmanGiftDiceIn(giftShopVO ? &*giftShopVO : nullptr))}));
  }
  if (giftShopVO) RichmanGiftText(lbPrice, OfferViewSupport::PriceText(*giftShopVO));
  // The gold-dice button stays as the layout has it; without a product a press does nothing.
  if (type == RichmanGiftType::Gift_GoldRoad) UpdateGoldRoad();
}

void RichmanGiftItemLogic::UpdateDoubleDice() {
  if (!Data || Data->giftType != RichmanGiftType::Gift_DoubleDice) return;
  RichManGiftModel& gifts = RichmanGiftGifts();
  const auto config = gifts.GetDoubleDiceConfig();
  // Held at 0 in case the rule now allows fewer videos than were already watched: 1 allowed and 3
  // watched shows 0, not -2, and the button is disabled.
  const int left = std::max(0, config[0] - gifts.GetTodayWatchVideoCount());
  RichmanGiftText(lbVideoNum, std::to_string(left));
  if (Orv::AniButton* b = btnVideo.Get()) b->set_interactable(left > 0);
  RichmanGiftText(lbTips, LocalizedLang::GetUIValueByKey("Richman_Gift_Content_doubleDice", {std::to_string(config[1])}));
}

// Asks about the gold road alone, and UpdateGoldRoad uses it after checking that the row is of
// that type.
bool RichmanGiftItemLogic::Buyable() const { return giftShopVO && !RichmanGiftGifts().HasGoldRoad(); }

// Serves both as the event's listener and as a direct call from InitView. Every row listens, so
// rows of another type must leave here or they would change their own buy button.
void RichmanGiftItemLogic::UpdateGoldRoad(int, const engine::EventData&) {
  if (!Data || Data->giftType != RichmanGiftType::Gift_GoldRoad) return;
  const bool buyable = Buyable();
  if (Orv::AniButton* b = btnBuy.Get()) b->set_interactable(buyable);
  engine::Text* price = lbPrice.Get();
  if (!price) return;
  // Outline derives from Shadow, so this one query returns both kinds and the cast tells them
  // apart. Each kind has its own pair of colours, green while the road can be bought and grey
  // otherwise.
  for (engine::Shadow* effect : price->gameObject().GetComponents<engine::Shadow>()) {
    const bool outline = dynamic_cast<engine::Outline*>(effect) != nullptr;
    if (outline) effect->effectColor = buyable ? RichmanGiftColour(0x56952A, 0.5f) : RichmanGiftColour(0x626364, 0.5f);
    else effect->effectColor = buyable ? RichmanGiftColour(0x2B6014, 0.2f) : RichmanGiftColour(0x616161, 0.2f);
  }
}

void RichmanGiftItemLogic::OnClickVideo() {
  SDKManager& sdk = SDKManager::Instance();
  if (sdk.IsRewardVideoReady()) {
    // The action is tied to this row as its owner, as the ad finishes long after the click. The
    // reward is given in that callback and not on the press.
    sdk.ShowRewardVdeo(kVideoScene, engine::Action::Owned(this, "RichmanGift.Video", [this] { VideoReward(); }));
    return;
  }
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey("Tip_NoADFill"), 2.0f),
      Orv::ViewManager::ViewLayer::POP);
  ObjectManager::GetInstance().itemDataModel->SaveSignInNoReady();
}

// Time and count are both stored before the row is redrawn, so the number shown already includes
// this video. With a rule of "3,30" and one video watched before, the count becomes 2 and the
// label shows 1.
void RichmanGiftItemLogic::VideoReward() {
  RichManGiftModel& gifts = RichmanGiftGifts();
  gifts.AddDoubleDiceEndtime();
  gifts.SetTodayWatchVideoCount();
  UpdateDoubleDice();
  AnalyticInit::OnEvent("g_BigRich", "{\"g_store_video_num\":1}");
}

void RichmanGiftItemLogic::OnClickBuy() {
  if (!giftShopVO) return;
  const int kind = Data->giftType == RichmanGiftType::Gift_GoldRoad ? 16 : 17;
  // Sent before the purchase starts, so it counts presses on the button and not finished orders.
  AnalyticInit::OnEvent("g_gift_click", "{\"g_gift_type\":" + std::to_string(kind) + "}");
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*giftShopVO);
}

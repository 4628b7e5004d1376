/*
 * Presents a gift pack's offer, sells it and closes itself once the purchase is settled. OnEnter
 * takes the model from the view data, resolves type and product, fills the view and only then
 * registers for events and pushes the bars. Every way of closing goes through Finish, which acts
 * once, and OnExit undoes the bars only if they were pushed. stateClose carries the outcome of the
 * purchase from OnPurchaseComplete to OnExit.
 */
#include "activities/CommonGiftViewLogic.h"

#include "activities/CommonActivityGiftBaseModel.h"
#include "activities/CommonGiftAwardItemLogic.h"
#include "activities/FurnitureGiftViewLogic.h"
#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/render/Material.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "ui/GlimmerixUITools.h"


// Looks depend on the type number alone. An unknown type gets the default looks, so a new pack
// type needs its own case here.
CommonGiftLooks CommonGiftViewLogic::LooksOf(int type) {
  switch (type) {
    case 1007: return {"ui_commonGift_goldIcon", "ui_commonGift_blueIconBg", "ui_commonGift_yellow_tagBg", "Ice_GiftBag", 3};
    case 1008: return {"ui_commonGift_diamondIcon", "", "ui_commonGift_bule_tagBg", "", 0};
    case 1009: return {"ui_commonGift_itemIcon", "", "ui_commonGift_bule_tagBg", "ui_commonGift_itemImage", 2};
    case 1010:
      return {"ui_commonGift_allItemIcon", "ui_commonGift_blueIconBg", "ui_commonGift_yellow_tagBg", "ui_commonGift_allItemImage", 1};
    default: return {};
  }
}

void CommonGiftViewLogic::OnEnter() {
  Data = GetViewData<CommonGiftViewData>();
  // An empty data object stands in for missing view data, so later reads of Data->state need no
  // null check; without a model the view still closes right away.
  if (!Data) Data = std::make_shared<CommonGiftViewData>();
  if (!Data->dataModel) {
    Finish();
    return;
  }
  _initData();
  // On failure _initView has already called Finish, so no listener is added and no bars are pushed
  // for a view that is closing.
  if (!_initView()) return;
  FurnitureGiftViewLogic::EventDotMethod(0, Data->state, giftType);
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &CommonGiftViewLogic::OnUpdateTimer));
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &CommonGiftViewLogic::OnPurchaseComplete));
  OfferViewSupport::PushBars(gameObject());
  barsPushed_ = true;
}

void CommonGiftViewLogic::_initData() {
  dataModel = Data->dataModel;
  activityType = GiftViewSupport::TypeNumber(dataModel->activityTypeId);
  // Type 1007 gives gift type 2 and text key number 239; type 1010 gives 5 and 242. The offsets
  // rely on consecutive numbers in both ranges, so renumbering either one breaks the titles. Other
  // types keep the defaults.
  if (activityType >= 1007 && activityType <= 1010) {
    giftType = activityType - 1005;
    TitleKey = LangTypeKeyName(static_cast<LangTypeKey>(activityType - 768));
  }
  productInfo = GiftViewSupport::ProductAsSold(dataModel);
}

// Returns false after closing the view when there is no product to sell; the steps below read
// productInfo without checking it again.
bool CommonGiftViewLogic::_initView() {
  if (!productInfo) {
    Finish();
    return false;
  }
  _initLooks();
  _initRewards();
  if (engine::Text* t = BuyText.Get()) t->text = OfferViewSupport::PriceText(*productInfo);
  // The tag is hidden for a discount below 1, so an offer without one does not show a zero.
  if (productInfo->discount < 1) {
    if (engine::Image* tag = discountSignBg.Get()) tag->gameObject().SetActive(false);
  } else {
    if (engine::Text* t = discountText.Get()) t->text = std::to_string(productInfo->discount);
    if (engine::Text* t = Offtext.Get()) t->text = LocalizedLang::GetUIValueByKey("Shop_Off");
  }
  if (engine::Text* t = TitleLb.Get()) t->text = LocalizedLang::GetUIValueByKey(TitleKey);
  UpdateCountTimeShow();
  return true;
}

void CommonGiftViewLogic::_initLooks() {
  const CommonGiftLooks looks = LooksOf(activityType);
  GiftViewSupport::SetSprite(this, ContentIconBg.Get(), looks.contentIconBg);
  GiftViewSupport::SetSprite(this, discountSignBg.Get(), looks.discountSignBg);
  // The tag's own material carries its picture as main and mask texture (a copy: others share the original).
  if (engine::Image* tag = discountSignBg.Get(); tag && tag->material()) {
    // This has to follow SetSprite, because the textures are taken from the name of the sprite
    // just set.
    auto own = std::make_shared<engine::Material>(*tag->material());
    own->SetTexture("_MainTex", tag->sprite.name());
    own->SetTexture("_MaskTex", tag->sprite.name());
    tag->set_material(std::move(own));
  }
  GiftViewSupport::SetSprite(this, ContentIcon.Get(), looks.contentIcon);
  engine::Image* icon = ContentIcon.Get();
  // The looks name a material by its place in materialList. If the list is too short, the icon
  // keeps its own material and colour.
  if (!icon || looks.material >= static_cast<int>(materialList.size())) return;
  if (const engine::Image* mat = materialList[static_cast<size_t>(looks.material)].Get()) {
    // The colour is taken over in any case, the material only if the list's image has one of its
    // own.
    if (mat->HasCustomMaterial()) icon->set_material(mat->material());
    icon->color = mat->color;
  }
}

void CommonGiftViewLogic::_initRewards() {
  GiftViewSupport::FillRewardRows(productInfo->getRewardList(),
                                  {TwoRowRewardNode.Get(), OneRowRewardNode.Get(), rewardListCoin.Get(), rewardListProp.Get(),
                                   rewardListOneCoin.Get(), rewardListOneProp.Get()},
                                  rewardItem.Get(), this);
}

void CommonGiftViewLogic::CreateAwardItem(const ItemVO& item, engine::Transform* parent, float scale) {
  GiftViewSupport::AddRewardCell(item, parent, scale, rewardItem.Get(), this);
}

void CommonGiftViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountTimeShow(); }

// Without a text from OfferCountDown the last one shown stays.
void CommonGiftViewLogic::UpdateCountTimeShow() {
  if (auto text = GiftViewSupport::OfferCountDown(dataModel))
    if (engine::Text* t = countDownTimeText.Get()) t->text = *text;
}

// The closing_ check keeps a tap during the exit animation from starting another purchase.
void CommonGiftViewLogic::OnClickBuyBtn() {
  if (productInfo && !closing_) GiftViewSupport::BuyOffer(*productInfo, giftType);
}

void CommonGiftViewLogic::OnClickCloseBtn() { Finish(); }

// A result of 0 leaves the offer open. Any other value is stored before Finish, because OnExit
// passes it on to LeaveOffer.
void CommonGiftViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  if (closing_) return;
  const int settled = GiftViewSupport::SettleOfferPurchase(data, productInfo ? &*productInfo : nullptr, dataModel, Data->state, giftType);
  if (settled == 0) return;
  stateClose = settled;
  Finish();
}

// The flag is set before the close starts, so a second tap or a purchase event arriving meanwhile
// cannot close the view twice.
void CommonGiftViewLogic::Finish() {
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

// A view that closed itself in OnEnter never pushed the bars and so skips LeaveOffer. Clearing the
// flag keeps a second exit from leaving the offer again.
void CommonGiftViewLogic::OnExit() {
  if (barsPushed_) GiftViewSupport::LeaveOffer(*this, stateClose, Data ? Data->state : 0, giftType);
  barsPushed_ = false;
  Orv::BaseViewLogic::OnExit();
}

// Either background may be unassigned; the animation then gets null in its place.
void CommonGiftViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(onComplete));
}

void CommonGiftViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(onComplete), true);
}

void CommonGiftViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

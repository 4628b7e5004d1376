/*
 * Runs the piggy bank offer view from opening to closing. OnEnter takes the bank's coins and
 * product from the model and fills the whole view once; after that Update refreshes only the
 * count-down. The close button, the purchase answer and the end of the bank's time can each start
 * the closing, and mIsMarkClose lets only the first of them through. stateClose holds the reason
 * until OnExit, which reports it and undoes what OnEnter set up. Purchases are only started here;
 * their result comes back through an event.
 */
#include "shop/PiggyBankShowViewLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "home/MainPopModel.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "shop/OfferViewSupport.h"
#include "shop/PayEventData.h"
#include "shop/PiggyBankHelpViewLogic.h"
#include "shop/PiggyBankModel.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {

// Lookup keys for the view's Animation, to be kept letter for letter: when GetClip finds no begin
// or over clip, that animation is skipped and its callback runs at once.
constexpr const char* kPiggyBegin = "ui_PiggyBankShowView_beigin_ani";
constexpr const char* kPiggyFull = "ui_PiggyBankShowView_full_ani";
constexpr const char* kPiggyOver = "ui_PiggyBankShowView_over_ani";
constexpr int kPiggyPopId = 3;

void PiggyShowText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

void PiggyShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

// Takes the first received task for the analytics events. With an empty list or a null first entry
// it gives -100, so the field still holds a number.
int PiggyTaskId() {
  std::vector<TownTaskVO*> tasks = ObjectManager::GetInstance().townTaskModel->GetReceiveTaskList();
  return tasks.empty() || !tasks.front() ? -100 : tasks.front()->TaskID;
}

// A missing animation or clip counts as length 0, so a caller can use the result as a delay
// without checking.
float PiggyClipLength(engine::Animation* a, const char* clip) {
  if (!a) return 0;
  const engine::AnimationClip* c = a->GetClip(clip);
  return c ? c->length : 0;
}

}  // namespace

const std::vector<TopUIInfoType> PiggyBankShowViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> PiggyBankShowViewLogic::topUIInfoTypeData = {{TopUIInfoType::COIN, 0},
                                                                                              {TopUIInfoType::MONEY, 0}};

void PiggyBankShowViewLogic::OnEnter() {
  Data = GetViewData<PiggyBankShowViewData>();
  // A view opened without data behaves as state 0, an opening by the home queue. OnClickCloseBtn
  // reads Data without a null check and relies on this.
  if (!Data) Data = std::make_shared<PiggyBankShowViewData>();
  viewAnim = engine::Handle<engine::Animation>(GetComponent<engine::Animation>());
  // OnClickCloseBtn plays its own closing sound, so the button's click sound is turned off to
  // avoid hearing both.
  if (Orv::AniButton* close = CloseBtn.Get()) close->EnableClickSound = false;
  Orv::AudioManager::Instance().PlayEffect("sound_main_libao");
  // States 2 and 3 come from an icon the player tapped, so only the other openings are noted as a
  // pop-up.
  if (Data->state != 2 && Data->state != 3) ObjectManager::GetInstance().mainPopModel->SavePopSign(kPiggyPopId);
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &PiggyBankShowViewLogic::OnPurchaseComplete));
  // The pushed bars and the event sent with false both last as long as the view: OnExit pops the
  // bars for the same object and sends true.
  OfferViewSupport::PushBars(gameObject());
  DispatchEvent(UserEventType::CHANGE_SUCCESS_VIEW_STAR, false);
  // InitData has to run before InitView, whose steps use piggyBankModel without checking it.
  InitData();
  InitView();
  Analytics(0);
}

void PiggyBankShowViewLogic::InitData() {
  piggyBankModel = ObjectManager::GetInstance().piggyBankModel.get();
  PBProduct = piggyBankModel->GetCurPiggyBankProduct();
  // A copy taken at opening. The view's texts and the "saving" event use it, so a purchase is
  // reported with the coins shown even after ClosePiggyBank has run.
  CurPiggyBankCoin = piggyBankModel->userPiggyBankVO.CurPiggyBankCoin;
}

void PiggyBankShowViewLogic::InitView() {
  InitProgressShow();
  InitContentTextShow();
  InitPigShow();
  InitBtnShow();
  UpdateCountTimeShow();
  PiggyShowText(curPBCoinNum, engine::NumberFormat::ToString(CurPiggyBankCoin));
  PiggyShowText(TitleText, LocalizedLang::GetUIValueByKey("Piggy_Title"));
}

void PiggyBankShowViewLogic::InitProgressShow() {
  const PiggyBankModel& m = *piggyBankModel;
  if (!m.HasRow()) return;
  // The order must match progressGoldTextList: saved coins, minimum, capacity. A shorter list
  // simply shows fewer of them.
  const int values[3] = {CurPiggyBankCoin, m.CenterCoinNum, m.FullCoinNum};
  for (size_t i = 0; i < progressGoldTextList.size() && i < 3; ++i)
    PiggyShowText(progressGoldTextList[i], engine::NumberFormat::ToString(values[i]));
  const float full = static_cast<float>(m.FullCoinNum);
  // The fill is capped at 1: with a capacity of 6000, 3000 coins give 0.5 and 7000 give 1. A
  // capacity of 0 shows a full bar instead of dividing by zero.
  if (engine::Image* bar = progressBar.Get())
    bar->set_fillAmount(full > 0 ? std::min(static_cast<float>(CurPiggyBankCoin) / full, 1.0f) : 1.0f);
  engine::Transform* marker = goldIcon2.Get();
  engine::RectTransform* node = goldIconNode.Get();
  if (marker && node && full > 0) {
    engine::Vector3 p = marker->localPosition();
    // Places the marker at the minimum's share of the node's width: a minimum of 4000, a capacity
    // of 5000 and a width of 500 give x = 400. The other coordinates are kept.
    p.x = static_cast<float>(m.CenterCoinNum) / full * node->rect().width;
    marker->set_localPosition(p);
  }
}

void PiggyBankShowViewLogic::InitContentTextShow() {
  const PiggyBankModel& m = *piggyBankModel;
  // The full state is tested first, so it wins whatever the coin count. Below it the minimum
  // itself still belongs to the first text: with a minimum of 4000, 4000 coins show
  // Piggy_Content01 and 4001 show Piggy_Content02.
  if (m.judgeCurPiggyBankStateIsFull()) {
    PiggyShowText(ContentTitleText, LocalizedLang::GetUIValueByKey("Piggy_ContentTitle03"));
    PiggyShowText(ContentText, LocalizedLang::GetUIValueByKey("Piggy_Content03"));
  } else if (CurPiggyBankCoin <= m.CenterCoinNum) {
    PiggyShowText(ContentTitleText, LocalizedLang::GetUIValueByKey("Piggy_ContentTitle01"));
    PiggyShowText(ContentText, LocalizedLang::GetUIValueByKey(
                                   "Piggy_Content01", {engine::NumberFormat::ToString(m.FullCoinNum - CurPiggyBankCoin)}));
  } else {
    PiggyShowText(ContentTitleText, LocalizedLang::GetUIValueByKey("Piggy_ContentTitle02"));
    PiggyShowText(ContentText,
                  LocalizedLang::GetUIValueByKey("Piggy_Content02", {engine::NumberFormat::ToString(m.CenterCoinNum)}));
  }
}

void PiggyBankShowViewLogic::InitPigShow() {
  const bool full = piggyBankModel->judgeCurPiggyBankStateIsFull();
  PiggyShow(PigCollect, !full);
  PiggyShow(PigFull, full);
}

void PiggyBankShowViewLogic::InitBtnShow() {
  PBProduct = piggyBankModel->GetCurPiggyBankProduct();
  const ShopVO* product = PBProduct;
  // All three buttons are hidden first, so the state saved in the prefab does not matter. Without
  // a product none of them appears.
  PiggyShow(BuyBtn, false);
  PiggyShow(GrayBtn, false);
  PiggyShow(CollectBtn, false);
  if (!product) return;
  PiggyShow(BuyBtn, true);
  PiggyShowText(BuyBtnText, OfferViewSupport::PriceText(*product));
}

// Called once from InitView and then from Update, so a bank that has already run out starts
// closing while the view is still opening.
void PiggyBankShowViewLogic::UpdateCountTimeShow() {
  const int64_t left = piggyBankModel->GetCountDownTime();
  if (left <= 0) {
    // The time-out closes the bank itself, then the view. It goes straight to CloseViewAin,
    // without the pop-up event and sound of OnClickCloseBtn, and leaves stateClose as it is.
    piggyBankModel->ClosePiggyBank();
    if (!mIsMarkClose) {
      mIsMarkClose = true;
      CloseViewAin();
    }
    return;
  }
  PiggyShowText(CountTimeText, TimeUtils::GetTimeFormat(left));
}

void PiggyBankShowViewLogic::Update() {
  // Nothing is counted before InitData has set the model, nor once closing has begun.
  if (!piggyBankModel || mIsMarkClose) return;
  mDeltaTime += engine::Time::deltaTime();
  if (mDeltaTime >= 1.0f) {
    // Subtracting one second instead of resetting keeps the remainder: 1.02 leaves 0.02, so the
    // ticks do not drift. The time shown comes from the model, not from this counter.
    mDeltaTime -= 1.0f;
    UpdateCountTimeShow();
  }
}

// Blocks touches while the begin clip plays. Both paths lower the mask again and run onComplete; a
// path that missed either would leave the view blocked or its opening unfinished.
void PiggyBankShowViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::Animation* anim = viewAnim.Get();
  if (!anim || !anim->GetClip(kPiggyBegin)) {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    if (onComplete) onComplete();
    return;
  }
  const bool full = piggyBankModel && piggyBankModel->judgeCurPiggyBankStateIsFull();
  // A full bank hides the bubble during the begin clip; the callback below brings it back for the
  // full clip.
  PiggyShow(BubbleGo, !full);
  anim->Play(kPiggyBegin);
  // full is captured by value, so the callback follows the choice made at the start even if the
  // bank changes while the clip plays.
  OfferViewSupport::After(*this, PiggyClipLength(anim, kPiggyBegin), "PiggyBankShowView.Entered", [this, full, onComplete] {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    if (full) {
      if (engine::GameObject* bubble = BubbleGo.Get()) {
        engine::CanvasGroup* g = bubble->GetComponent<engine::CanvasGroup>();
        if (!g) g = &bubble->AddComponent<engine::CanvasGroup>();
        // Alpha goes to 0 before the object is activated, so the bubble does not flash up before
        // the full clip starts.
        g->alpha = 0;
        bubble->SetActive(true);
      }
      if (engine::Animation* a = viewAnim.Get()) a->Play(kPiggyFull);
    }
    if (onComplete) onComplete();
  });
}

// Without the over clip onComplete runs at once, so a missing animation cannot hold up the
// closing.
void PiggyBankShowViewLogic::ExitAnimation(engine::Action onComplete) {
  engine::Animation* anim = viewAnim.Get();
  if (!anim || !anim->GetClip(kPiggyOver)) {
    if (onComplete) onComplete();
    return;
  }
  anim->Play(kPiggyOver);
  OfferViewSupport::After(*this, PiggyClipLength(anim, kPiggyOver), "PiggyBankShowView.Left", [onComplete] {
    if (onComplete) onComplete();
  });
}

void PiggyBankShowViewLogic::OnClickCloseBtn() {
  if (mIsMarkClose) return;
  // Set before the event and CloseViewAin, so a second tap, the back key or a call from a listener
  // returns at the check above.
  mIsMarkClose = true;
  // Only a view opened by the queue asks for the next pop-up. After a purchase isNoticeNext is
  // already false and the queue is not continued from here.
  if (Data->state != 2 && Data->state != 3 && isNoticeNext) DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW);
  CloseViewAin();
  Orv::AudioManager::Instance().PlayEffect("sound_UI_off");
}

void PiggyBankShowViewLogic::OnClickHelpBtn() {
  Orv::ViewManager::Instance().ShowView<PiggyBankHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void PiggyBankShowViewLogic::OnClickBuyBtn() {
  AnalyticInit::OnEvent("g_gift_click", nlohmann::ordered_json{{"g_gift_type", 1}}.dump());
  // Fetched again because formType must be written and PBProduct is const. The click event above
  // is sent even when there is no product.
  ShopVO* product = piggyBankModel ? piggyBankModel->GetCurPiggyBankProduct() : nullptr;
  if (!product) return;
  // The origin of the purchase is marked on the product before it is handed over. The view stays
  // open and waits for OnPurchaseComplete.
  product->formType = static_cast<int>(ProductBuyType::PIGGY_BANK);
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*product);
}

void PiggyBankShowViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  PayEventData pay;
  if (data.kind() != engine::EventData::Kind::String || !pay.FromJsonOverwrite(data.AsString())) return;
  // The bank's own product is found by the StoreId of its row, so this has to happen before
  // ClosePiggyBank below.
  const ShopVO* own = piggyBankModel && piggyBankModel->HasRow()
                          ? ObjectManager::GetInstance().shopDataModel->GetShopVOById(piggyBankModel->userPiggyBankVO.CurrentPBVo.StoreId)
                          : nullptr;
  // The event can concern another product; only an answer with the bank's product id may close
  // this view.
  if (!own || own->id != pay.shopVO.id) return;
  if (pay.isSuccess) {
    // The purchase is marked and saved first, and only then is the bank closed.
    piggyBankModel->userPiggyBankVO.hadBuy = true;
    piggyBankModel->SaveData();
    piggyBankModel->ClosePiggyBank();
    stateClose = 2;
    Analytics(4);
    isNoticeNext = false;
  } else {
    // A failed purchase also closes the view, but isNoticeNext stays true, so an offer from the
    // queue still lets the next pop-up follow.
    stateClose = 3;
    Analytics(5);
  }
  OnClickCloseBtn();
}

void PiggyBankShowViewLogic::OnExit() {
  // stateClose holds its final value by now: 1 unless a purchase answer changed it.
  Analytics(stateClose);
  RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
  OfferViewSupport::PopBars(gameObject());
  DispatchEvent(UserEventType::CHANGE_SUCCESS_VIEW_STAR, true);
  Orv::BaseViewLogic::OnExit();
}

void PiggyBankShowViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// dot selects the event: 0 for opening, 1 to 3 for closing with the value of stateClose, 4 for a
// successful and 5 for a failed purchase. Other values send nothing.
void PiggyBankShowViewLogic::Analytics(int dot) {
  ObjectManager& m = ObjectManager::GetInstance();
  const int state = Data ? Data->state : 0;
  const int64_t launchDay = m.userDataModel->userDataVo.LaunchDayCount;
  if (dot == 0) {
    AnalyticInit::OnEvent("g_gift_open", nlohmann::ordered_json{{"g_gift_mode", state},
                                                                {"g_level_id", OfferViewSupport::MainStage()},
                                                                {"g_task_id", PiggyTaskId()},
                                                                {"g_gift_day", launchDay},
                                                                {"g_gift_gameday", m.townTaskModel->GetTaskDay()},
                                                                {"g_gift_type", 1}}
                                             .dump());
  } else if (dot >= 1 && dot <= 3) {
    // The reported code differs from stateClose: 1 becomes 0, 2 stays 2 and 3 becomes 1, so a
    // failed purchase is sent as 1.
    const int closed = dot == 1 ? 0 : dot == 2 ? 2 : 1;
    AnalyticInit::OnEvent("g_gift_close",
                          nlohmann::ordered_json{{"g_gift_close", closed}, {"g_gift_mode", state}, {"g_gift_type", 1}}.dump());
  } else if (dot == 4 || dot == 5) {
    AnalyticInit::OnEvent("g_gift_buy", nlohmann::ordered_json{{"g_gift_buy_scene", state},
                                                               {"g_level_id", OfferViewSupport::MainStage()},
                                                               {"g_level_version", m.gameDataModel->StageVerson},
                                                               {"g_task_id", PiggyTaskId()},
                                                               {"g_gift_buy_day", launchDay},
                                                               {"g_gift_buy_gameday", m.townTaskModel->GetTaskDay()},
                                                               {"g_gift_buy_type", 1},
                                                               {"g_gift_buy_state", dot == 4 ? 1 : 2}}
                                            .dump());
    // Only a successful purchase adds this second event; the price is empty text if the bank no
    // longer gives a product.
    if (dot == 4) {
      const ShopVO* product = piggyBankModel ? piggyBankModel->GetCurPiggyBankProduct() : nullptr;
      AnalyticInit::OnEvent("saving", nlohmann::ordered_json{{"g_save_buy_count", CurPiggyBankCoin},
                                                             {"g_save_buy_price", product ? product->price : std::string()}}
                                          .dump());
    }
  }
}

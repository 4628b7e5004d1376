/*
 * Offers a ticket for a video or for coins and lets the model decide whether either way succeeds.
 * Both successful ways meet in AfterGain, which sends an event asking for the flight's target and
 * then tells the opener. The answer starts PlayTicketAnim, which holds the tap lock
 * isPlayAnimation until the copy lands and the view closes. The model pointer is fetched in
 * OnEnter and may be null, in which case the counts show as used up and the purchase handlers do
 * nothing.
 */
#include "challenge/ChallengeTicketBuyViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/Layout.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/text/NumberFormat.h"
#include "home/FlyTargetAnswer.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "ui/TipViewLogic.h"
#include "ui/UIAnimationExtend.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

const std::vector<TopUIInfoType> ChallengeTicketBuyViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::CHALLENGETICKE};
const std::vector<std::pair<TopUIInfoType, int>> ChallengeTicketBuyViewLogic::topUIInfoTypeData = {
    {TopUIInfoType::COIN, 0}, {TopUIInfoType::CHALLENGETICKE, 0}};

engine::GameObject* ChallengeTicketBuyViewLogic::Open(engine::Action sure, engine::Action close) {
  auto data = std::make_shared<ChallengeTicketBuyViewData>();
  data->SureCallback = std::move(sure);
  data->CloseCallback = std::move(close);
  // The price is copied into the view data here, so the price shown and the price charged are the
  // same value while the pop-up is open.
  if (const ChallengeLevelModel* m = ObjectManager::GetInstance().challengeLevelModel.get()) data->BuyCost = m->coin_cost;
  return Orv::ViewManager::Instance().ShowView<ChallengeTicketBuyViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void ChallengeTicketBuyViewLogic::OnEnter() {
  Data = GetViewData<ChallengeTicketBuyViewData>();
  // Later methods use Data without a null check, so it has to be set before InitView runs.
  if (!Data) Data = std::make_shared<ChallengeTicketBuyViewData>();
  model = ObjectManager::GetInstance().challengeLevelModel.get();
  if (model) model->ChallengeAnalytic(0, 3);
  // The bar request is registered under this game object; OnExit withdraws it with the same
  // object.
  ChallengePopSupport::PushBars(gameObject(), TopSub);
  InitView();
}

void ChallengeTicketBuyViewLogic::InitView() {
  const int videos = model ? model->GetADtimes() : 0;
  const int coins = model ? model->GetCointimes() : 0;
  // Applies one allowance to a button and its counter. With 3 left the button is green and
  // tappable and the counter reads 3; with 0 it is gray and disabled and the counter is hidden,
  // its old text untouched.
  auto setWay = [this](engine::Button* btn, engine::Image* image, engine::GameObject* countNode, engine::Text* count,
                       int left) {
    if (btn) btn->set_interactable(left >= 1);
    if (image) ChallengePopSupport::SetSprite(*this, image, left < 1 ? "ui_common_btn_gray_small" : "common_btnGreen159X72", false);
    if (countNode) countNode->SetActive(left >= 1);
    if (count && left >= 1) count->text = engine::NumberFormat::ToString(left);
  };
  setWay(VideoBtn.Get(), VideoBtnImage.Get(), VideoCountNode.Get(), VideoCountText.Get(), videos);
  setWay(CoinBtn.Get(), CoinBtnImage.Get(), CoinCountNode.Get(), CoinCountText.Get(), coins);
  if (engine::Text* t = PriceText.Get()) t->text = engine::NumberFormat::ToString(Data->BuyCost);
  const bool v2 = model && model->challengeLevelVo.challengeVersion == 2;
  if (engine::Image* icon = TicketIcon.Get())
    ChallengePopSupport::SetSprite(*this, icon, v2 ? "ui_challenge_new_ticket_big" : "ui_challenge_ticket_big", true);
}

void ChallengeTicketBuyViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_track_title");
  if (engine::Text* t = TipsText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_track_des");
  if (engine::Text* t = VideoText.Get()) t->text = LocalizedLang::GetUIValueByKey("Free");
}

void ChallengeTicketBuyViewLogic::OnExit() {
  if (model) model->ChallengeAnalytic(1, 3);
  ChallengePopSupport::PopBars(gameObject());
  Orv::BaseViewLogic::OnExit();
}

// Closing by hand does not run CloseCallback, which is kept for a failed video.
void ChallengeTicketBuyViewLogic::OnClickClose() {
  if (isPlayAnimation) return;
  CloseViewAin();
}

void ChallengeTicketBuyViewLogic::OnClickSeeVideo() {
  if (isPlayAnimation || !model) return;
  model->ChallengeAnalytic(2, 1);
  // The allowance is read again at the tap because the button's look dates from InitView.
  if (model->GetADtimes() < 1) {
    Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
        std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey("Ex1change1_Insufficient_Title"), 2.0f),
        Orv::ViewManager::ViewLayer::POP);
    return;
  }
  SDKManager& sdk = SDKManager::Instance();
  // With no video loaded the tap ends in a notice; neither callback of the opener runs and the
  // pop-up stays open.
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get()) items->SaveSignInNoReady();
    return;
  }
  sdk.ShowRewardVdeo(kVideoScene, engine::Action::Owned(this, "ChallengeTicketBuy.VideoDone", [this] { OnVideoDone(); }),
                     engine::Action::Owned(this, "ChallengeTicketBuy.VideoFailed", [this] {
                       // A failed video reports to the opener but leaves the pop-up open, so the
                       // player can try again or pay with coins.
                       if (Data->CloseCallback) Data->CloseCallback();
                     }));
}

void ChallengeTicketBuyViewLogic::OnVideoDone() {
  // The ticket is granted here, once the video is done. If the model refuses it, there is no gain
  // report, no flight and no SureCallback.
  if (!model || !model->GainTicketByVideo()) return;
  model->ChallengeAnalytic(3, 1);
  AfterGain();
}

void ChallengeTicketBuyViewLogic::OnClickBuy() {
  if (isPlayAnimation || !model) return;
  model->ChallengeAnalytic(2, 2);
  // The model checks the allowance and the coins and answers with one result. NoneLeft ends
  // silently, TooFewCoins leads to the shop, and Bought alone goes on to the gain report and the
  // flight.
  switch (model->BuyTicketWithCoins(Data->BuyCost)) {
    case ChallengeLevelModel::CoinBuy::NoneLeft: return;
    case ChallengeLevelModel::CoinBuy::TooFewCoins: onMoneyNotEnoughLogic(); return;
    case ChallengeLevelModel::CoinBuy::Bought: break;
  }
  model->ChallengeAnalytic(3, 2);
  AfterGain();
}

// Runs after the model has granted the ticket, so the flight is just for show: if nobody answers
// the event, the ticket is still gained but the pop-up stays open.
void ChallengeTicketBuyViewLogic::AfterGain() {
  Orv::EventManager::Instance().DispatchEvent(
      UserEventType::PLAY_BUY_CHALLENGETICKET_ANIM,
      engine::EventData(engine::Action::Owned(this, "ChallengeTicketBuy.FlyTargets",
                                              [this] { PlayTicketAnim(FlyTargetAnswer::Current()); })));
  // The opener is told right after the dispatch, without waiting for the ticket to land.
  if (Data->SureCallback) Data->SureCallback();
}

void ChallengeTicketBuyViewLogic::onMoneyNotEnoughLogic() {
  // The shop opens from the close action, so it follows this pop-up instead of stacking on it. The
  // action captures nothing from the view, which is going away by then.
  CloseViewAin(engine::Action::Forever(
                   [] { Orv::ViewManager::Instance().ShowView<ShopViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false); },
                   "ChallengeTicketBuy.OpenShop"),
               false);
}

engine::Vector3 ChallengeTicketBuyViewLogic::FlightControlPoint(engine::Vector3 s, engine::Vector3 e) {
  const float dx = e.x - s.x, dy = e.y - s.y;
  if (dx < 0.5f) return {s.x - 0.6f, s.y + 0.75f * dy, 0};
  return {s.x + 0.25f * dx, s.y + 0.75f * dy, 0};
}

void ChallengeTicketBuyViewLogic::PlayTicketAnim(const std::vector<engine::GameObject*>& targets) {
  // The checks come before the tap lock is set: this class releases the lock on landing, so
  // returning with it held would leave the close button dead.
  if (targets.empty() || !targets[0]) return;
  engine::Image* icon = TicketIcon.Get();
  if (!icon) return;
  isPlayAnimation = true;
  engine::Transform* target = targets[0]->transform().Find("ChallengeUIIcon");
  // A counter without the named icon child is itself the target.
  if (!target) target = &targets[0]->transform();
  engine::Transform* parent = icon->transform().parent();
  engine::GameObject& copy = engine::Instantiate(icon->gameObject(), parent, false);
  // The copy shares the icon's parent, so the same local position puts it exactly over the icon,
  // which stays in place.
  copy.transform().set_localPosition(icon->transform().localPosition());
  engine::Canvas& canvas = copy.AddComponent<engine::Canvas>();
  // Its own sorting order lets the copy draw over neighbors that come later in the hierarchy.
  canvas.overrideSorting = true;
  canvas.sortingOrder = 10;
  copy.set_layer(5);
  const engine::Vector3 s = copy.transform().position(), e = target->position();
  const std::vector<engine::Vector3> path =
      Orv::UIAnimationExtend::GetBeizerList(s, FlightControlPoint(s, e), e, 11, false);
  tw::DOScale(copy.transform(), 0.5f, 0.55f).SetEase(tw::Ease::InOutSine);
  Orv::UIAnimationExtend::DoLocalMovePathAnim(
      copy.transform(), path, 0.7f, 0,
      engine::Callback<void(int)>::Owned(this, "ChallengeTicketBuy.Landed", [this](int) {
        // Releases the tap lock, then closes the view; the close waits for this landing so the
        // flight is seen to its end.
        isPlayAnimation = false;
        CloseViewAin();
      }),
      0, tw::Ease::InOutSine, true);
}

void ChallengeTicketBuyViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void ChallengeTicketBuyViewLogic::EnterAnimation(engine::Action onComplete) {
  ChallengePopSupport::Enter(ContentBg, GrayBg, std::move(onComplete));
}

void ChallengeTicketBuyViewLogic::ExitAnimation(engine::Action onComplete) {
  ChallengePopSupport::Exit(ContentBg, GrayBg, std::move(onComplete));
}

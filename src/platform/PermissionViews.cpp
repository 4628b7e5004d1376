/*
 * Runs two permission pop-ups from opening to payout and hands the home pop-up queue on when they
 * close. Both share texts, animations and queue events through PermissionViewLogic, but they learn
 * the player's answer differently. The notification view registers a foreground watcher on enter
 * and reads the permission when the app returns; the tracking view listens for an event that
 * carries the native answer as text. Each sets a flag of its own (closing_ or answered_) so that
 * one showing is settled once, and undoes its registrations in OnExit.
 */
#include "platform/PermissionViews.h"

#include <string>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/HomeViewParts.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/NoticeManager.h"
#include "platform/PushNoticeManager.h"
#include "platform/PushNoticeModel.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "ui/ViewManager.h"

namespace {
// An element that is not bound gives a null pointer and is skipped, so both views can use the same
// text code whatever their prefab holds.
void SetText(const engine::Handle<engine::Text>& h, const std::string& s) {
  if (engine::Text* t = h.Get()) t->set_text(s);
}

// The shared reward screen with one item.
void ShowReward(const ItemVO& item, InfoReportSource from, bool addItems) {
  auto data = std::make_shared<CommonReceiveRewardsViewData>();
  data->rewardList = {item};
  data->from = from;
  data->isAddReward = addItems;
  Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
}
}  // namespace

// ---- shared

void PermissionViewLogic::SetTexts(const char* title, const char* info) {
  SetText(TitleTxt, LocalizedLang::GetUIValueByKey(std::string(title)));
  SetText(InfoText, LocalizedLang::GetUIValueByKey(std::string(info)));
  SetText(YesBtnText, LocalizedLang::GetUIValueByKey(std::string("Currency_Yes")));
  SetText(LaterBtnText, LocalizedLang::GetUIValueByKey(std::string("Currency_Later")));
}

void PermissionViewLogic::EnterAnimation(engine::Action onComplete) {
  HomeViewParts::EnterPopUp(ContentNode, GrayBg, std::move(onComplete));
}

void PermissionViewLogic::ExitAnimation(engine::Action onComplete) {
  HomeViewParts::ExitPopUp(ContentNode, GrayBg, std::move(onComplete));
}

void PermissionViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// Goes out just for a view the queue opened. CloseCountCallBack raises a different event, which
// does not depend on isAutoPop.
void PermissionViewLogic::NextPopUp(bool isAutoPop) {
  if (isAutoPop) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW);
}

// ---- notifications

void PushNoticeViewLogic::OnEnter() {
  Data = GetViewData<PushNoticeViewData>();
  // Without view data a default one stands in. Its isAutoPop is false, so a view opened that way
  // does not move the queue on when it exits.
  if (!Data) Data = std::make_shared<PushNoticeViewData>();
  closing_ = false;
  // The tip promises a reward, so it is hidden once the profile says the reward was paid.
  HomeViewParts::Show(TipNode.Get(), !ObjectManager::GetInstance().userDataModel->IsNoticeReward());
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  // The watcher holds a bare this, so it must be removed in OnExit before the view goes away.
  PushNoticeManager::Instance().AddForegroundWatcher(this, [this] { OnForeground(); });
}

void PushNoticeViewLogic::SetLocalization(int, const engine::EventData&) {
  SetTexts("Push_Title", "Push_Content");
  ShowRewardTip();
}

// The count is written before the picture is looked up, so a missing item row or icon still leaves
// a correct text. With the default reward "2002:2" the tip gets "x2" and the picture of item 2002.
void PushNoticeViewLogic::ShowRewardTip() {
  const auto [itemId, count] = ObjectManager::GetInstance().pushNoticeModel->GetLocalConfigRewardData();
  SetText(TextTip, LocalizedLang::GetUIValueByKey(std::string("Push_Reward_Tip"), {"x" + std::to_string(count)}));
  const IItemVO* row = ObjectManager::GetInstance().itemDataModel->GetIItemVOById(itemId);
  engine::Image* icon = ImgTipIcon.Get();
  if (!row || !icon) return;
  if (const engine::Sprite* s = Load<engine::Sprite>(row->icon)) icon->sprite = *s;
}

// Neither closes nor pays: the result is read later, in OnForeground.
void PushNoticeViewLogic::OnClickYes() { SDKManager::Instance().SetPushState(true, "default"); }

void PushNoticeViewLogic::OnForeground() {
  // closing_ covers the time between asking for the close and IsClosed turning true; a return to
  // the app in that gap does nothing.
  if (IsClosed() || closing_) return;
  NoticeManager* notices = SDKManager::Instance().noticeManager.get();
  if (notices && notices->GetPushState()) {
    ObjectManager& m = ObjectManager::GetInstance();
    // The profile's flag is set before anything is paid, so a second return finds it set.
    if (!m.userDataModel->IsNoticeReward()) {
      m.userDataModel->SetIsNoticeReward(true);
      HomeViewParts::Show(TipNode.Get(), false);
      const auto reward = m.pushNoticeModel->GetLocalConfigRewardData();
      // The items are credited here, so the reward screen below gets false for addItems. The
      // tracking reward goes the other way: it passes true and credits nothing itself.
      m.itemDataModel->ChangeItemNum(reward[0], reward[1], EItemChgReason::None);
      ShowReward(ItemVO(reward[0], reward[1]), InfoReportSource::Notice, false);
    }
    closing_ = true;
    CloseViewAin();
  }
  Orv::EventManager::Instance().DispatchEvent(UserEventType::NOTICE_SET_UPDATE_EVENT);
}

// Takes back what OnEnter registered, using the same keys: this for the watcher, the game object
// for the two bars.
void PushNoticeViewLogic::OnExit() {
  PushNoticeManager::Instance().RemoveForegroundWatcher(this);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  NextPopUp(Data && Data->isAutoPop);
  Orv::BaseViewLogic::OnExit();
}

// ---- privacy tracking

void PrivacyTrackViewLogic::Report(const char* key, int value) {
  // Builds the JSON by hand without escaping, so key must be plain text.
  // Report("g_jurisdiction_open", 1) sends {"g_jurisdiction_open":1}.
  AnalyticInit::OnEvent("g_jurisdiction", std::string("{\"") + key + "\":" + std::to_string(value) + "}");
}

void PrivacyTrackViewLogic::OnEnter() {
  Data = GetViewData<PrivacyTrackViewData>();
  if (!Data) Data = std::make_shared<PrivacyTrackViewData>();
  answered_ = false;
  Report("g_jurisdiction_open", 1);
  AddEventListener(UserEventType::PRIVACY_SET_UPDATE_EVENT, engine::Bind(this, &PrivacyTrackViewLogic::OnPrivacyAnswer));
}

void PrivacyTrackViewLogic::SetLocalization(int, const engine::EventData&) {
  SetTexts("Jurisdiction_Title", "Jurisdiction_Context2");
}

// The view stays open after this; OnPrivacyAnswer closes it when the native answer arrives.
void PrivacyTrackViewLogic::OnClickYes() {
  Report("g_jurisdiction_open", 2);
  if (NativeManager* native = SDKManager::Instance().nativeManager.get()) native->RequestPrivacyTrack();
}

void PrivacyTrackViewLogic::OnClickLater() {
  Report("g_jurisdiction_close", 2);
  CloseViewAin();
}

void PrivacyTrackViewLogic::OnClickClose() {
  Report("g_jurisdiction_close", 1);
  CloseViewAin();
}

void PrivacyTrackViewLogic::OnPrivacyAnswer(int, const engine::EventData& data) {
  // One answer per showing: a late second answer pays nothing more.
  if (answered_ || IsClosed()) return;
  answered_ = true;
  // Value 3 marks that an answer came, 4 or 5 which one. A showing that is accepted reports open
  // 1, open 2, close 3, success 1, close 4; a refused one ends with close 3, close 5.
  Report("g_jurisdiction_close", 3);
  // The comparison is exact: "True" or "1" counts as a refusal.
  if (data.ToString() == "true") {
    Report("g_jurisdiction_success", 1);
    Report("g_jurisdiction_close", 4);
    // With no usable reward configured the reward screen is skipped, and the view still closes
    // below.
    if (const auto reward = ObjectManager::GetInstance().pushNoticeModel->GetADPrivacyReward())
      ShowReward(*reward, InfoReportSource::PrivacyTrack, true);
  } else {
    Report("g_jurisdiction_close", 5);
  }
  CloseViewAin();
}

void PrivacyTrackViewLogic::OnExit() {
  RemoveEventListener(UserEventType::PRIVACY_SET_UPDATE_EVENT);
  NextPopUp(Data && Data->isAutoPop);
  Orv::BaseViewLogic::OnExit();
}

/*
 * Shows the state of the asset update and hands out the reward of an installed version.
 * CheckHotUpdateDone fills the static rewardList and rewardVersion; CollectReward later reads
 * them, so the check has to come before a pop-up opened with receiveReward. OnEnter picks the form
 * from the open data and registers LoadDone with the update button's listeners, through which
 * progress arrives until Close or OnExit removes it. While the button is inactive, Update here
 * drives the button's polling in its place.
 */
#include "boot/HotViewLogic.h"

#include <algorithm>

#include "boot/HotPatchManager.h"
#include "boot/HotUpdateUIViewLogic.h"
#include "boot/res/ResMgr.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/InfoReport.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

const std::vector<TopUIInfoType> HotViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> HotViewLogic::TopSubAddArr = {{TopUIInfoType::COIN, 0},
                                                                               {TopUIInfoType::MONEY, 0}};
std::vector<ItemVO> HotViewLogic::rewardList;
std::string HotViewLogic::rewardVersion;

namespace {

// An unset or expired handle is skipped, so a layout may lack the object.
void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* go = h.Get()) go->SetActive(on);
}
template <class T>
void SetActive(const engine::Handle<T>& h, bool on) {
  // For a component the whole object it sits on is switched, not the component alone.
  if (T* c = h.Get()) c->gameObject().SetActive(on);
}
void SetText(const engine::Handle<engine::Text>& h, LangTypeKey key) {
  LocalizedLang::SetUITextLocalization(h.Get(), key, nullptr);
}

}  // namespace

// The two values are static and outlive each pop-up, so they need clearing apart from any
// instance.
void HotViewLogic::ResetShared() {
  rewardList.clear();
  rewardVersion.clear();
}

// For "5;10|7|x;2" the result is one item, id 5 with count 10: "7" has one piece and is skipped
// silently, "x;2" is skipped with a log line. Pieces after the second are ignored, and the sign or
// size of a count is not checked.
std::optional<std::vector<ItemVO>> HotViewLogic::SplitReward(const std::string& reward) {
  if (reward.empty()) return std::nullopt;
  std::vector<ItemVO> items;
  for (const std::string& part : engine::Strings::Split(reward, '|')) {
    const auto pieces = engine::Strings::Split(part, ';');
    if (pieces.size() < 2) continue;
    int32_t id = 0, count = 0;
    if (!engine::Strings::TryParse(pieces[0], id) || !engine::Strings::TryParse(pieces[1], count)) {
      engine::Debug::LogError("HotViewLogic: unreadable reward \"" + part + "\" skipped");
      continue;
    }
    items.emplace_back(id, count);
  }
  if (items.empty()) return std::nullopt;
  return items;
}

// Needs a DONE record, a version not yet claimed and at least one readable item. The static values
// are set before isShowHotReward is read, so they can hold a reward although the result is false.
bool HotViewLogic::CheckHotUpdateDone() {
  const auto hot = ResMgr::Instance().GetHotDataBy(VersionInfoType::DONE);
  if (!hot) return false;
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  const std::string claimed = user ? user->GetHotRwardVersion() : std::string();
  // An empty claimed version, also the result when there is no user model, does not block the
  // offer.
  if (!claimed.empty() && claimed == hot->Version) return false;
  auto rewards = SplitReward(hot->Reward);
  if (!rewards) return false;
  rewardList = std::move(*rewards);
  rewardVersion = hot->Version;
  return MainUIViewLogic::isShowHotReward;
}

void HotViewLogic::GoReload() { engine::Application::Get().Quit(); }

void HotViewLogic::OnEnter() {
  Data = GetViewData<HotViewData>();
  // Opened without data, the pop-up takes the defaults: update not finished, no reward, no button.
  if (!Data) Data = std::make_shared<HotViewData>();

  // The entries pushed here and below are keyed by this object; OnExit pops both with the same
  // key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), true);
  engine::EventData::List added;
  for (const auto& [type, count] : TopSubAddArr) added.push_back(engine::EventData::List{static_cast<int>(type), count});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));

  if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener(engine::Bind(this, &HotViewLogic::Close));

  std::optional<HotData> hot;
  if (Data->hotUpdateDone) {
    // The download is over: the bar stands full, as the home button's last step leaves it.
    if (engine::Text* p = progressText.Get()) p->set_text("100%");
    if (engine::Slider* s = Slider.Get()) s->set_value(1.0f);
    SetActive(contentTitleText, true);
    SetActive(confirmBtn, true);
    if (Data->receiveReward) {
      SetText(confirmText, LangTypeKey::Update_Claim);
      SetText(contentTitleText, LangTypeKey::Update_VersionSucceed);
      // RemoveAllListeners also drops the Close listener bound to the close button above. Left in
      // place, one click would close the pop-up and claim as well, and CollectReward already calls
      // Close itself.
      for (engine::Button* b : {confirmBtn.Get(), closeBtn.Get()}) {
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(engine::Bind(this, &HotViewLogic::CollectReward));
      }
    } else {
      // Without a reward there is nothing to confirm, so the button just switched on is hidden
      // again and the restart text is shown.
      SetActive(confirmBtn, false);
      SetActive(restartText, true);
      SetText(contentTitleText, LangTypeKey::Update_Succeed);
      SetText(restartText, LangTypeKey::Update_Succeed_gift);
    }
    hot = ResMgr::Instance().GetHotDataBy(VersionInfoType::DONE);
  } else {
    SetActive(giftNode, true);
    SetText(contentTitleText, LangTypeKey::Update_Updating);
    hot = ResMgr::Instance().GetHotDataBy(VersionInfoType::DOING);
  }
  // Registered before the early returns below, so progress still arrives when the version record
  // is missing or has no readable reward.
  HotUpdateUIViewLogic::AddLoadDoneAction(engine::Bind(this, &HotViewLogic::LoadDone));

  // Without a record the bar and titles set above stay, but no description or reward is shown.
  if (!hot) return;
  engine::Debug::Log("HotUpdateReward....Key..." + hot->Content);
  if (engine::Text* content = contentText.Get()) content->set_text(LocalizedLang::GetUIValueByKey(hot->Content));
  auto rewards = SplitReward(hot->Reward);
  if (!rewards) return;
  ShowRewardPreview(*this, rewardPos.Get(), *rewards);
  if (engine::Animation* ani = commonBgUIAni.Get()) ani->Play();
  InfoReport::ReportHoutUIOpen(1);
}

engine::GameObject* HotViewLogic::ShowRewardPreview(Orv::BaseViewLogic& owner, engine::GameObject* anchor,
                                                    const std::vector<ItemVO>& rewards) {
  if (!anchor) return nullptr;
  const engine::Vector3 at = anchor->transform().position() - engine::Vector3(0.23f, 0.37f, 0);
  auto data = std::make_shared<CosplayRewardViewData>(rewards, at, false);
  engine::GameObject* view = Orv::ViewManager::Instance().ShowItem<CosplayRewardViewLogic>(data, anchor, &owner);
  if (!view) return nullptr;
  view->set_name("CosplayRewardView");
  // The timer keeps a handle and not the raw pointer, because the preview may be closed within the
  // 0.08 seconds; Get then gives null and the step does nothing.
  engine::Handle<engine::GameObject> shown(view);
  owner.Schedule(Orv::ScheduleAction::Owned(&owner, "RewardPreview.Bubble",
                                            [shown](float) {
                                              engine::GameObject* v = shown.Get();
                                              if (!v) return;
                                              auto* ani = v->GetComponentInChildren<engine::Animation>(true);
                                              // The clip is looked up first, since a preview may
                                              // have an Animation without this clip.
                                              if (ani && ani->GetClip(kBubbleAnimation)) ani->Play(kBubbleAnimation);
                                            }),
                 0.08f, 1, -1);
  return view;
}

// The slider runs from 0 to 1, so a progress of 45 sets it to 0.45. The branch for 100 can run
// several times, from the polled value and again from HotSuccess; each pass sets the same texts
// and states.
void HotViewLogic::LoadDone(const std::string& label, float progress) {
  if (engine::Text* p = progressText.Get()) p->set_text(label);
  if (engine::Slider* s = Slider.Get()) s->set_value(progress / 100.0f);
  if (progress >= 100) {
    SetActive(contentTitleText, true);
    SetText(contentTitleText, LangTypeKey::Update_Succeed);
    SetActive(giftNode, false);
    SetActive(restartText, true);
    SetText(restartText, LangTypeKey::Update_Succeed_gift);
  }
}

// Polls through the button only while the button's object is inactive, so its own Update and this
// one do not both do the work. The result returns through LoadDone, which moves the slider; once
// that is at 1 the polling ends. When the pop-up was opened without a button, nothing happens
// here.
void HotViewLogic::Update() {
  if (!Data) return;
  HotUpdateUIViewLogic* button = Data->logic.Get();
  engine::Slider* s = Slider.Get();
  if (button && !button->gameObject().activeInHierarchy() && s && s->value() < 1) button->UpdateProgress();
}

// Gives -1 when there is no game model or no main-line data, which keeps that case apart from a
// real level id of 0.
int HotViewLogic::ReportLevelId() {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  Orv::GameDataVO* vo = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->level_id : -1;
}

int HotViewLogic::ReportTaskId() {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  return tasks ? tasks->curTaskID : 0;
}

// Opens the reward box, saves the version as claimed if the box opened, then closes this pop-up
// and empties the static values. In a form without reward it is just Close.
void HotViewLogic::CollectReward() {
  if (!Data || !Data->receiveReward) {
    Close();
    return;
  }
  auto box = std::make_shared<TaskView_openbox_nodeData>();
  box->boxType = 1;
  // The items are taken here, while rewardList is still filled; it is emptied at the end of this
  // method.
  box->RewardList = TaskView_openbox_nodeData::Plain(rewardList);
  box->reportTag = InfoReportSource::HotReward;
  box->starItem = HotPatchManager::Instance().MainUIHotButtonPosition;
  // The callback captures nothing and is not bound to this pop-up, because the pop-up is closed
  // below, before the player is done with the box. isShowHotReward therefore stays set until the
  // box ends.
  box->EndCallback = engine::Action::Forever([] {
    MainUIViewLogic::isShowHotReward = false;
    InfoReport::ReportHotRewardClaim(1, ReportLevelId(), ReportTaskId());
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW);
  });
  // The box grants the items as it opens; the version counts as claimed only once that has happened.
  if (Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(box, Orv::ViewManager::ViewLayer::NORMAL)) {
    if (UserDataModel* user = ObjectManager::GetInstance().userDataModel.get()) user->SaveHotRewardVersion(rewardVersion);
  } else {
    engine::Debug::LogError("HotViewLogic: the reward box did not open; the update reward stays unclaimed");
  }
  Close();
  // Must follow SaveHotRewardVersion, which needs the version. If the box did not open, clearing
  // loses nothing for good: the next CheckHotUpdateDone reads the reward from the version record
  // again.
  rewardVersion.clear();
  rewardList.clear();
}

// The close action is taken out of Data before it runs, so a second Close, or one made from inside
// the action, does not run it again.
void HotViewLogic::Close() {
  if (Data) {
    engine::Action action = Data->Action;
    Data->Action = {};
    action();
  }
  // The freshly bound callback matches the one from OnEnter by its object and method, so no copy
  // of the registered one has to be kept.
  HotUpdateUIViewLogic::RemoveLoadDoneAction(engine::Bind(this, &HotViewLogic::LoadDone));
  CloseViewAin();
}

void HotViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  // Repeated here for a pop-up that goes away without Close; after a Close it finds nothing to
  // erase. A listener left behind would still be called with this object.
  HotUpdateUIViewLogic::RemoveLoadDoneAction(engine::Bind(this, &HotViewLogic::LoadDone));
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
}

void HotViewLogic::SetLocalization(int, const engine::EventData&) {
  SetText(titleText, LangTypeKey::Update_Title);
  SetText(updateAwardText, LangTypeKey::Update_Reward);
}

// Either image may be missing from the layout; null is then passed in its place, and onComplete is
// handed on in both cases. ExitAnimation follows the same rule.
void HotViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(CommonBgUI1.Get() ? &CommonBgUI1.Get()->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg.Get()->gameObject() : nullptr, nullptr,
                                               std::move(onComplete));
}

void HotViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(CommonBgUI1.Get() ? &CommonBgUI1.Get()->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg.Get()->gameObject() : nullptr, std::move(onComplete));
}

// Tells the rest of the home screen that this pop-up is gone, by event, so no direct link to the
// pop-up queue is needed.
void HotViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

/*
 * Fills the pop-up for one of its two forms on entry and routes both closing buttons through one
 * claim-or-store step. The form is chosen by the open data, while a static flag, used up in Awake,
 * only decides early whether the view gives up its own canvas. The reward list read on entry feeds
 * both the preview and the claim, so the two agree. What entry registers, the empty top-bar set
 * and the upgrade listener, is taken back in OnExit, which may then open the game notice.
 */
#include "boot/VersionUpdateViewLogic.h"

#include "boot/HotPatchManager.h"
#include "boot/HotViewLogic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "home/GameNoticeViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/InfoReport.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"
#include "player/ItemVO.h"

const std::vector<TopUIInfoType> VersionUpdateViewLogic::TopSub = {};
bool VersionUpdateViewLogic::VersionUpdateReward = false;

namespace {

void SetKey(const engine::Handle<engine::Text>& label, LangTypeKey key) {
  LocalizedLang::SetUITextLocalization(label.Get(), key, nullptr);
}

void SetPlain(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->set_text(text);
}

}  // namespace

// A missing constant and a text that SplitReward cannot turn into items both end as an empty list,
// so callers need no failure case.
std::vector<ItemVO> VersionUpdateViewLogic::ReadUpdateReward() {
  const auto reward = StaticDataManager::GetInstance().getConfigConstant("UpdateReward");
  if (!reward) return {};
  return HotViewLogic::SplitReward(*reward).value_or(std::vector<ItemVO>{});
}

// Both components are looked up first, so a second call finds nothing and does nothing. The reward
// form relies on this: Awake may already have removed them when OnEnter asks again.
void VersionUpdateViewLogic::RemoveOwnCanvas() {
  if (auto* raycaster = gameObject().GetComponent<engine::GraphicRaycaster>()) engine::DestroyImmediate(raycaster);
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) engine::DestroyImmediate(canvas);
}

void VersionUpdateViewLogic::Awake() {
  // The flag is read once and cleared whatever its value, so it affects one instance and cannot
  // leak into the next opening.
  if (VersionUpdateReward) RemoveOwnCanvas();
  VersionUpdateReward = false;
}

void VersionUpdateViewLogic::OnEnter() {
  Data = GetViewData<VersionUpdateViewData>();
  // Without open data the default record applies; its isReward is false, so the view shows the
  // invitation.
  if (!Data) Data = std::make_shared<VersionUpdateViewData>();
  InfoReport::ReportHoutUIOpen(2);
  // No top-bar counter over the pop-up (its `TopSub` is empty): the home screen's would stand over the
  // mask, the reward form's above all, which draws in its layer's canvas under the bar.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  if (Data->isReward) {
    RemoveOwnCanvas();
    SetKey(ConfirmButtonLab, LangTypeKey::Update_Claim);
    SetPlain(ContentLab, LocalizedLang::GetUIValueByKey(LangTypeKey::Update_VersionSucceed));
    SetPlain(ContentInfoLab, "");
  } else {
    // The search starts at the parent, so a canvas on this view's own object, which this form
    // keeps, is not the one changed.
    if (engine::Transform* parent = transform().parent())
      if (auto* canvas = parent->gameObject().GetComponentInParent<engine::Canvas>()) canvas->sortingLayerName = "UI";
    SetKey(ConfirmButtonLab, LangTypeKey::Update_Now);
    SetPlain(ContentLab, LocalizedLang::GetUIValueByKey(LangTypeKey::Update_VersionTitle));
    SetPlain(ContentInfoLab, LocalizedLang::GetUIValueByKey(LangTypeKey::Update_VersionContent));
  }
  if (engine::Button* confirm = ConfirmButton.Get())
    confirm->onClick.AddListener(engine::Bind(this, &VersionUpdateViewLogic::OnClickJumpNetShop));
  rewardList = ReadUpdateReward();
  HotViewLogic::ShowRewardPreview(*this, RewardPos.Get(), rewardList);
  AddEventListener(UserEventType::MANDATORY_UPGRADE_VERSION, engine::Bind(this, &VersionUpdateViewLogic::OnMandatoryUpgrade));
}

void VersionUpdateViewLogic::OnMandatoryUpgrade(int, const engine::EventData&) { CloseViewAin(); }

// The title and the reward caption read the same in both forms, so they are set here; the texts
// that depend on the form are set in OnEnter.
void VersionUpdateViewLogic::SetLocalization(int, const engine::EventData&) {
  SetKey(CommonTitleLab, LangTypeKey::Update_NewVersion);
  SetKey(UpdateAwardText, LangTypeKey::Update_Reward);
}

void VersionUpdateViewLogic::OnClickJumpNetShop() {
  if (Data && Data->isReward) {
    auto box = std::make_shared<TaskView_openbox_nodeData>();
    box->boxType = 1;
    box->RewardList = TaskView_openbox_nodeData::Plain(rewardList);
    box->reportTag = InfoReportSource::VersionUpdate;
    box->starItem = HotPatchManager::Instance().MainUIHotButtonPosition;
    // The callback captures nothing, because this view closes right after the box is shown and may
    // be gone when it runs.
    box->EndCallback = engine::Action::Forever([] {
      MainUIViewLogic::isShowHotReward = false;
      InfoReport::ReportHotRewardClaim(2, HotViewLogic::ReportLevelId(), HotViewLogic::ReportTaskId());
    });
    Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(box, Orv::ViewManager::ViewLayer::POP);
  } else {
    // Without a native manager no page is opened and the pop-up just closes.
    if (NativeManager* native = SDKManager::Instance().nativeManager.get()) native->OpenURL(native->GetPraiseUrl());
  }
  CloseViewAin();
}

void VersionUpdateViewLogic::OnClickClose() {
  if (Data && Data->isReward) {
    // The claim path closes the view itself, hence the return before the close below.
    OnClickJumpNetShop();  // the reward cannot be skipped
    return;
  }
  CloseViewAin();
}

void VersionUpdateViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  TopUIViewLogic::PopSub(&gameObject());
  RemoveEventListener(UserEventType::MANDATORY_UPGRADE_VERSION);
  // This view is still counted while it leaves: "no other view open" is a count of one.
  if (Orv::ViewManager::Instance().GetOpenViewIdx() > 1) return;
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  if (!user || !user->IsPopNotice()) return;
  // The notice version is reset before the notice is shown, and only on the path that does show
  // it.
  user->ResetGameNoticeVersion();
  auto notice = std::make_shared<GameNoticeViewData>();
  notice->openType = 0;
  Orv::ViewManager::Instance().ShowView<GameNoticeViewLogic>(notice, Orv::ViewManager::ViewLayer::NORMAL);
}

void VersionUpdateViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void VersionUpdateViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void VersionUpdateViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

/*
 * Runs the loading steps one after another and turns their shares into a position of the progress
 * bar. OnEnter fills the queue through StartLoad, and a scheduled callback then sets startLoading,
 * which lets Update begin. Update drives the current step and moves on when mState has become
 * empty, which happens when the step reports back through ExitState. Once the queue is empty,
 * nextState calls LoadFinish, where the derived view takes over.
 */
#include "boot/LoadingViewLogic.h"

#include <algorithm>

#include "boot/GameInit.h"
#include "boot/LoadTown.h"
#include "boot/LoadUI.h"
#include "boot/res/ResMgr.h"
#include "boot/SynchronizedTask.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"

namespace {
LoadingViewLogic::StateFactory& CheckUpdateFactory() {
  static LoadingViewLogic::StateFactory factory;  // set once at registration by the asset update
  return factory;
}
}  // namespace

void LoadingViewLogic::SetCheckUpdateFactory(StateFactory factory) { CheckUpdateFactory() = std::move(factory); }

void LoadingViewLogic::OnEnter() {
  Data = GetViewData<LoadingViewData>();
  if (!Data) Data = std::make_shared<LoadingViewData>();
  AddEventListener(UserEventType::INIT_LOCALLIZED_MODEL, engine::Bind(this, &LoadingViewLogic::UpdateLocalized));
  SetPro(0);
  StartLoad();
}

void LoadingViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  RemoveEventListener(UserEventType::INIT_LOCALLIZED_MODEL);
}

void LoadingViewLogic::AddState(std::unique_ptr<LoadingStateBase> state) {
  if (!state) return;
  // Both links are set before the state is queued, so they are in place when its OnEnter runs.
  state->LoadingLogic = this;
  state->ResLoader = resLoader.get();
  mStateList.push_back(std::move(state));
}

void LoadingViewLogic::StartLoad() {
  // The queue runs in the order of these calls, so a due asset update comes before GameInit and
  // everything after it.
  if (GameConst::RES_TYPE == ResConstType::BASE && ResMgr::CheckNeedDownloading()) {
    if (CheckUpdateFactory())
      AddState(CheckUpdateFactory()());
    else
      engine::Debug::LogWarning("LoadingViewLogic: an interrupted asset update is due, but the asset update is not "
                                "available in this build; starting on the installed assets");
  }
  AddState(std::make_unique<GameInit>());
  if (GameConst::GAME_TYPE == GameConstType::MAIN) {
    AddState(std::make_unique<SynchronizedTask>());
    AddState(std::make_unique<LoadTown>());
  }
  AddState(std::make_unique<LoadUI>());

  SDKManager& sdk = SDKManager::Instance();
  AnalyticInit::EnterGame("g_opengame", sdk.noticeManager ? sdk.noticeManager->GetPushOpenValue() : "-1");
  AnalyticInit::EnterGamePushNotice();
  ScheduleStart();
}

void LoadingViewLogic::ScheduleStart() {
  totalProMax = 0;
  // The sum is taken once, over the full queue; a state added later would not be counted and the
  // bar would fill too early.
  for (const auto& s : mStateList) totalProMax += s->PartTotalPro();
  if (totalProMax <= 0) totalProMax = 1;
  Schedule(Orv::ScheduleAction::Owned(this, "LoadingViewLogic.StartLoading",
                                      [this](float) {
                                        startLoading = true;
                                        if (SDKManager::Instance().nativeManager)
                                          SDKManager::Instance().nativeManager->removeLaunch();
                                      }),
           0.05f, 1, 0);
}

void LoadingViewLogic::Update() {
  // States that ended since the last frame are destroyed here, when none of their own methods is
  // still running.
  endedStates_.clear();
  if (isFinish || !startLoading) return;
  if (mState) {
    mState->OnUpdate();
    // A state that ended inside OnUpdate has left mState empty, so the next one is entered in the
    // same frame.
    if (mState) return;
  }
  nextState();
}

void LoadingViewLogic::nextState() {
  if (mStateList.empty()) {
    // Set before LoadFinish, so later updates return early and it is called only once.
    isFinish = true;
    AnalyticInit::GameLoadFinish("g_loading_finish");
    LoadFinish();
    return;
  }
  mState = std::move(mStateList.front());
  mStateList.pop_front();
  // The state may end right here; mState is then empty again and the next Update goes on with the
  // queue.
  mState->OnEnter();
}

void LoadingViewLogic::ExitState(LoadingStateBase& state) {
  if (!mState || mState.get() != &state) {
    engine::Debug::LogError("LoadingViewLogic: a loading state that is not current tried to end");
    return;
  }
  totalPro += mState->PartTotalPro();
  // The state is parked, not destroyed, because this call usually comes from inside one of its own
  // methods. The move also empties mState, which is the signal to advance.
  endedStates_.push_back(std::move(mState));
}

void LoadingViewLogic::SetProbarVisble(bool visible) {
  if (::DownLoadScrollbar* bar = DownLoadScrollbar.Get()) bar->gameObject().SetActive(visible);
}

void LoadingViewLogic::SetPro(float fraction) {
  if (::DownLoadScrollbar* bar = DownLoadScrollbar.Get()) bar->SetSize(fraction);
}

void LoadingViewLogic::SetTotalPro(float subPer) {
  ::DownLoadScrollbar* bar = DownLoadScrollbar.Get();
  if (!bar) return;
  const float max = totalProMax > 0 ? totalProMax : 1.0f;
  // With totalPro 1, a current share of 2, subPer 0.5 and a maximum of 4, this gives (1 + 2 * 0.5)
  // / 4 = 0.5.
  const float fraction = (totalPro + CurrentShare() * subPer) / max;
  bar->SetSize(std::clamp(fraction, 0.0f, 1.0f));
}

void LoadingViewLogic::AddPreView(const std::string& viewName, Orv::BaseViewLogic* view) {
  (void)viewName;
  if (view) mPreViewList.emplace_back(view);
}

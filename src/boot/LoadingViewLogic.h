#pragma once
// Base of the loading views (the title screen of the main build, the loading screen of the word-game-
// only build). Opening it builds a queue of loading states and runs them strictly one after another,
// one progress bar over all of them (each state has a fixed share), and calls LoadFinish once the queue
// is empty. The first state starts 0.05 s after the view opened, so that the screen shows first.
//
// Queue: the asset update (base resource mode, only when an interrupted download must be resumed),
// GameInit, then SynchronizedTask and LoadTown in the main build, then LoadUI. At most one state
// begins per frame: a state that ends inside OnEnter leaves the view idle until the next frame, one
// that ends inside its per-frame step is followed by the next state's OnEnter in the same frame.
//
// Main thread only; the per-frame work is the view component's own Update.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/DownLoadScrollbar.h"
#include "boot/LoadingStateBase.h"
#include "boot/LoadingViewData.h"
#include "core/ILangVO.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class LoadingViewLogic : public Orv::BaseViewLogic {
 public:
  // ---- set in the layout
  engine::Handle<::DownLoadScrollbar> DownLoadScrollbar;  // may be absent: every bar operation is then a no-op
  engine::Handle<engine::Text> Explain;                    // the status line under the bar

  // ---- state
  std::shared_ptr<LoadingViewData> Data;
  std::unique_ptr<LoadingStateBase> mState;
  std::vector<engine::Handle<Orv::BaseViewLogic>> mPreViewList;
  std::deque<std::unique_ptr<LoadingStateBase>> mStateList;
  std::vector<ILangVO> langList;  // kept for the language views; the loading flow does not use it
  bool startLoading = false;
  bool isFinish = false;
  float totalPro = 0;
  float totalProMax = 1;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override {
    (void)tag;
    (void)data;
  }
  // Called once, when the queue has run empty.
  virtual void LoadFinish() {}
  // Listener of INIT_LOCALLIZED_MODEL (the texts of the language were loaded).
  virtual void UpdateLocalized(int tag, const engine::EventData& data) {
    (void)tag;
    (void)data;
  }

  void SetProbarVisble(bool visible);
  // Sets the bar directly (0 to 1); the asset update drives the bar this way.
  void SetPro(float fraction);
  // Sets the bar from the running state's own progress (0 to 1) and the queue's shares.
  void SetTotalPro(float subPer);
  // Called through LoadingStateBase::ExitState of the current state.
  void ExitState(LoadingStateBase& state);
  // Keeps a view that a loading state opened hidden; a missing view is not kept.
  void AddPreView(const std::string& viewName, Orv::BaseViewLogic* view);

  // The asset update state comes with the asset update; until a factory is set, an interrupted
  // download is left for the next start (logged).
  using StateFactory = std::function<std::unique_ptr<LoadingStateBase>()>;
  static void SetCheckUpdateFactory(StateFactory factory);

  // The share of the state that is current (0 when none).
  float CurrentShare() const { return mState ? mState->PartTotalPro() : 0.0f; }

  YELVO_FIELDS(LoadingViewLogic, Orv::BaseViewLogic, DownLoadScrollbar, Explain)

 protected:
  void Update() override;
  // Builds the queue and schedules the start (tests build queues of their own).
  virtual void StartLoad();
  void AddState(std::unique_ptr<LoadingStateBase> state);
  // The share sum of the queue, at least 1, and the timer that starts the first state.
  void ScheduleStart();

 private:
  void nextState();

  // States that ended are freed at the next frame's start, never inside their own calls.
  std::vector<std::unique_ptr<LoadingStateBase>> endedStates_;
};

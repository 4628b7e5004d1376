#pragma once
// The full-screen loading view of the rebuild from a server save. It is not opened through the view
// manager (closing all views, as the rebuild itself does, leaves it standing): the sync service makes
// it under the main canvas and hands it its resource loader. It plays its opening clip, drives the
// rebuild's step queue one frame at a time with a progress bar, and plays its closing clip when the
// queue has ended. Without its animation component it runs the steps without the clips, so the game
// never stays locked behind it. The back key does nothing while it shows.
#include <memory>

#include "boot/DownLoadScrollbar.h"
#include "boot/res/ResLoader.h"
#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "server/ServerDataSync.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class ServerLoadingViewData : public Orv::ViewData {};

class ServerLoadingViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Loading/ServerLoadingView")
  static constexpr const char* kLayout = "ServerLoadingView";
  static constexpr const char* kBeginClip = "UILOGO3_begin_ani";
  static constexpr const char* kOverClip = "UILOGO3_over_ani";
  static constexpr float kOpeningSeconds = 2.0f;
  static constexpr float kClosingSeconds = 1.0f;

  engine::Handle<engine::RectTransform> logo_beijing;
  engine::Handle<::DownLoadScrollbar> DownLoadScrollbar;
  engine::Handle<engine::Text> Explain;
  engine::Handle<engine::Animation> Animation;

  std::shared_ptr<ServerLoadingViewData> Data = std::make_shared<ServerLoadingViewData>();
  // The queue it drives (owned by the sync service).
  ServerDataSync* dataSync = nullptr;
  std::unique_ptr<ResLoader> loadingResLoader;
  static engine::Handle<engine::Canvas> uiCanvas;

  // The queue has ended: the closing clip, then the view goes and the touch mask with it.
  void LoadingOver();
  void SetScrollbar(float fraction);
  bool OnBackPressed() override { return true; }

  enum class Phase { Waiting, FirstFrame, Opening, Steps, Closing, Done };
  Phase phase = Phase::Waiting;
  float phaseLeft = 0;

  YELVO_FIELDS(ServerLoadingViewLogic, Orv::BaseViewLogic, logo_beijing, DownLoadScrollbar, Explain, Animation)

 protected:
  void Start() override;
  void Update() override;

 private:
  void FitLogo();
  void BeginSteps();
  void Finish();
  void ShowProgress(bool on);
};

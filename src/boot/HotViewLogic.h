#pragma once
// The asset-update pop-up, in one of three forms: the update runs (progress bar and the gift node);
// it has finished without reward (the player is asked to restart); it has finished with the reward of
// its content version (the confirm and close buttons both claim it). The description and the reward
// come from the "hot" record of the version manifest: of the update in progress or of the installed
// version.
//
// The reward of a content version is given once: claiming opens the reward box, which grants the
// items, and only then is the version saved as claimed; a box that could not open leaves the reward
// to be claimed later. Opened by the home screen's update button, the task panel's update
// confirmation and the home pop-up queue.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/HotViewData.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class HotViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/HotUpdate/HotView")

 public:
  static constexpr const char* kBubbleAnimation = "ui_HotUpdate_Bubble_idle_ani";

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> CommonBgUI1;
  engine::Handle<engine::Slider> Slider;
  engine::Handle<engine::GameObject> giftNode;
  engine::Handle<engine::Button> confirmBtn;
  engine::Handle<engine::Text> confirmText;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> contentTitleText;
  engine::Handle<engine::Text> contentText;
  engine::Handle<engine::Text> updateAwardText;
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::GameObject> rewardPos;
  engine::Handle<engine::Animation> commonBgUIAni;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Text> restartText;

  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;
  std::shared_ptr<HotViewData> Data;
  std::string text;
  // Filled by CheckHotUpdateDone.
  static std::vector<ItemVO> rewardList;
  static std::string rewardVersion;

  // Whether an installed update's reward may be offered (and, when it may, keeps its items and version).
  static bool CheckHotUpdateDone();
  // "id;count|id;count": parts with fewer than two pieces or with pieces that are not 32-bit integers
  // are skipped; none when no item was read.
  static std::optional<std::vector<ItemVO>> SplitReward(const std::string& reward);
  // The shared reward preview under `anchor`, a little below and left of it, not closing on a click,
  // named "CosplayRewardView"; 0.08 s later its bubble plays its idle motion when it has one. The
  // owner's timers hold that step. Null when nothing opened.
  static engine::GameObject* ShowRewardPreview(Orv::BaseViewLogic& owner, engine::GameObject* anchor,
                                               const std::vector<ItemVO>& rewards);
  // Quits the app (a control of the layout may ask for it).
  void GoReload();
  static void ResetShared();

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  // The progress from the update button: its label and the whole percentage.
  void LoadDone(const std::string& label, float progress);
  void CollectReward();
  void Close();

  YELVO_FIELDS(HotViewLogic, Orv::BaseViewLogic, GrayBg, CommonBgUI1, Slider, giftNode, confirmBtn, confirmText, titleText,
               contentTitleText, contentText, updateAwardText, progressText, rewardPos, commonBgUIAni, closeBtn,
               restartText)

 protected:
  void Update() override;

 private:

 public:
  // The main-line level id and the current town task, as the claim reports send them.
  static int ReportLevelId();
  static int ReportTaskId();
};

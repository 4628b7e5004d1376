#pragma once
// The slot machine's screen (layout "SlotMachineView"): three reels, the preview row of the skins and
// clothes still to be won, the reward panel, the free, single and ten-spin buttons with their prices and
// the free spin's count-down. A spin takes its coins, asks the model for the result, lets the reward panel
// grant it at once, puts the result on the reels and starts them; the reels move on the engine's fixed
// steps and the result shows when the third has stopped.
//
// A ten-spin series costs one amount, the "tenCoinKey" price shown on its button, taken when the series
// starts; its spins cost nothing more, and a series resumed at the next opening charges nothing. Closing
// at any moment loses nothing but the animation: the model has stored every spin when it started.
#include <cstdint>
#include <string>
#include <vector>

// The layout's field list needs the parts' full types wherever this header is read.

#include "engine/anim/Animation.h"
#include "engine/scene/MathTypes.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "minigames/slotmachine/SlotMachinePreviewItem.h"
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"
#include "minigames/slotmachine/SlotMachineRewardItem.h"
#include "minigames/slotmachine/SlotMachineRewardLevel.h"
#include "minigames/slotmachine/SlotMachineTurnItem.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class SlotMachineModel;
class SlotMachineRewardVO;
namespace engine {
class AudioSource;
}

class SlotMachineViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/SlotMachine/SlotMachineView")

 public:
  static const std::vector<TopUIInfoType> TopSub;
  static constexpr const char* idelAnim = "SlotMachineView_light_idle_ani";
  static constexpr const char* reelAnim = "SlotMachineView_light_reel_ani";
  static constexpr const char* rewardAnim = "SlotMachineView_light_zhongjiang_ani";
  static constexpr const char* overAnim = "SlotMachineView_over_ani";
  static constexpr const char* audioNameBg = "Sound_marisk_tiger_Standby";
  static constexpr const char* audioNameBigReward = "Sound_marisk_tiger_Prize1_1";
  static constexpr const char* audioNameBigReward_Coin = "Sound_marisk_tiger_Prize1_2";
  static constexpr const char* audioNameTowReward = "Sound_marisk_tiger_Prize2";
  static constexpr const char* audioNameOneReward = "Sound_marisk_tiger_Prize3";
  static constexpr const char* audioNameTurnStart = "Sound_marisk_tiger_turn1_2";
  static constexpr const char* audioNameTurning = "Sound_marisk_tiger_turn1_1";
  static constexpr const char* audioNameTurnOver = "Sound_marisk_tiger_turn1_3";
  // Where a shown button sits; a hidden part is moved to disablePos.
  static inline const engine::Vector3 kButtonPos{23.3f, -10.1f, 0};
  static inline const engine::Vector3 disablePos{-1000, 0, 0};
  static constexpr float volumeChangeSpeed = 0.8f;  // the standby loop's fade-in, per second

  // ---- from the layout
  engine::Handle<engine::GameObject> GrayBg, ContentBg;
  engine::Handle<SlotMachineTurnItem> turn1, turn2, turn3;
  engine::Handle<engine::Transform> content;
  engine::Handle<SlotMachinePreviewItem> previewItem;
  engine::Handle<SlotMachineReawrdEntity> reawrdEntity;
  engine::Handle<engine::GameObject> spinfreeBtn, onceBtn, onceBubble, bigRewardEffect;
  engine::Handle<engine::Text> onceNum, time, tenNum;
  engine::Handle<engine::Text> titleText, freeText, freeInText, onceText, tenText, prizesText;
  engine::Handle<engine::Animation> animation, lightAnimation;

  // ---- state
  SlotMachineModel* model = nullptr;
  std::vector<SlotMachineRewardVO*> turnArray1, turnArray2, turnArray3;
  std::vector<SlotMachinePreviewItem*> previewlist;
  SlotMachineRewardLevel rewardLevel = SlotMachineRewardLevel::ONE;
  bool startSpinTurn1 = false, startSpinTurn2 = false, startSpinTurn3 = false;
  bool showFreeTime = false;
  int64_t ts = 0;  // milliseconds until the free spin
  float delyTime = 0;
  int32_t tenContiuneNum = 2;
  engine::AudioSource* audioSource = nullptr;
  float audioVolume = 0;
  bool volumeInitCompelte = false;
  std::string rewardIds;
  bool closing = false;
  int32_t seriesCharge = 0;  // the series' price, reported with its first spin

  // ---- view hooks
  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  // The back key closes as the close button does (and is swallowed during a spin).
  void BackKeyClose() override { OnClickClose(); }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  // ---- buttons
  void OnClickSpinFree();
  void OnClickOnceSpin(bool tenContiune);
  void OnClickOnceSpinButton() { OnClickOnceSpin(false); }
  void OnClickTenSpin();
  void OnClickHelp();
  void OnClickClose();

  // ---- called by the reels and the reward panel
  void UpdateReward(int32_t typeIndex);
  void UpdatePreviewNum();
  void ResetEffectData();
  void TenSpine();

  // The confirm dialog's answers to an interrupted series.
  void TenContiuneConfirm();
  void TenContiuneCancel();
  // The free spin's count-down text: hours, minutes and seconds without leading zeros ("23:5:9").
  static std::string FreeTimeText(int64_t millis);
  // The preview report of a cell: (id, skin, -1, -1) for a skin (slot true), else (-1, -1, character, cloth).
  static void ReportPreview(int32_t id, int32_t cosplayId, bool slot);

  YELVO_FIELDS(SlotMachineViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, turn1, turn2, turn3, content, previewItem,
               reawrdEntity, spinfreeBtn, onceBtn, onceBubble, bigRewardEffect, onceNum, time, tenNum, titleText,
               freeText, freeInText, onceText, tenText, prizesText, animation, lightAnimation)

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  void InitTopUI();
  void InitCenterArea();
  void InitDownArea();
  void SetFreeTime();
  void ShowFreeTime(float dt);
  void StarSpin();
  void ResetCalculationProb();
  void ResetRewardData(const SlotMachineRewardVO* vo1, const SlotMachineRewardVO* vo2, const SlotMachineRewardVO* vo3);
  bool CheckIsEnoughLogic(int moneyId, int moneyNum);
  void OnCoinNotEnoughLogic();
  void Spin(int32_t cost, bool tenContiune);
  void TenContiune();
  void TenContiuneJudge();
  void PlayMusic();
  void StopMusic();
  void VolumeChange(float dt);
  void PlayLight(const char* clip);
  void ReportOpenOrClose(bool open);
  void ReportDraw(int32_t cost, bool tenContiune);
  SlotMachineTurnItem* Reel(int index) const;
};

#pragma once
// The slot machine screen's reward panel. When a spin starts it works out what the result pays and grants
// it at once (coins and diamonds into the inventory, chips into the model), laying out up to three cells;
// once the third reel has stopped it shows them, flies them to their counters or to the preview row, and
// then hands back to the screen (and the next step of a ten-spin series) or, when skins or clothes were
// completed, unlocks each of them, opens the chooser or dress-up screen for the last and closes the machine.
//
// Payout: the key of a coin or diamond reward is its item id (two coin rewards share a cell), of a skin
// or clothing reward its reward id. Three different rewards add up their amounts; a pair pays the amount
// squared and three equal symbols its cube.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"
#include "engine/text/OrderedDict.h"
#include "minigames/slotmachine/SlotMachineRewardLevel.h"
#include "ui/BaseViewLogic.h"

class SlotMachineRewardItem;
class SlotMachineRewardVO;

class SlotMachineReawrdEntity : public Orv::BaseViewLogic {
 public:
  struct TKV {
    int32_t k = 0;  // cell index
    int32_t v = 0;  // amount to grant (coins, diamonds) or position in the result (skin, clothing)
  };
  static constexpr const char* coinHeap = "ui_common_coin_heap";
  static constexpr const char* diamondHeap = "ui_monthcard_coinheap_height_diamond";
  static inline const engine::Vector3 kAmountPos{47, -34, 0};

  engine::Handle<SlotMachineRewardItem> rewradMain;
  engine::Handle<engine::GameObject> topDownRewardMask, cosplayPos;
  std::vector<SlotMachineRewardItem*> mainList;
  engine::OrderedDict<int32_t, TKV> rewardImgDic;
  std::vector<SlotMachineRewardItem*> flyList;
  float ditance3 = 140, ditance2 = 100;
  // How long the panel's ground takes to fade once its last cell has flown off.
  static constexpr float kGroundFade = 0.2f;
  int32_t rewardCount = 0;
  bool show = false;
  float time = 0;
  std::function<void()> tenAction;
  std::vector<SlotMachineRewardVO*> rewardList;
  SlotMachineRewardLevel level = SlotMachineRewardLevel::ONE;
  engine::Vector3 rotationVec{0, 0, 0};
  SlotMachineRewardVO* cosplayEnoughVo = nullptr;            // the last completed reward
  std::vector<SlotMachineRewardVO*> cosplayEnoughList;       // every reward completed by this result
  bool isHasCosplay = false;

  // The screen's hooks: refresh the preview chips, close the machine, put the lights back to idle.
  std::function<void()> updatePreviewNum, onClickClose, resetEffectData;

  void Init();
  void CalculationReward();
  void MaskClick();
  void SetTenAction(std::function<void()> action) { tenAction = std::move(action); }
  void Show() { show = true; }
  void FerUpdate(float dt);
  void Hide();
  void FlyFinish(SlotMachineRewardItem* cell);

  // The sprite of a reward's cell; "" for a clothing row that is missing.
  static std::string RewardSprite(const SlotMachineRewardVO& reward);

 private:
  float groundAlpha_ = 1;     // the ground's opacity before its fade
  bool groundFaded_ = false;  // faded since the panel last hid
  void SetRewardData(SlotMachineRewardVO& reward, int32_t idx);
  void SetPostion();
  void GiveReward();
  void Fly();
  void FlyStart(SlotMachineRewardItem* cell);
  void GoUpdateCosplay(SlotMachineRewardVO& reward, bool openScreen);
  SlotMachineRewardVO* ByKey(int32_t key) const;

 public:
  YELVO_FIELDS(SlotMachineReawrdEntity, Orv::BaseViewLogic, rewradMain, topDownRewardMask, cosplayPos, ditance3,
               ditance2)
};

#pragma once
// One reel of the slot machine: a strip of four symbol cells moved on the engine's fixed-rate steps
// (speeds in layout units per step). A spin speeds the reel up, keeps its top speed for a number of
// steps, then slows it linearly to rest. Once slower than 15 units a step, the first cell to enter the
// window 190..210 above the middle takes the target symbol; the reel stops when that cell is within 5
// units of the middle, and the step after tells the screen. The middle reel makes the spinning sound.
//
// The layout's speed values are chosen so that every target from every start stops in the middle and
// the third reel stops last (its stop shows the result).
#include <cstdint>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/MathTypes.h"
#include "ui/BaseViewLogic.h"

class SlotMachineRewardVO;
class SlotMachineTurnItemEntity;
class SlotMachineViewLogic;
namespace engine {
class AudioSource;
}

class SlotMachineTurnItem : public Orv::BaseViewLogic {
 public:
  static constexpr float kStepSeconds = engine::Time::fixedDeltaTime();  // the engine's fixed step

  // The speed values the layout "SlotMachineView" gives reels 1 to 3. Slowing by 30/93 units a step
  // leaves every cell chosen above the middle room to come to rest within its stop window, and the
  // longer keep of each later reel makes it stop after the one before from any start.
  struct Speeds {
    float maxSpeed, acceleration;
    int32_t slowDownFrame, speedKeepFrame;
  };
  static constexpr Speeds kLayoutSpeeds[3] = {{30, 300, 93, 40}, {30, 300, 93, 70}, {30, 300, 93, 100}};

  engine::Handle<SlotMachineTurnItemEntity> main;
  std::vector<SlotMachineTurnItemEntity*> itemList;
  float distance = 130;
  int32_t typeIndex = 0;
  int32_t rewardIndex = -1;
  engine::Vector3 moveOriginalPos{0, 0, 0};
  const SlotMachineRewardVO* curRewardVo = nullptr;
  float maxSpeed = 5;
  float acceleration = 5;  // per second
  int32_t slowDownFrame = 1;
  int32_t speedKeepFrame = 1;
  float volumTurnAdd = 1;
  float volumTurnReduce = 1;
  int32_t moveDir = -1;  // -1 down, 1 up
  float curSpeed = 0;
  bool slowdown = false;
  bool stopSpin = false;
  float changeAcceleration = 0, targetMaxSpeed = 0;
  int32_t changeSpeedKeepFrame = 0;
  // The screen: its UpdateReward is told the reel's number the step after the result cell stopped.
  engine::Handle<SlotMachineViewLogic> logic;
  engine::AudioSource* _audioSource = nullptr;
  float turnPitch = 1;  // the spinning sound's pitch (the engine's sources play at their own rate)

  void Init(SlotMachineViewLogic* screen, const std::vector<SlotMachineRewardVO*>& turnArray, int32_t index);
  // One fixed step; true while the reel still moves.
  bool FerUpdate();
  void ResetStatus();
  void ResetRewardVo(const SlotMachineRewardVO* reward) { curRewardVo = reward; }
  void ShowGlow(const SlotMachineRewardVO* reward);
  void HideGlow();
  void PlayMusic();

  YELVO_FIELDS(SlotMachineTurnItem, Orv::BaseViewLogic, main, distance, maxSpeed, acceleration, slowDownFrame,
               speedKeepFrame, volumTurnAdd, volumTurnReduce)
};

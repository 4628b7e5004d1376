/*
 * Moves one reel step by step and makes it stop on a result chosen beforehand. Init builds the
 * strip; before a spin curRewardVo has to be set and ResetStatus called, then FerUpdate runs once
 * per fixed step until it returns false. The symbols passing by are filler: the result is written
 * into a cell on its way down, and rewardIndex remembers that cell for the stop and for ShowGlow.
 */
#include "minigames/slotmachine/SlotMachineTurnItem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "ui/AudioManager.h"

void SlotMachineTurnItem::Init(SlotMachineViewLogic* screen, const std::vector<SlotMachineRewardVO*>& turnArray,
                               int32_t index) {
  if (turnArray.empty()) return;
  typeIndex = index;
  logic = engine::Handle<SlotMachineViewLogic>(screen);
  SlotMachineTurnItemEntity* first = main.Get();
  if (!first) return;
  itemList.clear();
  for (size_t i = 0; i < turnArray.size(); ++i) {
    SlotMachineTurnItemEntity* cell = first;
    if (i > 0) {
      engine::GameObject& copy = engine::Instantiate(first->gameObject(), &transform());
      cell = copy.GetComponent<SlotMachineTurnItemEntity>();
      if (!cell) continue;
    }
    cell->Init(screen, &transform(), {0, distance * static_cast<float>(i) - distance, 0});
    if (turnArray[i]) cell->SetItemData(*turnArray[i]);
    itemList.push_back(cell);
  }
  changeAcceleration = acceleration;
  targetMaxSpeed = maxSpeed;
  changeSpeedKeepFrame = speedKeepFrame;
}

void SlotMachineTurnItem::ResetStatus() {
  rewardIndex = -1;
  slowdown = false;
  stopSpin = false;
  curSpeed = 0;
  moveDir = -1;
  // The slowing phase overwrites these working copies, so a new spin takes them afresh from the
  // layout values.
  changeAcceleration = acceleration;
  targetMaxSpeed = maxSpeed;
  changeSpeedKeepFrame = speedKeepFrame;
  HideGlow();
}

bool SlotMachineTurnItem::FerUpdate() {
  if (itemList.empty()) return false;
  PlayMusic();
  if (stopSpin) {
    if (SlotMachineViewLogic* screen = logic.Get()) screen->UpdateReward(typeIndex);
    return false;
  }
  // Exact comparison works because the step below snaps to the target speed. With a keep of 40,
  // the fortieth step entered at top speed starts the slowing.
  if (curSpeed == targetMaxSpeed) {
    if (slowdown) return false;  // came to rest before its result reached the middle
    const int32_t keep = changeSpeedKeepFrame--;
    if (keep <= 1) {
      slowdown = true;
      moveDir = 1;
      const float old = curSpeed;
      targetMaxSpeed = 0;
      // Speed and direction flip together, so their product stays downward: 30 times -1 becomes
      // -30 times 1, and the climb to 0 slows the reel. The step time cancels out, leaving 30/93,
      // about 0.32 units, per step.
      curSpeed = -curSpeed;
      changeAcceleration = old / (kStepSeconds * static_cast<float>(std::max(slowDownFrame, 1)));
    }
  }
  const float change = changeAcceleration * kStepSeconds;
  if (std::fabs(targetMaxSpeed - curSpeed) <= change)
    curSpeed = targetMaxSpeed;
  else
    curSpeed += targetMaxSpeed > curSpeed ? change : -change;
  const float wrapBy = distance * static_cast<float>(itemList.size());
  for (size_t i = 0; i < itemList.size(); ++i) {
    SlotMachineTurnItemEntity* cell = itemList[i];
    engine::Vector3 p = cell->GetLocalPostion();
    p.y += static_cast<float>(moveDir) * curSpeed;
    if (slowdown && curSpeed > -15 && !stopSpin) {
      // Below 15 units a step no cell can jump over this 20 unit window, and the -1 check lets
      // only the first one take the result.
      if (rewardIndex == -1 && p.y > 190 && p.y < 210) {
        rewardIndex = static_cast<int32_t>(i);
        if (curRewardVo) cell->SetItemData(*curRewardVo);
      }
      if (rewardIndex == static_cast<int32_t>(i) && p.y > -5 && p.y < 5) stopSpin = true;
    }
    // A cell leaving at the bottom goes up by the whole strip, which keeps the spacing: with four
    // cells 130 apart, -190 becomes 330.
    if (p.y <= -180) {
      cell->ResetItemData({moveOriginalPos.x, p.y + wrapBy, moveOriginalPos.z});
    } else {
      cell->transform().set_localPosition(p);
    }
  }
  return true;
}

void SlotMachineTurnItem::PlayMusic() {
  Orv::AudioManager& audio = Orv::AudioManager::Instance();
  if (typeIndex == 2 && !stopSpin) {
    // This runs before the speed changes, so zero speed without slowdown marks the first step of a
    // spin.
    if (curSpeed == 0 && !slowdown) {
      _audioSource = audio.PlayEffectRetrun("Sound_marisk_tiger_turn1_2", false);
    }
    if (_audioSource) {
      if (!_audioSource->isPlaying()) {
        _audioSource = audio.PlayEffectRetrun("Sound_marisk_tiger_turn1_1", true);
        turnPitch = 1;
      }
      if (_audioSource) {
        const float target = curSpeed >= 0 ? 1.8f : 0.9f;
        const float rate = kStepSeconds * (curSpeed >= 0 ? volumTurnAdd : volumTurnReduce);
        turnPitch += (target - turnPitch) * std::clamp(rate, 0.0f, 1.0f);
      }
    }
  }
  if (stopSpin) {
    if (_audioSource) {
      _audioSource->set_loop(false);
      _audioSource->Stop();
      _audioSource = nullptr;
    }
    if (typeIndex == 1 || typeIndex == 2) audio.PlayEffect("Sound_marisk_tiger_turn1_3");
  }
}

void SlotMachineTurnItem::ShowGlow(const SlotMachineRewardVO* reward) {
  if (!reward || reward != curRewardVo || rewardIndex < 0 || rewardIndex >= static_cast<int32_t>(itemList.size())) return;
  itemList[static_cast<size_t>(rewardIndex)]->ShowGlow(true);
}

void SlotMachineTurnItem::HideGlow() {
  for (SlotMachineTurnItemEntity* cell : itemList) cell->ShowGlow(false);
}

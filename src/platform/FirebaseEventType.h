#pragma once

// The attribution milestones; the name is also the tail of the configuration key of its windows.
enum class FirebaseEventType : int {
  completeLevel_h_level = 0,
  completeTask_h_task = 1,
  turntableReward_h_reward = 2,
  useProp_h_prop = 3,
  rewardvideo_h_video = 4,
  playtime_h_min = 5,
  getCloth_h_clothes = 6,
  changeCloth_h_clothes = 7,
};

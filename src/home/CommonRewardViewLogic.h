#pragma once
// The reward fly pop-up: an item flies from a start to an end position. For now it takes its data and
// notes its opening in Orv::CallTrace as "CommonRewardViewLogic.OnEnter(<item>,<count>,<reward type>)";
// the flight comes with the home screen.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "home/RewardType.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class CommonRewardViewData : public Orv::ViewData {
 public:
  ItemVO rewardVo;
  std::function<void()> callBack;
  engine::Vector3 posStar;
  engine::Vector3 posEnd;
  RewardType rewardType = RewardType::SingleCoin;
  engine::Handle<engine::Transform> endTrans;
  std::vector<engine::EventData> paramsArgs;
  engine::Handle<engine::GameObject> instantiateGameObj;
  bool isClockwise = false;
};

class CommonRewardViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/CommonRewardView")

 public:
  std::shared_ptr<CommonRewardViewData> data;

  void OnEnter() override;

  YELVO_NO_FIELDS(CommonRewardViewLogic, Orv::BaseViewLogic)
};

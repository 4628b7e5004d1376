#pragma once
// The floating score of a challenge level ("+N" rising from a cell). For now the view takes its data and
// notes its opening in Orv::CallTrace as "CollectNumberMoveLogic.OnEnter(<Num>,<delay>)"; the rise, the
// flight to a target and the callback come with the level flow.
#include <memory>

#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class CollectNumberMoveData : public Orv::ViewData {
 public:
  bool IsMove = true;                // fly to moveTargetPos after the rise
  engine::Vector3 pos{};             // world start
  engine::Vector3 moveTargetPos{};   // world target
  bool IsAdd = true;                 // sign of the number
  int Num = 0;
  float delay = 0;                   // seconds hidden before it shows
  engine::Action CallBack;
};

class CollectNumberMoveLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Game/CollectNumberMove")

 public:
  std::shared_ptr<CollectNumberMoveData> Data;

  void OnEnter() override;

  YELVO_NO_FIELDS(CollectNumberMoveLogic, Orv::BaseViewLogic)
};

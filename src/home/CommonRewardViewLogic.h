#pragma once
// A reward that is already in the inventory flying to where it is counted: up to ten coins one after
// another, or one labelled object, to the top bar's coin, gem, prosperity or star counter (asked for
// with SETTLEMENT_COIN_COLLECT_ANIM, see FlyTargetAnswer) or to an end object the opener names. The
// first landing rolls the counter up, the last sets its text, and half a second later the view closes
// and runs the opener's callback. Opened only by ItemDataModel::OpenRewardView…, on the POP layer.
//
// When nobody answers the request for the targets, the view closes on the next frame and still runs
// the callback (the design would wait for ever).
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/RewardType.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class TopUIViewLogic;

class CommonRewardViewData : public Orv::ViewData {
 public:
  ItemVO rewardVo;  // id 0: no reward
  std::function<void()> callBack;
  engine::Vector3 posStar;  // exactly zero: start at InitialPosition
  engine::Vector3 posEnd;
  RewardType rewardType = RewardType::SingleCoin;
  engine::Handle<engine::Transform> endTrans;
  std::vector<engine::EventData> paramsArgs;  // [label mode (2: doubled), optional scale]
  engine::Handle<engine::GameObject> instantiateGameObj;
  bool isClockwise = true;
};

class CommonRewardViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/CommonRewardView")

 public:
  enum class Kind { Coin = 0, Gem = 1, Prosperity = 2, Energy = 3, Star = 4 };
  struct KindInfo {
    Kind kind;
    int group;  // first entry of its group in the top bar's answer
    const char* icon;
    int item;
  };
  static KindInfo KindOf(RewardType type);
  // The curve's control point for the launch with index `launch` (world units).
  static engine::Vector3 ControlPoint(engine::Vector3 object, engine::Vector3 target, int launch, bool clockwise);
  static int ShowNum(RewardType type, int count);

  std::vector<engine::Handle<engine::GameObject>> GoldPrefabList;  // single coin, labelled, prosperity, energy
  engine::Handle<engine::GameObject> GoldFollowPrefab;
  engine::Handle<engine::RectTransform> InitialPosition;
  engine::Handle<engine::GameObject> GoldPrefab;  // carried; unused
  std::shared_ptr<CommonRewardViewData> data;

  void OnEnter() override;
  void PlayCollectCoinAnim(const std::vector<engine::GameObject*>& objects);
  const engine::GameObject* GetGoldPrefab(RewardType type) const;
  void ExitView();

  // Flight state of the play.
  Kind kind = Kind::Coin;
  int coinNum = 0;
  engine::Handle<engine::Transform> moveTarget;
  engine::Handle<engine::Text> coinText;
  engine::Handle<TopUIViewLogic> topUIView;
  int showNum = 0;
  int coinIndex = 0;

 private:
  void Launch(engine::GameObject& object);
  void OnArrive(int index);
  void LabelObject(engine::GameObject& object) const;
  engine::Routine CloseIfUnanswered();
  std::deque<engine::Handle<engine::GameObject>> queue_;
  bool played_ = false;
  bool exited_ = false;

 public:
  YELVO_FIELDS(CommonRewardViewLogic, Orv::BaseViewLogic, GoldPrefabList, GoldFollowPrefab, InitialPosition, GoldPrefab)
};

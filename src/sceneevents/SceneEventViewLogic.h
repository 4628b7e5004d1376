#pragma once
// The event list of one restaurant area (layout "SceneEventView"): its title, the area's buffs (the
// prosperity bonus of skins and decoration, the time bonus of hired staff, each with a tip bubble) and
// one entry per offered event row. A counted pop-up: the home pop-up queue waits while it is open.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "sceneevents/ISceneEventVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class BuffTipsViewLogic;

class SceneEventViewLogicData : public Orv::ViewData {
 public:
  int restaurantID = 102;
  int openFrom = 1;
};

class SceneEventViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/SceneEventView")

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> LbTitle, lbState;
  engine::Handle<engine::RectTransform> btns, prosperityNode;
  engine::Handle<engine::Text> lbBuffProsperity;
  engine::Handle<engine::RectTransform> timeNode;
  engine::Handle<engine::Text> lbBuffTime;
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;
  std::vector<engine::Handle<engine::Transform>> EventItem;
  std::shared_ptr<SceneEventViewLogicData> Data;
  std::vector<ISceneEventVO> SenceEventVOList;
  float buff_cosplay = 0;
  float buff_time = 0;
  float buff_map = 0;
  engine::Handle<BuffTipsViewLogic> BuffBubbleView;

  // The rows an area offers: every row of level 0 or less and the first above.
  static std::vector<const ISceneEventVO*> OfferedRows(const std::vector<ISceneEventVO>& rows);
  // 3725 -> "1h2m5s", 3600 -> "1h", 0 -> "".
  static std::string DurationText(int seconds);

  void OnEnter() override;
  void OnExit() override;
  void InitData();
  void InitView();
  void _Event();
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override {}
  void OnClickClose();
  void OnClickCosplay();
  void OnClickNpc();
  void OnClickMap() {}
  void CloseSelf(int tag, const engine::EventData& data);

  YELVO_FIELDS(SceneEventViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, LbTitle, lbState, btns, prosperityNode,
               lbBuffProsperity, timeNode, lbBuffTime, EventItem, buff_cosplay)

 private:
  void OpenTip(bool prosperity);
};

#pragma once
// The table form of the sub-event screen (layout "SceneSubEventView"): the model's live sub-events as
// they stand in a table, the details of the selected one, finishing it with energy, the event's time and
// progress. Nothing in the game opens it; the list screen SceneSubEventView2Logic is the one the town
// shows.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseTableView.h"
#include "ui/BaseViewLogic.h"
#include "ui/SliderAnimation.h"
#include "ui/TableCellData.h"
#include "ui/ViewData.h"

class CookieSenceSubEvent;
class SceneEventModel;
class SceneSubEventViewLogic;

class SceneSubEventViewData : public Orv::ViewData {
 public:
  int subEventIndex = 0;  // the position selected first
};

class SubEventItemData : public Orv::TableCellData {
 public:
  std::shared_ptr<CookieSenceSubEvent> subEventData;
  bool isFristItem = false;
  bool isLastItem = false;
  engine::Handle<SceneSubEventViewLogic> parentLogic;
};

class SceneSubEventViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/SceneSubEventView")

  engine::Handle<engine::Text> lbTitle, lbTips, lbTime_All;
  engine::Handle<Orv::SliderAnimation> Progress;
  engine::Handle<engine::Image> subItem_icon;
  engine::Handle<engine::Text> subItem_lbTitle;
  engine::Handle<engine::GameObject> subItem_Prosperity, subItem_ProsperityIcon;
  engine::Handle<engine::Text> lbProsperNum;
  engine::Handle<engine::GameObject> subItem_Time;
  engine::Handle<engine::Text> lbTimeNum;
  engine::Handle<engine::Text> subItem_lbBtnDone;
  engine::Handle<engine::Image> subItem_heartIcon;
  engine::Handle<engine::Text> subItem_heartNum;
  engine::Handle<engine::Image> arrow_left, arrow_right, touchMask;
  engine::Handle<engine::GameObject> powerTrailTemplate;
  engine::Handle<Orv::BaseTableView> tableView;
  std::shared_ptr<SceneSubEventViewData> Data;
  SceneEventModel* _SceneEventModel = nullptr;
  std::vector<std::shared_ptr<CookieSenceSubEvent>> SubEventVOList;
  int selectSubEventIndex = 0;
  bool isCloseing = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void updateTableViewList();
  void TimeUpdate(int tag, const engine::EventData& data);
  void OnClickSelectSubEvent(int clickIndex);
  void OnClickSubEvent();
  void OnClickClose();
  void TimeCantTouch(float delay);
  void CloseAni(engine::Action call);

  YELVO_FIELDS(SceneSubEventViewLogic, Orv::BaseViewLogic, lbTitle, lbTips, lbTime_All, Progress, subItem_icon,
               subItem_lbTitle, subItem_Prosperity, subItem_ProsperityIcon, lbProsperNum, subItem_Time, lbTimeNum,
               subItem_lbBtnDone, subItem_heartIcon, subItem_heartNum, arrow_left, arrow_right, touchMask,
               powerTrailTemplate, tableView)

 private:
  std::shared_ptr<Orv::BaseTableView::RowList> rows_;
};

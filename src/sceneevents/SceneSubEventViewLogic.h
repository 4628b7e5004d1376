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
#include "sceneevents/SubEventScreenView.h"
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

class SceneSubEventViewLogic : public SubEventScreenView {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/SceneSubEventView")

  engine::Handle<Orv::BaseTableView> tableView;
  std::shared_ptr<SceneSubEventViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void updateTableViewList();
  void TimeUpdate(int tag, const engine::EventData& data);
  void OnClickSelectSubEvent(int clickIndex);
  void OnClickSubEvent();
  void OnClickClose();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickClose(); }
  void TimeCantTouch(float delay);
  void CloseAni(engine::Action call);

  YELVO_FIELDS(SceneSubEventViewLogic, SubEventScreenView, tableView)

 private:
  std::shared_ptr<Orv::BaseTableView::RowList> rows_;
};

#pragma once
#include "sceneevents/SceneSubEventViewLogic.h"
#include "ui/BaseTableItem.h"

// One cell of the table form of the sub-event screen: a spacer at either end, or a sub-event's icon with
// its selection frame.
class SceneSubEventItemLogic : public Orv::BaseTableItem {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/SceneSubEventItem")

  engine::Handle<engine::Image> line, frame, Icon;
  int subEventId = 1;

  void updateView(int index, const std::shared_ptr<Orv::TableCellData>& data) override;
  void UpdateSelectFrame();
  void OnClickSelectSubEvent();

  YELVO_FIELDS(SceneSubEventItemLogic, Orv::BaseTableItem, line, frame, Icon)

 private:
  const SubEventItemData* Row() const;
};

#pragma once
#include "sceneevents/SceneSubEventView2Logic.h"

// One cell of the sub-event list: a spacer at either end, or a sub-event's icon with its selection frame
// and, once the sub-event is finished, its done mark.
class SceneSubEventItem2Logic : public engine::Component,
                                public Orv::IListItem<SubEventItem2Data, engine::Handle<SceneSubEventView2Logic>> {
 public:
  engine::Handle<engine::Image> line, frame, Icon, done;
  int subEventId = 1;

  void Init() override;
  void UpdateSelectFrame();
  void OnClickSelectSubEvent();

  YELVO_FIELDS(SceneSubEventItem2Logic, engine::Component, line, frame, Icon, done)
};

#pragma once
// Makes the row of one chosen task glint: the town's slot build button names the task (taskID) before it
// opens the task panel; the row showing that task plays its glint 1 s after it first becomes active.
// The panel's exit (TASK_ITEM_GLINTING_STOP) clears the choice and stops the glint.
#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "tasks/panel/EventTaskItemLogic.h"

class Glinting : public engine::Component {
 public:
  static inline int taskID = -1;
  engine::Handle<EventTaskItemLogic> eventTaskItemLogic;
  engine::Handle<engine::Animation> animation;

  void Awake() override;
  void OnDestroy() override;
  void StartGlintingEvent();
  void StopGlintingEvent(int tag, const engine::EventData& data);

  YELVO_FIELDS(Glinting, engine::Component, eventTaskItemLogic, animation)

 private:
  bool listening_ = false;
};

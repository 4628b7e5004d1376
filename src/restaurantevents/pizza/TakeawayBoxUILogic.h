#pragma once
// A reward box on the pizza screen's progress bar at its delivery threshold: open (its button works and
// shows a preview of the rewards) until the progress reaches the threshold, reached afterwards. Refreshed
// on every TAKEAWAY_UPDATE_PROGRESS; the listener goes with the box.
#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class TakeawayModel;
class TakeawayViewLogic;

struct TakeawayBoxUIData {
  TakeawayModel* model = nullptr;
  int32_t num = 0;  // the progress threshold
  bool isLast = false;
  int32_t idx = -1;  // box index from 0
  engine::Handle<TakeawayViewLogic> mainLogic;
};

class TakeawayBoxUILogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Image> BoxBtn, BoxIcon;
  engine::Handle<engine::GameObject> BoxFinish;
  engine::Handle<engine::Text> BoxLab1, BoxLab2;
  TakeawayBoxUIData Data;

  void InitBoxData(const TakeawayBoxUIData* data);
  void OnClickUI();
  // Whether the box still waits for its threshold.
  bool IsOpen() const;

  YELVO_FIELDS(TakeawayBoxUILogic, Orv::BaseViewLogic, BoxBtn, BoxIcon, BoxFinish, BoxLab1, BoxLab2)

 private:
  void Refresh(int tag = 0, const engine::EventData& data = {});
  bool listening_ = false;
};

#pragma once
// The sub-event screen of the held event (layout "SceneSubEventView2"): the live sub-events in a list
// (the pressed one first, the rest by prosperity), the details of the selected one and its finish
// button, which spends energy and takes the sub-event's seconds off the event; the event's time left and
// progress, and a preview of the end reward. At the event's end it closes into the reward box.
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "sceneevents/SubEventScreenView.h"
#include "ui/BaseViewLogic.h"
#include "ui/IListItem.h"
#include "ui/SliderAnimation.h"
#include "ui/ListView.h"
#include "ui/TableCellData.h"
#include "ui/ViewData.h"

class CookieSenceSubEvent;
class SceneEventModel;
class SceneSubEventView2Logic;
namespace Orv {
class SliderAnimation;
}

class SceneSubEventView2Data : public Orv::ViewData {
 public:
  int subEventID = 0;  // the pressed bubble's sub-event; 0 from the event icon
};

class SubEventItem2Data : public Orv::TableCellData {
 public:
  std::shared_ptr<CookieSenceSubEvent> subEventData;
  bool isFristItem = false;
  bool isLastItem = false;
  engine::Handle<SceneSubEventView2Logic> parentLogic;
  int index = 0;
};

class SceneSubEventView2Logic : public SubEventScreenView {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/SceneSubEventView2")

  engine::Handle<engine::Button> btnGift;
  engine::Handle<engine::Button> subItem_btnDone;
  engine::Handle<Orv::ListView> scrollView;
  std::shared_ptr<SceneSubEventView2Data> Data;
  bool isProgressAni = false;
  bool isOpening = false;
  // Position of the sub-event just finished while the list waits to reload with its replacement, or -1;
  // its cell shows the done mark until then.
  int finishedSubEventIndex = -1;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  bool OnBackPressed() override;
  void InitData();
  void InitView() { UpdateScrollView(); }
  void SortSubEvent();
  void UpdateScrollView();
  void TimeUpdate(int tag, const engine::EventData& data);
  void OnClickSelectSubEvent(int clickIndex);
  void OnClickSubEvent();
  void OnClickGift();
  void OnClickClose();
  void TimeCantTouch(float delay);
  void SelectItemBtnCantTime(float delay);
  // Every cell shows its selection frame and done mark anew.
  void RefreshCells();
  void ProgressAni();
  void CloseAni(float aniDelay, engine::Action call);
  // The end reward with the prosperity raised by the record's buff.
  std::vector<ItemVO> PreviewRewards() const;

  YELVO_FIELDS(SceneSubEventView2Logic, SubEventScreenView, btnGift, subItem_btnDone, scrollView)

 private:
  engine::Routine UpdataList();
  void After(float seconds, const char* key, std::function<void()> next);
};

#pragma once
// The parts both sub-event screens (the list screen SceneSubEventView2Logic and the table screen
// SceneSubEventViewLogic) take from their layouts, and the state they keep alike: the event's texts,
// time and progress, the selected sub-event's details and finish label, the arrows, the touch mask, the
// energy trail, the held event's model and its live sub-events.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/SliderAnimation.h"

class CookieSenceSubEvent;
class SceneEventModel;

class SubEventScreenView : public Orv::BaseViewLogic {
 public:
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
  SceneEventModel* _SceneEventModel = nullptr;
  std::vector<std::shared_ptr<CookieSenceSubEvent>> SubEventVOList;
  int selectSubEventIndex = 0;
  bool isCloseing = false;

  YELVO_FIELDS(SubEventScreenView, Orv::BaseViewLogic, lbTitle, lbTips, lbTime_All, Progress, subItem_icon,
               subItem_lbTitle, subItem_Prosperity, subItem_ProsperityIcon, lbProsperNum, subItem_Time, lbTimeNum,
               subItem_lbBtnDone, subItem_heartIcon, subItem_heartNum, arrow_left, arrow_right, touchMask,
               powerTrailTemplate)
};

#pragma once
// One event entry of an area's event list, also used by the task panel's event rows: the event's name,
// its length after the staff bonus, its rewards and the start buttons (for stars or free, and by
// rewarded advert). While an event is held it offers no start and refuses one.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sceneevents/ISceneEventVO.h"

namespace Orv {
class BaseViewLogic;
}

class SceneEventItemLogic : public engine::Component {
 public:
  static constexpr const char* kAdPlacement = "14";

  engine::Handle<engine::Image> bg_event, bg_taskEvent, ImageIcon;
  engine::Handle<engine::Text> lbTitle;
  engine::Handle<engine::Image> eventTag;
  engine::Handle<engine::Text> lbEventTag;
  engine::Handle<engine::RectTransform> TimeNode;
  engine::Handle<engine::Text> lbTime1, lbTime2, lbTime3;
  engine::Handle<engine::RectTransform> prosperNode;
  engine::Handle<engine::Text> lbProsperNum;
  engine::Handle<engine::RectTransform> coinNode;
  engine::Handle<engine::Text> lbCoinNum;
  engine::Handle<engine::RectTransform> moneyNode;
  engine::Handle<engine::Text> lbMoneyNum;
  engine::Handle<engine::Button> btnVideo;
  engine::Handle<engine::Text> lbBtnVideoAD, lbBtnVideoFree, lbBtnVideoFreeNum;
  engine::Handle<engine::Button> btnStart;
  engine::Handle<engine::Text> lbBtnStartText, lbBtnStarNum;
  engine::Handle<engine::Button> btnRequire;
  engine::Handle<engine::Text> lbBtnRequireText, lbBtnRequireLevel;
  engine::Handle<engine::GameObject> starTuoWeiMode;

  std::optional<ISceneEventVO> senceEventVO;
  engine::Handle<Orv::BaseViewLogic> parentLogic;
  float buffTime = 0;
  float buffProsperity = 0;
  int eventLevel = 1;

  // "EventAdConfig" ("3;3"): the highest star cost an advert start is offered for, and starts per day.
  static std::pair<int, int> AdConfig();
  // Whether the advert button shows for a row of that star cost.
  static bool OffersAdvert(int starNums);

  void init(const ISceneEventVO& row, Orv::BaseViewLogic* parent, float buff_time, float buff_prosperity, int eventlevel);
  void OnClickStarNow();
  void OnClickVideo();
  void OnClickRequires() {}
  void PlayStarAni(int starNum);
  // Starts the event and charges only when it started; false when it did not.
  bool OpenEvent(int starNum, int costType);

  YELVO_FIELDS(SceneEventItemLogic, engine::Component, bg_event, bg_taskEvent, ImageIcon, lbTitle, eventTag, lbEventTag,
               TimeNode, lbTime1, lbTime2, lbTime3, prosperNode, lbProsperNum, coinNode, lbCoinNum, moneyNode, lbMoneyNum,
               btnVideo, lbBtnVideoAD, lbBtnVideoFree, lbBtnVideoFreeNum, btnStart, lbBtnStartText, lbBtnStarNum,
               btnRequire, lbBtnRequireText, lbBtnRequireLevel, starTuoWeiMode)

 protected:
  void OnDestroy() override;

 private:
  void After(float seconds, const char* key, std::function<void()> next);
  static bool EventHeld();
};

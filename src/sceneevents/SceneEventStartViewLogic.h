#pragma once
// The short announcement after an event started (layout "SceneEventStartView"): tips, the event's length
// and a tap-to-start line. It holds the status tick back while open; closing flies its content to the
// home event icon ("BigEventIconUIView_Parent") when the icon is there.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class SceneEventStartViewData : public Orv::ViewData {};

class SceneEventStartViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/SceneEvent/SceneEventStartView")
  static constexpr const char* kIconParent = "BigEventIconUIView_Parent";

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::RectTransform> ContentNode;
  engine::Handle<engine::Image> flyIcon;
  engine::Handle<engine::Text> lbStartTips1, lbStartDurtion, lbStartTips2, lbStartTapToStart;
  static const std::vector<TopUIInfoType> TopSub;                         // none: the top bar stays empty
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;  // none
  std::shared_ptr<SceneEventStartViewData> Data;
  bool playingAni = false;
  float StartPosY = 0;

  void OnEnter() override;
  void OnExit() override;
  void CloseCountCallBack() override {}
  void OnClickClose();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickClose(); }
  void TimeUpdate(int tag, const engine::EventData& data);
  void playAni_in();
  void playAni_out();
  void outAni_1();
  void outAni_2(engine::GameObject& icon);

  YELVO_FIELDS(SceneEventStartViewLogic, Orv::BaseViewLogic, GrayBg, ContentNode, flyIcon, lbStartTips1, lbStartDurtion,
               lbStartTips2, lbStartTapToStart)

 private:
  void After(float seconds, const char* key, std::function<void()> next);
};

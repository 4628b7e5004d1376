#pragma once
// The notice pop-up, also the debug error pop-up. For now it takes its data, shows its common title and
// content, and notes its opening in Orv::CallTrace as "GameNoticeViewLogic.OnEnter(<common title>,<content>)";
// its other texts and buttons come with the home screen.
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class GameNoticeViewData : public Orv::ViewData {
 public:
  std::string textCommonTitle;
  std::string textTitle;
  std::string textContent;
  bool isErrorPopDebug = false;
  int openType = 0;
};

class GameNoticeViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/GameNoticeView")

 public:
  std::shared_ptr<GameNoticeViewData> data;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> contentText;

  void OnEnter() override;

  YELVO_FIELDS(GameNoticeViewLogic, Orv::BaseViewLogic, titleText, contentText)
};

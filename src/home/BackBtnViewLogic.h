#pragma once
// A small overlay with a back button and a title, shown while the player looks at something in the
// town outside the home screen (a slot's skin preview, a special slot's display). While it is open the
// home screen's buttons are hidden and the top bar shows only TopSub. Its button and the back key close
// it at once and then run the opener's action, so the action may open another view. Counted: the home
// pop-up queue waits while it is open and goes on when it closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class BackBtnViewData : public Orv::ViewData {
 public:
  engine::Action Action;
  std::string titleKey;
};

class BackBtnViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/BackBtnView")

 public:
  engine::Handle<engine::Button> BackBtn;
  engine::Handle<engine::Text> titalText;
  std::vector<TopUIInfoType> TopSub;
  std::shared_ptr<BackBtnViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackPressed() override;
  void CloseCountCallBack() override;
  void OnClickBack();


 private:
  bool backDone_ = false;  // a second press in the frame of the close must not run the action again

 public:
  YELVO_FIELDS(BackBtnViewLogic, Orv::BaseViewLogic, BackBtn, titalText, TopSub)
};

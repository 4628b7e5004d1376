#pragma once
// The "not enough" pop-up of the town features: names the missing item (stars, exchange leaves,
// dining-car vowels, Easter eggs, pizza tokens, dice), shows its icon and offers to play the next word
// level, where such items are won. Accepting drops the queued home pop-ups, closes the feature views
// (CloseTaskView) and starts the current main-line stage behind the scene-change logo. Opened below the
// top bar's layer (the pizza and dice screens) it asks the bar for nothing while open, so no counter or
// back button of the screen beneath stands bright over its dim; on the bar's layer its dim covers the bar.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class StarLackAlertViewData : public Orv::ViewData {
 public:
  int imgNotEnoughIconType = 0;  // kind of the missing item; below 1 means stars
  engine::Action goLevelDotCallBack;
};

class StarLackAlertViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Game/Alerts/StarLackAlertView")

 public:
  // What a kind of missing item shows: text keys (empty: the layout's own), icon, native size.
  struct Kind {
    std::string title, content, icon;
    bool keepIcon = false;
    bool nativeSize = false;
  };
  static Kind KindOf(int type);

  engine::Handle<engine::Image> CompleteImg;  // may be absent
  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Text> TitleLb;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::Text> ContentLb;
  engine::Handle<engine::Button> ConfirmButton;
  engine::Handle<engine::Text> ConfirmButtonLb;
  engine::Handle<engine::Image> ImgIcon;
  std::shared_ptr<StarLackAlertViewData> Data;
  int imgNotEnoughIconType = 0;
  bool askedTopBar = false;  // the pop-up stands below the top bar and hid it

  void OnEnter() override;
  void OnExit() override;
  void UpdateImgIcon();
  bool BelowTheTopBar() const;
  void OnClickClose();
  void OnClickGotoLevel();
  void EnterAnimation(engine::Action done) override;
  void ExitAnimation(engine::Action done) override;

  YELVO_FIELDS(StarLackAlertViewLogic, Orv::BaseViewLogic, CompleteImg, GrayBg, ContentBg, TitleLb, CloseBtn, ContentLb,
               ConfirmButton, ConfirmButtonLb, ImgIcon)

 private:
  void SetSprite(engine::Image* img, const std::string& name, bool nativeSize);
};

#pragma once
// The game notice the server hands out (title and text, or the default texts when none arrived), shown
// once after an app update and on the loading screen's notice button; also the debug error board.
// Counted: the home pop-up queue waits while it is open.
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class UserDataModel;

class GameNoticeViewData : public Orv::ViewData {
 public:
  std::string textCommonTitle;
  std::string textTitle;
  std::string textContent;
  bool isErrorPopDebug = false;
  int openType = 1;
};

class GameNoticeViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/GameNoticeView")

 public:
  std::shared_ptr<GameNoticeViewData> data;
  engine::Handle<engine::Text> titleText;    // the heading
  engine::Handle<engine::Text> contentText;  // the body
  engine::Handle<engine::Text> noticeTitleText, confirmText;
  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::RectTransform> scrollContent;  // the scroll content holding the title and the body

  static constexpr float kContentGap = 15.0f;   // below the texts, and between the title and the body
  static constexpr float kErrorBodyY = -7.0f;   // the error board's body, under its empty title

  // The notice's title and body: the profile's, or the default texts where they are empty.
  static std::pair<std::string, std::string> NoticeTexts(const UserDataModel* user);

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickClose();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickClose(); }

 private:
  void ShowNoticeTexts();
  void ShowErrorTexts();
  // The scroll content made `contentHeight` high at y 0, the title at y 0 and the body at `bodyY`.
  void PlaceScroll(float contentHeight, float bodyY);
  static float PreferredHeight(const engine::Handle<engine::Text>& text);

 public:

  YELVO_FIELDS(GameNoticeViewLogic, Orv::BaseViewLogic, titleText, contentText, noticeTitleText, confirmText, GrayBg, ContentBg,
              scrollContent)
};

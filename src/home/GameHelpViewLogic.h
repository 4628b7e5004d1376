/*
 * Declares the help view, the record for one page and the list item that draws it. The view builds
 * the records in Pages() and gives them to pageList; a list item works from one of them and a
 * handle back to the view.
 */
#pragma once
// The word game's help: four flip pages (title, picture, text), opened by the in-level settings'
// help button. Not counted. GameHelpPageItemLogic is one page of its list.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/FlipPageListView.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IListItem.h"
#include "ui/ViewData.h"

// Holds localization keys and a sprite path, not the shown text. Pages() fills it by position, so
// the order title, icon, content must not change.
class GameHelpDataVO {
 public:
  std::string TitleKey, IconPath, ContentKey;
};

// Empty: the view takes no options from its opener.
class GameHelpViewData : public Orv::ViewData {};

class GameHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Home/GameHelpView")

 public:
  static std::vector<GameHelpDataVO> Pages();

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<Orv::FlipPageListView> pageList;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnCloseClick();

  YELVO_FIELDS(GameHelpViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, titleText, closeBtn, pageList)
};

// The two template arguments are the record and the owner that Init reads through data() and
// parentLogic().
class GameHelpPageItemLogic : public engine::Component,
                              public Orv::IListItem<GameHelpDataVO, engine::Handle<GameHelpViewLogic>> {
 public:
  engine::Handle<engine::Text> titleText, contentText;
  engine::Handle<engine::Image> icon;

  void Init() override;

  YELVO_FIELDS(GameHelpPageItemLogic, engine::Component, titleText, contentText, icon)
};

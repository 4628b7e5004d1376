#pragma once
// The level editor's panel over the level screen: buttons for the rotate and move play types, the
// move directions, show, save, cancel and delete, the words and trigger words of the level, the angle
// of a rotation and a message line with a loading cover. Every action is raised on the bus as an
// EditLevelEventType event; nothing in the game listens to them, so the panel edits nothing by
// itself. It is opened only by GameUIViewLogic::ClickEditLevel, which nothing in the game calls, and
// its InitListeners, which binds the buttons and the messages it would receive, is not called either:
// the editor stays dormant in every build mode.
#include <string>
#include <vector>

#include "debug/editor/EditLevelType.h"
#include "debug/editor/EditLevelViewBase.h"
#include "debug/editor/EditMoveDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseViewLogic.h"

class EditLevelViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Debug/EditLevelView")

  static constexpr float kMsgTime = 2.0f;
  static constexpr float kLoadingTime = 10.0f;

  engine::Handle<engine::Button> AdjustBtn, SaveTriggerWordBtn, ShowWordBtn, ClearWordBtn, RotateBtn, ChooseCenterBtn,
      MoveBtn, UpBtn, DownBtn, LeftBtn, RightBtn, ShowBtn, SaveBtn, CancelBtn, DeleteAllBtn, SaveLevelBtn;
  engine::Handle<engine::Toggle> RotateToggle, MoveToggle, RotateDirToggle;
  engine::Handle<engine::Dropdown> WordsDropDown, TriggerWordDropDown;
  engine::Handle<engine::InputField> AngleInput;
  engine::Handle<engine::Text> MsgText, LoadingText, MoveTranceText, DropdownTraceText;
  engine::Handle<engine::GameObject> Loading;
  engine::Handle<engine::GameObject> NormalEditView;
  std::vector<engine::Handle<EditLevelViewBase>> EditPanelList;
  engine::Handle<EditLevelViewBase> m_curEditView;  // not used

  EditLevelType Type = EditLevelType::None;
  std::vector<std::string> WordList, RotateWords, MoveWords, TriggerWordList;

  void OnEnter() override;
  void OnExit() override;

  void InitListeners();
  void RemoveListeners();

  void OnClickRotateBtn();
  void OnClickMoveBtn();
  void OnClickChooseCenterBtn();
  void OnClickUpBtn();
  void OnClickDownBtn();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OnClickShowBtn();
  void OnClickSaveBtn();
  void OnClickCancelBtn();
  void OnClickDeleteAll();
  void OnClickSaveLevelBtn();
  void OnClickClearWord();
  void OnClickShowWordBtn();
  void OnClickAdjustBtn();
  void OnClickSaveTriggerWordBtn() {}
  void OnSelectedWord(int) {}
  void SelectWord() {}
  void OnSelectedTriggerWord(int) {}

  // Shows `msg` in the message line for two seconds.
  void ShowMsg(const std::string& msg);
  // Shows the loading cover with the payload's text for ten seconds.
  void ShowLoading(const engine::EventData& data);
  void RefreshWords();
  void InitWordsDropDown();
  void RefreshMoveTrace() {}
  bool FindDropDownItem(const std::string& text) const;
  // The directions as arrows, in order.
  static std::string GetTrace(const std::vector<EditMoveDir>& dirs);
  void OnCloseGame();

  YELVO_FIELDS(EditLevelViewLogic, Orv::BaseViewLogic, AdjustBtn, SaveTriggerWordBtn, ShowWordBtn, ClearWordBtn,
               RotateBtn, ChooseCenterBtn, MoveBtn, UpBtn, DownBtn, LeftBtn, RightBtn, ShowBtn, SaveBtn, CancelBtn,
               DeleteAllBtn, SaveLevelBtn, RotateToggle, MoveToggle, RotateDirToggle, WordsDropDown,
               TriggerWordDropDown, AngleInput, MsgText, LoadingText, MoveTranceText, DropdownTraceText, Loading,
               NormalEditView, EditPanelList)

 private:
  int32_t TypedAngle() const;
  bool IsOn(const engine::Handle<engine::Toggle>& t) const { return t.Get() && t->isOn(); }
  void SetTraceText(const std::string& text);
  // The word at the words drop-down's value, none when the value is past the list.
  const std::string* ChosenWord() const;
  void RaiseWordParam(int tag);
};

/*
 * Drives the level editor's panel: button presses become editor events on the bus, and a few
 * events come back as messages, a loading cover or refreshed lists. Type is the state that ties
 * the presses together: the rotate, move and adjust buttons set it, show and save act on it, and a
 * completed save clears it. The panel changes no letters or level data itself; it only sends what
 * was chosen.
 */
#include "debug/editor/EditLevelViewLogic.h"

#include "core/CustomEvent.h"
#include "debug/editor/EditLevelEventType.h"
#include "debug/editor/EditParam.h"
#include "debug/editor/EditWordParam.h"
#include "debug/editor/RotateParam.h"
#include "debug/options/DebugConsole.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "level/GameUIViewLogic.h"

using EditEv = EditLevelEventType;

void EditLevelViewLogic::OnEnter() {
  BaseViewLogic::OnEnter();
  DebugConsole::RegisterFont();
  // The console is drawn by the GUI pass over everything; the panel needs the screen to itself.
  DebugConsole::HidePanel();
}

void EditLevelViewLogic::OnExit() { BaseViewLogic::OnExit(); }

void EditLevelViewLogic::InitListeners() {
  const auto bind = [this](engine::Handle<engine::Button>& b, void (EditLevelViewLogic::*handler)(), const char* key) {
    // A button missing from the layout is skipped, so the panel still works with a partial layout.
    // The owner and key passed here tie the listener to this view.
    if (engine::Button* button = b.Get()) button->onClick.AddListener(engine::Callback<>::Owned(this, key, [this, handler] { (this->*handler)(); }));
  };
  bind(AdjustBtn, &EditLevelViewLogic::OnClickAdjustBtn, "EditLevelView.Adjust");
  bind(SaveTriggerWordBtn, &EditLevelViewLogic::OnClickSaveTriggerWordBtn, "EditLevelView.SaveTriggerWord");
  bind(ShowWordBtn, &EditLevelViewLogic::OnClickShowWordBtn, "EditLevelView.ShowWord");
  bind(ClearWordBtn, &EditLevelViewLogic::OnClickClearWord, "EditLevelView.ClearWord");
  bind(RotateBtn, &EditLevelViewLogic::OnClickRotateBtn, "EditLevelView.Rotate");
  bind(ChooseCenterBtn, &EditLevelViewLogic::OnClickChooseCenterBtn, "EditLevelView.ChooseCenter");
  bind(MoveBtn, &EditLevelViewLogic::OnClickMoveBtn, "EditLevelView.Move");
  bind(UpBtn, &EditLevelViewLogic::OnClickUpBtn, "EditLevelView.Up");
  bind(DownBtn, &EditLevelViewLogic::OnClickDownBtn, "EditLevelView.Down");
  bind(LeftBtn, &EditLevelViewLogic::OnClickLeftBtn, "EditLevelView.Left");
  bind(RightBtn, &EditLevelViewLogic::OnClickRightBtn, "EditLevelView.Right");
  bind(ShowBtn, &EditLevelViewLogic::OnClickShowBtn, "EditLevelView.Show");
  bind(SaveBtn, &EditLevelViewLogic::OnClickSaveBtn, "EditLevelView.Save");
  bind(CancelBtn, &EditLevelViewLogic::OnClickCancelBtn, "EditLevelView.Cancel");
  bind(DeleteAllBtn, &EditLevelViewLogic::OnClickDeleteAll, "EditLevelView.DeleteAll");
  bind(SaveLevelBtn, &EditLevelViewLogic::OnClickSaveLevelBtn, "EditLevelView.SaveLevel");
  const auto listen = [this](int tag, std::function<void(const engine::EventData&)> fn, const char* key) {
    // Wraps the handler so that it receives just the event's data; the tag is dropped because each
    // handler serves a single event.
    AddEventListener(tag, Orv::EventListener::Owned(this, key, [fn = std::move(fn)](int, const engine::EventData& d) { fn(d); }));
  };
  listen(static_cast<int>(EditEv::EL_MsgAlert), [this](const engine::EventData& d) { ShowMsg(d.ToString()); }, "EditLevelView.Msg");
  // The one event here from the game's own set; the editor's ids start at 1000000 to stay apart
  // from those.
  listen(static_cast<int>(CustomEvent::EventTypeVal::CLOSE_GAME), [this](const engine::EventData&) { OnCloseGame(); },
         "EditLevelView.CloseGame");
  listen(static_cast<int>(EditEv::EL_ShowLoading), [this](const engine::EventData& d) { ShowLoading(d); }, "EditLevelView.Loading");
  listen(static_cast<int>(EditEv::EL_RefreshWords), [this](const engine::EventData&) { RefreshWords(); }, "EditLevelView.Words");
  listen(static_cast<int>(EditEv::EL_RefreshMoveTrace), [this](const engine::EventData&) { RefreshMoveTrace(); },
         "EditLevelView.Trace");
}

void EditLevelViewLogic::RemoveListeners() {
  // Mirrors the list in InitListeners: a button bound there has to be added here too.
  // RemoveAllListeners clears the button completely, including listeners that were added
  // elsewhere.
  for (engine::Handle<engine::Button>* b : {&AdjustBtn, &SaveTriggerWordBtn, &ShowWordBtn, &ClearWordBtn, &RotateBtn,
                                            &ChooseCenterBtn, &MoveBtn, &UpBtn, &DownBtn, &LeftBtn, &RightBtn, &ShowBtn,
                                            &SaveBtn, &CancelBtn, &DeleteAllBtn, &SaveLevelBtn})
    if (engine::Button* button = b->Get()) button->onClick.RemoveAllListeners();
  // The same five tags that InitListeners listens to; keep the two lists in step.
  for (int tag : {static_cast<int>(EditEv::EL_MsgAlert), static_cast<int>(CustomEvent::EventTypeVal::CLOSE_GAME),
                  static_cast<int>(EditEv::EL_ShowLoading), static_cast<int>(EditEv::EL_RefreshWords),
                  static_cast<int>(EditEv::EL_RefreshMoveTrace)})
    RemoveEventListener(tag);
}

void EditLevelViewLogic::SetTraceText(const std::string& text) {
  if (engine::Text* t = MoveTranceText.Get()) t->set_text(text);
}

void EditLevelViewLogic::OnClickRotateBtn() {
  SetTraceText("");
  Type = EditLevelType::Rotate;
  ShowMsg("选择所有需要旋转的字母,之后点击选择完毕");
  // Selection is enabled first and the type is announced second. The move button keeps the same
  // order.
  DispatchEvent(EditEv::EL_TileEnableSelected);
  DispatchEvent(EditEv::EL_SetEditType, static_cast<int>(Type));
}

void EditLevelViewLogic::OnClickMoveBtn() {
  SetTraceText("");
  Type = EditLevelType::Move;
  DispatchEvent(EditEv::EL_TileEnableSelected);
  DispatchEvent(EditEv::EL_SetEditType, static_cast<int>(Type));
}

void EditLevelViewLogic::OnClickChooseCenterBtn() { DispatchEvent(EditEv::EL_SelectedRotateCenter); }
// The four arrows share one event and differ only in the direction sent with it. The current type
// is not checked here.
void EditLevelViewLogic::OnClickUpBtn() { DispatchEvent(EditEv::EL_MoveLetters, static_cast<int>(EditMoveDir::Up)); }
void EditLevelViewLogic::OnClickDownBtn() { DispatchEvent(EditEv::EL_MoveLetters, static_cast<int>(EditMoveDir::Down)); }
void EditLevelViewLogic::OnClickLeftBtn() { DispatchEvent(EditEv::EL_MoveLetters, static_cast<int>(EditMoveDir::Left)); }
void EditLevelViewLogic::OnClickRightBtn() { DispatchEvent(EditEv::EL_MoveLetters, static_cast<int>(EditMoveDir::Right)); }

int32_t EditLevelViewLogic::TypedAngle() const {
  // Stays 0 when the panel has no angle field, so a rotation can still be shown or saved with no
  // turn.
  int32_t angle = 0;
  if (AngleInput.Get()) engine::Strings::TryParse(AngleInput->text(), angle);
  return angle;
}

void EditLevelViewLogic::OnClickShowBtn() {
  switch (Type) {
    // Without a chosen type there is nothing to play, so the user is told to cancel and start
    // again.
    case EditLevelType::None: ShowMsg("动画类型不确定，点击取消 重新操作"); break;
    case EditLevelType::Rotate: {
      RotateParam p;
      p.Angle = TypedAngle();
      p.IsClick = IsOn(RotateDirToggle);
      DispatchEvent(EditEv::EL_ShowAnim, p.ToEventData());
      break;
    }
    // A move is announced without data, unlike a rotation, which carries its angle and its
    // direction switch.
    case EditLevelType::Move: DispatchEvent(EditEv::EL_ShowAnim); break;
    default: break;
  }
}

void EditLevelViewLogic::OnClickSaveBtn() {
  std::optional<std::string> trigger;
  // A missing dropdown counts as index 0, which picks the first trigger word if there is one. The
  // range check leaves the trigger unset for an empty list or an index outside it: with three
  // words, 0 to 2 are taken and 3 or -1 is not.
  const int at = TriggerWordDropDown.Get() ? TriggerWordDropDown->value() : 0;
  if (at >= 0 && at < static_cast<int>(TriggerWordList.size())) trigger = TriggerWordList[at];
  engine::EventData payload;
  if (Type == EditLevelType::Move) {
    EditParam p;
    p.TriggerValue = trigger;
    payload = p.ToEventData();
  } else if (Type == EditLevelType::Rotate) {
    RotateParam p;
    p.TriggerValue = trigger;
    p.Angle = TypedAngle();
    p.IsClick = IsOn(RotateDirToggle);
    payload = p.ToEventData();
  } else {
    // Other types have nothing to save; no event goes out and the type is kept.
    return;
  }
  DispatchEvent(EditEv::EL_SaveWord, payload);
  // Cleared after the event, so a second press saves nothing until rotate, move or adjust sets a
  // type again.
  Type = EditLevelType::None;
}

void EditLevelViewLogic::OnClickCancelBtn() {
  DispatchEvent(EditEv::EL_CancelEdit);
  // Only a move leaves a trace text to wipe. The type itself survives a cancel.
  if (Type == EditLevelType::Move) SetTraceText("");
}

void EditLevelViewLogic::OnClickDeleteAll() {
  SetTraceText("");
  DispatchEvent(EditEv::EL_DeleteAll);
}

void EditLevelViewLogic::OnClickSaveLevelBtn() {
  SetTraceText("");
  DispatchEvent(EditEv::EL_SaveEditLevel);
}

const std::string* EditLevelViewLogic::ChosenWord() const {
  // As with the trigger words, a missing dropdown counts as index 0. The result is null when the
  // index lies outside the list, and the pointer goes stale once InitWordsDropDown clears
  // WordList.
  const int at = WordsDropDown.Get() ? WordsDropDown->value() : 0;
  if (at < 0 || at >= static_cast<int>(WordList.size())) return nullptr;
  return &WordList[at];
}

void EditLevelViewLogic::RaiseWordParam(int tag) {
  EditWordParam p;
  // With no word chosen the event still goes out, with the parameter's default word and the two
  // toggles.
  if (const std::string* word = ChosenWord()) p.Word = *word;
  p.IsMove = IsOn(MoveToggle);
  p.IsRotate = IsOn(RotateToggle);
  DispatchEvent(tag, p.ToEventData());
}

void EditLevelViewLogic::OnClickClearWord() {
  // Clearing needs at least one word in the list, whereas showing a word sends its event even when
  // the list is empty.
  if (WordList.empty()) return;
  RaiseWordParam(static_cast<int>(EditEv::EL_ClearWord));
}

void EditLevelViewLogic::OnClickShowWordBtn() { RaiseWordParam(static_cast<int>(EditEv::EL_ShowWord)); }

// The rotate toggle wins over the move toggle; with neither on the type is left as it is.
void EditLevelViewLogic::OnClickAdjustBtn() {
  const std::string* word = ChosenWord();
  if (!word) return;
  // The type set here decides what a later show or save sends, so it is in place before the event
  // is raised.
  if (IsOn(RotateToggle)) Type = EditLevelType::Rotate;
  else if (IsOn(MoveToggle)) Type = EditLevelType::Move;
  DispatchEvent(EditEv::EL_AdjustWord, *word);
}

void EditLevelViewLogic::ShowMsg(const std::string& msg) {
  engine::Debug::Log("======show  msg:" + msg);
  if (engine::Text* t = MsgText.Get()) t->set_text(msg);
  // The text is looked up again when the timer fires, since the handle may be empty by then.
  const Orv::ScheduleAction clear = Orv::ScheduleAction::Owned(this, "EditLevelView.ClearMsg", [this](float) {
    if (engine::Text* t = MsgText.Get()) t->set_text("");
  });
  // Drops a clear still pending from an earlier message, so that it can't wipe the new one early.
  UnSchedule(clear);
  Schedule(clear, kMsgTime, 1, -1);
}

void EditLevelViewLogic::ShowLoading(const engine::EventData& data) {
  if (engine::GameObject* cover = Loading.Get()) cover->SetActive(true);
  if (engine::Text* t = LoadingText.Get()) t->set_text(data.ToString());
  const Orv::ScheduleAction hide = Orv::ScheduleAction::Owned(this, "EditLevelView.HideLoading", [this](float) {
    if (engine::GameObject* cover = Loading.Get()) cover->SetActive(false);
  });
  // A repeated loading event restarts the wait in the same way, so the cover stays up for the full
  // time after the latest one.
  UnSchedule(hide);
  Schedule(hide, kLoadingTime, 1, -1);
}

void EditLevelViewLogic::RefreshWords() { InitWordsDropDown(); }

void EditLevelViewLogic::InitWordsDropDown() {
  // The lists are emptied before the dropdown is rebuilt from WordList. ChosenWord uses the
  // dropdown's index directly in that list, so the two must keep the same entries in the same
  // order.
  WordList.clear();
  RotateWords.clear();
  MoveWords.clear();
  if (engine::Dropdown* d = WordsDropDown.Get()) {
    d->ClearOptions();
    d->AddOptions(WordList);
  }
}

bool EditLevelViewLogic::FindDropDownItem(const std::string& text) const {
  const engine::Dropdown* d = WordsDropDown.Get();
  // Without a dropdown no text is found; otherwise the whole text has to match exactly.
  if (!d) return false;
  for (const auto& o : d->options)
    if (o.text == text) return true;
  return false;
}

std::string EditLevelViewLogic::GetTrace(const std::vector<EditMoveDir>& dirs) {
  // One arrow for each step, in order: up, up, left gives "↑↑←", and no steps give an empty
  // string.
  std::string out;
  for (EditMoveDir d : dirs) {
    switch (d) {
      case EditMoveDir::Up: out += "↑"; break;
      case EditMoveDir::Down: out += "↓"; break;
      case EditMoveDir::Left: out += "←"; break;
      case EditMoveDir::Right: out += "→"; break;
    }
  }
  return out;
}

void EditLevelViewLogic::OnCloseGame() {
  // Acts only while the game view has an edit view, so closing the game without one does nothing
  // here.
  if (GameUIViewLogic::EditView.Get()) GameUIViewLogic::ClickEditLevel(0);
}

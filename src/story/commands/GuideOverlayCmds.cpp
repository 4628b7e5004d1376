/*
 * Shows and hides the tutorial's overlays and steers the touch mask, the word ban and the slot
 * focus. Commands fetch their view from the guide when they run, and a missing view makes them
 * finish without showing or hiding anything, so the script does not hang. Where the view reports
 * back, the command passes FinishAction and stays executing until it is called; the rest finish
 * within Execute. Opening and closing are separate commands that share no members: what is on
 * screen is kept by the views and the guide manager.
 */
#include "story/commands/GuideOverlayCmds.h"

#include <cstdlib>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "story/tutorial/GuideManager.h"
#include "town/TownSlotManager.h"

namespace Orv {

namespace {

GuideManager& Guide() { return GuideManager::Instance(); }

void RaiseWordBan(bool banned) {
  // The guide's note and the bus event carry the same value; sending one without the other would
  // leave the guide and the listeners with different ideas of the ban.
  Guide().NoteWordBan(banned);
  EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, banned);
}

// The slot of a command: its own id when 1 or more, else the guide's current slot.
int SlotOf(const std::optional<SlotIdData>& data) {
  // A missing record counts as 0, the same as the field's default, so both fall through to the
  // guide's slot.
  const int id = data ? data->slotId : 0;
  return id >= 1 ? id : Guide().GuideSlotId;
}

}  // namespace

const std::vector<CmdEnumField>& ChaSpeakData::EnumFields() {
  // The numbers have to match ChaSpeaType, since ChaSpeakCmd passes the value on to the view as a
  // plain int.
  static const std::vector<CmdEnumField> f{{"ChaType", {{"TEXT", 0}, {"TEXTANDBTN", 1}, {"TEXTANDTOPBTN", 2}}}};
  return f;
}

// ---- finger

void SetFingerCmd::Execute() {
  GuideCmdBase::Execute();
  FingerViewLogic* view = Guide().FingerView();
  // An empty target list has to finish here, because the loop below would never run and no finger
  // would get the finish action.
  if (!data || !view || data->ObjectDatas.empty()) return FinishNow();
  for (size_t i = 0; i < data->ObjectDatas.size(); ++i) {
    // Targets and finger records are paired by index: with three targets and two records, the
    // first two are shown and the third is only logged.
    if (i >= data->FingerDatas.size()) {
      engine::Debug::LogWarning("SetFingerCmd: the target \"" + data->ObjectDatas[i].Name + "\" has no finger record");
      // Index 0 lacks a record only when there are no records at all. No finger will then carry
      // the finish action, so the command finishes itself, and the loop goes on just to log the
      // other targets.
      if (i == 0) FinishNow();
      continue;
    }
    // Only the first finger tells the command: its fade-in (or its missing target) finishes it.
    view->ShowFinger(data->FingerDatas[i], data->ObjectDatas[i], i == 0 ? FinishAction() : engine::Action{}, 0);
  }
}

void CloseFingerCmd::Execute() {
  GuideCmdBase::Execute();
  FingerViewLogic* view = Guide().FingerView();
  if (!view) return FinishNow();
  view->HideFinger(FinishAction());
}

void CloseFingerCmd::Finish() {
  // Marked finished before the finger is hidden, and the view gets an empty action, because
  // nothing waits for the fade any more.
  FinishNow();
  if (FingerViewLogic* view = Guide().FingerView()) view->HideFinger({});
}

// ---- spotlight

void OpenSpotlightCmd::Execute() {
  GuideCmdBase::Execute();
  SpotlightViewLogic* view = Guide().SpotlightView();
  if (!data || !view) return FinishNow();
  // The command stays executing until the view calls the action, so the script's next step waits
  // for the spotlight.
  view->ShowSpotlight(data->ObjectDatas, FinishAction());
}

void CloseSpotlightCmd::Execute() {
  GuideCmdBase::Execute();
  SpotlightViewLogic* view = Guide().SpotlightView();
  if (!view) return FinishNow();
  view->HideSpotlight(FinishAction());
}

void CloseSpotlightCmd::Finish() {
  // Same order as in CloseFingerCmd: finished first, then hidden with an empty action.
  FinishNow();
  if (SpotlightViewLogic* view = Guide().SpotlightView()) view->HideSpotlight({});
}

// ---- highlight

void SetHighlightCmd::Execute() {
  GuideCmdBase::Execute();
  // Adding highlights gives no completion call to wait for, so the command finishes right after
  // the loop, also when there is no view or no data.
  if (HighlightViewLogic* view = Guide().HighlightView(); view && data)
    for (const GuideObjectData& t : data->ObjectDatas) view->AddHighlight(t);
  FinishNow();
}

void CloseHighlightCmd::Execute() {
  GuideCmdBase::Execute();
  if (HighlightViewLogic* view = Guide().HighlightView()) view->HideHighlight();
  FinishNow();
}

void CloseHighlightCmd::Finish() {
  FinishNow();
  if (HighlightViewLogic* view = Guide().HighlightView()) view->HideHighlight();
}

// ---- touch mask

void OpenTouchMaskCmd::Execute() {
  GuideCmdBase::Execute();
  // Works on the mask's game object itself, not on its logic component, and only switches it on;
  // the targets let through come from SetTouchObjectCmd.
  if (engine::GameObject* mask = Guide().mInterceptView.Get()) mask->SetActive(true);
  FinishNow();
}

void CloseTouchMaskCmd::Execute() {
  GuideCmdBase::Execute();
  if (InterceptViewLogic* view = Guide().InterceptView()) view->HideIntercept();
  FinishNow();
}

void CloseTouchMaskCmd::Finish() {
  FinishNow();
  if (InterceptViewLogic* view = Guide().InterceptView()) view->HideIntercept();
}

void SetTouchObjectCmd::Execute() {
  GuideCmdBase::Execute();
  InterceptViewLogic* view = Guide().InterceptView();
  // Two flags are needed because one absent object is tolerable while another target works: with
  // one of two objects there, both flags are true and the guide goes on.
  bool missing = false, found = false;
  if (view && data) {
    for (const GuideObjectData& t : data->ObjectDatas) {
      if (t.Type == static_cast<int>(GuideObjectType::GameObject)) {
        char* end = nullptr;
        const long slot = std::strtol(t.Name.c_str(), &end, 10);
        // The whole name has to be a number: "12" gives slot 12, while "12a" stops at the letter
        // and is rejected. The empty name needs its own test, because strtol would return 0 for it
        // with the end already at the terminator.
        if (t.Name.empty() || !end || *end != '\0') {
          engine::Debug::LogError("SetTouchObjectCmd: the slot \"" + t.Name + "\" is not a number; it is ignored");
          // A malformed name sets neither flag, so it cannot end the guide by itself.
          continue;
        }
        // The |= still calls the view for each slot, and a later false cannot undo an earlier
        // success.
        found |= view->AddTocuhSlot(static_cast<int>(slot));
      } else if (t.Type == static_cast<int>(GuideObjectType::BuildedSlot)) {
        // The target's own name is not used here; the slot is the guide's current one at the
        // moment the command runs.
        found |= view->AddTocuhSlot(Guide().GuideSlotId);
      } else if (Guide().GetGuideGameObject(t).empty()) {
        missing = true;
        engine::Debug::LogWarning("SetTouchObjectCmd: \"" + t.Name + "\" is not there; nothing is let through for it");
      } else {
        found = true;
        view->AddTouchObject(t);
      }
    }
  }
  FinishNow();
  // A missing target adds nothing. But when none of the command's targets is there, the touch mask holds
  // every touch while the script waits on what is not there: the guide ends instead.
  if (missing && !found) {
    engine::Debug::LogWarning("SetTouchObjectCmd: nothing it names is there; the guide ends");
    // Called after FinishNow, so this command is already finished when the guide ends.
    Guide().FinishCmd();
  }
}

// ---- the ban on drawing words

void OpenCrossMaskCmd::Execute() {
  GuideCmdBase::Execute();
  // The ban outlasts this command: it holds until CloseCrossMaskCmd or an AwaitCrossWordCmd lifts
  // it.
  RaiseWordBan(true);
  FinishNow();
}

void CloseCrossMaskCmd::Execute() {
  GuideCmdBase::Execute();
  RaiseWordBan(false);
  FinishNow();
}

// ---- speech

void ChaSpeakCmd::Execute() {
  GuideCmdBase::Execute();
  DialogueViewLogic* view = Guide().DialogueView();
  if (!data || !view) return FinishNow();
  // The arrow flag goes before the layer flag, the reverse of their order in the record. Both are
  // bool, so swapping them would compile without complaint.
  view->ShowDialogue(static_cast<int>(data->ChaType), data->vex, data->TextKey, data->IsShowArrow, data->IsChangeLayer,
                     FinishAction());
}

void CloseChaSpeakCmd::Execute() {
  GuideCmdBase::Execute();
  DialogueViewLogic* view = Guide().DialogueView();
  if (!view) return FinishNow();
  view->HideDialogue(FinishAction());
}

void CloseChaSpeakCmd::Finish() {
  // As with the other Close commands, the state changes first and the hide gets no action to call
  // back.
  FinishNow();
  if (DialogueViewLogic* view = Guide().DialogueView()) view->HideDialogue({});
}

// ---- slots

void SetFocusSlotCmd::Execute() {
  GuideCmdBase::Execute();
  const int slot = SlotOf(data);
  TownSlotManager::Instance().FocusToSlotById(slot, {}, true, false, -1);
  // The guide is given the same resolved id as the town, so the two stay on one slot even when the
  // id came from the fallback. The command does not wait for the focus to end.
  Guide().FocusToSlotById(slot);
  FinishNow();
}

void SetGlintingSlotCmd::Execute() {
  GuideCmdBase::Execute();
  TownSlotManager::Instance().PlayStopGlinting(SlotOf(data), true);
  FinishNow();
}

void RegisterGuideOverlayCmds() {
  // These strings are the names scripts use, and each call also notes whether the command needs a
  // data part, taken from its kNeedsData.
  RegisterGuideCmd<SetFingerCmd>("SetFingerCmd");
  RegisterGuideCmd<CloseFingerCmd>("CloseFingerCmd");
  RegisterGuideCmd<OpenSpotlightCmd>("OpenSpotlightCmd");
  RegisterGuideCmd<CloseSpotlightCmd>("CloseSpotlightCmd");
  RegisterGuideCmd<SetHighlightCmd>("SetHighlightCmd");
  RegisterGuideCmd<CloseHighlightCmd>("CloseHighlightCmd");
  RegisterGuideCmd<OpenTouchMaskCmd>("OpenTouchMaskCmd");
  RegisterGuideCmd<CloseTouchMaskCmd>("CloseTouchMaskCmd");
  RegisterGuideCmd<SetTouchObjectCmd>("SetTouchObjectCmd");
  RegisterGuideCmd<OpenCrossMaskCmd>("OpenCrossMaskCmd");
  RegisterGuideCmd<CloseCrossMaskCmd>("CloseCrossMaskCmd");
  RegisterGuideCmd<ChaSpeakCmd>("ChaSpeakCmd");
  RegisterGuideCmd<CloseChaSpeakCmd>("CloseChaSpeakCmd");
  RegisterGuideCmd<SetFocusSlotCmd>("SetFocusSlotCmd");
  RegisterGuideCmd<SetGlintingSlotCmd>("SetGlintingSlotCmd");
}

}  // namespace Orv

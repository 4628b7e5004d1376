/*
 * Moves a tutorial script forward: some commands wait for a bus event, a timer or a callback,
 * while others change guide state or call into the game and finish within Execute. Waiting
 * commands register handlers or hand over a callback in Execute, and the handler later calls
 * FinishNow. The state they share lives in the GuideManager singleton, so a flag set by one
 * command stays set after that command is gone. A few handlers also call the guide's FinishCmd,
 * which reaches beyond their own command. Registration at the end makes the class names known to
 * the factory and to the guide's script check.
 */
#include "story/commands/GuideFlowCmds.h"

#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "core/CmdFactory.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/Strings.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIButtonLogic.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "ui/ViewManager.h"

namespace Orv {

namespace {

// The ids come from different event enums and are cast to int because Listen and Unlisten take
// plain int tags.
constexpr int kBanOperation = static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION);
constexpr int kClickButton = EventManager::EVENT_CLICK_BUTTON;
constexpr int kShowViewEnd = EventManager::EVENT_SHOW_VIEW_ANI_END;
constexpr int kBuildOver = static_cast<int>(UserEventType::AWAIT_SLOT_BUILDOVER);
constexpr int kGuideClick = static_cast<int>(UserEventType::GUIDE_CLICK);
constexpr int kCrossWordEnd = static_cast<int>(UserEventType::GUIDE_CROSS_WORD_END);

GuideManager& Guide() { return GuideManager::Instance(); }

}  // namespace

// ---- AwaitButtonClick

void AwaitButtonClickCmd::Execute() {
  GuideCmdBase::Execute();
  Listen(kClickButton, [this](const engine::EventData& d) { OnClick(d); });
  // The build-over route exists only when the script asks for it with TimeOutFinish; otherwise a
  // click is the only event this command listens for.
  if (data && data->TimeOutFinish) Listen(kBuildOver, [this](const engine::EventData& d) { OnBuildOver(d); });
}

void AwaitButtonClickCmd::OnClick(const engine::EventData& payload) {
  if (!data) return;
  if (data->banMultiTouch && MainUIButtonLogic::IsMutipleTouch()) return;
  const std::string& name = payload.AsString();
  bool match = false;
  // Empty pieces are skipped, so a stray comma cannot match a button without a name. With
  // "BtnA,BtnB" a click on BtnB matches the second piece.
  for (const std::string& one : engine::Strings::Split(data->ButtonName, ','))
    if (!one.empty() && one == name) match = true;
  // These wider matches need the command to be executing: an empty ButtonName takes any click, and
  // "GotitBtn" is taken whatever names the script gives.
  if (Executing() && (name == data->ButtonName || data->ButtonName.empty() || name == "GotitBtn")) match = true;
  if (!match) return;
  FinishNow();
  Unlisten(kClickButton);
  // The touch targets let through for this step are dropped with the awaited click, so they do not
  // carry over to the next step.
  if (InterceptViewLogic* mask = Guide().InterceptView()) mask->ClearTouchObject();
}

void AwaitButtonClickCmd::OnBuildOver(const engine::EventData&) {
  FinishNow();
  Unlisten(kBuildOver);
  // FinishCmd comes last: the command is already finished and its listener removed, and no member
  // is used after the guide has been told to end.
  Guide().FinishCmd();
}

// ---- AwaitTouch

void AwaitTouchCmd::Execute() {
  GuideCmdBase::Execute();
  // Raised for the length of the wait; OnTouch lowers it again.
  Guide().GotitClickAny = true;
  Listen(kGuideClick, [this](const engine::EventData&) { OnTouch(); });
  Listen(kClickButton, [this](const engine::EventData&) { OnTouch(); });
}

void AwaitTouchCmd::OnTouch() {
  // Both events lead here and one touch may raise both, so the state check lets only the first of
  // them count.
  if (!Executing()) return;
  FinishNow();
  Guide().GotitClickAny = false;
  UnlistenAll();
}

// ---- AwaitOpenWindowEnd

void AwaitOpenWindowEndCmd::Execute() {
  GuideCmdBase::Execute();
  Listen(kShowViewEnd, [this](const engine::EventData& d) {
    if (!Executing()) return;
    const std::string want = data ? data->WindowName : std::string();
    // An empty name accepts any view. The announced name loses its "(Clone)" suffix before the
    // comparison, because scripts name views without it.
    if (!want.empty() && GuideManager::WithoutClone(d.AsString()) != want) return;
    FinishNow();
    Unlisten(kShowViewEnd);
  });
}

// ---- AwaitCrossWord

void AwaitCrossWordCmd::Execute() {
  GuideCmdBase::Execute();
  // The guide keeps a raw pointer to this command, so both OnWord and OnDestroy have to take it
  // back.
  Guide().SetCrossWordCmd(this);
  Listen(kCrossWordEnd, [this](const engine::EventData& d) { OnWord(d); });
  // Lifts the ban on drawing words for this wait. The guide's note and the bus event carry the
  // same value and have to change together.
  Guide().NoteWordBan(false);
  EventManager::Instance().DispatchEvent(kBanOperation, false);
}

void AwaitCrossWordCmd::OnWord(const engine::EventData& word) {
  if (!Executing()) return;
  // A wrong word leaves everything as it was: with Crossword "CAT", the word "DOG" returns here
  // and the wait goes on. An empty Crossword, or no data, accepts any word.
  if (data && !data->Crossword.empty() && data->Crossword != word.AsString()) return;
  FinishNow();
  // Cleared only while it still points here, so a command that has taken the place since is not
  // dropped.
  if (Guide().mCurCrossWordCmd == this) Guide().SetCrossWordCmd(nullptr);
  Unlisten(kCrossWordEnd);
  // Puts the ban back as soon as the awaited word is in, so no further words can be drawn until
  // another command lifts it.
  Guide().NoteWordBan(true);
  EventManager::Instance().DispatchEvent(kBanOperation, true);
}

void AwaitCrossWordCmd::OnDestroy() {
  GuideCmdBase::OnDestroy();
  // Covers a command destroyed before its word came; without this the guide would keep a pointer
  // to freed memory.
  if (Guide().mCurCrossWordCmd == this) Guide().SetCrossWordCmd(nullptr);
}

// ---- build ends

void AwaitTimeOverCmd::Execute() {
  GuideCmdBase::Execute();
  // The payload is ignored, so the end of any slot's build finishes the wait.
  Listen(kBuildOver, [this](const engine::EventData&) {
    if (!Executing()) return;
    FinishNow();
    Unlisten(kBuildOver);
  });
}

void AutoFinishGuideCmd::Execute() {
  GuideCmdBase::Execute();
  // The two listeners end differently: a click on "SlotBuildType" finishes only this command and
  // the script goes on, while the end of a build also calls the guide's FinishCmd.
  Listen(kClickButton, [this](const engine::EventData& d) {
    if (d.AsString() != "SlotBuildType") return;
    FinishNow();
    Unlisten(kClickButton);
  });
  Listen(kBuildOver, [this](const engine::EventData&) {
    FinishNow();
    Unlisten(kBuildOver);
    Guide().FinishCmd();
  });
}

// ---- time

void GuideDelayCmd::Execute() {
  GuideCmdBase::Execute();
  // Starts the count afresh, so time from an earlier run of the same command is not carried over.
  mTime = 0;
}

void GuideDelayCmd::Upate() {
  mTime += engine::Time::deltaTime();
  // With time 1.5 and steps of 0.5 the sum reaches 1.5 on the third call and finishes there. A
  // time of 0, or no data, finishes on the first call.
  if (mTime >= (data ? data->time : 0.0f)) FinishNow();
}

void DelayTimeCmd::Execute() {
  GuideCmdBase::Execute();
  std::weak_ptr<int> alive = AliveToken();  // the callback must not touch a freed command
  engine::tween::NewSequence()
      .AppendInterval(data ? data->delayTime : 0.0f)
      .AppendCallback([this, alive] {
        // The token is tested first because Ended reads a member, which is valid only while the
        // command exists. Ended then keeps a command that was finished early from being finished
        // twice.
        if (!alive.expired() && !Ended()) FinishNow();
      });
}

// ---- slot state

void CheckSlotBuildStateCmd::Execute() {
  GuideCmdBase::Execute();
  const int slot = data ? data->slotId : 0;
  const std::optional<int> status = GuideManager::SlotBuildStatus(slot);
  FinishNow();
  // Status 2, status 3 or no status at all ends the guide; with any other value, such as 1, only
  // this command finishes and the script goes on.
  if (!status || *status == 2 || *status == 3) Guide().FinishCmd();
}

// ---- guide flow

void SaveGuideCmd::Execute() {
  GuideCmdBase::Execute();
  if (data) Guide().FinishGuide(data->GuideName);
  FinishNow();
}

void SetStepCmd::Execute() {
  GuideCmdBase::Execute();
  if (data) Guide().GuideStep = data->stepIndex;
  FinishNow();
}

void OpenAnySkipGuideCmd::Execute() {
  GuideCmdBase::Execute();
  // The listener is added through the guide and not through Listen, so destroying this command
  // does not remove it; CloseAnySkipGuideCmd does.
  Guide().AddSkipGuideListener();
  FinishNow();
}

void CloseAnySkipGuideCmd::Execute() {
  GuideCmdBase::Execute();
  Guide().RemoveSkipGuideListener();
  FinishNow();
}

const std::vector<CmdEnumField>& ExecuteFunctionData::EnumFields() {
  // Pairs each name with its ExecuteFunctionType value, so a change to that enum has to be made
  // here too. The static table is built on the first call, which keeps the returned reference
  // valid.
  static const std::vector<CmdEnumField> f{{"FunctionType",
                                             {{"Function_TEST", 0},
                                              {"Function_Prosperity_scroll", 1},
                                              {"Function_Prosperity_ProsperityReward", 2}}}};
  return f;
}

void ExecuteFunctionCmd::Execute() {
  GuideCmdBase::Execute();
  // Without data the event still goes out, with 0, the value of Function_TEST.
  const int value = data ? static_cast<int>(data->FunctionType) : 0;
  EventManager::Instance().DispatchEvent(UserEventType::GUIDE_EXECUTE_FUNCTION, value);
  FinishNow();
}

void EnterGameCmd::Execute() {
  GuideCmdBase::Execute();
  // The action captures nothing of the command, so it can run long after the command has finished
  // and been freed.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                       ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic();
                     }),
                     {});
  FinishNow();
}

void ChangeNickNameCmd::Execute() {
  GuideCmdBase::Execute();
  // Stays executing until the callback comes. FinishAction makes a late call harmless once the
  // command is gone.
  ObjectManager::GetInstance().userDataModel->SetCharacterName(false, [done = FinishAction()] { done(); }, 0);
}

void AddPrpoCmd::Execute() {
  GuideCmdBase::Execute();
  if (data) {
    ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
    items.ChangeItemNum(data->PrpoId, data->Count, EItemChgReason::None, true);
    items.GetItem(data->PrpoId, data->Count, EItemChgReason::UIGuid, InfoReportSource::UIGuid);
  }
  FinishNow();
}

void OpenWindowCmd::Execute() {
  GuideCmdBase::Execute();
  const std::string name = data ? data->WindowName : std::string();
  // Registered before ShowView, because a view that opens at once could announce itself during
  // that call and the event would be lost.
  Listen(kShowViewEnd, [this, name](const engine::EventData& d) {
    if (!Executing() || GuideManager::WithoutClone(d.AsString()) != name) return;
    FinishNow();
    Unlisten(kShowViewEnd);
  });
  std::weak_ptr<int> alive = AliveToken();
  engine::GameObject* view = ViewManager::Instance().ShowView(
      name, nullptr, ViewManager::ViewLayer::NORMAL, true, engine::Action::Forever([this, alive] {
        // The completion call and the show-end event can both arrive, in either order; whichever
        // is second finds the command ended and does nothing.
        if (alive.expired() || Ended()) return;
        FinishNow();
        Unlisten(kShowViewEnd);
      }));
  // Without a view neither signal can be expected, so the command finishes here to keep the script
  // from hanging.
  if (!view && !Ended()) {
    engine::Debug::LogError("OpenWindowCmd: the view \"" + name + "\" cannot be opened; the guide goes on");
    FinishNow();
    Unlisten(kShowViewEnd);
  }
}

void CloseWindowCmd::Execute() {
  GuideCmdBase::Execute();
  if (data) {
    // An open view is looked up by its instance name, so "Shop" is searched as "Shop(Clone)". If
    // it is not found, nothing is closed and the script goes on.
    engine::GameObject* obj = engine::GameObject::FindGlobal(data->WindowName + "(Clone)");
    if (obj && obj->GetComponent<BaseViewLogic>()) obj->GetComponent<BaseViewLogic>()->CloseView(false);
  }
  FinishNow();
}

void SetQuickBuideFreeCmd::Execute() {
  GuideCmdBase::Execute();
  Guide().QuickBuideFree = true;
  FinishNow();
}

void DisableSlotTouchCmd::Execute() {
  GuideCmdBase::Execute();
  // Holds a single slot id: a second disable replaces the first, and EnabaleSlotTouchCmd clears it
  // with 0.
  if (data) Guide().DisableSlotId = data->SlotId;
  FinishNow();
}

void EnabaleSlotTouchCmd::Execute() {
  GuideCmdBase::Execute();
  Guide().DisableSlotId = 0;
  FinishNow();
}

void OpenGuiThroughCmd::Execute() {
  GuideCmdBase::Execute();
  // Stays on after this command finishes, until CloseGuiThroughCmd turns it off.
  Guide().GuiThrough = true;
  FinishNow();
}

void CloseGuiThroughCmd::Execute() {
  GuideCmdBase::Execute();
  Guide().GuiThrough = false;
  FinishNow();
}

// ---- card waits

void AwaitBoutEndCmd::OnBoutEnd() {
  if (Executing()) FinishNow();
}
void AwaitHandCardOverCmd::OnHandCardOver() {
  if (Executing()) FinishNow();
}
void AwaitDrawCardCmd::OnDrawCard() {
  if (!Executing()) return;
  // The draw is counted before the comparison: Count 3 finishes on the third card, and Count 0 or
  // no data on the first.
  if (++count >= (data ? data->Count : 0)) FinishNow();
}
void AwaitMissCmd::OnMiss() {
  if (!Executing()) return;
  // Counts as OnDrawCard does: with Count 2 the first miss gives 1 and waits, the second finishes.
  if (++count >= (data ? data->Count : 0)) FinishNow();
}

// ---- registration

void RegisterGuideFlowCmds() {
  // Scripts refer to commands by these strings, so renaming one breaks the scripts that use it,
  // and a new command needs its own line here.
  RegisterGuideCmd<AwaitButtonClickCmd>("AwaitButtonClickCmd");
  RegisterGuideCmd<AwaitTouchCmd>("AwaitTouchCmd");
  RegisterGuideCmd<AwaitOpenWindowEndCmd>("AwaitOpenWindowEndCmd");
  RegisterGuideCmd<AwaitCrossWordCmd>("AwaitCrossWordCmd");
  RegisterGuideCmd<AwaitTimeOverCmd>("AwaitTimeOverCmd");
  RegisterGuideCmd<AutoFinishGuideCmd>("AutoFinishGuideCmd");
  RegisterGuideCmd<GuideDelayCmd>("GuideDelayCmd");
  RegisterGuideCmd<DelayTimeCmd>("DelayTimeCmd");
  RegisterGuideCmd<CheckSlotBuildStateCmd>("CheckSlotBuildStateCmd");
  RegisterGuideCmd<SaveGuideCmd>("SaveGuideCmd");
  RegisterGuideCmd<SetStepCmd>("SetStepCmd");
  RegisterGuideCmd<OpenAnySkipGuideCmd>("OpenAnySkipGuideCmd");
  RegisterGuideCmd<CloseAnySkipGuideCmd>("CloseAnySkipGuideCmd");
  RegisterGuideCmd<ExecuteFunctionCmd>("ExecuteFunctionCmd");
  // EnterGameCmd hides the inherited kNeedsData with false, so it is noted as needing no data
  // although it has a record type.
  RegisterGuideCmd<EnterGameCmd>("EnterGameCmd");
  RegisterGuideCmd<ChangeNickNameCmd>("ChangeNickNameCmd");
  RegisterGuideCmd<AddPrpoCmd>("AddPrpoCmd");
  RegisterGuideCmd<OpenWindowCmd>("OpenWindowCmd");
  RegisterGuideCmd<CloseWindowCmd>("CloseWindowCmd");
  RegisterGuideCmd<SetQuickBuideFreeCmd>("SetQuickBuideFreeCmd");
  RegisterGuideCmd<DisableSlotTouchCmd>("DisableSlotTouchCmd");
  RegisterGuideCmd<EnabaleSlotTouchCmd>("EnabaleSlotTouchCmd");
  RegisterGuideCmd<OpenGuiThroughCmd>("OpenGuiThroughCmd");
  RegisterGuideCmd<CloseGuiThroughCmd>("CloseGuiThroughCmd");
  RegisterGuideCmd<AwaitBoutEndCmd>("AwaitBoutEndCmd");
  RegisterGuideCmd<AwaitHandCardOverCmd>("AwaitHandCardOverCmd");
  RegisterGuideCmd<AwaitDrawCardCmd>("AwaitDrawCardCmd");
  RegisterGuideCmd<AwaitMissCmd>("AwaitMissCmd");
  RegisterGuideCmd<AwaitCardTouchCmd>("AwaitCardTouchCmd");
}


}  // namespace Orv

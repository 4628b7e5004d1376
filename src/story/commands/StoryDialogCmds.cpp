/*
 * Runs a legacy script's dialog, sound, effect and slot commands: Init reads a line and localizes
 * its text where it has any, then Execute passes the data to a view or manager. Commands that wait
 * hand over a finish action, or watch for the end through Upate or an event; the others call
 * FinishNow as soon as the request is made. A path that waits must not also fall through to
 * FinishNow, and a path that does not wait must reach it, or the script stalls. Unlike the saving
 * commands for characters, PlayBuildActionCmd's Finish really ends its command.
 */
#include "story/commands/StoryDialogCmds.h"

#include "characters/CharacterBase.h"
#include "core/EventManager.h"
#include "core/IStoryAudioItem.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "player/LocalizedLang.h"
#include "story/legacy/StoryDirector.h"
#include "story/views/SceneViewLogic.h"
#include "story/views/DialogProgress.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/StoryScreenViews.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/SlotAtionCmd.h"
#include "town/SlotHandleType.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotManager.h"
#include "town/TownSlotVO.h"
#include "town/UnLockSlotCompleteData.h"
#include "town/handles/HandleArg.h"
#include "ui/AudioManager.h"

namespace Orv {

namespace {

constexpr int kSlotUnlockComplete = static_cast<int>(UserEventType::SLOT_UNLOCK_COMPLETE);
// Slots below this are not built by PlayBuildActionCmd: 999 finishes at once, 1000 goes on to the
// build.
constexpr int32_t kFirstBuildSlot = 1000;

StoryDirector& Director() { return StoryDirector::Instance(); }
// Can be null when no dialog view is there, so callers test it before use.
DialogViewLogic* Dialog() { return Director().Dialog(); }

// Looks up a sound row and logs a miss under the caller's name. A null result is left to the
// caller, which must still end its command.
const IStoryAudioItem* AudioRow(int32_t audioId, const char* who) {
  const IStoryAudioItem* row = StoryDataManager::GetInstance().GetStoryAudioById(audioId);
  if (!row) engine::Debug::LogWarning(std::string(who) + ": no story audio " + std::to_string(audioId));
  return row;
}

// Logs only; the caller still has to call FinishNow itself.
void Inert(const char* name) {
  engine::Debug::LogWarning(std::string(name) + " does nothing; the script goes on");
}

}  // namespace

// ---- dialog

void SayDialogBeginCmd::Execute() {
  // The command lasts until the dialog reports that it has opened; without a dialog view nobody
  // would call back, hence the FinishNow.
  GuideCmdBase::Execute();
  if (DialogViewLogic* dialog = Dialog()) dialog->StartDialog(FinishAction());
  else FinishNow();
}

void SayDialogEndCmd::Execute() {
  GuideCmdBase::Execute();
  if (DialogViewLogic* dialog = Dialog()) dialog->FinishDialog(FinishAction());
  else FinishNow();
}

void SayDialogCmd::Init(const std::string& text) {
  // The base call must come first: it fills data, whose text the localization then replaces in
  // place.
  GuideCmd::Init(text);
  if (data) LocalizedLang::SetDialogLocalization(*data);
}

void SayDialogCmd::Execute() {
  GuideCmdBase::Execute();
  if (!data) return FinishNow();
  const IPotraitItem* express = StoryDataManager::GetInstance().GetPotraitById(data->expressId);
  CharacterBase* cha = Director().GetCharacter(data->chaId);
  DialogViewLogic* dialog = Dialog();
  // Both the speaker and the dialog view are needed for a line. If either is missing the line is
  // skipped and the script goes on.
  if (cha && dialog) {
    const std::weak_ptr<int> alive = AliveToken();
    engine::Handle<CharacterBase> who = cha;
    dialog->PlayDialog(data->chaId, express, data->dialogId, data->imagineId, data->isPhotoResident, true,
                       engine::Action::Forever([this, alive, who] {
                         // The bubble is hidden through the handle even if the command has ended
                         // by then. The token is tested before Executing() because that call reads
                         // this.
                         if (who.Get()) who->HideBubble();
                         if (!alive.expired() && Executing()) FinishNow();
                       }));
  } else {
    FinishNow();
  }
  // Reached right after the line starts, not when it ends, so the icons appear along with the
  // text.
  if (!dialog) return;
  dialog->ShowNewIcons(data->taskIdList, StoryNewIconType::TASK);
  dialog->ShowNewIcons(data->foodRecipeIdList, StoryNewIconType::RECIPE);
  dialog->ShowNewIcons(data->foodMaterialIdList, StoryNewIconType::FOOD);
}

void SayBubbleCmd::Init(const std::string& text) {
  GuideCmd::Init(text);
  if (data) LocalizedLang::SetBubbleLocalization(*data);
}

void SayBubbleCmd::Execute() {
  GuideCmdBase::Execute();
  // dir 0 passes true for the left side. The bubble keeps its own time, and the command does not
  // wait for it to go.
  if (data) Director().CreateBubble(data->chaId, data->dialogId, data->dir == 0, data->time);
  FinishNow();
}

// The portrait gets an empty action, so the next command may run while it is still coming in.
void AddPotraitCmd::Execute() {
  GuideCmdBase::Execute();
  if (DialogViewLogic* dialog = Dialog(); dialog && data)
    dialog->CreatePortrait(data->chaId, data->posId == 0 ? PortraitLocation::LEFT : PortraitLocation::RIGHT,
                           engine::Action{});
  FinishNow();
}

void RemovePotraitCmd::Execute() {
  GuideCmdBase::Execute();
  if (DialogViewLogic* dialog = Dialog(); dialog && data) dialog->RemovePotrait(data->chaId);
  FinishNow();
}

void PotraitExpressCmd::Execute() {
  GuideCmdBase::Execute();
  if (DialogViewLogic* dialog = Dialog(); dialog && data)
    dialog->ChangePotraitExpress(data->chaId, StoryDataManager::GetInstance().GetPotraitById(data->expressId));
  FinishNow();
}

void AddPhotoCmd::Execute() {
  GuideCmdBase::Execute();
  DialogViewLogic* dialog = Dialog();
  if (!data || !dialog) return FinishNow();
  // chaId is used as an album photo id here, not as a character's.
  const IAlbumPhotoVO* row = StaticDataManager::Instance().AlbumPhotoMap.GetItem(data->chaId);
  if (!row) {
    engine::Debug::LogWarning("AddPhotoCmd: no album photo " + std::to_string(data->chaId));
    return FinishNow();
  }
  // Exactly one of the two endings applies: with isWait the dialog calls the finish action,
  // otherwise the action is empty and the line below finishes.
  dialog->ShowPhoto(row->PicName, data->alpha, row->Type, data->scale, data->isResident, true,
                    data->isWait ? FinishAction() : engine::Action{});
  if (!data->isWait) FinishNow();
}

void DialogImagineCmd::Execute() {
  GuideCmdBase::Execute();
  FinishNow();
}

void ScreenTransitionCmd::Init(const std::string& text) {
  GuideCmd::Init(text);
  if (data) LocalizedLang::SetScreenTranLocalization(*data);
}

void ScreenTransitionCmd::Execute() {
  GuideCmdBase::Execute();
  CurtainViewLogic* curtain = Director().Curtain();
  if (!data || !curtain) return FinishNow();
  // Only the curtain's callback ends the command once it plays. The finish action is held by
  // value, so the callback does not reach into this command directly.
  curtain->PlayCurtain(data->firstTime, data->waitTime, data->secondTime, data->desc, data->endPos, data->scope,
                       [done = FinishAction()] { done(); });
}

// ---- sound and music

bool PlayStoryAudioCmd::Play() {
  const IStoryAudioItem* row = AudioRow(data ? data->audioId : -1, "PlayStoryAudioCmd");
  if (!row) return false;
  sound_ = AudioManager::Instance().PlayEffectRetrun(row->audioPath, false);
  return true;
}

void PlayStoryAudioCmd::Execute() {
  GuideCmdBase::Execute();
  // Counts the play started just below as well: times 2 means this one and one repeat.
  Times = data ? data->times : 1;
  // Play() comes first in the test, so the sound starts whether or not the command waits for it.
  if (!Play() || !data->isWait) FinishNow();
}

// Polls the current sound and starts the next when it stops. With times 2, the first stop leaves
// Times at 1 and plays again; the second leaves 0 and finishes. With times 0 the sound is still
// heard once, since the count is only tested after a play.
void PlayStoryAudioCmd::Upate() {
  if (!Executing()) return;
  // A sound that could not play counts as played, so the repeats always come to an end.
  if (sound_.Get() && sound_->isPlaying()) return;
  sound_ = nullptr;
  --Times;
  if (Times > 0) {
    // The result can be ignored: if nothing plays, the next call finds no sound and counts this
    // repeat as done.
    Play();
    return;
  }
  Times = 1;
  FinishNow();
}

void PlayBackMusicCmd::Execute() {
  GuideCmdBase::Execute();
  AudioManager& audio = AudioManager::Instance();
  // Stops before the lookup, so an id without a row leaves silence rather than the old music.
  audio.StopMusic();
  if (const IStoryAudioItem* row = AudioRow(data ? data->audioId : -1, "PlayBackMusicCmd"))
    audio.PlayMusic(row->audioPath, true, true);
  FinishNow();
}

// ---- effects

void PlayStoryEffectCmd::Execute() {
  GuideCmdBase::Execute();
  if (data) Director().ShowEffect(data->effectId, data->effectPos);
  FinishNow();
}

void StopStoryEffectCmd::Execute() {
  GuideCmdBase::Execute();
  if (data) Director().RemoveEffec(data->effectId);
  FinishNow();
}

// ---- slots

void PlayBuildActionCmd::Execute() {
  GuideCmdBase::Execute();
  if (!data || data->slotId < kFirstBuildSlot) return FinishNow();
  // Armed before the build is shown: a build that completes inside the call still ends the wait.
  Listen(kSlotUnlockComplete, [this](const engine::EventData&) { Finish(); });
  TownModel* town = ObjectManager::GetInstance().townModel.get();
  // Noted before the build call, so a slot whose record first appears during that call does not
  // make the command wait.
  const bool hasRecord = town && town->GetSlotVOById(data->slotId);
  engine::Debug::Log("PlayBuildActionCmd: slot " + std::to_string(data->slotId));
  TownSlotManager::Instance().BuildSlotView(data->slotId, false, BuildSlotOpenSource::DEFAULT);
  // The event may have fired inside the call and already finished the command through Finish;
  // going on would finish it twice.
  if (!Executing()) return;
  // Fetched again because the build may have changed the slot; the status that counts is the one
  // after the call.
  const TownSlotVO* slot = hasRecord ? town->GetSlotVOById(data->slotId) : nullptr;
  if (slot && slot->BuildStatus == SlotBuildStatus::SBS_COSPLAYED && data->isWait) return;
  Finish();
}

// Takes the listener off before finishing, so a later unlock event cannot call into a command that
// is done. Both the event and the direct path end here.
void PlayBuildActionCmd::Finish() {
  Unlisten(kSlotUnlockComplete);
  FinishNow();
}

void PlaySlotAnimationCmd::Execute() {
  GuideCmdBase::Execute();
  if (!data) return FinishNow();
  const int32_t code = data->slotActionType;
  TownSlotManager& slots = TownSlotManager::Instance();
  // The ranges are tested from the top down: 20000 and above plays an animation and waits, 10000
  // to 19999 only refreshes the slot, and lower codes build or delete. So 15000 triggers an Update
  // and finishes at once.
  if (code >= 20000) {
    slots.PlaySlotAnimByType(data->slotId, static_cast<SlotAtionCmd>(code), [done = FinishAction()] { done(); });
    return;
  }
  if (code >= 10000) {
    TownSlotSpecialHandle::ExcuteHandle(data->slotId, SpecialHandleType::Update, MenuCardState::Update);
  } else if (code == static_cast<int32_t>(SlotAtionCmd::Slot_DelayBuild)) {
    // The slot is built first, then the special handle runs with the Create state.
    slots.BuildSlot(data->slotId, 0);
    TownSlotSpecialHandle::ExcuteHandle(data->slotId, SpecialHandleType::Update, MenuCardState::Create);
  } else {
    // The build or delete does not call back: the script goes on at once.
    slots.SlotBuildOrDelete(data->slotId, static_cast<SlotAtionCmd>(code), data->parms, nullptr);
  }
  FinishNow();
}

void CreateBuilderCmd::Execute() {
  GuideCmdBase::Execute();
  SceneViewLogic* scene = Director().Scene();
  if (!scene) return FinishNow();
  // The caption says that a building is under construction and adds its id, or -1 without data.
  // The command ends when the scene view calls back.
  scene->BuildTime("正在建造建筑物：" + std::to_string(data ? data->buildId : -1), FinishAction());
}

void TovelSlotTestCmd::Execute() {
  GuideCmdBase::Execute();
  // The player's test operation never calls back, so the command does not wait for it.
  if (data) Director().TestPlaySlotCmd(*data, FinishAction());
  Inert("TovelSlotTestCmd");
  FinishNow();
}

void CinemaEffectOpenCmd::Execute() {
  GuideCmdBase::Execute();
  Inert("CinemaEffectOpenCmd");
  FinishNow();
}

void CinemaEffectCloseCmd::Execute() {
  GuideCmdBase::Execute();
  Inert("CinemaEffectCloseCmd");
  FinishNow();
}

// The names keep the classes' own spelling, Potrait and Tovel included; a new command needs its
// own line here to be registered.
void RegisterStoryDialogCmds() {
  CmdFactory& factory = CmdFactory::Instance();
  factory.Register<SayDialogBeginCmd>("SayDialogBeginCmd");
  factory.Register<SayDialogCmd>("SayDialogCmd");
  factory.Register<SayDialogEndCmd>("SayDialogEndCmd");
  factory.Register<SayBubbleCmd>("SayBubbleCmd");
  factory.Register<AddPotraitCmd>("AddPotraitCmd");
  factory.Register<RemovePotraitCmd>("RemovePotraitCmd");
  factory.Register<PotraitExpressCmd>("PotraitExpressCmd");
  factory.Register<AddPhotoCmd>("AddPhotoCmd");
  factory.Register<DialogImagineCmd>("DialogImagineCmd");
  factory.Register<ScreenTransitionCmd>("ScreenTransitionCmd");
  factory.Register<PlayStoryAudioCmd>("PlayStoryAudioCmd");
  factory.Register<PlayBackMusicCmd>("PlayBackMusicCmd");
  factory.Register<PlayStoryEffectCmd>("PlayStoryEffectCmd");
  factory.Register<StopStoryEffectCmd>("StopStoryEffectCmd");
  factory.Register<PlayBuildActionCmd>("PlayBuildActionCmd");
  factory.Register<PlaySlotAnimationCmd>("PlaySlotAnimationCmd");
  factory.Register<TovelSlotTestCmd>("TovelSlotTestCmd");
  factory.Register<CreateBuilderCmd>("CreateBuilderCmd");
  factory.Register<CinemaEffectOpenCmd>("CinemaEffectOpenCmd");
  factory.Register<CinemaEffectCloseCmd>("CinemaEffectCloseCmd");
}

}  // namespace Orv

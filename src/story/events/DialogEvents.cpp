/*
 * Drives the dialog view from story items: lines of speech, portraits, photos, bubbles and the
 * naming prompt. Items that need the player pause the story first and pass the view a callback
 * that resumes it. Checks that can reject an item therefore come before the pause, because a pause
 * without a callback would leave the story standing. The remaining items act on the view and let
 * the timeline run on.
 */
#include "story/events/DialogEvents.h"

#include "characters/CharacterBase.h"
#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "player/UserDataModel.h"
#include "story/IPotraitItem.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryItemInit.h"
#include "story/events/VxSayDialogEvent2_0.h"
#include "story/views/DialogViewLogic.h"
#include "tasks/album/IAlbumPhotoVO.h"

namespace {

// The new-task, recipe and food icons of a line, in that order.
void ShowIcons(DialogViewLogic& dialog, const std::vector<int32_t>& tasks, const std::vector<int32_t>& recipes,
               const std::vector<int32_t>& foods) {
  dialog.ShowNewIcons(tasks, StoryNewIconType::TASK);
  dialog.ShowNewIcons(recipes, StoryNewIconType::RECIPE);
  dialog.ShowNewIcons(foods, StoryNewIconType::FOOD);
}

// Resumes the story after a line, hiding the speaker's bubble.
engine::Action EndOfLine(CharacterBase* speaker, bool finish) {
  // The speaker may be removed while its line is still showing, so the callback holds a handle
  // instead of the pointer.
  engine::Handle<CharacterBase> who = speaker;
  return engine::Action::Forever([who, finish] {
    if (finish) {
      if (DialogViewLogic* dialog = StoryItemInit::Dialog()) dialog->FinishDialog({});
    }
    if (CharacterBase* c = who.Get()) c->HideBubble();
    // Runs even if the dialog view or the speaker has gone, and comes last so that the story
    // continues with the line already cleared away.
    StoryItemInit::ResumeStory();
  });
}

}  // namespace

void VxSayDialogEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxSayDialogEvent::Trigger() {
  DialogViewLogic* dialog = StoryItemInit::Dialog();
  if (!dialog) return;
  const IPotraitItem* portrait = StoryDataManager::Instance().GetPotraitByName(potraitImage);
  // Without a figure there is no line and no pause, but the icons below are still shown.
  if (CharacterBase* character = StoryItemInit::FindCharacter(*this)) {
    // A finished dialog drops the whole item, icons included, before the story is paused.
    if (dialog->GetProgress() == DialogProgress::FINISHED) return;
    // Pausing comes before the line starts, so a callback that runs inside PlayDialog already has
    // a pause to resume.
    StoryItemInit::PauseStory();
    dialog->PlayDialog(ChaId, portrait, dialogId, -1, isPhotoResident, isPlaySayAnimation, EndOfLine(character, false));
  }
  ShowIcons(*dialog, taskIdList, foodRecipeIdList, foodMaterialIdList);
}

// The speaker is found through the portrait: SayPotraitId gives the portrait row, its chaName
// gives the character row, and that row's id gives the figure. A break in this chain is logged and
// the item is skipped with the story still running.
void VxSayDialogEvent2_0::Trigger() {
  engine::Debug::Log("TaskStory:对话2.0：" + dialogId);
  DialogViewLogic* dialog = StoryItemInit::Dialog();
  if (!dialog) return;
  StoryDataManager& tables = StoryDataManager::Instance();
  const IPotraitItem* portrait = tables.GetPotraitById(SayPotraitId);
  if (!portrait) {
    engine::Debug::LogError("TaskStory： 获取立绘错误: SayPotraitId = " + std::to_string(SayPotraitId) +
                            ",StoryId:" + std::to_string(VxStoryManager::Instance().curStoryId));
    return;
  }
  const ICharacterItem* row = tables.GetCharacter(portrait->chaName);
  CharacterBase* character =
      row ? VxStoryManager::Instance().GetCharacter(row->id, portrait->chaName, CharacterUseType::NONE) : nullptr;
  if (!character) {
    engine::Debug::LogError("根据肖像名称-" + portrait->chaName + "-没有找到对应的角色！");
    return;
  }
  // "1" and "3" may play on a finished dialog, while "2" and "3" finish it after the line. So "3"
  // is a line that stands alone, and any other value needs a dialog that is not finished and
  // leaves it open.
  const bool opens = DialogAction == "1" || DialogAction == "3";
  if (dialog->GetProgress() == DialogProgress::FINISHED && !opens) return;
  StoryItemInit::PauseStory();
  dialog->PlayDialogNew(*this, EndOfLine(character, DialogAction == "2" || DialogAction == "3"));
  ShowIcons(*dialog, taskIdList, foodRecipeIdList, foodMaterialIdList);
}

void VxStartDialogEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxStartDialogEvent::Trigger() {
  if (DialogViewLogic* dialog = StoryItemInit::Dialog()) dialog->StartDialog({});
}

void VxEndDialogEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxEndDialogEvent::Trigger() {
  if (DialogViewLogic* dialog = StoryItemInit::Dialog()) dialog->FinishDialog({});
}

void VxAddPotraitEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxAddPotraitEvent::Trigger() {
  DialogViewLogic* dialog = StoryItemInit::Dialog();
  // A dir of 0 puts the portrait on the left and any other value on the right; an id below 1 adds
  // nothing.
  if (dialog && ChaId > 0) dialog->CreatePortrait(ChaId, dir == 0 ? PortraitLocation::LEFT : PortraitLocation::RIGHT, {});
}

void VxRemovePotraitEvent::Init(const engine::json::Value&, TrackGroup* group) {
  // The character comes from the group here, whereas adding a portrait relies on the item's own
  // ChaId.
  StoryItemInit::TakeGroupCharacter(*this, group, false);
  StoryItemInit::Register(*this);
}

void VxRemovePotraitEvent::Trigger() {
  DialogViewLogic* dialog = StoryItemInit::Dialog();
  if (dialog && ChaId > 0) dialog->RemovePotrait(ChaId);
}

void VxAddPhotoEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxAddPhotoEvent::Trigger() {
  DialogViewLogic* dialog = StoryItemInit::Dialog();
  if (!dialog) return;
  const IAlbumPhotoVO* row = StaticDataManager::Instance().GetPhotoVoByName(photoName);
  // Checked before the pause, since a photo that is not shown would bring no callback to end it.
  if (!row) {
    engine::Debug::LogError("TaskStory: photo \"" + photoName + "\" has no album row; the photo is left out");
    return;
  }
  if (isWait) StoryItemInit::PauseStory();
  engine::Debug::Log("<color=#ff00ff>添加照片：</color>" + std::to_string(fireTime));
  // Copied so that the callback does not read the item, which may be gone by then. It must match
  // the decision above, or a pause would be left over or a foreign one resumed.
  const bool wait = isWait;
  dialog->ShowPhoto(photoName, alpha, row->Type, scale, isResident, true, engine::Action::Forever([wait] {
                      engine::Debug::Log("<color=#ff00ff>添加照片回调</color>");
                      if (wait) StoryItemInit::ResumeStory();
                    }));
}

void VxSayBubbleEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxSayBubbleEvent::Trigger(float, engine::GameObject*) {
  // The story is not paused: the bubble gets the item's duration and the timeline runs on beside
  // it.
  VxStoryManager::Instance().CreateBubble(ChaId, dialogId, chaDir == 0, duration);
}

void VxSetCharacterNameEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxSetCharacterNameEvent::Trigger() {
  // The story stands until the naming callback arrives, so later items cannot run before it.
  StoryItemInit::PauseStory();
  ObjectManager::Instance().userDataModel->SetCharacterName(false, [] { StoryItemInit::ResumeStory(); }, characterType);
}

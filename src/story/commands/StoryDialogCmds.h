#pragma once
// The legacy story scripts' commands for the dialog box (lines, portraits, photos, new-item icons),
// speech bubbles, the curtain with a caption, story sounds and music, story effects, slot builds and
// slot animations, and the build caption. They reach the views through StoryDirector; a view that is
// not there makes its command finish at once. Texts of dialog lines, bubbles and captions are turned
// into the current language's story texts once, when the line is read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"
#include "story/commands/GuideCmd.h"

namespace Orv {

struct SayDialogData {
  int32_t chaId = -1;
  std::string chaName;
  int32_t expressId = -1;
  std::string expressName;
  int32_t dialogType = 1;
  int32_t imagineId = 0;
  int32_t taskId = -1;
  std::string dialogId;
  float delayTime = 0;
  std::vector<int32_t> taskIdList;
  std::vector<int32_t> foodRecipeIdList;
  std::vector<int32_t> foodMaterialIdList;
  bool isPhotoResident = true;
  YELVO_RECORD(SayDialogData, chaId, chaName, expressId, expressName, dialogType, imagineId, taskId, dialogId,
               delayTime, taskIdList, foodRecipeIdList, foodMaterialIdList, isPhotoResident)
};
struct SayBubbleData {
  int32_t chaId = -1;
  std::string dialogId;
  int32_t dir = 0;  // 0 left, any other right
  float time = 0;
  YELVO_RECORD(SayBubbleData, chaId, dialogId, dir, time)
};
struct AddPotraitData {
  int32_t chaId = -1;
  int32_t posId = 0;  // 0 left, any other right
  YELVO_RECORD(AddPotraitData, chaId, posId)
};
struct RemovePotraitData {
  int32_t chaId = -1;
  YELVO_RECORD(RemovePotraitData, chaId)
};
struct PotraitExpressData {
  int32_t chaId = -1;
  int32_t expressId = -1;
  YELVO_RECORD(PotraitExpressData, chaId, expressId)
};
struct AddPhotoData {
  int32_t chaId = -1;  // the album photo id
  float alpha = 1;
  float scale = 1;
  bool isWait = false;
  bool isResident = true;
  YELVO_RECORD(AddPhotoData, chaId, alpha, scale, isWait, isResident)
};
struct DialogImagineData {
  int32_t chaId = -1;
  int32_t expressId = -1;
  float time = 0;
  YELVO_RECORD(DialogImagineData, chaId, expressId, time)
};
struct ScreenTransitionData {
  float firstTime = 1;
  float secondTime = 1;
  float waitTime = 2;
  engine::Vector3 endPos{};
  std::string desc;
  float scope = 1500;
  YELVO_RECORD(ScreenTransitionData, firstTime, secondTime, waitTime, endPos, desc, scope)
};
struct PlayStoryAudioData {
  int32_t audioId = -1;
  bool isWait = false;
  int32_t times = 1;
  YELVO_RECORD(PlayStoryAudioData, audioId, isWait, times)
};
struct PlayBackMusicData {
  int32_t audioId = -1;
  YELVO_RECORD(PlayBackMusicData, audioId)
};
struct PlayStoryEffectData {
  int32_t effectId = -1;
  engine::Vector2 effectPos{};
  YELVO_RECORD(PlayStoryEffectData, effectId, effectPos)
};
struct StopStoryEffectData {
  int32_t effectId = -1;
  YELVO_RECORD(StopStoryEffectData, effectId)
};
struct PlayBuildActionData {
  int32_t slotId = -1;
  int32_t slotActionId = -1;
  std::string buildAnimCmd;
  std::string preAnimCmd;
  bool isWait = false;
  int32_t taskID = 0;
  YELVO_RECORD(PlayBuildActionData, slotId, slotActionId, buildAnimCmd, preAnimCmd, isWait, taskID)
};
struct PlaySlotAnimationData {
  int32_t slotId = -1;
  int32_t slotActionType = 0;  // the slot action code
  std::string parms;
  YELVO_RECORD(PlaySlotAnimationData, slotId, slotActionType, parms)
};
struct TovelSlotTestData {
  int32_t slotId = -1;
  int32_t slotActionId = -1;
  bool isWait = false;
  std::string slotCmd;
  YELVO_RECORD(TovelSlotTestData, slotId, slotActionId, isWait, slotCmd)
};
struct CreateBuilderData {
  int32_t buildId = -1;
  YELVO_RECORD(CreateBuilderData, buildId)
};

class SayDialogBeginCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
// Closes the dialog; a dialog already closed (after a skip) calls back at once.
class SayDialogEndCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
// One line; the new-item icons of its lists show also when the speaker is missing.
class SayDialogCmd : public GuideCmd<SayDialogData> {
 public:
  void Init(const std::string& text) override;
  void Execute() override;
};
class SayBubbleCmd : public GuideCmd<SayBubbleData> {
 public:
  void Init(const std::string& text) override;
  void Execute() override;
};
class AddPotraitCmd : public GuideCmd<AddPotraitData> {
 public:
  void Execute() override;
};
class RemovePotraitCmd : public GuideCmd<RemovePotraitData> {
 public:
  void Execute() override;
};
class PotraitExpressCmd : public GuideCmd<PotraitExpressData> {
 public:
  void Execute() override;
};
// Shows an album photo in the dialog; with isWait it finishes when the photo is dismissed.
class AddPhotoCmd : public GuideCmd<AddPhotoData> {
 public:
  void Execute() override;
};
class DialogImagineCmd : public GuideCmd<DialogImagineData> {
 public:
  void Execute() override;
};
class ScreenTransitionCmd : public GuideCmd<ScreenTransitionData> {
 public:
  void Init(const std::string& text) override;
  void Execute() override;
};
// Plays a story sound; with isWait it plays `times` times back to back and finishes after the last.
class PlayStoryAudioCmd : public GuideCmd<PlayStoryAudioData> {
 public:
  void Execute() override;
  void Upate() override;
  int32_t Times = 1;  // the plays left

 private:
  bool Play();
  engine::Handle<engine::AudioSource> sound_;
};
class PlayBackMusicCmd : public GuideCmd<PlayBackMusicData> {
 public:
  void Execute() override;
};
class PlayStoryEffectCmd : public GuideCmd<PlayStoryEffectData> {
 public:
  void Execute() override;
};
class StopStoryEffectCmd : public GuideCmd<StopStoryEffectData> {
 public:
  void Execute() override;
};
// Shows the slot's build; waits for SLOT_UNLOCK_COMPLETE only with isWait when the slot ends skinned.
// The listener is armed when the command runs, so a completion that came before leaves it waiting for
// its own.
class PlayBuildActionCmd : public GuideCmd<PlayBuildActionData> {
 public:
  void Execute() override;
  void Finish() override;
};
// Runs a slot action by code; only the slot animations (20000 and above) have an end to wait for.
class PlaySlotAnimationCmd : public GuideCmd<PlaySlotAnimationData> {
 public:
  void Execute() override;
};
class CreateBuilderCmd : public GuideCmd<CreateBuilderData> {
 public:
  void Execute() override;
};
// Commands that do nothing: they finish at once with a warning, so their script goes on.
class TovelSlotTestCmd : public GuideCmd<TovelSlotTestData> {
 public:
  void Execute() override;
};
class CinemaEffectOpenCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class CinemaEffectCloseCmd : public GuideCmdBase {
 public:
  void Execute() override;
};

// Registers the commands above with CmdFactory by their class names.
void RegisterStoryDialogCmds();

}  // namespace Orv

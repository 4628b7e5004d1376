/*
 * Gives story items their shared steps for setup, character lookup and pausing. The character is
 * looked up anew by id and name on each call, so the keys taken in Init must be right before an
 * item triggers.
 */
#include "story/events/StoryItemInit.h"

#include "characters/Character.h"
#include "characters/CharacterViewLogic.h"
#include "engine/base/Log.h"
#include "core/ObjectManager.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/VxStoryModel.h"
#include "story/engine/VxCharacterTrackGroup.h"

namespace StoryItemInit {

// The item must already be owned by a shared_ptr, or shared_from_this throws.
void Register(TimelineItem& item) { ObjectManager::Instance().vxStoryModel->AddStoryData(item.shared_from_this()); }

void TakeGroupCharacter(TimelineItem& item, TrackGroup* group, bool takeName, bool door) {
  // A null group also casts to null, so it leaves the item unchanged.
  auto* characterGroup = dynamic_cast<VxCharacterTrackGroup*>(group);
  if (!characterGroup) return;
  if (door) characterGroup->ChaId = CharacterViewLogic::DynChangeCha(characterGroup->ChaId);
  item.ChaId = characterGroup->ChaId;
  if (takeName) item.ChaName = characterGroup->ChaName;
}

CharacterBase* FindCharacter(const TimelineItem& item) {
  return VxStoryManager::Instance().GetCharacter(item.ChaId, item.ChaName, CharacterUseType::NONE);
}

Character* FindFigure(const TimelineItem& item) { return dynamic_cast<Character*>(FindCharacter(item)); }

}  // namespace StoryItemInit

DialogViewLogic* StoryItemInit::Dialog() { return VxStoryManager::Instance().Dialog(); }

void StoryItemInit::PauseStory() {
  if (VxStoryEngine* engine = VxStoryManager::Instance().StoryEngine.Get()) engine->Pause();
}

void StoryItemInit::ResumeStory() {
  // The state is written whatever it was before, so a caller that must resume only a paused story
  // has to check first, as StoryWait::End does.
  if (VxStoryEngine* engine = VxStoryManager::Instance().StoryEngine.Get()) engine->state = CutsceneState::Playing;
}

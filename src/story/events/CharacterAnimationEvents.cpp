/*
 * Plays character actions and fades on the figure of a story's character group. Each Init takes
 * the character from the group, and the cross-fades then swap a door's action for one of the
 * current door skin. Trigger and End look the figure up afresh and do nothing when it is missing,
 * so no item holds a pointer to it between calls. Items with a window start their effect in
 * Trigger and settle it in End, by a return to waiting or a final opacity.
 */
#include "story/events/CharacterAnimationEvents.h"

#include "characters/Character.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "story/engine/VxCharacterTrackGroup.h"
#include "characters/ModelTools.h"
#include "story/events/StoryItemInit.h"

namespace {
// The play mode for cross-fades that carry no PlayMode field of their own.
constexpr int32_t kStopSameLayer = 0;
}  // namespace

void VxLegecyCrossFadeEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
  // Comes last because the door test reads the ChaId taken from the group. The 1 leaves skin 0
  // with the story's own door.
  TranslateDoorAction(group, 1);
}

void VxLegecyCrossFadeEventNew::Init(const engine::json::Value&, TrackGroup* group) {
  // The error is only logged: Init goes on, and the door remap then has no character group to
  // update.
  if (!dynamic_cast<VxCharacterTrackGroup*>(group))
    engine::Debug::LogError("Story item VxLegecyCrossFadeEventNew sits outside a character track group");
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  // The heroine's old id and name stand for her island variant.
  if (ChaId == 2) ChaId = 89;
  if (ChaName == "2_爱丽丝") ChaName = "89_海岛爱丽丝";
  StoryItemInit::Register(*this);
  // Unlike the older cross-fade, skin 0 is translated too.
  TranslateDoorAction(group, 0);
}

// A story names the actions of the door it was written for; each door skin is a character "门<skin>"
// of its own whose actions keep the parity of the story's (odd and even stand for the two movements).
// The group takes the skin's door, so the items after this one act on it too.
void VxLegecyCrossFadeEvent::TranslateDoorAction(TrackGroup* group, int32_t lowestSkin) {
  // With skin 3 and animationId 7, the door is "门3"; if its actions have ids 0, 4 and 9, then 0 is
  // skipped, 4 has the wrong parity and animationId becomes 9. When no door, list or matching
  // action is found, animationId keeps its value.
  if (!CharacterViewLogic::IsDoorCha(ChaId)) return;
  const int32_t skin = CharacterViewLogic::CurrentDoorSkin();
  if (skin < lowestSkin) return;
  StoryDataManager& tables = StoryDataManager::GetInstance();
  const std::string name = "门" + std::to_string(skin);
  const ICharacterItem* door = tables.GetCharacter(name);
  if (!door) return;
  // Done before the action list is checked, so the group moves to the skin's door even if no
  // action matches.
  if (auto* characterGroup = dynamic_cast<VxCharacterTrackGroup*>(group)) characterGroup->ChaId = door->id;
  const std::vector<ICharacterActionItem*>* actions = tables.GetCharacterActionList(name);
  if (!actions) return;
  for (const ICharacterActionItem* action : *actions) {
    // The first action of equal parity wins, so the order of the table's list decides between
    // several.
    if (!action || action->id == 0 || action->id % 2 != animationId % 2) continue;
    animationId = action->id;
    if (lowestSkin == 0) engine::Debug::Log("播放门动作。。。" + name);
    return;
  }
}

int32_t VxLegecyCrossFadeEvent::CrossFadePlayMode() const {
  // The base class asks for the newer type here, which lets both share one Trigger.
  if (auto* newer = dynamic_cast<const VxLegecyCrossFadeEventNew*>(this)) return newer->PlayMode;
  return kStopSameLayer;
}

void VxLegecyCrossFadeEvent::Trigger(float, engine::GameObject*) {
  Character* character = StoryItemInit::FindFigure(*this);
  // A negative animationId plays nothing.
  if (!character || animationId < 0) return;
  character->CrossFadeAnimation(animationId, 1, TargetWeight, CrossFadePlayMode(), WrapMode, duration, {});
}

void VxLegecyCrossFadeEvent::End(float, engine::GameObject*) {
  Character* character = StoryItemInit::FindFigure(*this);
  if (character && isPlayWait) character->PlayWait(false);
}

void VxPlayAniEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

void VxPlayAniEvent::Trigger(engine::GameObject*) {
  if (ChaId < 1) return;
  Character* character = StoryItemInit::FindFigure(*this);
  if (!character) return;
  StoryDataManager& tables = StoryDataManager::GetInstance();
  // The figure may be gone when the first action ends, so the callback holds a handle and tests
  // it. The ids and settings are copied for the same reason: the callback does not touch the item.
  engine::Handle<CharacterBase> who = character;
  const int32_t endId = endAniId;
  const float fade = TargetWeight;
  const auto wrap = static_cast<engine::WrapMode>(WrapMode);
  character->PlayAniEvent(tables.GetCharacterActionById(actionId), fade, wrap,
                          engine::Action::Owned(character, "VxPlayAniEvent.End", [who, endId, fade, wrap] {
                            CharacterBase* c = who.Get();
                            if (!c) return;
                            const ICharacterActionItem* end = StoryDataManager::GetInstance().GetCharacterActionById(endId);
                            // Both a row and a positive id are needed; the default endAniId of -1
                            // leads to the waiting animation instead.
                            if (end && endId > 0) {
                              c->PlayAniEvent(end, fade, wrap, {});
                            } else {
                              c->PlayWait(false);
                            }
                          }));
}

void VxAnimationGroupAction::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
}

float VxAnimationGroupAction::Speed() const {
  // A chain of 6 seconds in a window of 3 plays at 2.0. A zero duration falls back to 1 rather
  // than dividing by zero.
  return SpeedType == 2 && duration != 0 ? animationTotalTime / duration : 1.0f;
}

void VxAnimationGroupAction::Trigger(float, engine::GameObject*) {
  if (ChaId < 1) return;
  Character* character = StoryItemInit::FindFigure(*this);
  if (!character) return;
  // Ids without a row stay in the list as empty entries: the figure passes over them.
  CharacterBase::ActionList rows;
  for (int32_t id : AniIdList) rows.push_back(StoryDataManager::GetInstance().GetCharacterActionById(id));
  character->PlayAniGroup(rows, Speed(), PlayType, {}, false);
}

void VxAnimationGroupAction::End(float, engine::GameObject*) {
  Character* character = StoryItemInit::FindFigure(*this);
  if (!character) return;
  // Cleared whether or not the figure returns to waiting, and before PlayWait starts the next
  // animation.
  character->isPlayAniGroup = false;
  if (isPlayWait) character->PlayWait(false);
}

void VxFadeToAction::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

// The fade reaches the figure's renderers only (their "_Color" alpha): its shadow and its own opacity
// tween are left as they are.
void VxFadeToAction::ApplyOpacity(float opacity) const {
  if (Character* character = StoryItemInit::FindFigure(*this))
    ModelTools::SetRendererAlpha(character->gameObject(), opacity);
}

// Sets the starting opacity at once, so the figure does not show its old one until the first
// update.
void VxFadeToAction::Trigger(float, engine::GameObject*) { ApplyOpacity(beginAlpha); }

void VxFadeToAction::UpdateTime(float time, float, engine::GameObject*) {
  // A window without length has no steps in between; Trigger and End alone set the opacity.
  if (duration <= 0) return;
  // From 0 to 1 over 4 seconds, time 1 gives 0.25. The result is not clamped, so time is expected
  // to stay within the window.
  ApplyOpacity(beginAlpha + time / duration * (endAlpha - beginAlpha));
}

// Sets the exact final value, since the last update may fall short of the window's end.
void VxFadeToAction::End(float, engine::GameObject*) { ApplyOpacity(endAlpha); }

void VxCrossFadeEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, true);
  StoryItemInit::Register(*this);
}

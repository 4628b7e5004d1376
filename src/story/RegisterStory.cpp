#include "story/RegisterStory.h"

#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/VxStoryEngine.h"
#include "story/engine/CinemaClipCurve.h"
#include "story/engine/StoryClassRegistry.h"
#include "story/engine/TrackGroup.h"
#include "story/engine/VxCharacterTrackGroup.h"
#include "story/events/StoryCamera.h"
#include "story/events/VxEndStoryEvent.h"
#include "story/events/VxLegecyMoveAction.h"
#include "story/events/VxPlaySlotAnimationEvent.h"
#include "story/events/VxSetChaAIEvent.h"
#include "story/events/VxSetTransformEvent.h"
#include "story/events/VxUnloadCharacterEvent.h"

namespace Orv {

namespace {

// The classes story files name in "Type", spelled as the files spell them.
void RegisterStoryClasses() {
  using R = StoryClassRegistry;
  R::RegisterGroup<TrackGroup>("TrackGroup");
  R::RegisterGroup<ActorTrackGroup>("ActorTrackGroup");
  R::RegisterGroup<VxCharacterTrackGroup>("VxCharacterTrackGroup");
  R::RegisterGroup<VxDirectorGroup>("VxDirectorGroup");
  R::RegisterGroup<CameraMoveGroup>("CameraMoveGroup");
  R::RegisterGroup<CameraSizeGroup>("CameraSizeGroup");

  R::RegisterTrack<TimelineTrack>("TimelineTrack");
  R::RegisterTrack<GlobalItemTrack>("GlobalItemTrack");
  R::RegisterTrack<VxGlobalItemTrack>("VxGlobalItemTrack");
  R::RegisterTrack<VxDialogItemTrack>("VxDialogItemTrack");
  R::RegisterTrack<VxAudioItemTrack>("VxAudioItemTrack");
  R::RegisterTrack<VxMusicItemTrack>("VxMusicItemTrack");
  R::RegisterTrack<VxCurveTrack>("VxCurveTrack");
  R::RegisterTrack<CurveTrack>("CurveTrack");
  R::RegisterTrack<ActorItemTrack>("ActorItemTrack");
  R::RegisterTrack<VxTransformTrack>("VxTransformTrack");
  R::RegisterTrack<VxMecanimTrack>("VxMecanimTrack");
  R::RegisterTrack<VxOtherTrack>("VxOtherTrack");

  R::RegisterItem<CinemaClipCurve>("CinemaClipCurve");
  R::RegisterItem<CinemaActorClipCurve>("CinemaActorClipCurve");
  R::RegisterItem<VxEndStoryEvent>("VxEndStoryEvent");
  R::RegisterItem<VxLegecyMoveAction>("VxLegecyMoveAction");
  R::RegisterItem<VxPlaySlotAnimationEvent>("VxPlaySlotAnimationEvent");
  R::RegisterItem<VxSetChaAIEvent>("VxSetChaAIEvent");
  R::RegisterItem<VxSetTransformEvent>("VxSetTransformEvent");
  R::RegisterItem<VxUnloadCharacterEvent>("VxUnloadCharacterEvent");
}

}  // namespace

void RegisterStory() {
  engine::RegisterComponent<VxStoryEngine>("VxStoryEngine");
  engine::RegisterComponent<StoryCamera>("StoryCamera");
  engine::RegisterComponent<CharacterBase>("CharacterBase");
  engine::RegisterComponent<CharacterViewLogic>("CharacterViewLogic");
  RegisterStoryClasses();
}

}  // namespace Orv

/*
 * Ties the story, character and tutorial classes to string names, so that they can be reached by
 * name. RegisterStory is the entry point: it registers components and views, has
 * RegisterStoryClasses fill the story class registry, and registers the guide commands. It also
 * adds engine reset hooks for the animals' shared state, the story command line and the guide
 * commands. Each name is a string beside the C++ type, so the compiler checks the type but not the
 * spelling.
 */
#include "story/RegisterStory.h"

#include "characters/CharacterAi.h"
#include "characters/CharacterAiArder.h"
#include "characters/AnimalMrg.h"
#include "characters/animals/AirShip.h"
#include "characters/animals/Bird.h"
#include "characters/animals/Dolphin.h"
#include "characters/animals/SeaTurtle.h"
#include "characters/Character2DController.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/UserAnimationFrameEvent.h"
#include "engine/base/ResetHooks.h"
#include "story/engine/StoryCommandLine.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ViewRegistry.h"
#include "story/VxStoryEngine.h"
#include "story/engine/CinemaClipCurve.h"
#include "story/engine/StoryClassRegistry.h"
#include "story/engine/TrackGroup.h"
#include "story/engine/VxCharacterTrackGroup.h"
#include "story/events/CharacterAnimationEvents.h"
#include "story/events/CharacterMoveEvents.h"
#include "story/events/DialogEvents.h"
#include "story/events/StoryCamera.h"
#include "story/events/TownAndScreenEvents.h"
#include "story/events/VxSayDialogEvent2_0.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/PotraitContainer.h"
#include "story/views/PotraitImageLogic.h"
#include "story/views/DialogIconViewLogic.h"
#include "story/views/DialogImagineItemLogic.h"
#include "story/views/EffectHomeFinishView.h"
#include "characters/BubbleCanvasViewLogic.h"
#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleImagineItem.h"
#include "characters/BubbleItemLogic.h"
#include "characters/BubbleViewLogic.h"
#include "story/views/StoryViewLogic.h"
#include "tasks/msgstory/MsgStoryItemLogic.h"
#include "tasks/msgstory/MsgStoryViewLogic.h"
#include "story/events/VxEndStoryEvent.h"
#include "story/events/VxLegecyMoveAction.h"
#include "story/events/VxPlaySlotAnimationEvent.h"
#include "story/events/VxSetChaAIEvent.h"
#include "story/events/VxSetTransformEvent.h"
#include "story/events/VxUnloadCharacterEvent.h"
#include "story/commands/GuideFlowCmds.h"
#include "story/commands/GuideOverlayCmds.h"
#include "story/tutorial/BanOperationLogic.h"
#include "story/views/GuideChaDialog.h"
#include "story/tutorial/GuideOverlays.h"
#include "story/views/StoryScreenViews.h"
#include "story/views/SceneViewLogic.h"

namespace Orv {

namespace {

// The classes story files name in "Type", spelled as the files spell them.
void RegisterStoryClasses() {
  using R = StoryClassRegistry;
  // Groups, tracks and items each have their own registration call. The call decides the kind, not
  // the name, so a new class must go through the one that fits its role.
  R::RegisterGroup<TrackGroup>("TrackGroup");
  R::RegisterGroup<ActorTrackGroup>("ActorTrackGroup");
  R::RegisterGroup<VxCharacterTrackGroup>("VxCharacterTrackGroup");
  R::RegisterGroup<VxDirectorGroup>("VxDirectorGroup");
  R::RegisterGroup<CameraMoveGroup>("CameraMoveGroup");
  R::RegisterGroup<CameraSizeGroup>("CameraSizeGroup");

  // The Vx prefix is part of the name: GlobalItemTrack and VxGlobalItemTrack, like CurveTrack and
  // VxCurveTrack, are separate entries for separate classes.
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

  // The two curve clips are registered as items, by the same call as the events below, and not as
  // tracks.
  R::RegisterItem<CinemaClipCurve>("CinemaClipCurve");
  R::RegisterItem<CinemaActorClipCurve>("CinemaActorClipCurve");

  // A new event needs its header included above and a line here whose string equals the "Type" in
  // the story files. The Vx events are in alphabetical order, which makes a missing one easy to
  // spot.
  R::RegisterItem<VxAddPhotoEvent>("VxAddPhotoEvent");
  R::RegisterItem<VxAddPotraitEvent>("VxAddPotraitEvent");
  R::RegisterItem<VxAddShadowEvent>("VxAddShadowEvent");
  R::RegisterItem<VxAnimationGroupAction>("VxAnimationGroupAction");
  R::RegisterItem<VxBuildActionEvent>("VxBuildActionEvent");
  R::RegisterItem<VxCrossFadeEvent>("VxCrossFadeEvent");
  R::RegisterItem<VxEndDialogEvent>("VxEndDialogEvent");
  R::RegisterItem<VxEndStoryEvent>("VxEndStoryEvent");
  R::RegisterItem<VxEnterGameEvent>("VxEnterGameEvent");
  R::RegisterItem<VxFadeToAction>("VxFadeToAction");
  R::RegisterItem<VxFirstPotCoin>("VxFirstPotCoin");
  R::RegisterItem<VxHomeFinishEvent>("VxHomeFinishEvent");
  R::RegisterItem<VxJuGuangDengEvent>("VxJuGuangDengEvent");
  // Spellings such as "Legecy" and "Potrait" are part of the key: correcting the string alone
  // would leave story files that use it without a match.
  R::RegisterItem<VxLegecyCrossFadeEvent>("VxLegecyCrossFadeEvent");
  R::RegisterItem<VxLegecyCrossFadeEventNew>("VxLegecyCrossFadeEventNew");
  R::RegisterItem<VxLegecyMoveAction>("VxLegecyMoveAction");
  R::RegisterItem<VxMoveAction>("VxMoveAction");
  R::RegisterItem<VxMusicSwitchAction>("VxMusicSwitchAction");
  R::RegisterItem<VxNewDayAction>("VxNewDayAction");
  R::RegisterItem<VxOpenMsgEvent>("VxOpenMsgEvent");
  R::RegisterItem<VxPlayAniEvent>("VxPlayAniEvent");
  R::RegisterItem<VxPlayAudioAction>("VxPlayAudioAction");
  R::RegisterItem<VxPlayBuildActionEvent>("VxPlayBuildActionEvent");
  R::RegisterItem<VxPlayClipAtPointAudioEvent>("VxPlayClipAtPointAudioEvent");
  R::RegisterItem<VxPlayEffectEvent>("VxPlayEffectEvent");
  R::RegisterItem<VxPlaySlotAnimationEvent>("VxPlaySlotAnimationEvent");
  R::RegisterItem<VxPlayUIAniEvent>("VxPlayUIAniEvent");
  R::RegisterItem<VxRemovePotraitEvent>("VxRemovePotraitEvent");
  R::RegisterItem<VxRotateAction>("VxRotateAction");
  R::RegisterItem<VxSayBubbleEvent>("VxSayBubbleEvent");
  R::RegisterItem<VxSayDialogEvent>("VxSayDialogEvent");
  // Registered beside VxSayDialogEvent, not in place of it: a story file picks one of the two
  // classes by the name it gives.
  R::RegisterItem<VxSayDialogEvent2_0>("VxSayDialogEvent2_0");
  R::RegisterItem<VxScreenShotEvent>("VxScreenShotEvent");
  R::RegisterItem<VxSetChaAIEvent>("VxSetChaAIEvent");
  R::RegisterItem<VxSetCharacterNameEvent>("VxSetCharacterNameEvent");
  R::RegisterItem<VxSetSkinEvent>("VxSetSkinEvent");
  R::RegisterItem<VxSetStoryBackBlock>("VxSetStoryBackBlock");
  R::RegisterItem<VxSetTransformEvent>("VxSetTransformEvent");
  R::RegisterItem<VxStartDialogEvent>("VxStartDialogEvent");
  R::RegisterItem<VxStoryCurtainEvent>("VxStoryCurtainEvent");
  R::RegisterItem<VxTransitionActionEvent>("VxTransitionActionEvent");
  R::RegisterItem<VxUnloadCharacterEvent>("VxUnloadCharacterEvent");
}

}  // namespace

// Throughout this function the string repeats the class name without its namespace. When a class
// is renamed, whatever refers to it by string still knows the old name, so the string must not
// change unless those references change too.
void RegisterStory() {
  engine::RegisterComponent<VxStoryEngine>("VxStoryEngine");
  engine::RegisterComponent<StoryCamera>("StoryCamera");
  // A plain component in spite of its name. The choice between RegisterComponent and RegisterView
  // is made class by class and cannot be read from "View" or "ViewLogic": CharacterViewLogic and
  // GuideViewLogic below are plain components as well.
  engine::RegisterComponent<EffectHomeFinishView>("EffectHomeFinishView");
  engine::RegisterComponent<CharacterBase>("CharacterBase");
  engine::RegisterComponent<Character2DController>("Character2DController");
  engine::RegisterComponent<CharacterAi>("CharacterAi");
  engine::RegisterComponent<CharacterAiArder>("CharacterAiArder");
  // The town's animals and airship live on the town map's templates.
  engine::RegisterComponent<Animal>("Animal");
  engine::RegisterComponent<Bird>("Bird");
  engine::RegisterComponent<Dolphin>("Dolphin");
  // No header named after Crab or Animal is included above. Both declarations arrive through other
  // includes, so removing one that looks unused can break these lines.
  engine::RegisterComponent<Crab>("Crab");
  engine::RegisterComponent<SeaTurtle>("SeaTurtle");
  engine::RegisterComponent<AirShip>("AirShip");
  // ResetShared is called without an object and the lambda captures nothing, so the hook can run
  // at any reset without depending on an animal that is still alive.
  engine::AddEngineResetHook("animals", [] { AnimalMrg::ResetShared(); });
  // Each Method call adds a string name for one member function to this component's entry. Adding
  // a function to the class is not enough to make it reachable by name; it needs its own line
  // here.
  engine::RegisterComponent<UserAnimationFrameEvent>("UserAnimationFrameEvent")
      .Method("onComplete", &UserAnimationFrameEvent::onComplete)
      .Method("onStart", &UserAnimationFrameEvent::onStart)
      .Method("onFrameEvent", &UserAnimationFrameEvent::onFrameEvent)
      .Method("onPlayEffect", &UserAnimationFrameEvent::onPlayEffect)
      .Method("onPlayParticle", &UserAnimationFrameEvent::onPlayParticle);
  engine::RegisterComponent<CharacterViewLogic>("CharacterViewLogic");
  // Easily confused with DialogueViewLogic further down: this one is a view with three named
  // methods, that one a plain component with none.
  RegisterView<DialogViewLogic>("DialogViewLogic")
      .Method("OnClickDialog", &DialogViewLogic::OnClickDialog)
      .Method("OnClickSkip", &DialogViewLogic::OnClickSkip)
      .Method("RemovePhoto", &DialogViewLogic::RemovePhoto);
  engine::RegisterComponent<PotraitContainer>("PotraitContainer");
  RegisterView<PotraitImageLogic>("PotraitImageLogic");
  RegisterView<DialogIconViewLogic>("DialogIconViewLogic");
  RegisterView<DialogImagineItemLogic>("DialogImagineItemLogic");
  RegisterView<BubbleViewLogic>("BubbleViewLogic");
  RegisterView<BubbleItemLogic>("BubbleItemLogic");
  RegisterView<BubbleAIItemLogic>("BubbleAIItemLogic");
  RegisterView<BubbleEmojiItemLogic>("BubbleEmojiItemLogic").Method("OnEmojiClick", &BubbleEmojiItemLogic::OnEmojiClick);
  RegisterView<BubbleImagineItem>("BubbleImagineItem");
  RegisterView<BubbleCanvasViewLogic>("BubbleCanvasViewLogic");
  RegisterView<StoryViewLogic>("StoryViewLogic");
  // These method names start with a lower-case letter, unlike OnClickDialog above. The string
  // follows the spelling of the C++ method in both cases.
  RegisterView<MsgStoryViewLogic>("MsgStoryViewLogic")
      .Method("onClickSend", &MsgStoryViewLogic::onClickSend)
      .Method("onClickClose", &MsgStoryViewLogic::onClickClose);
  RegisterView<MsgStoryItemLogic>("MsgStoryItemLogic");
  // Fills a registry separate from those of the components and views around it; an entry in one
  // does not create an entry in the other.
  RegisterStoryClasses();
  engine::RegisterComponent<GuideViewLogic>("GuideViewLogic");
  engine::RegisterComponent<GuideDialog>("GuideDialog").Method("OnGotoClick", &GuideDialog::OnGotoClick);
  engine::RegisterComponent<GuideChaDialog>("GuideChaDialog");
  engine::RegisterComponent<SpotlightViewLogic>("SpotlightViewLogic");
  engine::RegisterComponent<HighlightViewLogic>("HighlightViewLogic");
  engine::RegisterComponent<FingerViewLogic>("FingerViewLogic");
  engine::RegisterComponent<DialogueViewLogic>("DialogueViewLogic");
  engine::RegisterComponent<InterceptViewLogic>("InterceptViewLogic");
  // Registered as a view, while the tutorial classes just above it, from GuideViewLogic to
  // InterceptViewLogic, are plain components.
  RegisterView<BanOperationLogic>("BanOperationLogic");
  // The command factory goes with every engine reset: the tutorial's commands come back after it.
  RegisterGuideFlowCmds();
  // The direct calls are needed as well as the hook below: the hook runs only on a reset, so
  // without them the commands would be absent until the first one.
  RegisterGuideOverlayCmds();
  engine::AddEngineResetHook("story-command-line", [] { StoryCommandLine::Reset(); });
  // Must make the same calls as the direct registration above. A command group added there but not
  // here would be gone after the first reset.
  engine::AddEngineResetHook("guide-commands", [] {
    RegisterGuideFlowCmds();
    RegisterGuideOverlayCmds();
  });
  // No hook repeats these registrations or the other component and view entries; only the guide
  // commands are registered again after a reset.
  RegisterView<CurtainViewLogic>("CurtainViewLogic");
  RegisterView<AnimationViewLogic>("AnimationViewLogic");
  RegisterView<EffectViewLogic>("EffectViewLogic");
  RegisterView<SceneViewLogic>("SceneViewLogic");
}

}  // namespace Orv

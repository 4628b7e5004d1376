/*
 * Runs a legacy script's character and camera commands: Execute looks up the live object, starts
 * the change and ends the command, at once or from a callback. FinishNow or a FinishAction ends a
 * command, while the Finish overrides here only write the end state to CharacterModel, which is
 * why some Execute methods call Finish as their save step. Missing data or a missing target must
 * still reach FinishNow, or the script would hang on that command. Callbacks that can outlive the
 * command hold handles and an alive token and check them before use.
 */
#include "story/commands/StoryCharacterCmds.h"

#include <algorithm>

#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "story/events/StoryCamera.h"
#include "story/legacy/StoryDirector.h"

namespace Orv {

namespace {

constexpr int32_t kLoopWrapMode = 2;

StoryDirector& Director() { return StoryDirector::Instance(); }
CharacterBase* FindCharacter(int32_t chaId) { return Director().GetCharacter(chaId); }
// Fades, animations, skins and animation names are a figure's: a prop counts as missing.
CharacterBase* FindFigure(int32_t chaId) { return Director().GetFigure(chaId); }
CharacterModel* Model() { return ObjectManager::GetInstance().characterModel.get(); }

// The tweens of these commands are not linked to their character or camera: one that goes mid-way
// still lets the tween end, so a waiting command finishes (the setters skip what is gone).

// The tweening library's easing code; a code it does not know eases as its default.
engine::tween::Ease EaseOf(int32_t code) {
  if (code < 0 || code > static_cast<int32_t>(engine::tween::Ease::InOutFlash)) return engine::tween::Ease::Unset;
  return static_cast<engine::tween::Ease>(code);
}

// Saves where the character really stands and faces now, not what the script asked for. Callers
// must have checked the character first; without a model nothing is saved.
void SaveTransformOf(int32_t chaId, const CharacterBase& cha) {
  if (CharacterModel* model = Model()) {
    const engine::Vector3 p = cha.GetPosition();
    model->SetChaTransform(chaId, p.x, p.y, cha.GetAngle());
  }
}

}  // namespace

// ---- CreateCharacter, MoveCha, RotateCharacter

void CreateCharacterCmd::Execute() {
  GuideCmdBase::Execute();
  if (data) {
    Director().CreateCharacter(data->chaId, data->endPos, data->rotation);
    if (CharacterModel* model = Model()) model->SetChaTransform(data->chaId, data->endPos.x, data->endPos.y, data->rotation);
  }
  FinishNow();
}

// An early end creates nothing on stage: it records the character as showing, at endPos with the
// script's rotation.
void CreateCharacterCmd::Finish() {
  if (!data) return;
  if (CharacterModel* model = Model()) {
    model->SetChaShowing(data->chaId, true);
    model->SetChaTransform(data->chaId, data->endPos.x, data->endPos.y, data->rotation);
  }
}

void MoveChaCmd::Execute() {
  GuideCmdBase::Execute();
  if (!data) return FinishNow();
  CharacterBase* cha = FindCharacter(data->chaId);
  // Dropped from data itself, before the character check, so the branches below and a later Finish
  // see the path without the leading point. The empty check is needed because erasing from an
  // empty vector is undefined.
  if (!data->nodes.empty()) data->nodes.erase(data->nodes.begin());
  if (!cha) return FinishNow();
  if (StoryDirector::IsProp(*cha)) {
    // A prop cannot walk, so its walk would never arrive: it stands at the path's end at once.
    engine::Debug::LogWarning("MoveChaCmd: character " + std::to_string(data->chaId) + " is a prop and is placed, not walked");
    if (!data->nodes.empty()) {
      const engine::Vector3 end = data->nodes.back();
      cha->SetPosition(end);
      if (CharacterModel* model = Model()) model->SetChaPosition(data->chaId, end.x, end.y);
    }
    return FinishNow();
  }
  // The walk can end after this command is gone, so the callback takes copies, a handle and the
  // alive token. The position is saved even then; only the finish depends on the command.
  const std::weak_ptr<int> alive = AliveToken();
  const int32_t chaId = data->chaId;
  engine::Handle<CharacterBase> who = cha;
  cha->MoveTo(data->nodes, data->speed, engine::Action::Forever([this, alive, who, chaId] {
                if (who.Get()) SaveTransformOf(chaId, *who);
                // The token must be tested first: Executing() reads this, which is valid only
                // while the token lives.
                if (!alive.expired() && Executing()) FinishNow();
              }));
}

void MoveChaCmd::Finish() {
  CharacterModel* model = Model();
  if (!data || !model || data->nodes.empty()) return;
  const std::vector<engine::Vector3>& nodes = data->nodes;
  const engine::Vector3& last = nodes.back();
  // A single point gives no step to take a facing from, so the saved angle stays as it was.
  if (nodes.size() == 1) {
    model->SetChaPosition(data->chaId, last.x, last.y);
    return;
  }
  // The facing comes from the last step alone. With points (1,1) and (4,5) the saved position is
  // (4,5) and the angle is StepAngle(3, 4).
  const engine::Vector3& before = nodes[nodes.size() - 2];
  model->SetChaTransform(data->chaId, last.x, last.y, CharacterBase::StepAngle(last.x - before.x, last.y - before.y));
}

void RotateCharacterCmd::Execute() {
  GuideCmdBase::Execute();
  // Null data and an unknown character both end up as a null cha, so one check covers both.
  CharacterBase* cha = data ? FindCharacter(data->chaId) : nullptr;
  if (!cha) return FinishNow();
  if (StoryDirector::IsProp(*cha)) {
    // A prop has no facing: its turn would never end.
    engine::Debug::LogWarning("RotateCharacterCmd: character " + std::to_string(data->chaId) + " is a prop and does not turn");
    return FinishNow();
  }
  // Copied out of data because the closure below may run when the command no longer exists.
  const int32_t chaId = data->chaId;
  const bool wait = data->isWait;
  const std::weak_ptr<int> alive = AliveToken();
  engine::Handle<CharacterBase> who = cha;
  // The turn's end saves where it left the character, also when the command went on without waiting.
  auto done = [this, alive, who, chaId, wait] {
    if (who.Get()) SaveTransformOf(chaId, *who);
    if (wait && !alive.expired() && Executing()) FinishNow();
  };
  // With no duration the turn is set in one go, and done() is called by hand because no tween will
  // call it.
  if (data->speed <= 0) {
    cha->SetAngle(data->rotation);
    done();
  } else {
    // Getter and setter go through the handle on each step: if the character is removed mid-turn
    // the tween reads 0 and writes nothing, yet still completes and calls done.
    engine::tween::To([who] { return who.Get() ? who->GetAngle() : 0.0f; },
                      [who](float a) {
                        if (who.Get()) who->SetAngle(a);
                      },
                      data->rotation, data->speed)
        .SetEase(EaseOf(data->Ease))
        .OnComplete(std::function<void()>(done));
  }
  // done finishes only a waiting command, so a command that does not wait is finished here and
  // nowhere else, while its turn runs on.
  if (!wait && Executing()) FinishNow();
}

// Records the target angle only; a character on stage is not turned by this.
void RotateCharacterCmd::Finish() {
  if (!data) return;
  if (CharacterModel* model = Model()) model->SetChaAngle(data->chaId, data->rotation);
}

// ---- fades and animations

void CharacterFadeCmd::Execute() {
  GuideCmdBase::Execute();
  CharacterBase* cha = data ? FindFigure(data->chaId) : nullptr;
  if (!cha) return FinishNow();
  const float to = Target();
  if (data->duration <= 0) {
    cha->SetOpa(to);
    return FinishNow();
  }
  // The figure's own fade: without waiting the command goes on and the fade runs to its end.
  const engine::Action end = data->isWait ? FinishAction() : engine::Action();
  if (to >= 1) {
    cha->FadeIn(data->duration, end);
  } else {
    cha->FadeOut(data->duration, end);
  }
  if (!data->isWait) FinishNow();
}

void PlayAnimationCmd::Execute() {
  GuideCmdBase::Execute();
  CharacterBase* cha = data ? FindFigure(data->chaId) : nullptr;
  if (!cha) return FinishNow();
  const ICharacterActionItem* row = StoryDataManager::GetInstance().GetCharacterActionById(data->actionId);
  if (!row) {
    engine::Debug::LogWarning("PlayAnimationCmd: no character action " + std::to_string(data->actionId));
    return FinishNow();
  }
  // There is no FinishNow after this call: the finish action and isWait both go to PlayAni, which
  // decides when the command ends.
  cha->PlayAni(row->id, data->times, data->delayTime, FinishAction(), data->isWait, kLoopWrapMode);
}

void PlayAnimationGroupCmd::Execute() {
  GuideCmdBase::Execute();
  CharacterBase* cha = data ? FindFigure(data->chaId) : nullptr;
  if (!cha) return FinishNow();
  // Only ids with an action row are kept, in script order. For 5, 9, 7 with no row for 9, the
  // group plays 5 then 7.
  std::vector<int32_t> rows;
  for (int32_t id : data->actionIdList) {
    if (StoryDataManager::GetInstance().GetCharacterActionById(id)) rows.push_back(id);
    else engine::Debug::LogWarning("PlayAnimationGroupCmd: no character action " + std::to_string(id));
  }
  // With no usable id the figure is left alone and keeps its current animation.
  if (rows.empty()) return FinishNow();
  // A list plays on until something ends it, so the script goes on at once rather than wait for an end
  // that may never come.
  cha->PlayAniGroup(rows, 1, 0, {}, false);
  FinishNow();
}

// ---- dress and animation names

void SetCharacterSkinCmd::Execute() {
  GuideCmdBase::Execute();
  // Saves the skin first, so the record gets it even when the figure is not on stage. This does
  // not end the command; FinishNow below does.
  Finish();
  if (data)
    if (CharacterBase* cha = FindFigure(data->chaId)) cha->SetSkin(std::to_string(data->skinId));
  FinishNow();
}

void SetCharacterSkinCmd::Finish() {
  if (!data) return;
  if (CharacterModel* model = Model()) model->SetChaSkinId(data->chaId, data->skinId);
}

void SetWaitAniNameCmd::Execute() {
  GuideCmdBase::Execute();
  Finish();
  if (data)
    if (CharacterBase* cha = FindFigure(data->chaId)) cha->SetWaitAni(data->waitId, data->atOnce);
  FinishNow();
}

void SetWaitAniNameCmd::Finish() {
  if (!data) return;
  if (CharacterModel* model = Model()) model->SetChaWaitId(data->chaId, data->waitId);
}

// Same order as the wait animation: save, change the live figure if there is one, then finish.
void SetWalkAniNameCmd::Execute() {
  GuideCmdBase::Execute();
  Finish();
  if (data)
    if (CharacterBase* cha = FindFigure(data->chaId)) cha->SetWalkAni(data->walkId);
  FinishNow();
}

void SetWalkAniNameCmd::Finish() {
  if (!data) return;
  if (CharacterModel* model = Model()) model->SetChaWalkId(data->chaId, data->walkId);
}

// ---- camera

void CameraFollowCmd::Execute() {
  GuideCmdBase::Execute();
  StoryCamera* camera = Director().GetStoryCamera();
  if (!data || !camera) return FinishNow();
  CharacterBase* cha = FindCharacter(data->chaId);
  switch (data->FollowType) {
    case 0:
      if (cha && data->isWait) {
        camera->SetFollowTarget(&cha->gameObject(), data->moveTime, FinishAction());
        // Returns past the FinishNow at the bottom, because the camera's callback ends this
        // command when the glide is over.
        return;
      }
      // A missing character passes a null target rather than skipping the call, so the camera is
      // still told about the change.
      camera->SetFollowTarget(cha ? &cha->gameObject() : nullptr, data->moveTime, engine::Action{});
      break;
    case 1:
      camera->SetFollowTarget_always(cha, engine::Action{});
      break;
    default:
      engine::Debug::LogWarning("CameraFollowCmd: follow type " + std::to_string(data->FollowType) +
                                " does nothing");
      break;
  }
  FinishNow();
}

// The shake gets an empty action, so the script goes on while the camera still shakes.
void CameraShakeCmd::Execute() {
  GuideCmdBase::Execute();
  if (StoryCamera* camera = Director().GetStoryCamera(); camera && data) camera->ShakeCamera(data->time, engine::Action{});
  FinishNow();
}

void MoveCameraCmd::Execute() {
  GuideCmdBase::Execute();
  StoryCamera* camera = Director().GetStoryCamera();
  if (!camera) engine::Debug::LogWarning("MoveCameraCmd: no story camera");
  if (!data || !camera) return FinishNow();
  const engine::Vector3 from = camera->transform().position();
  const float fromSize = camera->cameraSize;
  // Copied whole, so the closure needs neither data nor the command while the tween runs.
  const MoveCameraData to = *data;
  engine::Handle<StoryCamera> cam = camera;
  // Blends from the start values to the goal by k. From x 100 to 300 and size 5 to 3, k = 0.25
  // gives x 150 and size 4.5. One k drives both, so position and size stay in step under any
  // easing.
  auto place = [cam, from, fromSize, to](float k) {
    if (!cam.Get()) return;
    cam->MoveCamera(from.x + (to.Points.x - from.x) * k, from.y + (to.Points.y - from.y) * k);
    cam->SetCameraScale_Story(fromSize + (to.Scale - fromSize) * k);
  };
  if (data->Time <= 0) {
    place(1);
    return FinishNow();
  }
  // The tween needs a value to read and write; it is shared because both closures outlive this
  // call.
  auto progress = std::make_shared<float>(0.0f);
  engine::tween::To([progress] { return *progress; },
                    [progress, place](float k) {
                      *progress = k;
                      place(k);
                    },
                    1.0f, data->Time)
      .SetEase(EaseOf(data->Ease))
      .OnComplete(FinishAction());
}

// CharacterFadeCmd is not in the list: its Target() is pure virtual, so it cannot be created
// itself.
void RegisterStoryCharacterCmds() {
  CmdFactory& factory = CmdFactory::Instance();
  factory.Register<CreateCharacterCmd>("CreateCharacterCmd");
  factory.Register<MoveChaCmd>("MoveChaCmd");
  factory.Register<RotateCharacterCmd>("RotateCharacterCmd");
  factory.Register<CharacterFadeInCmd>("CharacterFadeInCmd");
  factory.Register<CharacterFadeOutCmd>("CharacterFadeOutCmd");
  factory.Register<PlayAnimationCmd>("PlayAnimationCmd");
  factory.Register<PlayAnimationGroupCmd>("PlayAnimationGroupCmd");
  factory.Register<SetCharacterSkinCmd>("SetCharacterSkinCmd");
  factory.Register<SetWaitAniNameCmd>("SetWaitAniNameCmd");
  factory.Register<SetWalkAniNameCmd>("SetWalkAniNameCmd");
  factory.Register<CameraFollowCmd>("CameraFollowCmd");
  factory.Register<CameraShakeCmd>("CameraShakeCmd");
  factory.Register<MoveCameraCmd>("MoveCameraCmd");
}

}  // namespace Orv

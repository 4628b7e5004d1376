#pragma once
// The floating bonus of a collected challenge item: "+N" appears at a world position, rises with the
// clip "UpMoveNumber2_ani", then flies to the challenge counter and calls back on arrival (or calls back
// right after the rise when it does not fly), and closes itself. The opening is noted in Orv::CallTrace
// as "CollectNumberMoveLogic.OnEnter(<Num>,<delay>)".
//
// Opened on the POP layer with animation: the delayed show and the rise are its enter animation.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class CollectNumberMoveData : public Orv::ViewData {
 public:
  bool IsMove = true;                // fly to moveTargetPos after the rise
  engine::Vector3 pos{};             // world start
  engine::Vector3 moveTargetPos{};   // world target
  bool IsAdd = true;                 // sign of the number
  int Num = 0;
  float delay = 0;                   // seconds hidden before it shows
  engine::Action CallBack;
};

class CollectNumberMoveLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Game/CollectNumberMove")

 public:
  static constexpr const char* kRiseClip = "UpMoveNumber2_ani";
  static constexpr const char* kTrailFx = "effect_shucaishouji_tuowei";
  static constexpr float kMoveTime = 0.6f;
  static constexpr float kExitTime = 0.1f;
  // Local units of the view per world unit, for the text's offset inside the view.
  static constexpr float kUnitsPerWorld = 95.0f;

  engine::Handle<engine::Transform> ViewNode;
  engine::Handle<engine::Text> NumberText;
  engine::Handle<engine::Animation> anim;
  std::shared_ptr<CollectNumberMoveData> Data;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int, const engine::EventData&) override {}
  void EnterAnimation(engine::Action done) override;
  void ExitAnimation(engine::Action done) override;

  void PlayEnterAnim(engine::Action done);
  void PlayMoveAnim();
  // The world point the view node flies to: the target corrected by the text's offset in the view.
  engine::Vector3 MoveTarget() const;

  YELVO_FIELDS(CollectNumberMoveLogic, Orv::BaseViewLogic, ViewNode, NumberText, anim)

 private:
  void _updateContent();
  void Arrive();
  bool calledBack_ = false;
};

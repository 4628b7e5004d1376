#pragma once
// The second town's lobby: the centre wall (2013) hides its spare animated objects once the flower vase
// (2014) has a skin, and plays its and the desk lamp's (2016) animation when a story asks; the lamp's
// shown flag is kept. The pier component breaks the pier on a story's slot code and keeps that state.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "town/handles/SlotHandleBase.h"

class SpeciaHandle_R2_LobbyCenterWall : public SpecialHandleBase {
 public:
  static constexpr int centerWall = 2013;
  static constexpr int flowerVase = 2014;
  static constexpr int deskLamp = 2016;
  static constexpr const char* deskLampKey = "deskLampKey_2016";
  using SpecialHandleBase::SpecialHandleBase;

  void ExecuteCreate(const HandleArgs& args) override;
  void ExecuteDelete(const HandleArgs& args) override;
  HandleArg GetTValue(HandleKind wanted, const HandleArgs& args) override;
  engine::Animation* GetAnim();
};

class SpeciaHandle_R2_Matou : public engine::Component {
 public:
  static constexpr const char* status = "R2_Matou_Status_Key";
  static constexpr const char* aniName = "juqing_2_sence_matou_posui_ani";

  void Start() override;
  void OnDestroy() override;
  void Handle(int tag, const engine::EventData& data);

  engine::Handle<engine::Animation> Animation;
  engine::Handle<engine::GameObject> goodFloor;

  YELVO_FIELDS(SpeciaHandle_R2_Matou, engine::Component, Animation, goodFloor)
};

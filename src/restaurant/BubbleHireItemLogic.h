#pragma once
// The hire bubble over a staff slot (layout "BubbleHireItem"), taken from the bubble layer's hire pool by
// the hire view. For now it keeps the data it is given and notes its SetData and UpdateView in
// Orv::CallTrace ("BubbleHireItemLogic.SetData <slot id>", "BubbleHireItemLogic.UpdateView <slot id>"), and
// it has its enter and exit motions: the bubble grows from nothing and its icon fades in, or shrinks and
// its icon fades out, 0.3 s each. The slot states, portraits and taps come with the staff hiring.
#include <cstdint>

#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class CharacterBase;
class INPCEmploySlotVO;

enum class BubbleState : int32_t { NONE = 0, DEFAULT = 1, CAN_DRESS_UP = 2 };

class BubbleHireItemData : public Orv::ViewData {
 public:
  const INPCEmploySlotVO* NpcEmploySlotVO = nullptr;
  int32_t BubbleType = 0;  // 0 hire bubble, 1 dress-up bubble
  engine::Action DressCallBack;
  int32_t ChaId = -1;
  BubbleState state = BubbleState::DEFAULT;
};

class BubbleHireItemLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Town/BubbleHireItem")

  static constexpr float kStepTime = 0.3f;

  BubbleHireItemData Data;
  engine::Handle<CharacterBase> Character;

  void OnEnter() override;
  // Keeps the data and forgets the character.
  void SetData(const BubbleHireItemData& data);
  void UpdateView();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_NO_FIELDS(BubbleHireItemLogic, Orv::BaseViewLogic)

 private:
  // The child "bubbleIconNode" of the child "bubbleIcon", which the motions fade.
  engine::GameObject* IconNode() const;
  // Scale to `to`, then the icon's fade to `to`, then onComplete.
  void Motion(float to, engine::Action onComplete);
};

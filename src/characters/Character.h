#pragma once
// The figure character: every person and animal on the town map. For now it is the least form the
// story engine drives: it stands on its object's transform, turns and lands its walks at once, and its
// clips end at once, each call noted in Orv::CallTrace ("Character.MoveTo 89 3", "Character.PlayAni 89 21",
// "Character.PlayWait 89", "Character.SetWaitAni 89 4 1", "Character.OnTouchDown 89"). The body, its
// movement controller, clips and bubbles grow here.
#include "characters/CharacterBase.h"

class Character : public CharacterBase {
 public:
  using CharacterBase::MoveTo;
  using CharacterBase::PlayAni;
  using CharacterBase::PlayAniEvent;
  using CharacterBase::PlayAniGroup;
  using CharacterBase::SetWaitAni;
  using CharacterBase::SetWalkAni;

  // Degrees; the figure is drawn facing this way.
  float angle = 0;

  void SetPosition(engine::Vector3 point) override;
  engine::Vector3 GetPosition() const override;
  void SetAngle(float a) override { angle = a; }
  float GetAngle() const override { return angle; }
  void MoveTo(const std::vector<engine::Vector3>& points, float speed, const engine::Action& endCall) override;
  void PlayAni(const ICharacterActionItem* item, float time, float delayTime, const engine::Action& endCall,
               bool isWait, engine::WrapMode wrapMode) override;
  void PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                    const engine::Action& endCall) override;
  void PlayAniGroup(const ActionList& items, float speed, int32_t PlayType, const engine::Action& endCall,
                    bool isWait) override;
  void PlayWalk(float speed) override;
  void PlayWait(bool isChange) override;
  void SayBubble(const std::string& dialogId, bool isLeft, float time, bool isKey) override;
  void HideBubble() override { bubbleKey.clear(); }
  void SetOpa(float opa) override { opacity = opa; }
  void SetOpa_Tween(float opa, float) override { opacity = opa; }
  void SetWaitAni(int32_t actionId, bool atOnce) override;
  void SetWalkAni(int32_t actionId) override;
  void OnTouchDown() override;
  void OnTouchUp() override;

  YELVO_FIELDS(Character, CharacterBase, angle)
};

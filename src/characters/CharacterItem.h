#pragma once
// The prop character: a dish on a restaurant table, a plate, a door, or a prop another character
// carries. Built from its row's model (resName, never a dressed avatar), tilted toward the town camera
// and placed on the same tilted plane as the figures; it plays clips through the prop column of the
// clip player (errors for missing clips, PlayAniEvent without cross-fade, a missing clip never calls
// back). It has no movement controller, bubbles, collider or AI of its own: what it does not override
// does nothing, and it never turns.
//
// Its opacity goes through each of its own renderers (property blocks), so props sharing a material
// fade on their own and the projected shadow is left alone. Main thread only.
#include <memory>

#include "characters/CharacterBase.h"

class CharacterAniPlayer;

class CharacterItem : public CharacterBase {
 public:
  CharacterItem();
  ~CharacterItem() override;

  using CharacterBase::PlayAni;
  using CharacterBase::PlayAniEvent;
  using CharacterBase::PlayAniGroup;

  static constexpr float X_ROTATE = -30;

  void OnAwake() override;
  void InitCharacter(int32_t chaId, engine::Vector3 point, float angle) override;
  void ResetTransform(engine::Vector3 point, float angle) override;
  // (x, y, tan(X_ROTATE + 90) · y): the point's z is not used.
  void SetPosition(engine::Vector3 point) override;
  void SetAngle(float) override {}
  void PlayAni(const ICharacterActionItem* item, float time, float delayTime, const engine::Action& endCall,
               bool isWait, engine::WrapMode wrapMode) override;
  void PlayAni(const std::string& aniName, float time, float delayTime, const engine::Action& endCall, bool isWait,
               engine::WrapMode wrapMode) override;
  void PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                    const engine::Action& endCall) override;
  void PlayAniGroup(const ActionList& items, float speed, int32_t PlayType, const engine::Action& endCall,
                    bool isWait) override;
  void PlayWait(bool isChange) override;
  void PlayWalk(float speed) override;
  void PlaySitWait() override;
  ChaAniState GetAniState() const override;
  void FadeOut(float duration, const engine::Action& action) override;
  void FadeIn(float duration, const engine::Action& action) override;
  void ClearState() override { PlayWait(false); }
  void CloseSelf() override;
  void AddCharacterEquip(int32_t _chaId) override { CharacterBase::AddCharacterEquip(_chaId); }
  void PlayEquipAction(const std::string& aniName, const engine::Action& endCall, float time, float delayTime,
                       bool isWait, engine::WrapMode wrapMode) override {
    CharacterBase::PlayEquipAction(aniName, endCall, time, delayTime, isWait, wrapMode);
  }
  void DestroyCharacterEquip() override { CharacterBase::DestroyCharacterEquip(); }
  void SetOpa(float opa) override;
  // A prop has no opacity tween of its own.
  void SetOpa_Tween(float, float) override {}
  // Switches the collected renderers and the carried prop's; the render layers stay as they are.
  void SetRendererEnable(bool _enable) override;
  std::vector<engine::Renderer*> GetModelRenderer() const override { return CharacterBase::GetModelRenderer(); }
  void BerforOnDestroy() override {}

  CharacterAniPlayer& Clips() { return *clips_; }

  YELVO_NO_FIELDS(CharacterItem, CharacterBase)

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Tilt();
  void StartFade(float from, float to, float seconds, const engine::Action& done);

  std::unique_ptr<CharacterAniPlayer> clips_;
  // The running FadeIn/FadeOut, polled each frame; SetOpa or a new fade replaces it without its call.
  struct Fade {
    bool running = false;
    float from = 1, to = 1, seconds = 0, elapsed = 0;
    engine::Action done;
  } fade_;
};

#pragma once
// The figure character: every person and animal on the town map (a story figure, a town figure with its
// patrol, the body of a restaurant NPC). InitCharacter builds its body from the row (a plain model named
// resName, or a dressed avatar for a row with default clothes), tilts it toward the town camera and gives
// it a movement controller, a bubble anchor, a sorting group and, for Figure rows, a box collider for the
// town's touch picking. Its clips are played by its CharacterAniPlayer; it shows at most one bubble at a
// time and keeps it over its head on the canvas, after all other per-frame work.
//
// A figure whose model is missing stays without body, controller, anchor or collider: the operations
// that need them do nothing (a walk then never calls back; AngleTo calls back at once). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"

class BubbleAIItemLogic;
class BubbleEmojiItemLogic;
class BubbleItemLogic;
class CharacterAniPlayer;
class CharacterBubble;
class CharacterEquip;
namespace engine {
class Animation;
struct Bounds;
}  // namespace engine

class Character : public CharacterBase {
 public:
  Character();
  ~Character() override;

  using CharacterBase::PlayAni;
  using CharacterBase::PlayAniEvent;
  using CharacterBase::PlayAniGroup;
  using CharacterBase::SetWaitAni;
  using CharacterBase::SetWalkAni;

  static constexpr float X_ROTATE = -30;
  // The move speed a figure walks at when neither the caller nor an earlier walk gave a positive one.
  static constexpr float kFallbackMoveSpeed = 0.03f;

  void OnAwake() override;
  void InitCharacter(int32_t chaId, engine::Vector3 point, float angle) override;
  void SetIsCanTouch(bool _isTouch) override { isTouch = _isTouch; }
  bool GetIsCanTouch() const override { return isTouch; }
  engine::Vector3 GetCharacterPos() const override;
  engine::Transform* GetCharacterPosTrans() const override;
  void ResetTransform(engine::Vector3 point, float angle) override;
  void ResetRotation() override;
  void SetPosition(engine::Vector3 point) override;
  engine::Vector3 GetPosition() const override;
  void SetAngle(float angle) override;
  float GetAngle() const override;
  void MoveTo(engine::Vector3 point, float speed, const engine::Action& endCall) override;
  void MoveTo(const std::vector<engine::Vector3>& points, float speed, const engine::Action& endCall) override;
  void AngleTo(float angle, const engine::Action& endCall) override;
  void AngleTo_Speed(float angle, float speed, const engine::Action& endCall, Character2DState state) override;
  void AngleTo_Ease(float angle, float time, int32_t ease, const engine::Action& endCall) override;
  void SayBubble(const std::string& dialogId, bool isLeft, float time, bool isKey) override;
  void HideBubble() override;
  void SayImagine(int32_t, bool, float) override {}
  void SayEmojiBubble(const std::string& imgName, bool canClick, float time, const engine::Action& callback,
                      bool isRecipe, float iconScale) override;
  void ChangeEmojiImage(const std::string&, float) override {}
  void HideEmojiBubble() override;
  void SayAIBubble(const std::string& dialogId, bool isLeft, float time, bool isKey) override;
  void HideAIBubble() override;
  SceneEventBubbleLogic* ShowEventBubble(const SceneEventBubbleData& _data) override;
  void HideEventBubble() override;
  void ClearEventBubble() override;
  void SetEventBubbleActive(bool isShow) override;
  engine::GameObject* GetSayBubble() const override;
  engine::GameObject* GetEmojiBubble() const override;
  engine::GameObject* GetSayAIBubble() const override;
  void PlayAni(const ICharacterActionItem* item, float time, float delayTime, const engine::Action& endCall,
               bool isWait, engine::WrapMode wrapMode) override;
  void PlayAni(const std::string& aniName, float time, float delayTime, const engine::Action& endCall, bool isWait,
               engine::WrapMode wrapMode) override;
  void PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                    const engine::Action& endCall) override;
  void PlayAniGroup(const ActionList& items, float speed, int32_t PlayType, const engine::Action& endCall,
                    bool isWait) override;
  void PlayWait(bool isChange) override;
  void StopAni() override;
  void PlayWalk(float speed) override;
  void PlaySitWait() override;
  void FadeOut(float duration, const engine::Action& action) override;
  void FadeIn(float duration, const engine::Action& action) override;
  void ClearState() override;
  void AddAI(CharacterAiType type, const CharacterActionVo& vo, bool isPlayWelcome) override;
  void RemoveAI() override;
  void StopAI() override;
  void AddNpcAI(CharacterAiType type, const CharacterActionVo* vo) override;
  void RemoveNpcAI() override;
  void StopMove() override;
  void CloseSelf() override;
  ChaAniState GetAniState() const override;
  void SetOpa(float opa) override;
  void SetOpa_Tween(float opa, float timer) override;
  void SetRendererEnable(bool _enable) override;
  // A fade still running when the figure goes ends with it, so nothing waits on it for ever.
  void BerforOnDestroy() override;
  void OnTouchUp() override;
  void ShowDressIcon_ClothesIcon() override;
  void ShowDressIcon_SmallIcon() override { ShowDressIcon(); }
  void HideDressIcon() override;
  void ShowDressIcon() override;
  void RemoveDressIcon() override;

  void CrossFadeAnimation(int32_t actionId, float speed, float TargetWeight, int32_t playMode, int32_t wrapMode,
                          float playTime, const engine::Action& endCall);
  // A story command records the skin in the saved state; the figure itself does nothing with it.
  void SetSkin(int32_t) {}
  // The world bounds of the first renderer of the hierarchy (skinned mesh first), empty at the origin.
  engine::Bounds GetBounds() const;
  void ClearBubble();
  // The bubble offset of the seated pose: x -10 facing 0 to 180, 10 facing 180 to 360; y -18.
  engine::Vector2 GetBubbleOffset() const;
  void SetBubbleOffset(engine::Vector2 offset) { _offsetPos = offset; }
  bool IsPlaying() const;

  CharacterBubble* CharacterBubbleLogic() const;
  engine::Vector3 CurBubblePos() const { return _curBubblePos; }
  float MoveSpeed() const { return _moveSpeed; }
  CharacterAniPlayer& Clips() { return *clips_; }

  YELVO_NO_FIELDS(Character, CharacterBase)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void BuildCommon(engine::Vector3 point, float angle);
  void AddBoxCollider();
  void Tilt();
  void ApplyOpacity(float opa);
  // Each frame after all other work: the bubbles over the figure where it is drawn. A figure faded out
  // (the town's cast under a full-screen panel, or left transparent by a task that hides the town) or
  // switched off outside the camera's view shows no line: its bubbles wait out of sight, their timers
  // running, until it is drawn again, at least kSeenOpacity opaque (its own opacity and what its
  // renderers draw).
  void FollowBubbles();
  static constexpr float kSeenOpacity = 0.5f;
  bool IsDrawn() const;
  // While the figure is hidden (a story hides the town's cast) its bubbles wait out of sight: it places
  // nothing then, and a line left standing would read as said by whatever is under it.
  void HoldBubblesWhileHidden();
  void TestVisibility();
  // After an AI is removed: the controller walks for no AI any more and the figure stands waiting.
  void ReleaseController();

  engine::Handle<engine::GameObject> _bubblePos;
  engine::Vector3 _curBubblePos{0, 0, 0};
  engine::Vector2 _offsetPos{0, 0};
  engine::Vector3 _CurCharacterPos{0, 0, 0};
  engine::Handle<BubbleItemLogic> _bubbleItem;
  engine::Handle<BubbleEmojiItemLogic> _bubbleEmojiItem;
  engine::Handle<BubbleAIItemLogic> _bubbleAIItem;
  engine::Handle<SceneEventBubbleLogic> _sceneEventBubble;
  engine::Handle<::CharacterEquip> _equip;
  engine::Handle<CharacterBubble> _characterBubble;
  bool isTouch = true;
  float _moveSpeed = 0;
  std::unique_ptr<CharacterAniPlayer> clips_;

  // The running fade (SetOpa_Tween, FadeIn, FadeOut), polled each frame; `done` comes at its end. A new
  // fade or SetOpa replaces it, and the replaced one never calls back.
  struct OpacityTween {
    bool running = false;
    float from = 1, to = 1, seconds = 0, elapsed = 0;
    engine::Action done;
  } opaTween_;
  void StartOpacityTween(float from, float to, float seconds, const engine::Action& done);
  float opa_ = 1;
};

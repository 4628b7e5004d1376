#pragma once
// The component every character on the town map carries (a story or town figure, an animal, an NPC
// body, a prop). It fixes the ordered set of operations through which the game drives a character of
// any kind; each kind overrides what it can do. An operation a kind does not override does nothing: a
// query answers its neutral value and an end callback handed to it is never called.
//
// The base itself owns the character's asset loader (made when the component is created, released with
// the object), the table row, the carried prop and the clip names of its poses, and attaches and
// removes the story AI (CharacterAi) and the NPC AI (NpcAiBase) on its object. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/ChaAniState.h"
#include "characters/CharacterActionVo.h"
#include "characters/CharacterUseType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
class MeshRenderer;
}  // namespace engine
class CharacterAiBase;
class ICharacterActionItem;
class ICharacterItem;
class NpcAiBase;
class ResLoader;
class SceneEventBubbleLogic;
class SceneEventBubbleData;
enum class Character2DState : int32_t;

class CharacterBase : public engine::Component {
 public:
  using ActionList = std::vector<const ICharacterActionItem*>;

  CharacterBase();
  ~CharacterBase() override;

  // What the character layer files the character under: its row id (2 is kept as 89), its name and use.
  int32_t ChaId = 0;
  std::string chaName;
  CharacterUseType useType = CharacterUseType::NONE;

  ICharacterItem* ChaData() const { return m_chaData; }
  CharacterBase* CharacterEquip() const { return _characterEquip.Get(); }
  // Defined with the controller (figures only).
  class Character2DController* Character2D() const;
  bool IsNPC() const { return isNPC; }
  void SetIsNPC(bool on) { isNPC = on; }
  bool IsShowBirthBubble() const { return isShowBirthBubble; }
  void SetIsShowBirthBubble(bool on) { isShowBirthBubble = on; }
  // The character's own loader; never null while the component lives.
  ResLoader& GetResloader();
  // The NPC AI component on the character's object, or null.
  NpcAiBase* GetNpcAi() const;
  // The story AI component (any CharacterAiBase) on the object, or null.
  CharacterAiBase* GetCharacterAi() const;

  std::string WaitAniName;
  std::string WalkAniName;
  std::string SitWaitAniName;

  // The overridable operations, in their fixed order.
  virtual void OnAwake() {}
  virtual void InitCharacter(int32_t chaId, engine::Vector3 point, float angle);
  virtual void SetIsCanTouch(bool _isTouch);
  virtual bool GetIsCanTouch() const { return false; }
  virtual engine::Vector3 GetCharacterPos() const { return {}; }
  virtual engine::Transform* GetCharacterPosTrans() const { return nullptr; }
  virtual void ResetTransform(engine::Vector3 point, float angle);
  virtual void ResetRotation() {}
  virtual void SetPosition(engine::Vector3 point);
  virtual engine::Vector3 GetPosition() const { return {}; }
  virtual void SetAngle(float angle);
  virtual float GetAngle() const { return 0; }
  virtual void MoveTo(engine::Vector3 point, float speed, const engine::Action& endCall);
  virtual void MoveTo(const std::vector<engine::Vector3>& points, float speed, const engine::Action& endCall);
  virtual void AngleTo(float angle, const engine::Action& endCall);
  virtual void AngleTo_Speed(float angle, float speed, const engine::Action& endCall, Character2DState state);
  virtual void AngleTo_Ease(float angle, float time, int32_t ease, const engine::Action& endCall);
  virtual void SayBubble(const std::string& dialogId, bool isLeft, float time, bool isKey);
  virtual void HideBubble() {}
  virtual void SayImagine(int32_t imagineId, bool isLeft, float time);
  virtual void HideImagine(int32_t imagineId, bool isLeft, float time);
  virtual void SayEmojiBubble(const std::string& imgName, bool canClick, float time, const engine::Action& callback,
                              bool isRecipe, float iconScale);
  virtual void ChangeEmojiImage(const std::string& imgName, float _scale);
  virtual void HideEmojiBubble() {}
  virtual void SayAIBubble(const std::string& dialogId, bool isLeft, float time, bool isKey);
  virtual void HideAIBubble() {}
  virtual SceneEventBubbleLogic* ShowEventBubble(const SceneEventBubbleData& _data);
  virtual void HideEventBubble() {}
  virtual void ClearEventBubble() {}
  virtual void SetEventBubbleActive(bool isShow);
  virtual engine::GameObject* GetSayBubble() const { return nullptr; }
  virtual engine::GameObject* GetEmojiBubble() const { return nullptr; }
  virtual engine::GameObject* GetSayAIBubble() const { return nullptr; }
  virtual void PlayAni(const ICharacterActionItem* item, float time, float delayTime, const engine::Action& endCall,
                       bool isWait, engine::WrapMode wrapMode);
  virtual void PlayAni(const std::string& aniName, float time, float delayTime, const engine::Action& endCall,
                       bool isWait, engine::WrapMode wrapMode);
  virtual void PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                            const engine::Action& endCall);
  virtual void PlayAniGroup(const ActionList& items, float speed, int32_t PlayType, const engine::Action& endCall,
                            bool isWait);
  virtual void PlayWait(bool isChange);
  virtual void StopAni() {}
  virtual void PlayWalk(float speed);
  virtual void PlaySitWait() {}
  virtual void FadeOut(float duration, const engine::Action& action);
  virtual void FadeIn(float duration, const engine::Action& action);
  virtual void ClearState() {}
  virtual void AddAI(CharacterAiType type, const CharacterActionVo& vo, bool isPlayWelcome);
  virtual void RemoveAI();
  virtual void StopAI();
  virtual void PlayAI();
  virtual void InitPointInfo();
  virtual void AddNpcAI(CharacterAiType type, const CharacterActionVo* vo);
  virtual void RemoveNpcAI();
  virtual void StopNpcAI() {}
  virtual void PlayNpcAI() {}
  virtual void StopMove() {}
  virtual void CloseSelf();
  virtual void SetWaitAni(int32_t actionId, bool atOnce);
  virtual void SetWalkAni(int32_t actionId);
  virtual void SetWalkAni(const std::string& actionName);
  virtual void SetWaitAni(const std::string& actionName);
  virtual void SetSitWaitAni(const std::string& _ainName);
  virtual ChaAniState GetAniState() const { return ChaAniState::NONE; }
  virtual void AddCharacterEquip(int32_t _chaId);
  virtual void PlayEquipAction(const std::string& aniName, const engine::Action& endCall, float time, float delayTime,
                               bool isWait, engine::WrapMode wrapMode);
  virtual void DestroyCharacterEquip();
  virtual void SetOpa(float opa);
  virtual void SetOpa_Tween(float opa, float timer);
  virtual void SetRendererEnable(bool _enable);
  // The skinned mesh renderers of the built model when it has any, else its mesh renderers.
  virtual std::vector<engine::Renderer*> GetModelRenderer() const;
  virtual void BerforOnDestroy() {}
  virtual void OnTouchDown() {}
  virtual void OnTouchUp() {}
  virtual void ShowDressIcon_ClothesIcon() {}
  virtual void ShowDressIcon_SmallIcon() {}
  virtual void HideDressIcon() {}
  virtual void ShowDressIcon() {}
  virtual void RemoveDressIcon() {}

  // Story conveniences by action id: the row is looked up and played; an id without a row ends at once
  // (a story never waits for a clip that cannot exist).
  void PlayAniEvent(int32_t actionId, float fadeLen, int32_t wrapMode, const engine::Action& endCall);
  void PlayAniGroup(const std::vector<int32_t>& actionIds, float speed, int32_t playType, const engine::Action& endCall,
                    bool isWait);
  void PlayAni(int32_t actionId, float time, float delayTime, const engine::Action& endCall, bool isWait,
               int32_t wrapMode);
  // Degrees in [0, 360) of the turn from the step (dx, dy) to the up direction: right 90, down 180.
  static float StepAngle(float dx, float dy);

  YELVO_FIELDS(CharacterBase, engine::Component, ChaId, chaName, useType, opacity, isShow)

  // What the story call sites still read and call on any character: an opacity and shown flag, the key
  // of the speech bubble said, the cross-fade (a figure plays its own; other kinds end at once) and the
  // skin (the saved state keeps it; nothing on the character shows it).
  float opacity = 1;
  bool isShow = true;
  // The flag and the object's active state together.
  void SetShow(bool show);
  std::string bubbleKey;
  bool isPlayAniGroup = false;
  void CrossFadeAnimation(int32_t actionId, float speed, float targetWeight, int32_t playMode, int32_t wrapMode,
                          float playTime, const engine::Action& endCall);
  void SetSkin(const std::string& skin);

 protected:
  void Awake() final;
  void OnDestroy() final;

  ICharacterItem* m_chaData = nullptr;
  engine::Handle<CharacterBase> _characterEquip;
  engine::Handle<class Character2DController> _character2D;
  bool isNPC = false;
  bool isShowBirthBubble = true;
  bool m_CurRendererEnable = true;
  std::vector<engine::Handle<engine::SkinnedMeshRenderer>> _chaSkinnedMesh;
  std::vector<engine::Handle<engine::MeshRenderer>> _chaMesh;

 private:
  std::unique_ptr<ResLoader> resLoader;
};

#pragma once
// A town or story character on its scene object (layer "Character"). For now it holds what the story
// engine reads and writes: who it is, its place and facing, its opacity and whether it is shown; the
// figure, its animations and AI come with the characters themselves.
#include <cstdint>
#include <string>
#include <vector>

#include <functional>
#include <memory>
#include <optional>

#include "characters/CharacterActionVo.h"
#include "characters/CharacterUseType.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class ICharacterItem;
class ResLoader;

class CharacterBase : public engine::Component {
 public:
  CharacterBase();
  ~CharacterBase() override;
  int32_t ChaId = 0;
  std::string chaName;
  CharacterUseType useType = CharacterUseType::NONE;
  float opacity = 1;
  bool isShow = true;
  // Degrees; the figure is drawn facing this way.
  float angle = 0;
  // While a story walks it (the story camera follows walking characters only).
  bool isWalking = false;

  engine::Vector3 GetPosition() const;
  void SetPosition(engine::Vector3 p);
  float GetAngle() const { return angle; }
  void SetAngle(float a) { angle = a; }
  void SetOpa(float a) { opacity = a; }
  // Shows or hides the figure (the object stays, so the character can be found while hidden).
  void SetShow(bool show) { isShow = show; }

  // The figure's animation calls. Until the figures come each one is noted in Orv::CallTrace
  // ("Character.CrossFadeAnimation 89 21", "Character.PlayWait 89", …) and its end call runs at once.
  void CrossFadeAnimation(int32_t actionId, float speed, float targetWeight, int32_t playMode, int32_t wrapMode,
                          float playTime, const engine::Action& endCall);
  void PlayAniEvent(int32_t actionId, float fadeLen, int32_t wrapMode, const engine::Action& endCall);
  void PlayAniGroup(const std::vector<int32_t>& actionIds, float speed, int32_t playType, const engine::Action& endCall,
                    bool isWait);
  virtual void PlayWalk(float speed);
  virtual void PlayWait(bool isChange);
  void SetSkin(const std::string& skin);
  void SayBubble(const std::string& key, bool isLeft, float time, bool isKey);
  void HideBubble();
  bool isPlayAniGroup = false;
  std::string bubbleKey;  // the bubble shown, "" when none

  // What the task line drives until the figures come: the attached walking behaviour (AddAI/RemoveAI,
  // noted as "CharacterBase.AddAI(<id>,<welcome>)" and "CharacterBase.RemoveAI(<id>)"), the saved
  // encouraging actions of skin previews, a fade (set at once) and an action clip whose end call runs at
  // once ("CharacterBase.PlayAniEvent(<id>,<action>)").
  std::optional<CharacterActionVo> ai;
  std::vector<int32_t> encourageAction;
  void SetOpa_Tween(float to, float seconds);
  void AddAI(CharacterAiType type, const CharacterActionVo& vo, bool isPlayWelcome);
  void RemoveAI();
  void PlayAniEvent(int32_t actionId, float fadeLen, const std::function<void()>& onEnd);

  YELVO_FIELDS(CharacterBase, engine::Component, ChaId, chaName, useType, opacity, isShow, angle)

 public:
  // The character's table row (none until it is built), its own loader (released with the object) and
  // the clip names of its wait, walk and seated poses.
  ICharacterItem* m_chaData = nullptr;
  ICharacterItem* ChaData() const { return m_chaData; }
  ResLoader& GetResloader();
  std::string WaitAniName;
  std::string WalkAniName;
  std::string SitWaitAniName;

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<ResLoader> resLoader;

 public:
  // The town picker's touch on the character's collider (noted: "Character.OnTouchDown <id>",
  // "Character.OnTouchUp <id>") until the characters' own reactions come.
  void OnTouchDown();
  void OnTouchUp();

  // Starts the attached AI walking (noted "CharacterBase.PlayAI(<id>)"; the walking comes with the AI).
  void PlayAI();
  bool isAiPlaying = false;
 public:
  // The legacy story commands' calls on the figure. Until the figures come each acts at once and is
  // noted ("Character.MoveTo 89 3", "Character.PlayAni 89 21", "Character.SetWaitAni 89 4 1",
  // "Character.SetWalkAni 89 5"): the walk lands on the last point facing its last step and then calls
  // onArrive; the clip's end call runs at once.
  void MoveTo(const std::vector<engine::Vector3>& path, float speed, const engine::Action& onArrive);
  void PlayAni(int32_t actionId, float playTime, float delayTime, const engine::Action& endCall, bool isWait,
               int32_t wrapMode);
  void SetWaitAni(int32_t waitId, bool atOnce);
  void SetWalkAni(int32_t walkId);
  int32_t waitAniId = -1;
  int32_t walkAniId = -1;
  // Degrees in [0, 360) of the turn from the step (dx, dy) to the up direction: right 90, down 180.
  static float StepAngle(float dx, float dy);
};

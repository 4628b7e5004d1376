#pragma once
// A town or story figure. Least form until the characters come: it keeps its place, angle, visibility and
// opacity, and notes the calls that drive it in Orv::CallTrace ("CharacterBase.AddAI(<id>,<welcome>)",
// "CharacterBase.RemoveAI(<id>)", "CharacterBase.PlayWait(<id>)", "CharacterBase.PlayAniEvent(<id>,<action>)").
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "characters/CharacterActionVo.h"
#include "engine/scene/MathTypes.h"

class CharacterBase {
 public:
  explicit CharacterBase(int32_t chaId) : id(chaId) {}

  int32_t id = 0;
  engine::Vector3 position;
  float angle = 0;
  bool shown = true;
  float opacity = 1;
  std::optional<CharacterActionVo> ai;  // the behaviour attached by AddAI
  std::vector<int32_t> encourageAction;  // saved encouraging action ids (skin previews)

  engine::Vector3 GetPosition() const { return position; }
  void SetPosition(const engine::Vector3& p) { position = p; }
  float GetAngle() const { return angle; }
  void SetAngle(float a) { angle = a; }
  void SetOpa_Tween(float to, float seconds);
  void AddAI(CharacterAiType type, const CharacterActionVo& vo, bool isPlayWelcome);
  void RemoveAI();
  void PlayWait(bool isChange);
  // Calls the end call at once: there are no clips yet.
  void PlayAniEvent(int32_t actionId, float fadeLen, const std::function<void()>& onEnd);
};

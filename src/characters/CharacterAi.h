#pragma once
// The patrol of a story character between stories, attached by CharacterBase::AddAI for the kind Story.
// It walks the character over the point graph of its AI asset (CharacterActionVo): a tour of targets
// (every point once, or for ever among the points with arrival actions), each reached by the shortest
// path from the point nearest to the character; at a target it turns to the viewer, plays the arrival
// action and says its bubble, rests 3 seconds (6 when the bubble follows the animation) and walks on.
// A tap plays the tap action unless one is playing. A patrol that does not loop ends by handing the
// character to the restaurant (NpcManager::ChangeCharacterToNpc).
//
// Asset faults are survivable: a target the start cannot reach is dropped from the tour with a warning,
// and an action whose clip row is missing ends at once, so the patrol rests and walks on.
// Main thread only; the character is the CharacterBase on the same object.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "characters/CharacterAiBase.h"

class CharacterBase;
class ICharacterAiActionItem;
namespace Orv {
class EventTriggerListener;
}
enum class ChaAiActType : int32_t;

class CharacterAi : public CharacterAiBase {
 public:
  // A search record of one point: the best path length found and the point it was reached from.
  struct PointInfo {
    int32_t PointID = 0;
    int32_t LastID = -1;
    float Length = std::numeric_limits<float>::max();
    bool Vis = true;
  };

  static constexpr float kFallbackSpeed = 0.013f;
  static constexpr float kRestSeconds = 3;

  CharacterActionVo vo;
  // The pointer-event relay on the character's object that delivers taps (set when the AI first runs).
  engine::Handle<Orv::EventTriggerListener> eventTriggerListener;
  std::vector<int32_t> mMovePoints;
  std::vector<int32_t> mUnknownPoints;
  std::vector<int32_t> mPath;  // target ... start, consumed from the back
  int32_t mTargetID = 0;
  std::vector<PointInfo> mPointInfos;
  float mTime = 0, mEndTime = 0;
  bool afterAction_Bubble = false;
  std::optional<CharacterPoint> mLastActionVo;
  ChaAiActType mLastChaiActType{3};
  int32_t m_CurrentPointId = -1;

  void Init(const CharacterActionVo& vo, bool isPlayWelcome);
  void InitPointInfo();
  // Starts walking, or resumes the path under way at its next point.
  void Move();
  void OnClick();
  // Has no caller: CharacterBase::StopAI sets the state itself.
  void Stop() { mState = ChaAiState::Stop; }

  // The next target of the tour; a new tour leaves out the previous target.
  int32_t GetNextMoveID();
  // The point nearest to the character (the earlier one on a tie); 0 without points.
  int32_t GetBorderPointID() const;
  // Fills mPath with the shortest path from begin to end; false (and mPath empty) when end cannot be
  // reached from begin or either id is no point.
  bool GetPath(int32_t begin, int32_t end);
  void Dijkstra(int32_t begin);
  void ClearPointInfo();
  void MoveEnd();
  void PlayWelcome();
  void PlayAction(ChaAiActType type, bool isRandom, int32_t sayBubbleDir, bool afterActionBubble);
  std::vector<int32_t> GetActionIds(ChaAiActType type) const;
  const ICharacterAiActionItem* GetRandomActionItem(ChaAiActType type, bool isRandom) const;
  void SayBubbleText(const ICharacterAiActionItem& item, int32_t dir);
  void ActionEndCallBack();
  void ActionEnd();

  YELVO_NO_FIELDS(CharacterAi, CharacterAiBase)

 protected:
  void Start() override;
  void Update() override;
  void OnBeforeDestroy() override;

 private:
  CharacterBase* Character() const;
  float WalkSpeed() const { return vo.moveSpeed > 0 ? vo.moveSpeed : kFallbackSpeed; }
  void WalkToPathEnd();
  void DelayedActionEnd(float);
  // The end of a patrol that does not loop: the character becomes a restaurant guest.
  void EndPatrol();
};

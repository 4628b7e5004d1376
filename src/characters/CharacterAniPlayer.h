#pragma once
// How a character plays its legacy clips: the looping wait, walk and seated poses, one-shot actions
// from the action table that repeat, hold their last frame and report their end, lists of actions
// played in turn or shuffled, and the figure's cross-fade. The figure (Character) and the prop
// (CharacterItem) each own one and forward their animation operations to it; they differ only in the
// points of `Kind` (island clip names, warnings or errors, what the figure does around a pose).
//
// Ends are reported by the clip's own completion events (UserAnimationHelper), on a later frame than
// the play; an operation without an animation component calls its end at once, and a missing clip is
// logged. Main thread only; the player lives inside its owner and its callbacks die with the owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/ChaAniState.h"
#include "characters/UserAnimationFrameEvent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"

namespace engine {
class Animation;
}
class CharacterBase;
class ICharacterActionItem;

class CharacterAniPlayer {
 public:
  enum class Kind { Figure, Prop };
  using TextCallback = UserAnimationFrameEvent::TextCallback;
  using ActionList = std::vector<const ICharacterActionItem*>;

  CharacterAniPlayer(CharacterBase& owner, Kind kind);
  CharacterAniPlayer(const CharacterAniPlayer&) = delete;
  CharacterAniPlayer& operator=(const CharacterAniPlayer&) = delete;

  ChaAniState _aniState = ChaAniState::NONE;
  // The figure's hooks around its clips (left empty by the prop): its equipment effect stops with
  // every pose, clip-name action and list step; its bubble offset follows the pose; the walk speed is
  // remembered as its fallback move speed.
  std::function<void()> stopEquip;
  std::function<void(engine::Vector2)> setBubbleOffset;
  std::function<engine::Vector2()> sitBubbleOffset;
  std::function<void(float)> recordMoveSpeed;

  // The first animation component under the owner (cached: the poses look for it while missing).
  engine::Animation* FindAnimation();

  void PlayWait(bool isChange);
  void PlayWalk(float speed);
  void PlaySitWait();
  // `time` plays (truncated), the last frame held `delayTime` seconds after the last one; with isWait
  // endCall comes after the last play, otherwise at once. Both end on the wait pose.
  void PlayAni(const ICharacterActionItem* item, float time, float delayTime, const engine::Action& endCall,
               bool isWait, engine::WrapMode wrapMode);
  void PlayAni(const std::string& aniName, float time, float delayTime, const engine::Action& endCall, bool isWait,
               engine::WrapMode wrapMode);
  void PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                    const engine::Action& endCall);
  // PlayType 1 shuffles the list (again at every pass). The list plays on until the owner's
  // isPlayAniGroup is cleared; the next clip end then stops it and calls endCall.
  void PlayAniGroup(const ActionList& items, float speed, int32_t PlayType, const engine::Action& endCall,
                    bool isWait);
  void StopAni();
  // The figure's cross-fade of story tracks: never reports an end when there is an animation component.
  void CrossFadeAnimation(int32_t actionId, float speed, float TargetWeight, int32_t playMode,
                          engine::WrapMode wrapMode, float playTime, const engine::Action& endCall);
  ChaAniState GetAniState() const { return _aniState; }

  // "cm_alice_wave" -> "cm_alice_Island_wave": the heroine's clips are taken from her island variant.
  static std::string AddIsland(const std::string& aniName);
  // The same rows in a uniformly random order.
  static ActionList RandomSrot(const ActionList& characterActionList);

  // Loads the clip by name with the owner's loader into the component; false when it is missing.
  bool AddCharacterAniItme(engine::Animation& ani, const std::string& AniName);
  TextCallback _createAniCaback(int32_t times, float delayTimes, const engine::Action& endCall, bool isPlayWait);
  void _freezeAnimation(float time);

 private:
  bool IsFigure() const { return kind_ == Kind::Figure; }
  std::string ClipName(const std::string& name) const { return IsFigure() ? AddIsland(name) : name; }
  std::string ActionClipName(const ICharacterActionItem& item) const;
  void LogMissing(const std::string& message, bool withStory = false) const;
  void StopEquip() const;
  void SetOffset(engine::Vector2 offset) const;
  // What every action does first: the component (none: the end call at once), automatic play off, the
  // list cleared, the clip (`item`'s or `aniName`) loaded into it. Null when the action stops there: a
  // missing clip is logged and ends at once, except for a prop whose `endOnMissing` is false.
  engine::Animation* StartAction(const ICharacterActionItem* item, const std::string* aniName, const char* propMessage,
                                 bool endOnMissing, const engine::Action& endCall, std::string& name);
  // A pose clip ready to loop: found, default, played without callback.
  bool StartPose(engine::Animation& ani, const std::string& name, ChaAniState state);
  void PlayAction(engine::Animation& ani, const std::string& name, float time, float delayTime,
                  const engine::Action& endCall, bool isWait, engine::WrapMode wrapMode);
  // The list step for row `index`, run at once or as the completion of the clip before it.
  TextCallback _createAniGroupCallback(std::shared_ptr<ActionList> items, size_t index, const engine::Action& endCall,
                                       float speed, int32_t PlayType);
  void RunGroupStep(std::shared_ptr<ActionList> items, size_t index, const engine::Action& endCall, float speed,
                    int32_t PlayType);

  CharacterBase& owner_;
  Kind kind_;
  engine::Handle<engine::Animation> ani_;
};

#pragma once
// The legacy story scripts' commands that place, move, turn, fade, animate and dress the characters and
// steer the story camera. They reach the characters and the camera through StoryDirector; several write
// the end state of what they did into CharacterModel so the town shows the character as the story left
// it. An early end (Finish) of a command that only saves does not mark the command finished: its script
// is.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"
#include "story/commands/GuideCmd.h"

class CharacterBase;

namespace Orv {

struct CreateCharacterData {
  int32_t chaId = -1;
  engine::Vector3 endPos{};
  float rotation = 0;
  YELVO_RECORD(CreateCharacterData, chaId, endPos, rotation)
};
struct MoveChaData {
  // The script's points are appended to this leading point, which the command drops when it runs.
  std::vector<engine::Vector3> nodes{engine::Vector3{}};
  float speed = 1;
  std::string chaName;
  int32_t chaId = 0;
  int32_t selectIndex = 0;
  YELVO_RECORD(MoveChaData, nodes, speed, chaName, chaId, selectIndex)
};
struct RotateCharacterData {
  std::string CmdName = "RotateCharacter";
  int32_t chaId = -1;
  float rotation = 0;
  float speed = 0;  // the turn's duration in seconds
  int32_t Ease = 0;
  bool isWait = false;
  YELVO_RECORD(RotateCharacterData, CmdName, chaId, rotation, speed, Ease, isWait)
};
struct CharacterFadeData {
  int32_t chaId = -1;
  bool isWait = false;
  float duration = 1;
  YELVO_RECORD(CharacterFadeData, chaId, isWait, duration)
};
struct PlayAnimationData {
  int32_t chaId = 0;
  int32_t actionId = -1;
  float times = 1;
  float delayTime = 0;
  bool isWait = false;
  YELVO_RECORD(PlayAnimationData, chaId, actionId, times, delayTime, isWait)
};
struct PlayAnimationGroupData {
  int32_t chaId = 0;
  std::vector<int32_t> actionIdList;
  bool isWait = false;
  YELVO_RECORD(PlayAnimationGroupData, chaId, actionIdList, isWait)
};
struct SetCharacterSkinData {
  int32_t chaId = 0;
  int32_t skinId = -1;
  YELVO_RECORD(SetCharacterSkinData, chaId, skinId)
};
struct SetWaitAniNameData {
  int32_t chaId = -1;
  int32_t waitId = -1;
  bool atOnce = true;
  YELVO_RECORD(SetWaitAniNameData, chaId, waitId, atOnce)
};
struct SetWalkAniNameData {
  int32_t chaId = -1;
  int32_t walkId = -1;
  YELVO_RECORD(SetWalkAniNameData, chaId, walkId)
};
struct CameraFollowData {
  int32_t chaId = -1;
  bool isWait = true;
  float moveTime = 2;
  int32_t FollowType = 0;  // 0 glide to the character and hold, 1 keep following it
  YELVO_RECORD(CameraFollowData, chaId, isWait, moveTime, FollowType)
};
struct CameraShakeData {
  float time = 1;
  YELVO_RECORD(CameraShakeData, time)
};
struct MoveCameraData {
  engine::Vector3 Points{};
  float Scale = 1;
  float Time = 1;
  int32_t Ease = 0;
  YELVO_RECORD(MoveCameraData, Points, Scale, Time, Ease)
};

class CreateCharacterCmd : public GuideCmd<CreateCharacterData> {
 public:
  void Execute() override;
  void Finish() override;
};

class MoveChaCmd : public GuideCmd<MoveChaData> {
 public:
  void Execute() override;
  // Saves the path's end: one point its position, more the last point with the facing of the last step.
  void Finish() override;
};

class RotateCharacterCmd : public GuideCmd<RotateCharacterData> {
 public:
  void Execute() override;
  void Finish() override;
};

// Fades the figure to full (in) or to nothing (out) over `duration`.
class CharacterFadeCmd : public GuideCmd<CharacterFadeData> {
 public:
  void Execute() override;

 protected:
  virtual float Target() const = 0;
};
class CharacterFadeInCmd : public CharacterFadeCmd {
 protected:
  float Target() const override { return 1; }
};
class CharacterFadeOutCmd : public CharacterFadeCmd {
 protected:
  float Target() const override { return 0; }
};

class PlayAnimationCmd : public GuideCmd<PlayAnimationData> {
 public:
  void Execute() override;
};

// Plays the action rows of the list in order as one group and finishes when the group ends.
class PlayAnimationGroupCmd : public GuideCmd<PlayAnimationGroupData> {
 public:
  void Execute() override;
};

class SetCharacterSkinCmd : public GuideCmd<SetCharacterSkinData> {
 public:
  void Execute() override;
  void Finish() override;
};

// Saves before it acts, so a figure that is missing still gets its animation in the saved record.
class SetWaitAniNameCmd : public GuideCmd<SetWaitAniNameData> {
 public:
  void Execute() override;
  void Finish() override;
};
class SetWalkAniNameCmd : public GuideCmd<SetWalkAniNameData> {
 public:
  void Execute() override;
  void Finish() override;
};

class CameraFollowCmd : public GuideCmd<CameraFollowData> {
 public:
  void Execute() override;
};

class CameraShakeCmd : public GuideCmd<CameraShakeData> {
 public:
  void Execute() override;
};

// Moves the story camera to its point and size over its time with its easing, then finishes.
class MoveCameraCmd : public GuideCmd<MoveCameraData> {
 public:
  void Execute() override;
};

// Registers the commands above with CmdFactory by their class names.
void RegisterStoryCharacterCmds();

}  // namespace Orv

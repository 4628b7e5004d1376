#pragma once
// The option object of the debug console (prepare and debug builds): what the console lists, reads and
// changes. So far it holds the main line's level jump and the level robot's group ("自动关卡测试"):
// the robot's first and last level ids, its level line, the level file set, and the switch that starts
// it. Options() is the console's view of the members: category, label, kind, the shown value, and how a
// typed value or a press reaches the member. Held values live for the process and are never saved.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/GameCSVType.h"

enum class StageNameEnum : int {
  stage = 0,
  stage_easy = 1,
  stage_hard = 2,
  stage_challenge_1 = 3,
  stage_challenge_hard_1 = 4,
  stage_challenge_easy_1 = 5,
  stage_challenge_2 = 6,
  stage_challenge_hard_2 = 7,
  stage_challenge_easy_2 = 8,
};

class DebugOptions {
 public:
  static DebugOptions& Current();
  static void Reset();

  enum class Kind { Switch, Number, Choice, ReadOnly, Action };
  struct Option {
    std::string member, category, displayName;
    Kind kind = Kind::ReadOnly;
    std::vector<std::string> choices;                 // choice: the enumeration's value names
    std::function<std::string()> get;                 // the shown value ("" for actions)
    std::function<void(const std::string&)> set;      // switch "True"/"False", a number, a choice's name
    std::function<void()> run;                        // action
  };
  std::vector<Option> Options();
  // Finds an option by member name; null when there is none.
  const Option* Find(const std::string& member);

  // "设置主线关卡数": the main line's level id; setting jumps the main line to a level id.
  int32_t SetStage() const;
  void set_SetStage(int32_t levelId);

  // "自动关卡测试"
  int32_t AutoPassStartLevel() const;
  void set_AutoPassStartLevel(int32_t v);  // 1 is refused: the first level is played by hand
  int32_t AutoPassEndLevel() const;
  void set_AutoPassEndLevel(int32_t v);    // below the first level id is refused
  GameCSVType ChallengeStageFileName() const { return robotLine_; }
  void set_ChallengeStageFileName(GameCSVType line);
  StageNameEnum StageFileName() const;
  void set_StageFileName(StageNameEnum name);
  bool IsAutoPassLevel() const;
  // On: every guide finished, the main line jumps to the first level id and the level starts (or, on
  // the challenge line, its stage of that level id); off clears the robot's flag.
  void set_IsAutoPassLevel(bool on);

  static const char* StageName(StageNameEnum name);

 private:
  GameCSVType robotLine_ = GameCSVType::MainLine;
};

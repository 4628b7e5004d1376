#pragma once
// The option object of the debug console (prepare and debug builds): what the console lists, reads and
// changes. Options() is the console's view of the members, in listing order: category (empty for the
// default group), label, kind, the shown value, and how a typed value or a press reaches the member.
// Every change goes through the owning model's own operation, which saves as it always does; the held
// values below live for the process and are never saved.
//
// Counts follow one rule: setting a count applies the difference to the current value through the
// owner's add operation and writes a developer log line. The success line (its text, then the
// difference) is written only when the owner took the change; a refused change logs a warning naming
// the option, the typed value and the refusal, and typing the current value changes nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/GameCSVType.h"
#include "story/VxStoryAutoRun.h"
#include "town/MapPartName.h"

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

  enum class Kind { Switch, Number, Decimal, Text, Choice, ReadOnly, Action };
  struct Option {
    std::string member, category, displayName;
    Kind kind = Kind::ReadOnly;
    std::vector<std::string> choices;                 // choice: the enumeration's value names
    std::function<std::string()> get;                 // the shown value ("" for actions)
    std::function<void(const std::string&)> set;      // switch "True"/"False", a number, a text, a choice's name
    std::function<void()> run;                        // action
  };
  std::vector<Option> Options();
  // Raised with (sender, property name) by OnPropertyChanged when a listener is attached. No option
  // raises it: the console refreshes the shown values on its own.
  std::function<void(const void* sender, const std::string& propertyName)> PropertyChanged;
  void OnPropertyChanged(const std::string& propertyName) {
    if (PropertyChanged) PropertyChanged(this, propertyName);
  }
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

  // Held values that the group's action uses.
  float GameSpeed = 0;    // "调整倍速"
  int32_t ItemId = 0;     // "道具"
  int32_t AddItemCount = 0;
  int32_t CookBookId = 0; // recipes
  int32_t StarBoxID = 0;  // "设置关卡宝箱"

  // Story, tutorial, town and restaurant.
  int32_t StoryID = 0, TaskDay = 0, TaskIndex = 0, GuideID = 0, RemoveGuideId = 0, CharacterId = 0, SlotId = 0;
  ClickDialogType DialogType = ClickDialogType::NEXT;
  int32_t TimerScale = 1;
  CosPlayType mCosPlayType = CosPlayType::Default;
  MapPartName OpenMapPart = MapPartName::None;
  int32_t NpcSlotID = 0, NpcSlotNpcID = 0, RefeshInterval = 0, SpecialMax = 0, NormalMax = 0;
  std::string ViewName;
  std::string SendActivityMailReward;
  bool SendActivityMailShowView = false, MailReplacementOrder = false, OpenLastView = false;
  // Events, experiments, the clock and the challenge line.
  int32_t ServerDifference = 0;  // minutes
  int32_t WheelId = 0, WheelRate = 0;
  int32_t ChallengeAb = 0, ChallengeLevel = 0, ChallengeStar = 0;
  // The player tags in five lines, as the console shows them.
  static std::string UserTagSummary();
  // Unix seconds as local "yyyy MM dd HH mm ss".
  static std::string ClockText(int64_t unixSeconds);

  // "发活动邮件": a local activity mail with the held reward, then the mail box when asked for.
  void SendActivityMail();

  // The item-number rule: the count of `itemId` without its time-limited stacks becomes `typed`.
  static void SetItemCount(const std::string& member, int itemId, int32_t typed, const std::string& successText);
  // "修改存档ID": the main line one stage back and the archive id one back, the upload queue emptied.
  static void ChangeId();
  // "设置关卡宝箱": the results-screen box becomes StarBoxID at progress 0, when the table has it.
  void SetStarBox();

 private:
  void StoryTownOptions(std::vector<Option>& out);
  void ExperimentTagOptions(std::vector<Option>& out);
  static void EventCounterOptions(std::vector<Option>& out);
  void ClockChallengeOptions(std::vector<Option>& out);
  GameCSVType robotLine_ = GameCSVType::MainLine;
};

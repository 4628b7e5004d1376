#pragma once
// The tutorial's waits and guide-flow commands. Waits register their listeners in Execute; a wait that
// finishes by itself removes the listener that finished it, the rest go when the script is destroyed.
// Ended early (the script's Finish), a command only becomes finished: it runs no action.
#include <string>
#include <vector>

#include "story/commands/GuideCmd.h"

namespace Orv {

// ---- data records

struct AwaitButtonClickData {
  std::string ButtonName;  // one name, several separated by commas, or empty for any button
  bool TimeOutFinish = false;
  bool banMultiTouch = false;
  YELVO_RECORD(AwaitButtonClickData, ButtonName, TimeOutFinish, banMultiTouch)
};
struct AwaitOpenWindowEndData {
  std::string WindowName;
  YELVO_RECORD(AwaitOpenWindowEndData, WindowName)
};
struct AwaitCrossWordData {
  std::string Crossword;
  YELVO_RECORD(AwaitCrossWordData, Crossword)
};
struct AutoFinishGuideData {
  std::string GuideName;
  YELVO_RECORD(AutoFinishGuideData, GuideName)
};
struct GuideDelayData {
  float time = 0;
  YELVO_RECORD(GuideDelayData, time)
};
struct DelayTimeData {
  float delayTime = 0;
  YELVO_RECORD(DelayTimeData, delayTime)
};
struct CheckSlotBuildStateData {
  int slotId = 0;
  YELVO_RECORD(CheckSlotBuildStateData, slotId)
};
struct SaveGuideData {
  std::string GuideName;
  YELVO_RECORD(SaveGuideData, GuideName)
};
struct SetStepData {
  int stepIndex = 1;
  YELVO_RECORD(SetStepData, stepIndex)
};
enum class ExecuteFunctionType : int {
  Function_TEST = 0,
  Function_Prosperity_scroll = 1,
  Function_Prosperity_ProsperityReward = 2
};
struct ExecuteFunctionData {
  ExecuteFunctionType FunctionType = ExecuteFunctionType::Function_TEST;
  static const std::vector<CmdEnumField>& EnumFields();
  YELVO_RECORD(ExecuteFunctionData, FunctionType)
};
struct EnterGameData {
  int Level = 1;
  YELVO_RECORD(EnterGameData, Level)
};
struct AddPrpoData {
  int PrpoId = 0;
  int Count = 0;
  YELVO_RECORD(AddPrpoData, PrpoId, Count)
};
struct WindowNameData {
  std::string WindowName;
  YELVO_RECORD(WindowNameData, WindowName)
};
using OpenWindowData = WindowNameData;
using CloseWindowData = WindowNameData;
struct DisableSlotTouchData {
  int SlotId = 0;
  YELVO_RECORD(DisableSlotTouchData, SlotId)
};
struct CardCountData {
  int Count = 0;
  YELVO_RECORD(CardCountData, Count)
};
using AwaitDrawCardData = CardCountData;
using AwaitMissData = CardCountData;
struct AwaitCardTouchData {
  int CardId = 0;
  YELVO_RECORD(AwaitCardTouchData, CardId)
};

// ---- waits

class AwaitButtonClickCmd : public GuideCmd<AwaitButtonClickData> {
 public:
  void Execute() override;
  void OnClick(const engine::EventData& name);
  void OnBuildOver(const engine::EventData& slot);
};

class AwaitTouchCmd : public GuideCmdBase {
 public:
  void Execute() override;
  void OnTouch();
};

class AwaitOpenWindowEndCmd : public GuideCmd<AwaitOpenWindowEndData> {
 public:
  void Execute() override;
};

class AwaitCrossWordCmd : public GuideCmd<AwaitCrossWordData> {
 public:
  void Execute() override;
  void OnDestroy() override;
  void OnWord(const engine::EventData& word);
};

class AwaitTimeOverCmd : public GuideCmdBase {
 public:
  void Execute() override;
};

class AutoFinishGuideCmd : public GuideCmd<AutoFinishGuideData> {
 public:
  void Execute() override;
};

class GuideDelayCmd : public GuideCmd<GuideDelayData> {
 public:
  void Execute() override;
  void Upate() override;
  float mTime = 0;
};

class DelayTimeCmd : public GuideCmd<DelayTimeData> {
 public:
  void Execute() override;
};

class CheckSlotBuildStateCmd : public GuideCmd<CheckSlotBuildStateData> {
 public:
  void Execute() override;
};

// ---- guide flow

class SaveGuideCmd : public GuideCmd<SaveGuideData> {
 public:
  void Execute() override;
};
class SetStepCmd : public GuideCmd<SetStepData> {
 public:
  void Execute() override;
};
class OpenAnySkipGuideCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class CloseAnySkipGuideCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class ExecuteFunctionCmd : public GuideCmd<ExecuteFunctionData> {
 public:
  void Execute() override;
};
class EnterGameCmd : public GuideCmd<EnterGameData> {
 public:
  static constexpr bool kNeedsData = false;  // Level is not read
  void Execute() override;
};
class ChangeNickNameCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class AddPrpoCmd : public GuideCmd<AddPrpoData> {
 public:
  void Execute() override;
};
// Opens a view and finishes once it has opened (its show-end announcement, or the view manager's
// completion call after an opening animation); at once, with an error, when it cannot be opened.
class OpenWindowCmd : public GuideCmd<OpenWindowData> {
 public:
  void Execute() override;
};
class CloseWindowCmd : public GuideCmd<CloseWindowData> {
 public:
  void Execute() override;
};
class SetQuickBuideFreeCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class DisableSlotTouchCmd : public GuideCmd<DisableSlotTouchData> {
 public:
  void Execute() override;
};
class EnabaleSlotTouchCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class OpenGuiThroughCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class CloseGuiThroughCmd : public GuideCmdBase {
 public:
  void Execute() override;
};

// ---- the mini-game's card waits: nothing raises their events, so each waits until its script is
// ended from outside; their handlers are offered for whoever drives them.
class AwaitBoutEndCmd : public GuideCmdBase {
 public:
  void OnBoutEnd();
};
class AwaitHandCardOverCmd : public GuideCmdBase {
 public:
  void OnHandCardOver();
};
class AwaitDrawCardCmd : public GuideCmd<AwaitDrawCardData> {
 public:
  void OnDrawCard();
  int count = 0;
};
class AwaitMissCmd : public GuideCmd<AwaitMissData> {
 public:
  void OnMiss();
  int count = 0;
};
class AwaitCardTouchCmd : public GuideCmd<AwaitCardTouchData> {
 public:
  void OnCardTouch() {}
};

// Registers every command above with CmdFactory by its class name.
void RegisterGuideFlowCmds();

}  // namespace Orv

#pragma once
// The debug tools' automatic play-through of the task line, made on first use. Views that would wait for
// the player (the task panel, the dialog, the skin chooser, the reward box, the naming view, the chat
// story, the area completion, the story end) ask it for their next step; while it runs it calls the step
// back after a fixed delay, raises the game's time scale, keeps stars, diamonds and coins topped up and
// lets only the views on its allow list open. While it is off every request is dropped, so the views
// behave as usual. Main thread only; the delayed steps run from the scheduler's tick.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"

enum class RunCmdType : int {
  OPEN_TASK_VIEW = 0,
  RUN_TASK = 1,
  SET_NAME = 2,
  CLICK_DIALOG = 3,
  SELECT_COSPLAY = 4,
  CLICK_COMPLETE = 5,
  CLICK_RECEIVE_AWARD = 6,
  CLOSE_AWAED_VIEW = 7,
  COIN_FLY_END = 8,
  CLICK_PHOTO = 9,
  QUICK_TASK = 10,
  STORY_END = 11,
  MSG_EVENT = 12,
  CLICK_AREA_COMPLETE = 13,
};
enum class ClickDialogType : int { NEXT = 0, SKIP = 1 };
enum class CosPlayType : int { Default = 0, Random = 1 };

class VxStoryAutoRun {
 public:
  static VxStoryAutoRun& Instance();
  // Whether the driver has been made (the view manager asks it only then).
  static bool Exists();

  // True when off, when the allow list is empty, or when the view is on it.
  bool IsOpenAllowView(const std::string& viewName) const;

  bool _isRun = false;
  // The map switch's progress view is allowed too: its finish action is what completes a switch, so a
  // task in the other town would otherwise wait for ever.
  std::vector<std::string> _allowViewList = {"TaskView",        "CosplayChoseView", "CharacterNameView",
                                            "TaskView_openbox_node", "MsgStoryView", "QuickBuildView",
                                            "GameNoticeView",  "UICloudFlipEffectView", "CommonRewardView",
                                            "AreaCompleteView", "StarLackAlertView", "UISwitchMapSlider"};
  int _timeScale = 2;
  float _operateDelay = 1;
  int RunTaskID = -1;
  ClickDialogType _dialogType = ClickDialogType::NEXT;
  CosPlayType _cosPlayType = CosPlayType::Default;

  // On: every tutorial guide finished, the game time scale raised. Off: time scale 1.
  void StartAuto();
  void StopAuto();
  bool GetIsRun() const { return _isRun; }
  // While on: the consumables topped up, then backCall once, _operateDelay seconds later (also when the
  // driver is switched off meanwhile). While off: nothing.
  void TriggerCmd(RunCmdType cmdType, std::function<void()> backCall);
  // The same step by its name ("OPEN_TASK_VIEW", …); an unknown name is dropped with a warning.
  void RequestStep(const std::string& step, const std::function<void()>& action);
  static bool StepByName(const std::string& name, RunCmdType& out);

  void SetTimerScale(int scale) { _timeScale = scale; }
  int GetTimerScale() const { return _timeScale; }
  void SetDialogType(ClickDialogType type) { _dialogType = type; }
  void SetCosPlay(CosPlayType type) { _cosPlayType = type; }
  CosPlayType GetCosPlay() const { return _cosPlayType; }

  // The steps asked for while on, in order (what the debug console shows).
  std::vector<RunCmdType> steps;

 private:
  void _addDebugConsumables();
};

// Tracks one touch: whether a single touch began outside the UI, whether that finger moved or ended, and
// where it is. Nothing in the game uses it yet.
class VxTouch {
 public:
  static int curTouch;
  static bool CheckGuiRaycastObjects();
  static bool TouchBegin();
  static bool TouchIng();
  static bool TouchEnd();
  // (0, 0) without a touch; the first touch's place when the recorded finger is gone.
  static engine::Vector2 getTouchPosition();
};

#pragma once
// One open task of the task panel: its description, icon and price button, and the start of the task
// (pay the stars or watch an advert, switch to the task's town, complete it through the task manager,
// play its story, then hand a story-less task's slot build to the town). Pooled and re-bound by the
// panel's list; timers are bound to the row and end with it.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tasks/panel/TaskViewLogic.h"

class ITownTaskVO;
class TownTaskVO;

class TaskItemLogic : public engine::Component {
 public:
  static constexpr int kStar = 1002;
  static constexpr int kAdStar = 1050;

  int32_t taskId = 0;  // the bound task; its record is looked up in the task model on use
  engine::Handle<TaskViewLogic> parentLogic;
  bool isPlayStarAni = true;

  // The row's body (moved, scaled and faded by the row animations) and its canvas group.
  engine::Handle<engine::RectTransform> node;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  // The completion stamp of the exit animation; the completed node is only hidden by it.
  engine::Handle<engine::skeletal::SkeletonGraphic> skeletonGraphic;
  engine::Handle<engine::GameObject> btn_CompleteNode;
  static constexpr float kRowWidth = 516;
  static constexpr float kRowHeight = 166;

  engine::Handle<engine::GameObject> btn_starNode, btn_starAndAdNode;
  engine::Handle<engine::GameObject> startNode_starBtn, starAndAdNode_starBtn;
  engine::Handle<engine::Text> Text;

  // Binds the row to a received task and refreshes it.
  void Init(int32_t task, TaskViewLogic* parent);
  void UpdateView();
  // Shows the star node for a star price and the star-and-advert node for an advert price; the type
  // and state are not read.
  void ShowBtnNode(int type, int state, int itemType);
  // The fixed labels; a key without text leaves its label as it is.
  void SetLocalization();
  void OnStartTaskClick_Star();
  void AutoTaskRun() { OnStartTaskClick_Star(); }
  void OnStartTaskClick_AD();
  void TaskTypeHandel();
  void PalyStoryFunc();
  void mStoryEndHandel();
  // A new task's entrance: the body grows from half size and half opacity in 0.3 s; at its end the task
  // is marked shown.
  void EnterAnimation(engine::Action onComplete = {});
  // A finished task's leave: the stamp lands on the row, the body sways right and slides out left while
  // fading, the row collapses to no height and the panel refreshes. Needs the stamp; input waits for it.
  void ExitAnimation(engine::Action onComplete = {});

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> completeTxt, mainTxt, additionTxt;
  std::vector<engine::Handle<engine::Text>> startNowTxts, freeTxts, adTxts;
  engine::Handle<engine::GameObject> starTuoWeiMode, rspStarEffect;
  // How long the row waits for the top bar's star before it goes on with the story itself: a top bar
  // that cannot fly the star (no trail template, no counter) never calls back.
  static constexpr float kStarFlightWait = 1.5f;
  // The star flies from the top bar's counter to the button's "star"; the story follows its landing.
  void PlayStarAni(engine::GameObject* button);

  YELVO_FIELDS(TaskItemLogic, engine::Component, node, skeletonGraphic, btn_CompleteNode, btn_starNode, btn_starAndAdNode, startNode_starBtn,
               starAndAdNode_starBtn, Text, icon, starTuoWeiMode, rspStarEffect, StarMoveUpMode, completeTxt, mainTxt,
               additionTxt, startNowTxts, freeTxts, adTxts)

 private:
  TownTaskVO* Record() const;
  const ITownTaskVO* Row() const;
  // Whether a start may go on: refused, before anything is paid, while the guard is taken or the task
  // line is busy (a story plays, a task is finishing, the town is switching maps).
  bool CanStart() const;
  void SwitchTownThen(const char* key, std::function<void()> next);
  void TriggerAdTask();
  void After(float seconds, const char* key, std::function<void()> next);
  void StarLanded();
  bool starPending_ = false;
  // Input waits while a leave plays; a row destroyed in the middle gives it back.
  bool exitRunning_ = false;
  void OnDestroy() override;
  engine::Handle<engine::GameObject> starButton_;  // the button the star flies to

 public:
  // The rising price label ("-" and the price) at a world position; the story follows once it has
  // played (0.3 s hidden, then its first animation's clip, or 0.4 s without one). Without a template
  // the story goes on at once.
  engine::Handle<engine::GameObject> StarMoveUpMode;
  void StarTask(engine::Vector3 position);
  // The press pulse of the star button on the star's landing: (scale, seconds) steps.
  static const std::vector<std::pair<engine::Vector3, float>> kvpStarBtn;
};

/*
 * Drives one task row from binding to the end of its story. A star or advert start passes
 * CanStart, takes the panel's isTouchBtn guard, switches town if the task names one, and arrives
 * in TaskTypeHandel, which completes the task. A paid star start then runs PlayStarAni, StarLanded
 * and StarTask before PalyStoryFunc; a free or advert start goes there directly, and
 * mStoryEndHandel closes the run. The row stores only taskId and looks up its static row and live
 * record on use, so both are checked for null.
 */
#include "tasks/panel/TaskItemLogic.h"

#include "core/CallTrace.h"
#include "core/ComponentUtil.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "ui/AudioManager.h"
#include "home/MainPopManager.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "story/views/StoryViewLogic.h"
#include "story/views/StoryTools.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "ui/StarFlyData.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/TownSlotVO.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
TownTaskManager& Manager() { return TownTaskManager::Instance(); }

void SetChildText(engine::GameObject* root, const char* name, const std::string& text) {
  if (!root) return;
  if (engine::GameObject* child = root->FindDeep(name))
    if (auto* label = child->GetComponent<engine::Text>()) label->text = text;
}
}  // namespace

TownTaskVO* TaskItemLogic::Record() const {
  TownTaskModel* model = ObjectManager::GetInstance().townTaskModel.get();
  return model ? model->GetTownTaskVO(taskId) : nullptr;
}

const ITownTaskVO* TaskItemLogic::Row() const { return StaticDataManager::GetInstance().TaskMap.GetItem(taskId); }

// taskId has to be set before UpdateView runs, because both lookups in there use it.
void TaskItemLogic::Init(int32_t task, TaskViewLogic* parent) {
  taskId = task;
  parentLogic = parent;
  set_enabled(true);
  UpdateView();
}

void TaskItemLogic::UpdateView() {
  // A pooled row may come back mid-animation: the body is put back whole before the task is shown.
  canvasGroup = node.Get() ? &engine::CanvasGroup::GetOrAdd(node->gameObject()) : nullptr;
  // ExitAnimation leaves the row with a height of 0, so a reused row needs its full size back.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->set_sizeDelta({kRowWidth, kRowHeight});
  // A finished exit leaves the body at x 0 + 25 - 50 = -25 and the group at alpha 0; without this
  // reset a reused row would be shifted and invisible.
  if (engine::RectTransform* body = node.Get()) {
    body->set_localPosition({0, 0, 0});
    body->set_localScale({1, 1, 1});
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
  if (engine::skeletal::SkeletonGraphic* stamp = skeletonGraphic.Get()) stamp->gameObject().SetActive(false);
  if (engine::GameObject* effect = rspStarEffect.Get()) effect->SetActive(false);
  const ITownTaskVO* row = Row();
  const TownTaskVO* vo = Record();
  // With either lookup empty, the row keeps the text, icon and buttons it last showed.
  if (!row || !vo) return;
  if (Text.Get()) Text->text = StoryTools::ParseDialogText(row->Description);
  if (engine::Image* image = icon.Get(); image && !row->Icon.empty())
    if (TaskViewLogic* panel = parentLogic.Get(); panel && panel->resLoader)
      if (engine::Sprite* sprite = panel->resLoader->LoadSync<engine::Sprite>(row->Icon)) {
        image->sprite = *sprite;
        image->SetNativeSize();
      }
  ShowBtnNode(row->TaskType, static_cast<int>(vo->TaskStatus), row->Props);
  const std::string price = vo->PropNum < 1 ? LocalizedLang::GetUIValueByKey(LangTypeKey::Free) : std::to_string(vo->PropNum);
  for (engine::GameObject* button : {startNode_starBtn.Get(), starAndAdNode_starBtn.Get()}) {
    SetChildText(button, "BtnText", LocalizedLang::GetUIValueByKey(LangTypeKey::StartNow));
    SetChildText(button, "Num", price);
  }
}

void TaskItemLogic::EnterAnimation(engine::Action onComplete) {
  namespace tw = engine::tween;
  engine::RectTransform* body = node.Get();
  engine::CanvasGroup* group = canvasGroup.Get();
  // Nothing can be animated without both parts. The callback still runs so that the caller goes
  // on, but the task is not marked shown on this path.
  if (!body || !group) {
    if (onComplete) onComplete();
    return;
  }
  body->set_localScale({0.5f, 0.5f, 0});
  group->alpha = 0.5f;
  Orv::AudioManager::Instance().PlayEffect("effect_task_appear");
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_START_TASK,
                                              engine::EventData(static_cast<const engine::Object*>(this)));
  tw::Sequence& seq = tw::NewSequence();
  seq.Append(tw::DOScale(*body, 1.0f, 0.3f)).Join(tw::DOFade(*group, 1, 0.3f));
  // The callback holds a handle, not a raw pointer: if the row is gone when the tween ends, it
  // neither marks the task nor calls onComplete.
  engine::Handle<TaskItemLogic> self(this);
  seq.AppendCallback([self, onComplete] {
    TaskItemLogic* row = self.Get();
    if (!row) return;
    if (const ITownTaskVO* task = row->Row())
      if (TownTaskModel* model = ObjectManager::GetInstance().townTaskModel.get()) model->SetTaskIsShow(task->TaskID);
    if (onComplete) onComplete();
  });
  seq.SetLink(this);
}

void TaskItemLogic::ExitAnimation(engine::Action onComplete) {
  namespace tw = engine::tween;
  // Leaves before input is locked, so nothing has to be undone; onComplete is not called in this
  // case.
  if (!skeletonGraphic.Get()) return;
  engine::Debug::Log("TaskItemLogic: the row of task " + std::to_string(taskId) + " leaves");
  // Set together with the input lock, so that OnDestroy knows this row has to release it.
  exitRunning_ = true;
  Orv::ComponentUtil::EnbaleEventSystem(false);
  Orv::ViewManager::Instance().SetBackPressedActive(false);
  if (engine::GameObject* done = btn_CompleteNode.Get()) done->SetActive(false);
  TaskViewLogic* panel = parentLogic.Get();
  engine::Handle<TaskItemLogic> self(this);
  // The closure runs 0.3 s later when there is a panel, and the row may be gone by then, so each
  // part is looked up again through the handle.
  auto stamp = [self, onComplete] {
    TaskItemLogic* row = self.Get();
    engine::skeletal::SkeletonGraphic* mark = row ? row->skeletonGraphic.Get() : nullptr;
    engine::RectTransform* body = row ? row->node.Get() : nullptr;
    engine::CanvasGroup* group = row ? row->canvasGroup.Get() : nullptr;
    // Shared by the early way out and the end of the sequence. Only the row's own cleanup depends
    // on the row; input is given back even when the row no longer exists.
    auto finish = [self, onComplete] {
      TaskItemLogic* r = self.Get();
      if (r) {
        // Cleared so that a later OnDestroy does not release input a second time, when another
        // row's exit may hold it.
        r->exitRunning_ = false;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&r->transform())) rect->set_sizeDelta({kRowWidth, 0});
      }
      if (TaskViewLogic* owner = TaskViewLogic::taskLogic.Get()) {
        owner->UpdateView(false, 0);
        owner->SetLocalization();
      }
      Orv::ComponentUtil::EnbaleEventSystem(true);
      Orv::ViewManager::Instance().SetBackPressedActive(true);
      if (onComplete) onComplete();
    };
    if (!mark || !body || !group) {
      finish();
      return;
    }
    // Activated at scale 0, the stamp stays invisible until the callback 0.1 s later sets it to
    // full size.
    mark->transform().set_localScale({0, 0, 0});
    mark->gameObject().SetActive(true);
    engine::Handle<engine::skeletal::SkeletonGraphic> markHandle(mark);
    tw::Sequence& seq = tw::NewSequence();
    seq.AppendInterval(0.1f).AppendCallback([markHandle] {
      if (auto* m = markHandle.Get()) m->transform().set_localScale({1, 1, 1});
    });
    seq.AppendInterval(0.5f).AppendCallback([] { Orv::AudioManager::Instance().PlayEffect("sound_main_renwuwancheng"); });
    // Both moves are relative: from x 0 the body goes to 25, then to -25 while it fades. The whole
    // sequence takes 0.1 + 0.5 + 0.2 + 0.3 + 0.4 = 1.5 s before finish runs.
    seq.Append(tw::DOLocalMoveX(*body, 25, 0.2f).SetRelative());
    seq.Append(tw::DOFade(*group, 0, 0.3f)).Join(tw::DOLocalMoveX(*body, -50, 0.3f).SetRelative());
    seq.AppendCallback([markHandle] {
      if (auto* m = markHandle.Get()) {
        m->ClearState();
        m->gameObject().SetActive(false);
      }
    });
    seq.AppendInterval(0.4f).AppendCallback(finish);
    seq.SetLink(row);
  };
  if (panel) {
    // The delay belongs to the panel and not to the row. Without a panel there is no owner for the
    // timer, so the stamp starts at once.
    Orv::TimeManager::Instance().Schedule(panel, Orv::ScheduleAction::Forever([stamp](float) { stamp(); }, "TaskItemLogic.Exit"),
                                          0.3f, 1, 0);
  } else {
    stamp();
  }
}

void TaskItemLogic::OnDestroy() {
  // Only a row in the middle of its exit holds the input lock; any other row must leave it alone,
  // since a different row's exit may still need it.
  if (!exitRunning_) return;
  Orv::ComponentUtil::EnbaleEventSystem(true);
  Orv::ViewManager::Instance().SetBackPressedActive(true);
}

void TaskItemLogic::SetLocalization() {
  auto set = [](engine::Text* label, LangTypeKey key) {
    LocalizedLang::SetUITextLocalization(label, LangTypeKeyName(key), false);
  };
  set(completeTxt.Get(), LangTypeKey::Complete);
  set(mainTxt.Get(), LangTypeKey::Task_Task_Type);
  set(additionTxt.Get(), LangTypeKey::AdditionTask);
  for (const auto& label : startNowTxts) set(label.Get(), LangTypeKey::StartNow);
  for (const auto& label : freeTxts) set(label.Get(), LangTypeKey::Free);
  for (const auto& label : adTxts) set(label.Get(), LangTypeKey::AD);
}

void TaskItemLogic::ShowBtnNode(int, int, int itemType) {
  // The two tests exclude each other, and an itemType that is neither 1002 nor 1050 hides both
  // nodes.
  if (btn_starNode.Get()) btn_starNode->SetActive(itemType == kStar);
  if (btn_starAndAdNode.Get()) btn_starAndAdNode->SetActive(itemType == kAdStar);
}

bool TaskItemLogic::CanStart() const {
  // This check lets OnStartTaskClick_Star use Row() and Record() directly afterwards.
  if (!Record() || !Row()) return false;
  if (parentLogic.Get() && parentLogic->isTouchBtn) return false;
  if (Manager().IsBusy()) {
    engine::Debug::LogWarning("TaskItemLogic: task " + std::to_string(taskId) + " cannot start while a story plays or the town switches");
    return false;
  }
  return true;
}

void TaskItemLogic::OnStartTaskClick_Star() {
  if (!CanStart()) return;
  if (parentLogic.Get()) parentLogic->isTouchBtn = true;
  TownTaskVO* vo = Record();
  // A price below 1 needs no balance check and no star flight.
  if (Row()->PropNum < 1) {
    isPlayStarAni = false;
  } else {
    // On refusal the guard is handed back, otherwise CanStart would turn down the next tap as
    // well.
    if (!Manager().IsConsumerProps(kStar, Row()->PropNum)) {
      if (parentLogic.Get()) parentLogic->isTouchBtn = false;
      return;
    }
    // No stars are taken here: TaskTypeHandel spends them after the town switch, and a Spend_type
    // of 0 is what tells it to.
    isPlayStarAni = true;
    vo->Spend_type = 0;
  }
  SwitchTownThen("TaskItemLogic.TaskTypeHandel", [this] { TaskTypeHandel(); });
}

void TaskItemLogic::OnStartTaskClick_AD() {
  // Takes the guard like the star start: two taps during the town switch must not complete the task twice.
  if (!CanStart()) return;
  if (parentLogic.Get()) parentLogic->isTouchBtn = true;
  SwitchTownThen("TaskItemLogic.TriggerAdTask", [this] { TriggerAdTask(); });
}

void TaskItemLogic::SwitchTownThen(const char* key, std::function<void()> next) {
  const ITownTaskVO* row = Row();
  const int town = row ? VxStoryManager::Instance().GetSelectTownMap(row->Map) : 0;
  // A task that maps to no town goes on at once; otherwise the next step waits until the map is
  // open and 1 s more.
  if (town < 1) {
    next();
    return;
  }
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  Manager().isSwitchingMap = true;
  TownModel* towns = ObjectManager::GetInstance().townModel.get();
  auto done = [this, key, next] {
    Manager().isSwitchingMap = false;
    After(1.0f, key, next);
  };
  // Without a town model, done is called by hand, so that isSwitchingMap is cleared and the start
  // still continues.
  if (towns)
    towns->OpenTownMapByTownID(town, done, SwitchMapSource::Task);
  else
    done();
}

void TaskItemLogic::TriggerAdTask() {
  SDKManager& sdk = SDKManager::Instance();
  // A town switch may have raised the touch mask before this point, so both the mask and the guard
  // are released before the tip appears.
  if (!sdk.IsRewardVideoReady()) {
    if (parentLogic.Get()) parentLogic->isTouchBtn = false;
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    Orv::TipViewLogic::ShowNoAdFill();
    return;
  }
  // No stars are paid on this path, so TaskTypeHandel must go straight to the story instead of
  // flying a star.
  isPlayStarAni = false;
  if (TownTaskVO* vo = Record()) vo->Spend_type = 1;
  const engine::Handle<TaskItemLogic> self(this);
  sdk.ShowRewardVdeo(
      "13",
      engine::Action::Owned(this, "TaskItemLogic.AdSuccess", [self] {
        if (TaskItemLogic* row = self.Get()) row->TaskTypeHandel();
      }),
      engine::Action::Owned(this, "TaskItemLogic.AdFail", [self] {
        // The advert was not watched: the task stays open and the panel takes taps again.
        if (TaskItemLogic* row = self.Get()) {
          if (row->parentLogic.Get()) row->parentLogic->isTouchBtn = false;
          // Takes back the 1 written before the video was shown.
          if (TownTaskVO* vo = row->Record()) vo->Spend_type = -1;
        }
      }));
}

void TaskItemLogic::TaskTypeHandel() {
  TownTaskVO* vo = Record();
  const ITownTaskVO* row = Row();
  if (!vo || !row) return;
  // Home pop-ups stay off until mStoryEndHandel allows them again, or longer if a build is being
  // revealed.
  MainPopManager::Instance().CanPop = false;
  // The guard taken at the click is held for another 3.5 s, so taps during the star animation's
  // first steps are refused by CanStart.
  After(3.5f, "TaskItemLogic.ReleaseGuard", [this] {
    if (parentLogic.Get()) parentLogic->isTouchBtn = false;
  });
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  TownSlotManager::Instance().SetSlotCosplayBtnVisibleToTask(false, false);
  // Only a star start spent stars; the use tally must not count an advert start as a spend.
  if (vo->Spend_type == 0 && row->PropNum > 0)
    if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get())
      items->UseItem(kStar, row->PropNum, EItemChgReason::None, InfoReportSource::TaskUse, 0);
  // Called before any animation, so completing the task does not depend on the star landing or the
  // label finishing.
  Manager().CompleteToTask(*vo);
  if (isPlayStarAni)
    PlayStarAni(row->Props == kAdStar ? starAndAdNode_starBtn.Get() : startNode_starBtn.Get());
  else
    PalyStoryFunc();
}

void TaskItemLogic::PalyStoryFunc() {
  const ITownTaskVO* row = Row();
  if (!row) return;
  ShowBtnNode(row->TaskType, Record() ? static_cast<int>(Record()->TaskStatus) : 0, row->Props);
  const auto type = static_cast<TownTaskType>(row->TaskType);
  // The static row is looked up again when this runs, because it may run 0.5 s later.
  auto play = [this] {
    if (const ITownTaskVO* r = Row()) Manager().PlayTaskStory(*r, [this] { mStoryEndHandel(); });
  };
  // Normal and build tasks start their story at once; the other types wait 0.5 s.
  if (type == TownTaskType::NORMAL || type == TownTaskType::BUILD)
    play();
  else
    After(0.5f, "TaskItemLogic.PlayStory", play);
}

void TaskItemLogic::mStoryEndHandel() {
  const ITownTaskVO* row = Row();
  // A build shown in the town in place of a story keeps the home's pop-ups back as a story does, until it
  // has played out and the letterbox has left.
  bool buildHoldsPopUps = false;
  // Only a task without a story of its own (StoryID below 1), and with no story playing, takes the
  // build path. Others go straight to the closing steps below.
  if (row && !VxStoryManager::Instance().isStorying && row->StoryID < 1) {
    if (parentLogic.Get()) parentLogic->StartStoryEvent();
    engine::Debug::Log("TaskItemLogic: build slot " + std::to_string(row->BuildID));
    // A slot whose build runs on a timer has nothing to reveal yet: its timer stands on the slot and the
    // reveal comes with a tap once it has run out, long after this.
    TownModel* towns = ObjectManager::GetInstance().townModel.get();
    // The status is read before BuildSlotView is called, so timedBuild describes the slot as it
    // was before that call.
    const TownSlotVO* slot = towns && row->BuildID > 0 ? towns->GetSlotVOById(row->BuildID) : nullptr;
    const bool timedBuild = slot && slot->BuildStatus == SlotBuildStatus::SBS_BUILDING;
    if (row->BuildID > 0) TownSlotManager::Instance().BuildSlotView(row->BuildID, false, BuildSlotOpenSource::TASK);
    if (row->BuildID > 0 && !timedBuild) {
      // The letterbox slides in over the reveal; the story view lifts it once the slot's unlock is in.
      if (engine::GameObject* view = VxStoryManager::Instance().mStoryView.Get())
        if (auto* letterbox = view->GetComponent<StoryViewLogic>()) {
          letterbox->ShowBackBlock(true, {});
          letterbox->HoldHomePopUpsOverTheBuild();
          buildHoldsPopUps = true;
        }
    } else {
      // No reveal now (no slot, or a timed build): no unlock will lift the blocker or bring the panel
      // back, so do it here; the letterbox, which only that unlock lifts, stays out.
      Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      if (VxStoryAutoRun::Exists()) VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::OPEN_TASK_VIEW, [] { TaskViewLogic::Show(); });
    }
  }
  Manager().SetPlayTaskStory(TaskState::STOP);
  // If the story view or its letterbox is not there, nobody has taken over the pop-ups, so they
  // are allowed again here even for a build.
  if (!buildHoldsPopUps) MainPopManager::Instance().CanPop = true;
  if (TownModel* towns = ObjectManager::GetInstance().townModel.get()) towns->IsCanOpenTownMapFunByCondition();
}

void TaskItemLogic::After(float seconds, const char* key, std::function<void()> next) {
  // The timer is owned by this row and ends with it, which is why the steps passed in may capture
  // this directly.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Forever([next](float) { next(); }, key), seconds, 1, 0);
}

// The button dips to 0.8, overshoots to 1.1 and settles at 1, in 0.3 s altogether.
const std::vector<std::pair<engine::Vector3, float>> TaskItemLogic::kvpStarBtn = {
    {{0.8f, 0.8f, 1}, 0.1f}, {{1.1f, 1.1f, 1}, 0.1f}, {{1, 1, 1}, 0.1f}};

void TaskItemLogic::PlayStarAni(engine::GameObject* button) {
  // The flight aims at the child named "star", at the button itself if there is no such child, and
  // at the origin if there is no button.
  engine::GameObject* target = button;
  if (button)
    if (engine::Transform* star = button->transform().Find("star")) target = &star->gameObject();
  // Set before the event goes out: StarLanded ignores calls while the flag is false, so a callback
  // arriving during the dispatch would otherwise be lost.
  starPending_ = true;
  starButton_ = engine::Handle<engine::GameObject>(button);
  Orv::StarFlyData fly;
  fly.StarNum = 1;
  fly.Scale = 0.3f;
  fly.EndPos = target ? target->transform().position() : engine::Vector3{};
  fly.effect_task_star_tuowei_1 = starTuoWeiMode;
  const engine::Handle<TaskItemLogic> self(this);
  fly.OnCompleteCallback = engine::Callback<void(bool)>::Owned(this, "TaskItemLogic.StarLanded", [self](bool last) {
    if (TaskItemLogic* row = self.Get(); row && last) row->StarLanded();
  });
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOPUI_STAR_FLY, fly.ToEventData());
  After(kStarFlightWait, "TaskItemLogic.StarFlightWait", [this] { StarLanded(); });
}

void TaskItemLogic::StarLanded() {
  // Both the flight callback and the 1.5 s wait end up here. Whichever comes first clears the flag
  // and the other returns, so the price label and the story start once.
  if (!starPending_) return;
  starPending_ = false;
  engine::GameObject* button = starButton_.Get();
  engine::GameObject* target = button;
  if (button) {
    if (engine::Transform* star = button->transform().Find("star")) target = &star->gameObject();
    Orv::ComponentUtil::SequenceScalAnim(&button->transform(), kvpStarBtn, {}, 1);
  }
  if (engine::GameObject* effect = rspStarEffect.Get()) {
    if (target) {
      // Parented to the star, the effect follows it from then on; the position is then set to
      // centre it there. Without a target it plays where it last was.
      effect->SetParent(target, true);
      effect->transform().set_position(target->transform().position());
    }
    effect->SetActive(true);
  }
  // With the button gone, the price label rises from the row's own position.
  StarTask(button ? button->transform().position() : transform().position());
}

void TaskItemLogic::StarTask(engine::Vector3 position) {
  engine::GameObject* mode = StarMoveUpMode.Get();
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  engine::Transform* canvas = views.canvas.Get() ? &views.canvas->transform() : nullptr;
  if (!mode || !canvas) {
    PalyStoryFunc();
    return;
  }
  engine::GameObject& label = engine::Instantiate(*mode, canvas, false);
  const ITownTaskVO* row = Row();
  // A price of 3 reads "-3"; a missing static row gives "-0".
  if (engine::Text* price = label.GetComponentInChildren<engine::Text>(true))
    price->text = "-" + std::to_string(row ? row->PropNum : 0);
  label.SetActive(false);
  label.transform().set_position(position);
  const engine::Handle<engine::GameObject> shown(&label);
  // The label stays hidden for 0.3 s. If it has been destroyed in the meantime, the story is
  // started from here, because the second timer is never set.
  After(0.3f, "TaskItemLogic.PriceLabel", [this, shown] {
    engine::GameObject* obj = shown.Get();
    if (!obj) {
      PalyStoryFunc();
      return;
    }
    obj->SetActive(true);
    float seconds = 0.4f;
    if (auto* ani = obj->GetComponentInChildren<engine::Animation>(true))
      if (auto clip = ani->defaultClip()) seconds = clip->length;
    // Without a clip the story follows 0.3 + 0.4 = 0.7 s after StarTask; with one, the clip's
    // length replaces the 0.4.
    After(seconds, "TaskItemLogic.PriceLabelDone", [this, shown] {
      if (engine::GameObject* done = shown.Get()) engine::Destroy(done);
      PalyStoryFunc();
    });
  });
}

/*
 * Runs the screen from which the player starts the current main-line level: it dresses the scene,
 * shows the level label and leads into play. OnEnter builds the dog's states and the listeners,
 * then PlayEnterAnim hides the play button until a timer brings it back. A press on it goes to
 * GoToGame, which needs the stage's table row before it hands over to the player model and closes
 * the view. The starting_ flag links these paths, and the timers belong to the view, so OnExit can
 * drop them together.
 */
#include "results/UILevelMainLogic.h"

#include "boot/res/SpriteSearch.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/MainPopEventData.h"
#include "level/CheerState.h"
#include "level/GameStageSettingViewLogic.h"
#include "level/HappyState.h"
#include "level/IdleState.h"
#include "level/LevelLine.h"
#include "level/SleepyState.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"

namespace {
GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }
// Without a main-line record this gives 0, which MainRow rejects as below 1.
int MainStage() {
  const Orv::GameDataVO* vo = Progress().GetGameDataVO(GameCSVType::MainLine);
  return vo ? vo->stage : 0;
}
// The row of a main-line stage from the file page that holds it (the previous stage may sit on the page
// before the current one).
std::shared_ptr<GameCsvData> MainRow(int stage) {
  // The page must be loaded before the lookup, because the row is fetched by the page's file name,
  // the stage file name plus "_" and the page number.
  if (stage < 1) return nullptr;
  const int32_t page = GameDataModel::PageOf(stage);
  CsvDataCached::LoadGamePlayData(page);
  return CsvDataCached::GetCsvLineData<GameCsvData>(Progress().stageFileName() + "_" + engine::NumberFormat::ToString(page),
                                                    stage);
}
// The owner is the handle by which OnExit clears a pending call, so fn may use the view's members.
void After(UILevelMainLogic* owner, float seconds, const char* key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(owner,
                                        Orv::ScheduleAction::Owned(owner, key, [fn = std::move(fn)](float) { fn(); }),
                                        seconds, 1, -1);
}
}  // namespace

// The label shows the row's level_id, not the stage number. If stage 41 has no row but stage 40
// has level_id 57, the label is "Level 58".
std::string UILevelMainLogic::StageLabel() {
  const int stage = MainStage();
  if (const auto row = MainRow(stage)) return "Level " + engine::NumberFormat::ToString(row->level_id);
  if (const auto prev = MainRow(stage - 1)) return "Level " + engine::NumberFormat::ToString(prev->level_id + 1);
  // Neither row is installed (a broken pack or a save ahead of it): the stage number is the best guess.
  return "Level " + engine::NumberFormat::ToString(stage);
}

void UILevelMainLogic::OnEnter() {
  Orv::CallTrace::Record("UILevelMainLogic.OnEnter");
  // A successful start leaves this flag true, so without the reset a view entered again would
  // ignore the play button.
  starting_ = false;
  const std::string color = CrossTools::GetColor();
  if (engine::Image* w = WindowScene.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>(color + "_main_window")) w->sprite = *s;
  // The states hold a raw pointer to this machine, so they are built anew with it. No state is
  // entered here; the timer in PlayEnterAnim picks the idle one.
  m_dogStateMachine = std::make_unique<StateMachine>(DogSpine.Get());
  m_dogStateMachine->AddState(std::make_unique<IdleState>(m_dogStateMachine.get()));
  m_dogStateMachine->AddState(std::make_unique<HappyState>(m_dogStateMachine.get()));
  m_dogStateMachine->AddState(std::make_unique<SleepyState>(m_dogStateMachine.get()));
  m_dogStateMachine->AddState(std::make_unique<CheerState>(m_dogStateMachine.get()));
  if (engine::Image* bg = BackBG.Get()) {
    const std::string name = "ui_main_scene_theme_" + color;
    if (const auto holder = SpriteSearch::GetSpriteDepend(name)) SetImageSprite(bg, name, *holder);
  }
  UpdateStage(0, {});
  if (Orv::AniButton* b = PlayBtn.Get()) b->onClick.AddListener(engine::Bind(this, &UILevelMainLogic::GoToGame));
  PlayEnterAnim();
  AddEventListener(UserEventType::STAGE_UPDATE,
                   Orv::EventListener::Owned(this, "UILevelMain.Stage",
                                             [this](int tag, const engine::EventData& d) { UpdateStage(tag, d); }));
  AddEventListener(UserEventType::SIGNIN_PROP_FLY,
                   Orv::EventListener::Owned(this, "UILevelMain.Fly",
                                             [this](int tag, const engine::EventData& d) { PlayFlyAnim(tag, d); }));
  // Sent last, when the label is filled and both listeners are in place, so a pop-up's reward
  // flight finds this screen listening.
  MainPopEventData pop;
  pop.isUpdata = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, pop.ToEventData());
}

void UILevelMainLogic::OnExit() {
  RemoveEventListener(UserEventType::STAGE_UPDATE);
  RemoveEventListener(UserEventType::SIGNIN_PROP_FLY);
  if (Orv::AniButton* b = PlayBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &UILevelMainLogic::GoToGame));
  Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::BaseViewLogic::OnExit();
}

void UILevelMainLogic::HideButtons() {
  if (Orv::AniButton* b = PlayBtn.Get()) b->gameObject().SetActive(false);
}

void UILevelMainLogic::PlayEnterAnim() {
  HideButtons();
  // With no animation or clip the length stays 0, so the button still appears, with no wait. A 1.2
  // second clip brings it back after 0.6 seconds.
  float length = 0;
  if (engine::Animation* a = UIAnimation.Get()) {
    a->Play(BeginAnim);
    if (engine::AnimationClip* c = a->GetClip(BeginAnim)) length = c->length;
  }
  Orv::AudioManager::Instance().PlayEffect("sound_main_entrance_on");
  After(this, length / 2, "UILevelMain.Entered", [this] {
    // Once a start is under way, the button and the music must not come back.
    if (starting_) return;
    Orv::AudioManager::Instance().PlayMusic("music_main_scene_c_1", true, true);
    if (Orv::AniButton* b = PlayBtn.Get()) {
      b->gameObject().SetActive(true);
      b->set_PlayIdleAnim(true);
    }
    m_dogStateMachine->ChangeState(StateType::IdleState);
  });
}

// Both arguments are ignored: the label is read afresh from the saved stage, so OnEnter can call
// this directly.
void UILevelMainLogic::UpdateStage(int, const engine::EventData&) {
  if (engine::Text* t = LevelText.Get()) t->text = StageLabel();
}

void UILevelMainLogic::GoToGame() {
  if (starting_) return;
  // Checked before starting_ is set, so after the tip a later press can try again.
  if (!MainRow(MainStage())) {
    Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
        std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(LangTypeKey::Tip_WaitintForUpdate), 2.0f),
        Orv::ViewManager::ViewLayer::POP, false);
    return;
  }
  starting_ = true;
  HideButtons();
  if (engine::Animation* a = UIAnimation.Get()) a->Play("uimain_over_ani");
  // The wait is kStartDelay, whatever the closing clip's length. The view closes last, after the
  // model has been told to play the stage.
  After(this, kStartDelay, "UILevelMain.Start", [this] {
    Orv::AudioManager::Instance().StopMusic();
    Progress().DoPlayStageLogic();
    CloseView(false);
  });
}

void UILevelMainLogic::PlayFlyAnim(int, const engine::EventData& data) {
  // The bus carries plain actions: the flight reads its end point from FlyTarget while it runs.
  const engine::Action* fly = data.AsAction();
  if (!fly || !PlayBtn.Get()) return;
  // The target is set only for the length of the call, so the action must read FlyTarget before it
  // returns; later reads give null.
  flyTarget_ = &PlayBtn->transform();
  (*fly)();
  flyTarget_ = nullptr;
}

engine::Transform* UILevelMainLogic::FlyTarget() { return flyTarget_; }

void UILevelMainLogic::OnClickSet() {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (GameConst::GAME_TYPE == GameConstType::SUB) {
    views.ShowView<GameSingleSettingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  } else {
    views.ShowView<GameStageSettingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  }
}

/*
 * Runs a level on fixed frames and drives it as a player would. Opening a stage goes through the
 * player models and then polls the level's state machine. Swipes turn letter positions into
 * touches, with frames stepped between them so the engine reads each touch phase. The board and
 * wheel views are looked up in the view manager's list on each call, so no pointer to them is
 * stored. Listened events collect in one list as text.
 */
#include "level/LevelTest.h"

#include <algorithm>

#include "boot/res/ResMgr.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "support/UiCanvas.h"
#include "support/WordGameModels.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {

void LevelTest::SetUp() {
  CoreTest::SetUp();
  StartWordGameModels();

  // The camera from this canvas is kept because Swipe() needs it to project letters to screen
  // points.
  const UiSpace ui = CreateMainUiSpace();
  uiCamera = ui.camera;
  engine::Canvas& canvas = *ui.canvas;
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
}

void LevelTest::TearDown() {
  events.clear();
  GameConst::Reset();
  CoreTest::TearDown();
}

// The defaults make 50 frames a second, so Step(100) advances 2 s.
void LevelTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    Orv::TimeManager::Instance().Update(dt);
    Orv::AudioManager::Instance().Update(dt);
    engine::Application::Get().Tick(dt);
  }
}

void LevelTest::Open(int stage) {
  GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
  // A stage that is already current is not entered again, so progress fields a test set beforehand
  // stay as they are.
  if (progress.gameDataVO->stage != stage) progress.GotoStageLogic(stage, progress.GetStageId(GameCSVType::MainLine, stage), false, GameCSVType::MainLine);
  progress.DoPlayStageLogic();
  // Running out of time raises no failure here; callers check the state themselves.
  Until([this] { return LevelState() == StateType::DrawingWords; }, 5);
}

void LevelTest::OpenChallenge(int stage, float seconds) {
  GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  progress.LoadChallengeGameVO(stage);
  progress.DoPlayStageLogic();
  Until([this] { return LevelState() == StateType::DrawingWords; }, seconds);
}

GameViewLogic* LevelTest::Board() const {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<GameViewLogic*>(h.Get())) return v;
  return nullptr;
}

GameUIViewLogic* LevelTest::Screen() const {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<GameUIViewLogic*>(h.Get())) return v;
  return nullptr;
}

StateType LevelTest::LevelState() const {
  // Until() polls this from the first frame, so a missing board or machine reads as None.
  GameViewLogic* b = Board();
  return b && b->m_stateMachine ? b->m_stateMachine->GetCurStateType() : StateType::None;
}

void LevelTest::Swipe(const std::string& word) {
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  // Wheel positions already taken, so a word with a doubled letter needs two separate letter
  // objects.
  std::vector<int> used;
  std::vector<engine::Vector2> points;
  for (const std::string& ch : engine::Utf8::Chars(word))
    for (size_t i = 0; i < ui->LetterObjects.size(); ++i) {
      LetterObject* l = ui->LetterObjects[i];
      if (!l || l->Name() != ch || std::find(used.begin(), used.end(), static_cast<int>(i)) != used.end()) continue;
      used.push_back(static_cast<int>(i));
      points.push_back(engine::RectTransformUtility::WorldToScreenPoint(uiCamera, l->Obj()->transform().position()));
      break;
    }
  // A letter without a free match adds no point: "art" on a wheel lacking r gives 2 points against
  // 3 and stops here.
  ASSERT_EQ(points.size(), engine::Utf8::Length(word)) << word << " is not on the wheel";
  engine::Input::QueueTouch(0, points[0], engine::TouchPhase::Began);
  Step();
  for (size_t k = 1; k < points.size(); ++k) {
    // Moves land slightly off the letter's centre, on alternating sides: (2, -3) for k = 1, (-2,
    // 3) for k = 2.
    const float side = k % 2 ? 1.0f : -1.0f;
    engine::Input::QueueTouch(0, points[k] + engine::Vector2{2 * side, -3 * side}, engine::TouchPhase::Moved);
    Step();
  }
  engine::Input::QueueTouch(0, points.back(), engine::TouchPhase::Ended);
  Step();
}

void LevelTest::Listen(std::initializer_list<int> tags) {
  for (int tag : tags)
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever(
                 [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + ":" + d.ToString()); },
                 "LevelTest.Listen." + std::to_string(tag)));
}

::testing::AssertionResult DrawnOver(const engine::Graphic& over, const engine::Graphic& under) {
  const engine::Canvas* top = engine::Canvas::Of(over.gameObject());
  const engine::Canvas* bottom = engine::Canvas::Of(under.gameObject());
  if (!top || !bottom) return ::testing::AssertionFailure() << "not both on a canvas";
  // Draw positions can be compared only within one sorting root's list.
  if (top->sortingRoot() != bottom->sortingRoot()) return ::testing::AssertionFailure() << "on canvases sorted apart";
  std::vector<engine::Graphic*> order;
  top->sortingRoot()->GetGraphicsInDrawOrder(order);
  const auto at = [&](const engine::Graphic& g) { return std::find(order.begin(), order.end(), &g) - order.begin(); };
  // A graphic missing from the list gets the list's size as its position, which the next check
  // reports as not drawn. With `over` at 2 and `under` at 5 the failure says 3 graphics before.
  const auto i = at(over), j = at(under);
  const auto end = static_cast<std::ptrdiff_t>(order.size());
  if (i == end || j == end) return ::testing::AssertionFailure() << "not both drawn";
  if (i < j)
    return ::testing::AssertionFailure() << over.gameObject().name() << " is drawn " << (j - i) << " graphics before "
                                         << under.gameObject().name();
  return ::testing::AssertionSuccess();
}

}  // namespace yelvo::test

/*
 * Brings up the level screen and feeds it boards and touches. SetUp loads the asset table and
 * creates the canvas before the view manager opens GameUIView, which needs both. StartBoard then
 * puts the board into the shared GameViewLogicData and announces it on the event bus, upon which
 * the view lays out its letters. Touches are queued and take effect in the next stepped frame, and
 * the swiped words come back over the bus into `words`.
 */
#include "wordpuzzle/WheelTest.h"

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/store/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/UiCanvas.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/TouchWordVo.h"

namespace yelvo::test {

void WheelTest::SetUp() {
  CoreTest::SetUp();
  engine::Screen::SetSize(640, 1136);
  auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(built.table);
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  GameConst::GAME_TYPE = GameConstType::SUB;  // the "purple" style
  CrossTools::InitLetterNumberTap();

  const UiSpace ui = CreateMainUiSpace();
  uiCamera = ui.camera;
  engine::Canvas& canvas = *ui.canvas;
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));

  engine::GameObject* go = Orv::ViewManager::Instance().ShowView("GameUIView", nullptr,
                                                                 Orv::ViewManager::ViewLayer::NORMAL, false, {});
  view = go ? go->GetComponent<GameUIViewLogic>() : nullptr;
  ASSERT_NE(view, nullptr);
  view->playSound = [this](const std::string& s) { sounds.push_back(s); };
  Orv::EventManager::Instance().AddEventListener(
      CustomEvent::EventTypeVal::ADDWORDTOGAME,
      Orv::EventListener::Forever([this](int, const engine::EventData& d) { words.push_back(TouchWordVo::FromEventData(d).Word); },
                                  "WheelTest.words"));
  Step();
}

void WheelTest::TearDown() {
  // GameConst holds static state, GAME_TYPE among it, which would otherwise carry over into the
  // next test.
  GameConst::Reset();
  CoreTest::TearDown();
}

void WheelTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    Orv::TimeManager::Instance().Update(dt);
    engine::Application::Get().Tick(dt);
  }
}

void WheelTest::StartBoard(const std::string& letters, int rows) {
  auto row = std::make_shared<GameCsvData>();
  row->stage = 1;
  row->level_id = 1;
  row->word = letters;
  row->height = rows;
  auto& stage = *GameViewLogicData::Instance().m_stageData;
  // The board has to be in place before the update event: the event carries no payload, so the
  // view finds the letters through this shared data.
  stage.m_NowPlaneData = std::make_shared<PlaneLogicData>(row, 0);
  stage.m_NowPlaneData->PlaneSize = {500, 500};
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::GAMEUIVIEW_UPDATE);
  // 30 frames of 0.02 s make 0.6 s.
  Step(30);  // the letters' pop-in
}

engine::Vector2 WheelTest::LetterScreen(int index) const {
  // An index outside the wheel, a negative one included, throws here: the cast makes a negative
  // one a huge value, which at() rejects.
  const engine::Vector3 world = view->LetterObjects.at(static_cast<size_t>(index))->Obj()->transform().position();
  return engine::RectTransformUtility::WorldToScreenPoint(uiCamera, world);
}

void WheelTest::Swipe(const std::vector<int>& letters, bool release) {
  if (letters.empty()) return;
  engine::Vector2 at = LetterScreen(letters[0]);
  // Press, moves and release get a frame of their own, so that they are handled one after another.
  Touch(at, engine::TouchPhase::Began);
  Step();
  for (size_t k = 1; k < letters.size(); ++k) {
    // Approach each letter from a little off its centre, alternating sides, so that both axes move
    // even between letters level with each other.
    const float side = k % 2 ? 1.0f : -1.0f;
    at = LetterScreen(letters[k]) + engine::Vector2{2 * side, -3 * side};
    Touch(at, engine::TouchPhase::Moved);
    Step();
  }
  // Without the release the finger stays down at the last letter, so a test can look at a swipe in
  // progress.
  if (release) {
    Touch(at, engine::TouchPhase::Ended);
    Step();
  }
}

void WheelTest::Listen(std::initializer_list<int> tags) {
  for (int tag : tags)
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever(
                 [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + ":" + d.ToString()); },
                 "WheelTest.Listen." + std::to_string(tag)));
}

}  // namespace yelvo::test

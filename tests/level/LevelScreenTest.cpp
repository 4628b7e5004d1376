/*
 * Builds a level screen on a fresh engine for each test and gives tests the means to drive it.
 * Setup opens the screen; a level is then started by loading a stage of one hand-made row,
 * announcing it on the event bus and stepping frames so the screen can react. Sounds and bus
 * events are collected in lists on the fixture for tests to compare.
 */
#include "level/LevelScreenTest.h"

#include <gtest/gtest.h>

#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/ui/Image.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "support/UiCanvas.h"
#include "support/WordGameModels.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {

void LevelScreenTest::SetUp() {
  CoreTest::SetUp();
  StartWordGameModels(kNowSeconds * 1000);
  ObjectManager& models = ObjectManager::GetInstance();
  GameConst::GAME_TYPE = GameConstType::MAIN;
  models.wheelModel->CanCheckWheel = true;
  // Past the first stage, which hides the combo bar and the free buttons, and past the stages that
  // unlock the three boosters: the levels these tests describe come later in the line.
  models.gameDataModel->gameDataVO->stage = 8;
  // The stage number is set before this point because the view opens on whatever stage the model
  // holds.
  const UiSpace ui = CreateMainUiSpace();
  Orv::ViewManager::Instance().InitViewManager(ui.canvas, &engine::GameObject::Create("GameRoot"));
  engine::GameObject* go =
      Orv::ViewManager::Instance().ShowView("GameUIView", nullptr, Orv::ViewManager::ViewLayer::NORMAL, false, {});
  view = go ? go->GetComponent<GameUIViewLogic>() : nullptr;
  // A fatal failure here makes gtest skip the test body, so tests can use view without a null
  // check.
  ASSERT_NE(view, nullptr);
  // Hooked up after the view has opened, so sounds played while opening are not in the list.
  view->playSound = [this](const std::string& s) { sounds.push_back(s); };
  if (view->ComboView()) view->ComboView()->playSound = view->playSound;
  if (view->comboUi.ComboTip.Get()) view->comboUi.ComboTip->playSound = view->playSound;
  // Drops the calls traced while opening; those of the first frame below are kept.
  Orv::CallTrace::Clear();
  Step();
}

void LevelScreenTest::TearDown() {
  GameConst::Reset();
  CoreTest::TearDown();
}

void LevelScreenTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    Orv::TimeManager::Instance().Update(dt);
    engine::Application::Get().Tick(dt);
  }
}

void LevelScreenTest::StartLevel(const std::string& letters, int comboType, const std::string& condition,
                                 const std::string& reward) {
  auto row = std::make_shared<GameCsvData>();
  // The row's own stage number; the player's stage in the model stays at 8.
  row->stage = 1;
  row->level_id = 1;
  row->word = letters;
  row->width = 5;
  row->height = 5;
  if (comboType != 0) {
    auto combo = std::make_shared<GamePlayCsvData>();
    combo->gameplay_Id = 101;
    combo->gameplay_type = comboType;
    combo->condition = condition;
    combo->word_element = reward;
    combo->Analysis();
    row->comboPlayData = combo;
    // The screen opened on stage 8, whose row has no combo row and so no combo bar; this row brings one.
    if (ComboViewLogic* bar = view->ComboView()) bar->gameObject().SetActive(true);
  }
  auto& stage = *GameViewLogicData::Instance().m_stageData;
  // The same row fills all three arguments, which gives a stage of a single board. Init comes
  // before the event so that listeners find the new stage.
  stage.Init({row}, row, row);
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::GAMEUIVIEW_UPDATE);
  // 30 frames of 0.02 s, or 0.6 s of game time.
  Step(30);
}

std::shared_ptr<PlaneLogicData> LevelScreenTest::Board() const {
  return GameViewLogicData::Instance().m_stageData->m_NowPlaneData;
}

void LevelScreenTest::ExpectPictureStretchedEvenly(const engine::GameObject& object) {
  const engine::Image* image = object.GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr) << object.name();
  ASSERT_TRUE(image->sprite.IsKnown()) << object.name() << ": " << image->sprite.name();
  // Slicing keeps the corners at their own size and stretches only the parts between, so uneven
  // scaling is fine here.
  if (image->type == engine::Image::Type::Sliced && image->hasBorder()) return;
  const engine::Vector2 picture = image->sprite.size(), drawn{object.rectTransform()->rect().width, object.rectTransform()->rect().height};
  // Guards the divisions below against a picture with no area.
  ASSERT_GT(picture.x * picture.y, 0.0f);
  const float sx = drawn.x / picture.x, sy = drawn.y / picture.y;
  // The two scales may differ by a quarter. A 100 x 50 picture drawn 220 x 100 gives 2.2 / 2 = 1.1
  // and passes; drawn 300 x 100 it gives 3 / 2 = 1.5 and fails.
  EXPECT_NEAR(sx / sy, 1.0f, 0.25f) << object.name() << ": " << image->sprite.name() << " (" << picture.x << " x "
                                    << picture.y << ") drawn " << drawn.x << " x " << drawn.y;
}

void LevelScreenTest::SetCount(int id, int n) {
  const int have = Items().GetItemNum(id, false);
  // The model takes a difference, not a total: going from 3 to 5 passes 2, and from 3 to 0 passes
  // -3. An equal count makes no call, so no event is raised.
  if (n != have) Items().ChangeItemNum(id, n - have, EItemChgReason::None, true);
}

// Call this before the action under test, since events sent earlier are not recorded. All ids
// share one list, in order of arrival.
void LevelScreenTest::Listen(std::initializer_list<int> tags) {
  for (int tag : tags)
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever(
                 [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + ":" + d.ToString()); },
                 "LevelScreenTest.Listen." + std::to_string(tag)));
}

}  // namespace yelvo::test

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "ui/FxEffectManager.h"
#include "level/LevelScreenTest.h"

namespace yelvo::test {
namespace {

class BoosterEffectsTest : public LevelScreenTest {};

// The beam turns by minus the angle, so its up axis must point from the lightning button at the cell.
// The angle's sign used to be flipped twice: beams aimed at the cell's mirror image in x.
TEST_F(BoosterEffectsTest, TheBeamPointsAtItsCell) {
  engine::GameObject& a = engine::GameObject::Create("Cell");
  engine::GameObject& b = engine::GameObject::Create("Beam");
  struct Case {
    engine::Vector3 cell;
    float angle;
  } cases[] = {{{0, 3, 0}, 0}, {{3, 0, 0}, 90}, {{-3, 0, 0}, -90}, {{0, -3, 0}, 180}, {{2, 2, 0}, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    a.transform().set_position(c.cell);
    b.transform().set_position({0, 0, 0});
    const float angle = GameUIViewLogic::GetAngle(a.transform(), b.transform());
    EXPECT_NEAR(std::fabs(angle) == 180 ? 180 : angle, c.angle, 1e-3);
  }
  EXPECT_FLOAT_EQ(GameUIViewLogic::BeamLength(300), 0.95f * 300 - 55);

  // The real beams of the level screen, one per cell, each aimed at its own cell (once the screen's
  // enter clip has brought the booster row into place).
  Step(30);
  engine::GameObject* button = view->Shandian.Get();
  ASSERT_NE(button, nullptr);
  const engine::Vector3 from = button->transform().position();
  std::vector<engine::GameObject*> cells;
  engine::EventData::List payload;
  for (const engine::Vector3 off : {engine::Vector3{2, 3, 0}, engine::Vector3{-2, 3, 0}, engine::Vector3{3, 0.5f, 0}}) {
    engine::GameObject& cell = engine::GameObject::Create("Cell", &view->transform(), true);
    cell.transform().set_position(from + off);
    cells.push_back(&cell);
    payload.emplace_back(&cell);
  }
  Orv::FxEffectManager::Instance().PreLoadFx(view->resLoader.get(), "Laser_1", 3, FxEffectType::InGame);
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ShowLaserFx, engine::EventData(std::move(payload)));
  Step(10);
  std::vector<engine::GameObject*> beams;
  for (size_t i = 0; i < button->transform().childCount(); ++i)
    if (engine::GameObject& child = button->transform().GetChild(i)->gameObject(); child.name().find("Laser_1") == 0)
      beams.push_back(&child);
  ASSERT_EQ(beams.size(), cells.size());
  for (size_t k = 0; k < cells.size(); ++k) {
    SCOPED_TRACE(k);
    const engine::Vector3 want = cells[k]->transform().position() - beams[k]->transform().position();
    const engine::Vector3 up = beams[k]->transform().up();
    const float len = std::sqrt(want.x * want.x + want.y * want.y);
    EXPECT_NEAR(up.x, want.x / len, 1e-3f);
    EXPECT_NEAR(up.y, want.y / len, 1e-3f);
  }
}

TEST_F(BoosterEffectsTest, TheRocketPathBendsRightWhicheverSideTheCellIsOn) {
  for (float tx : {-3.0f, 3.0f}) {
    SCOPED_TRACE(tx);
    const engine::Vector3 icon{0, -4, 0}, button{0, -4, 0}, target{tx, 2, 0};
    const auto path = GameUIViewLogic::RocketPath(icon, button, target);
    ASSERT_EQ(path.size(), 7u);
    EXPECT_EQ(path.front().x, icon.x);
    EXPECT_EQ(path.back().x, target.x);
    EXPECT_FLOAT_EQ(path[1].y, -4 + 0.2f * 6);
    const engine::Vector3 m = (icon + target) * 0.5f;
    EXPECT_FLOAT_EQ(path[2].x, m.x + 0.4f * 3);
    EXPECT_FLOAT_EQ(path[5].x, target.x + 0.2f * 3);
  }
}

// The rocket flies the bent path through its points in 1 s (or straight within a unit of the button),
// and arrives on the picked cell, raising the challenge score flight once.
TEST_F(BoosterEffectsTest, TheRocketFliesItsPathInASecondAndArrivesOnTheCell) {
  engine::GameObject* button = view->Shouzhi.Get();
  ASSERT_NE(button, nullptr);
  Orv::FxEffectManager::Instance().PreLoadFx(view->resLoader.get(), "effect_daoju_huojian_1", 2, FxEffectType::InGame);
  Listen({static_cast<int>(CustomEvent::EventTypeVal::OnChallengeScoreFly)});
  const engine::Vector3 from = button->transform().position();
  for (const float dx : {-3.0f, 0.5f}) {
    SCOPED_TRACE(dx);
    events.clear();
    const engine::Vector3 target = from + engine::Vector3{dx, 4, 0};
    Orv::EventManager::Instance().DispatchEvent(
        CustomEvent::EventTypeVal::FlyRocketToLetter,
        engine::EventData(engine::EventData::List{engine::EventData(target.x), engine::EventData(target.y),
                                                  engine::EventData(target.z)}));
    EXPECT_EQ(view->myPath.size(), dx < 0 ? 7u : 0u) << "a bent path only beyond a unit from the button";
    Step(45);
    EXPECT_TRUE(events.empty()) << "still flying at 0.9 s";
    Step(10);
    EXPECT_EQ(events.size(), 1u) << "arrived after 1 s";
    view->myPath.clear();
  }
}

// Seven letters: three pairs swap places and one keeps its own.
TEST_F(BoosterEffectsTest, TheShuffleSwapsInPairs) {
  StartLevel("abcdefg");
  std::vector<engine::Vector3> before;
  for (LetterObject* l : view->LetterObjects) before.push_back(view->LettersPosList.at(l));
  engine::Random::InitState(7);
  view->DoRefreshEffect();
  Step(30);
  int stayed = 0;
  for (size_t i = 0; i < view->LetterObjects.size(); ++i) {
    const engine::Vector3 now = view->LettersPosList.at(view->LetterObjects[i]);
    EXPECT_LT(engine::Vector3::Distance(now, view->LetterObjects[i]->Obj()->transform().localPosition()), 1e-3f)
        << "the letter moved to its new place";
    if (now == before[i]) {
      ++stayed;
      continue;
    }
    const auto j = std::find(before.begin(), before.end(), now) - before.begin();
    EXPECT_EQ(view->LettersPosList.at(view->LetterObjects[static_cast<size_t>(j)]), before[i]) << "a swap, not a cycle";
  }
  EXPECT_EQ(stayed, 1);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_power_button_click_4"), sounds.end());
}

}  // namespace
}  // namespace yelvo::test

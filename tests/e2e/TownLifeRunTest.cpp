// The town's life in the whole game: entering town 2 the heroine patrols her points (she stops at an
// arrival point with her bubble, rests and walks on; a tap plays her tap action), birds stand and later
// fly, a tap on a bird takes it off, a story hides the car layer until it ends, and on a prepared home
// with the kiosk built the airship flies its route. A headless picture shows the heroine, a bird and the
// airship where they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/AnimalMrg.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterAiActionItem.h"
#include "characters/animals/AirShip.h"
#include "characters/animals/Bird.h"
#include "characters/animals/Dolphin.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "story/VxStoryManager.h"
#include "town/TownMapCtrl.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "story/engine/StoryCommandLine.h"
#include "e2e/TownRunTestFixture.h"

namespace yelvo::test {
namespace {

class TownLifeRunTest : public TownRunTestFixture {
 protected:
  static CharacterBase* Heroine() {
    CharacterViewLogic* view = VxStoryManager::Instance().Character();
    return view ? view->GetCharacterById(89, "", CharacterUseType::NONE) : nullptr;
  }
  static CharacterAi* Patrol() {
    CharacterBase* h = Heroine();
    return h ? dynamic_cast<CharacterAi*>(h->GetCharacterAi()) : nullptr;
  }
  static std::vector<Bird*> Birds() {
    std::vector<Bird*> out;
    for (const auto& a : AnimalMrg::Instance().animals)
      if (auto* b = dynamic_cast<Bird*>(a.Get())) out.push_back(b);
    return out;
  }
  // The town shown and entered (ENTER_TOWN, as the title's play raises it): its areas are found now.
  static void EnterTown() {
    ShowTown();
    Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
    Frames(2);
  }
  static AirShip* Ship() {
    engine::GameObject* ship = engine::GameObject::FindGlobal("AirShip");
    return ship ? ship->GetComponent<AirShip>() : nullptr;
  }
};

// A dolphin swims a fixed way that runs over the land and across the second area, where neither map draws
// water: the pack gives no map a dolphin area, so no dolphin leaps over the grass, the path, the fence or the
// home buttons, in either town, also after a switch and a return.
TEST_F(TownLifeRunTest, NoDolphinSwimsOnAMapThatDrawsNoWater) {
  StartToTitle();
  EnterTown();
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
  const auto dolphins = [] {
    int n = 0;
    for (const auto& h : AnimalMrg::Instance().animals)
      n += dynamic_cast<Dolphin*>(h.Get()) != nullptr;
    return n;
  };
  Frames(120);
  EXPECT_EQ(dolphins(), 0) << "town 2";
  EXPECT_EQ(AnimalMrg::Instance().toGroundAreaCollider2DDic.count(AnimalType::Dolphin_), 0u)
      << "town 2 has a dolphin area";
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  Frames(120);
  EXPECT_EQ(dolphins(), 0) << "town 1";
  Town().OpenTownMapByTownID(2, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
  Frames(120);
  EXPECT_EQ(dolphins(), 0) << "town 2 after the return";
}

TEST_F(TownLifeRunTest, TheHeroinePatrolsGreetsAndAnswersATap) {
  StartToTitle();
  ShowTown();
  ASSERT_NE(Patrol(), nullptr) << "the heroine is in town with her patrol";
  CharacterAi& ai = *Patrol();
  FramesUntil([&] { return ai.mState == ChaAiState::Action; }, 60 * 60);
  ASSERT_EQ(ai.mState, ChaAiState::Action) << "she reaches a point with an arrival action";
  const engine::Vector3 at = Heroine()->transform().localPosition();
  const CharacterPoint& point = ai.vo.Points[static_cast<size_t>(ai.m_CurrentPointId)];
  EXPECT_NEAR(at.x, point.x, 0.05f);
  EXPECT_NEAR(at.y, point.y, 0.05f);
  FramesUntil([&] { return Heroine()->GetSayBubble() != nullptr; }, 60 * 5);
  EXPECT_NE(Heroine()->GetSayBubble(), nullptr) << "with her bubble";
  FramesUntil([&] { return ai.mState == ChaAiState::Await; }, 60 * 10);
  ASSERT_EQ(ai.mState, ChaAiState::Await);
  Frames(60 * 2);
  EXPECT_EQ(ai.mState, ChaAiState::Await) << "resting";
  FramesUntil([&] { return ai.mState == ChaAiState::Move; }, 60 * 2);
  EXPECT_EQ(ai.mState, ChaAiState::Move) << "and walking on after the rest";
  Frames(20);

  TapTown(Heroine()->transform().position() + engine::Vector3{0, 0.4f, 0}, 2);
  EXPECT_EQ(ai.mState, ChaAiState::Action) << "a tap on her plays her tap action";
  EXPECT_EQ(ai.mLastChaiActType, ChaAiActType::Click);
}

TEST_F(TownLifeRunTest, BirdsStandThenFlyAndATapTakesOneOff) {
  StartToTitle();
  EnterTown();
  Frames(60);
  std::vector<Bird*> birds = Birds();
  ASSERT_GE(birds.size(), 3u) << "the birds of town 2";
  for (Bird* b : birds) EXPECT_TRUE(b->startPlayAnim);
  Bird* target = nullptr;
  for (Bird* b : birds)
    if (b->curAnimState == AnimState::idle_Blend || b->curAnimState == AnimState::idle_default) target = b;
  ASSERT_NE(target, nullptr) << "standing at first";
  TapTown(target->transform().position(), 2);
  EXPECT_EQ(target->curAnimState, AnimState::fly_begin) << "a tap on its target takes it off";
  FramesUntil([&] {
    int flying = 0;
    for (Bird* b : birds) flying += b != target && b->curAnimState == AnimState::fly_Blend;
    return flying > 0;
  }, 60 * 20);
  int flying = 0;
  for (Bird* b : birds) flying += b != target && b->curAnimState == AnimState::fly_Blend;
  EXPECT_GT(flying, 0) << "the others fly when their idle time is up";
}

TEST_F(TownLifeRunTest, AStoryHidesTheCarLayerUntilItEnds) {
  StartToTitle();
  ShowTown();
  engine::GameObject* cars = engine::GameObject::FindWithTag("carLayer");
  ASSERT_NE(cars, nullptr);
  bool ended = false;
  StoryCommandLine::StartAutoRun();  // its lines answered as the automatic play-through does
  VxStoryManager::Instance().StartStoryById(1, engine::Action::Forever([&] { ended = true; }), 0, StorySource::NONE);
  FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 5);
  ASSERT_TRUE(VxStoryManager::Instance().isStorying);
  EXPECT_FALSE(cars->activeSelf()) << "hidden while the story plays";
  FramesUntil([&] { return ended; }, 60 * 120);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(cars->activeSelf()) << "back when it ends";
}

TEST_F(TownLifeRunTest, WithTheKioskBuiltTheAirshipFliesItsRouteAndThePictureShowsTheTownsLife) {
  WriteHome(ReadHome("town_home.json"));
  StartToTitle();
  EnterTown();
  AirShip* ship = Ship();
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(ship->isPlay) << "slot 2002 has its display command";
  ASSERT_EQ(ship->pathList.size(), 4u);
  const engine::Vector3 start = ship->transform().position();
  Frames(60 * 3);
  EXPECT_GT(ship->transform().position().x, start.x + 0.5f) << "it moves along its first leg";
  FramesUntil([&] { return ship->curPathIndex == 1; }, 60 * 20);
  EXPECT_EQ(ship->curPathIndex, 1) << "and on to the next point";

  Frames(60 * 2);
  std::shared_ptr<engine::Texture2D> frame = Snapshot("town-life.png");
  if (!frame) GTEST_SKIP() << "no renderer here";
  auto differs = [&](engine::Vector3 world) {
    const engine::Color32 c = At(*frame, world);
    const engine::Color32 bg = At(*frame, world + engine::Vector3{0, 1.5f, 0});
    return c.r != bg.r || c.g != bg.g || c.b != bg.b;
  };
  EXPECT_TRUE(differs(Heroine()->transform().position() + engine::Vector3{0, 0.3f, 0})) << "the heroine";
  Bird* standing = nullptr;
  // A bird on the ground in the middle of the view, clear of the home screen's buttons.
  for (Bird* b : Birds()) {
    const engine::Vector3 p = b->transform().position();
    if (b->curAnimState != AnimState::fly_Blend && p.x > 16 && p.x < 19.5f && p.y > 4.5f && p.y < 8) standing = b;
  }
  if (standing) {
    EXPECT_TRUE(differs(standing->transform().position())) << "a bird";
  }
  EXPECT_TRUE(differs(ship->transform().position())) << "the airship";
}

}  // namespace
}  // namespace yelvo::test

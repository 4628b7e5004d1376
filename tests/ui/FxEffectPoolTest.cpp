// The particle effect pool: preloading from the data pack's templates, taking and growing, return on
// time and on recycle, edge hiding and stretching of cell frames, and the level's preload list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConst.h"
#include "engine/anim/ParticleSystem.h"
#include "ui/FxEffectManager.h"
#include "ui/FxEffectManagerHelper.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/WidgetTest.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {
using engine::GameObject;
using Orv::FxEffectManager;
using Orv::ParticlePlayHelper;

constexpr const char* kLock = "Effect_ui_lock";
constexpr const char* kFrame = "effect_jinbici_ewaici_bk_1";

class FxEffectPoolTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameConst::Reset();
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::None;
  }
  void TearDown() override {
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
    GameConst::Reset();
    WidgetTest::TearDown();
  }
  FxEffectManager& pool() { return FxEffectManager::Instance(); }
  GameObject& Target(const char* name = "Cell") { return MakeRect(name, *canvasObj, {0, 0}, {100, 100}); }
};

TEST_F(FxEffectPoolTest, TheSecondPlayAtOnceGrowsThePoolAndBothComeBack) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kLock, 1, FxEffectType::InGame);
  ASSERT_EQ(pool().IdleCount(kLock), 1);
  GameObject* cache = pool().CacheParent();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->name(), "CacheObjecParent");

  GameObject& target = Target();
  GameObject* a = pool().PlayFxAtTarget(kLock, &target.transform(), 1, FxEffectType::InGame);
  GameObject* b = pool().PlayFxAtTarget(kLock, &target.transform(), 1, FxEffectType::InGame);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Both are named with 0: the second was made while the idle list was empty.
  EXPECT_EQ(a->name(), "Effect_ui_lock(Clone)0");
  EXPECT_EQ(b->name(), "Effect_ui_lock(Clone)0");
  EXPECT_EQ(pool().IdleCount(kLock), 0);
  for (GameObject* g : {a, b}) {
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g->transform().parent(), &target.transform());
    EXPECT_EQ(g->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(g->GetComponent<engine::ParticleSystem>()->isPlaying());
  }
  Step(4, 0.25f);
  EXPECT_EQ(pool().IdleCount(kLock), 2);
  for (GameObject* g : {a, b}) {
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(g->transform().parent(), &cache->transform());
  }
}

TEST_F(FxEffectPoolTest, AnEffectReturnsInTheFirstFrameItsTimeHasGathered) {
  struct Case {
    float time, dt;
    int frame;
  } cases[] = {{1, 0.25f, 4}, {0.5f, 0.25f, 2}, {0.6f, 0.0625f, 10}, {0, 0.1f, 1}};
  ResLoader loader;
  pool().PreLoadFx(&loader, kLock, 1, FxEffectType::InGame);
  GameObject& target = Target();
  for (const Case& c : cases) {
    GameObject* fx = pool().PlayFxAtTarget(kLock, &target.transform(), c.time, FxEffectType::InGame);
    ASSERT_NE(fx, nullptr);
    for (int f = 1; f <= c.frame; ++f) {
      Step(1, c.dt);
      EXPECT_EQ(fx->activeSelf(), f < c.frame) << "time " << c.time << " frame " << f;
    }
    EXPECT_EQ(pool().IdleCount(kLock), 1);
  }
}

TEST_F(FxEffectPoolTest, RecycleReturnsAtOnceAndNeverTwice) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kLock, 1, FxEffectType::InGame);
  GameObject& target = Target();
  GameObject* fx = pool().PlayFxAtTarget(kLock, &target.transform(), 3000, FxEffectType::InGame);
  ASSERT_NE(fx, nullptr);
  auto* helper = fx->GetComponent<ParticlePlayHelper>();
  helper->RecycleFx();
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(pool().IdleCount(kLock), 1);
  helper->RecycleFx();
  pool().ReCacheItem(helper);
  EXPECT_EQ(pool().IdleCount(kLock), 1);
}

TEST_F(FxEffectPoolTest, PreloadAddsTheAskedCountUnlessThatManyAreIdle) {
  ResLoader loader;
  struct Case {
    int count, idle;
  } cases[] = {{0, 0}, {1, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 7}};
  for (const Case& c : cases) {
    pool().PreLoadFx(&loader, kLock, c.count, FxEffectType::InGame);
    EXPECT_EQ(pool().IdleCount(kLock), c.idle) << "preload " << c.count;
  }
}

TEST_F(FxEffectPoolTest, PlayAtPositionPlacesInWorldSpaceAndMayWait) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kLock, 2, FxEffectType::InGame);
  GameObject& parent = Target("Board");
  parent.transform().set_localScale({2, 2, 2});
  GameObject* fx =
      pool().PlayFxAtPosition(kLock, &parent.transform(), {1, 2, 0}, {0.5f, 0.5f, 1}, 1, FxEffectType::InGame, true);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform().parent(), &parent.transform());
  EXPECT_EQ(fx->transform().position(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(fx->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
  EXPECT_TRUE(fx->activeSelf());
  // Not played: taken out of the idle list, left hidden under the cache parent.
  GameObject* held = pool().PlayFxAtPosition(kLock, nullptr, {3, 0, 0}, {1, 1, 1}, 1, FxEffectType::InGame, false);
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(held->activeSelf());
  EXPECT_EQ(held->transform().parent(), &pool().CacheParent()->transform());
  EXPECT_EQ(pool().IdleCount(kLock), 0);
}

TEST_F(FxEffectPoolTest, UnknownNamesGiveNoEffect) {
  GameObject& target = Target();
  // Never preloaded: a warning.
  EXPECT_EQ(pool().PlayFxAtTarget("effect_never", &target.transform(), 1, FxEffectType::InGame), nullptr);
  EXPECT_TRUE(Logged(warnings, "PlayFxAtTarget Error! name:effect_never"));
  // Preloaded without an asset: an empty idle list; playing writes the creation line, no warning.
  ResLoader loader;
  pool().PreLoadFx(&loader, "effect_missing", 1, FxEffectType::InGame);
  EXPECT_TRUE(pool().HasIdleList("effect_missing"));
  EXPECT_TRUE(pool().HasTemplateEntry("effect_missing"));
  EXPECT_EQ(pool().IdleCount("effect_missing"), 0);
  EXPECT_EQ(pool().PlayFxAtPosition("effect_missing", &target.transform(), {}, {1, 1, 1}, 1, FxEffectType::InGame, true),
            nullptr);
  EXPECT_TRUE(Logged(logs, "CreateFxItem null:effect_missing"));
  EXPECT_FALSE(Logged(warnings, "PlayFxAtTarget Error! name:effect_missing"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FxEffectPoolTest, AnEffectDestroyedWithItsTargetLeavesThePool) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kLock, 1, FxEffectType::InGame);
  GameObject& target = Target();
  GameObject* fx = pool().PlayFxAtTarget(kLock, &target.transform(), 1, FxEffectType::InGame);
  engine::Handle<GameObject> h(fx);
  engine::DestroyImmediate(&target);
  EXPECT_FALSE(h.Get());
  Step(5, 0.25f);
  EXPECT_EQ(pool().IdleCount(kLock), 0);
  // The next play makes a new instance from the kept template.
  GameObject& other = Target("Other");
  EXPECT_NE(pool().PlayFxAtTarget(kLock, &other.transform(), 1, FxEffectType::InGame), nullptr);
}

TEST_F(FxEffectPoolTest, ACacheParentGoneWithItsSceneIsMadeAgain) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kLock, 2, FxEffectType::InGame);
  engine::DestroyImmediate(pool().CacheParent());
  EXPECT_EQ(pool().IdleCount(kLock), 0);
  GameObject& target = Target();
  GameObject* fx = pool().PlayFxAtTarget(kLock, &target.transform(), 0.25f, FxEffectType::InGame);
  ASSERT_NE(fx, nullptr);
  Step(1, 0.25f);
  ASSERT_NE(pool().CacheParent(), nullptr);
  EXPECT_EQ(fx->transform().parent(), &pool().CacheParent()->transform());
  EXPECT_EQ(pool().IdleCount(kLock), 1);
}

TEST_F(FxEffectPoolTest, ClearingATypeDestroysOnlyItsIdleInstances) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kLock, 2, FxEffectType::InGame);
  pool().PreLoadFx(&loader, kFrame, 1, FxEffectType::OutGame);
  GameObject& target = Target();
  GameObject* playing = pool().PlayFxAtTarget(kLock, &target.transform(), 1, FxEffectType::InGame);
  engine::Handle<GameObject> h(playing);
  pool().CleareAllFx(FxEffectType::InGame);
  EXPECT_FALSE(pool().HasIdleList(kLock));
  EXPECT_EQ(pool().IdleCount(kFrame), 1);
  ASSERT_TRUE(h.Get());
  // The playing one still comes back, into a new list.
  Step(4, 0.25f);
  EXPECT_EQ(pool().IdleCount(kLock), 1);
}

TEST_F(FxEffectPoolTest, HideEdgeHidesTheSidesFacingNeighbours) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kFrame, 1, FxEffectType::InGame);
  GameObject& target = Target();
  GameObject* fx = pool().PlayFxAtTarget(kFrame, &target.transform(), 1, FxEffectType::InGame);
  ASSERT_NE(fx, nullptr);
  auto* helper = fx->GetComponent<ParticlePlayHelper>();
  const std::vector<std::string> sides = {"_left", "_right", "_up", "_down"};
  auto shown = [&] {
    std::string s;
    for (const auto& side : sides) s += fx->Find(std::string(kFrame) + side)->activeSelf() ? "1" : "0";
    return s;
  };
  struct Case {
    bool horizontal, first, last, onlyHide;
    const char* before;  // left right up down
    const char* after;
  } cases[] = {
      {true, true, false, false, "0000", "1011"},  {true, false, true, false, "1111", "0111"},
      {true, false, false, false, "1111", "0011"}, {true, true, true, false, "1111", "1011"},
      {false, true, false, false, "1111", "1110"}, {false, false, true, false, "1111", "1101"},
      {false, false, false, false, "1111", "1100"}, {false, true, false, true, "0011", "0010"},
      {true, false, true, true, "1010", "0010"},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < 4; ++i) fx->Find(std::string(kFrame) + sides[i])->SetActive(c.before[i] == '1');
    helper->HideEdge(c.horizontal, c.first, c.last, c.onlyHide);
    EXPECT_EQ(shown(), c.after) << c.horizontal << c.first << c.last << c.onlyHide << " from " << c.before;
  }
}

TEST_F(FxEffectPoolTest, SliceSizeFitsTheEdgeEmittersToAStretchedCell) {
  ResLoader loader;
  pool().PreLoadFx(&loader, kFrame, 1, FxEffectType::InGame);
  GameObject& target = Target();
  GameObject* fx = pool().PlayFxAtTarget(kFrame, &target.transform(), 1, FxEffectType::InGame);
  auto* helper = fx->GetComponent<ParticlePlayHelper>();
  struct Case {
    bool horizontal;
    const char* side;
    engine::Vector2 pos;
    float size, shape, rate;
  } cases[] = {
      {true, "_up", {0, 53}, 220, 206, 40},      {true, "_down", {0, -50}, 220, 206, 40},
      {true, "_left", {-102, 5}, 120, 110, 20},  {true, "_right", {102, 5}, 120, 110, 20},
      {false, "_left", {-52, 5}, 330, 309, 60},  {false, "_right", {52, 5}, 330, 309, 60},
      {false, "_up", {0, 159}, 120, 110, 20},    {false, "_down", {0, -150}, 120, 110, 20},
  };
  for (const Case& c : cases) {
    helper->SliceSize(c.horizontal, 2, 3);
    GameObject* part = fx->Find(std::string(kFrame) + c.side);
    auto* ps = part->GetComponent<engine::ParticleSystem>();
    auto* emitter = part->transform().GetChild(0)->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(part->rectTransform()->anchoredPosition(), c.pos) << c.horizontal << c.side;
    EXPECT_FLOAT_EQ(ps->startSize, c.size) << c.horizontal << c.side;
    EXPECT_FLOAT_EQ(ps->startSizeY, 20);
    EXPECT_FLOAT_EQ(emitter->shapeScale.x, c.shape) << c.horizontal << c.side;
    EXPECT_FLOAT_EQ(emitter->emissionRate, c.rate) << c.horizontal << c.side;
  }
  // A part without its emitter stops the fitting with a log line.
  GameObject* left = fx->Find(std::string(kFrame) + "_left");
  engine::DestroyImmediate(&left->transform().GetChild(0)->gameObject());
  logs.clear();
  helper->SliceSize(true, 1, 1);
  EXPECT_TRUE(Logged(logs, std::string("particle name:") + kFrame + "_left"));
}

TEST_F(FxEffectPoolTest, TheLevelPreloadsEveryEffectOfItsLineAndBuild) {
  struct Case {
    GameCSVType line;
    GameConstType build;
    size_t names;
  } cases[] = {{GameCSVType::MainLine, GameConstType::MAIN, 27 + 8},
               {GameCSVType::Challenge, GameConstType::MAIN, 27 + 2 + 8},
               {GameCSVType::MainLine, GameConstType::SUB, 27},
               {GameCSVType::Challenge, GameConstType::SUB, 27 + 2}};
  for (const Case& c : cases) {
    GameViewLogicData::m_Instance().m_gameCsvType = c.line;
    GameConst::GAME_TYPE = c.build;
    const auto list = Orv::FxEffectManagerHelper::LevelFxList();
    EXPECT_EQ(list.size(), c.names);
    EXPECT_EQ(list.front().first, "Effect_ui_huancifangkuan_lizi");
  }
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  GameConst::GAME_TYPE = GameConstType::MAIN;
  ResLoader loader;
  Orv::FxEffectManagerHelper::PreloadLevelFx(&loader);
  // Every name has its template in the data pack.
  for (const auto& [name, count] : Orv::FxEffectManagerHelper::LevelFxList())
    EXPECT_EQ(pool().IdleCount(name), count) << name;
  EXPECT_EQ(pool().IdleCount("effect_YelvoRestaurant_combo_chuxian_tuowei"), 2);
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (const auto& l : logs) EXPECT_EQ(l.rfind("CreateFxItem null:", 0), std::string::npos) << l;
  // The hidden lock light of the dark lock frame is there for the rotate-and-move levels to show.
  GameObject* dark = pool().PlayFxAtTarget("lock_frame_dark", &Target().transform(), 1, FxEffectType::InGame);
  ASSERT_NE(dark, nullptr);
  ASSERT_NE(dark->Find("lock_frame"), nullptr);
  EXPECT_FALSE(dark->Find("lock_frame")->activeSelf());
}

}  // namespace
}  // namespace yelvo::test

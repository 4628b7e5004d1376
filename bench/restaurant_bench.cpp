// The restaurant's walking graph and NPC AIs: a path search between far points of each town's graph of the
// data pack (goal < 1 ms), and one frame of 60 NPC AIs walking the town 2 graph, each choosing its next
// walk point, searching and ranking paths and holding the points (goal < 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DataPackBench.h"
#include "characters/CharacterBase.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/scene/GameObject.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/ai/NpcState.h"
#include "town/ITownMapPathPoint.h"
#include "town/TownMapCtrl.h"

namespace {

TownWayPointManager& GraphOf(int town) {
  static bool started = false;
  if (!started) {
    StartOnTheDataPack();
    StaticDataManager::GetInstance().LoadAllStaticData();
    started = true;
  }
  StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(town);
  TownMapCtrl::curTownMapID = town;
  TownWayPointManager& graph = TownWayPointManager::Instance();
  graph.Init();
  return graph;
}

// A born point to the last seat of the town's last area: the farthest walk a guest makes.
void BM_PathSearchFarPoints(benchmark::State& state) {
  TownWayPointManager& graph = GraphOf(static_cast<int>(state.range(0)));
  const int from = graph.GetPointsByType(1)->front()->id;
  const int to = graph.GetAllPointByType(graph.AreaIdList().back(), 5)->back();
  size_t paths = 0;
  for (auto _ : state) {
    auto found = graph.GetPathByWayPointID(from, to);
    paths = found.size();
    benchmark::DoNotOptimize(graph.GetServerWayPathByPointState(found, false));
  }
  state.counters["paths"] = static_cast<double>(paths);
}
BENCHMARK(BM_PathSearchFarPoints)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A body that walks at the NPC pace (0.013 per frame) and reports each arrival.
class BenchWalker : public CharacterBase {
 public:
  void MoveTo(engine::Vector3 point, float speed, const engine::Action& endCall) override {
    target = point;
    step = speed;
    arrive = endCall;
    moving = true;
  }
  void PlayWait(bool) override {}
  void Update() override {
    if (!moving) return;
    engine::Vector3 d = target - at;
    const float len2 = d.x * d.x + d.y * d.y + d.z * d.z;
    if (len2 <= step * step) {
      at = target;
      moving = false;
      engine::Action a = arrive;
      if (a) a();
      return;
    }
    at += d * (step / std::sqrt(len2));
  }
  engine::Vector3 at, target;
  float step = 0;
  bool moving = false;
  engine::Action arrive;
  YELVO_NO_FIELDS(BenchWalker, CharacterBase)
};

// Walks between the area's walk points: a new target whenever the last walk ended.
class BenchWalkState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::IdleAbout; }
  void OnUpdate() override {
    NpcAiBase* npc = Npc();
    if (!npc || !npc->m_Path.empty()) return;
    TownWayPointManager& graph = TownWayPointManager::Instance();
    const int target = graph.GetServerNextPoint(npc->NpcId(), npc->CurRestaurantId(), 9);
    auto paths = graph.GetPathByWayPointID(npc->CurPointID(), target);
    if (paths.empty()) return;
    npc->m_Path = graph.GetServerWayPathByPointState(paths, false).PointIdList;
    for (int p : npc->m_Path) graph.SetPointState(p, npc->NpcId(), 1);
    npc->Move();
  }
};

void BM_SixtyNpcAiFrame(benchmark::State& state) {
  TownWayPointManager& graph = GraphOf(2);
  static std::vector<INpcItem> rows(60);
  std::vector<BenchWalker*> bodies;
  const auto& areas = graph.AreaIdList();
  for (int i = 0; i < 60; ++i) {
    rows[i].id = 1000 + i;
    engine::GameObject& go = engine::GameObject::Create("npc" + std::to_string(i));
    auto& body = go.AddComponent<BenchWalker>();
    bodies.push_back(&body);
    auto& ai = go.AddComponent<NpcAiBase>();
    ai.ChaAiType = CharacterAiType::Waiter;
    const int area = areas[static_cast<size_t>(i) % areas.size()];
    const int start = graph.GetAllPointByType(area, 9)->front();
    ai.Init(&rows[i], start, area);
    body.at = graph.GetTownMapPointById(start)->Point;
    NpcFSMManager& fsm = ai.CreateFSM();
    fsm.AddState(std::make_unique<BenchWalkState>(&fsm));
    fsm.ChangeState(NpcStateType::IdleAbout);
  }
  for (int i = 0; i < 120; ++i) engine::Application::Get().Tick(1 / 60.0f);
  for (auto _ : state) engine::Application::Get().Tick(1 / 60.0f);
  int walking = 0;
  for (BenchWalker* b : bodies) walking += b->moving;
  state.counters["walking"] = walking;  // NPCs between two points at the end (the rest choose next frame)
}
BENCHMARK(BM_SixtyNpcAiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

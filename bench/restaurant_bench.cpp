// The restaurant's walking graph and NPC AIs: a path search between far points of each town's graph of the
// data pack (goal < 1 ms), one frame of 60 NPC AIs walking the town 2 graph, each choosing its next walk
// point, searching and ranking paths and holding the points (goal < 0.5 ms), and one town frame with the
// full NPC population of town 2 made by the population manager: the highest caps of "SceneNpcNumLimit" in
// guests and every staff slot of the town staffed, each with its own figure and role AI (goal < 1 ms), and
// the opening of the hire view over 40 staff slots of town 2 with its bubbles and their proximity pass
// (goal < 2 ms); building the staff hiring screen's slot track of every slot of the pack (goal < 2 ms) and
// one scroll frame of the opened screen (goal < 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DataPackBench.h"
#include "characters/BubbleViewLogic.h"
#include "core/ObjectManager.h"
#include "player/UserDataModel.h"
#include "engine/ui/Canvas.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/CharacterHireViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ViewManager.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/TimeManager.h"
#include "engine/render/Camera.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/NpcManager.h"
#include "story/VxStoryManager.h"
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
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = town;
  TownWayPointManager& graph = TownWayPointManager::Instance();
  graph.Init();
  return graph;
}

// A born point to the last seat of the town's last area: the farthest walk a guest makes.
void BM_PathSearchFarPoints(benchmark::State& state) {
  TownWayPointManager& graph = GraphOf(static_cast<int>(state.range(0)));
  const int from = graph.GetPointsByType(1)->front()->id;
  // The last area of the shown map that has seats (an area may be on the map without way points yet).
  int to = -1;
  for (auto area = graph.AreaIdList().rbegin(); area != graph.AreaIdList().rend() && to < 0; ++area)
    if (const auto* seats = graph.GetAllPointByType(*area, 5); seats && !seats->empty()) to = seats->back();
  if (to < 0) {
    state.SkipWithError("the town has no seats");
    return;
  }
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
  // The areas of the shown map with walk points (an area may be on the map without way points yet).
  std::vector<int> areas;
  for (int area : graph.AreaIdList())
    if (const auto* walk = graph.GetAllPointByType(area, 9); walk && !walk->empty()) areas.push_back(area);
  if (areas.empty()) {
    state.SkipWithError("the town has no walk points");
    return;
  }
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

// Town 2 with 8 normal and 2 special guests (the constant's highest caps) and the staff of every slot of the
// town, each NPC on a figure of its own (copies of the pack's figure rows under new character ids, since
// the layer keeps one NPC body per character id), all created by NpcManager::ShowNpc with their role AI.
int MakeFullPopulation() {
  TownWayPointManager& graph = GraphOf(2);
  StoryDataManager& tables = StoryDataManager::GetInstance();
  engine::GameObject& cam = engine::GameObject::Create("town_camera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 8;
  cam.transform().set_position({16, 11, -20});
  VxStoryManager::Instance().mCamera = &camera;
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  auto& layer = view.AddComponent<CharacterViewLogic>();
  layer.OnEnter();
  VxStoryManager::Instance().mCharacter = &view;

  const ICharacterItem figure = *tables.GetCharacterById(3);
  auto& characters = tables.characterMap;
  auto& npcs = tables.NpcMap;
  const INpcItem guest = *npcs.GetItem(21);
  std::vector<std::pair<int, CharacterAiType>> population;
  int next = 0;
  auto add = [&](INpcItem row, CharacterAiType type) {
    ICharacterItem body = figure;
    body.id = 600 + next;
    body.chaName = "bench_npc_" + std::to_string(next);
    characters.list.push_back(body);
    row.id = 600 + next;
    row.CharacterID = body.id;
    row.food = type == CharacterAiType::Guest && next >= 8 ? "1" : "";
    npcs.list.push_back(row);
    population.push_back({row.id, type});
    ++next;
  };
  for (int i = 0; i < 10; ++i) add(guest, CharacterAiType::Guest);
  for (const INPCEmploySlotVO& slot : StaticDataManager::GetInstance().NPCEmploySlotList.list)
    if (slot.MapID == 2)
      if (const INpcItem* staff = npcs.GetItem(slot.Id)) add(*staff, static_cast<CharacterAiType>(staff->occupationType));
  characters.InitMap();
  npcs.InitMap();

  NpcManager& manager = NpcManager::Instance();
  manager.m_NormalMax = 8;
  manager.m_SpecialMax = 2;
  int shown = 0;
  for (size_t i = 0; i < population.size(); ++i) {
    const auto [id, type] = population[i];
    const int area = type == CharacterAiType::Guest ? 203 : graph.AreaIdList()[i % graph.AreaIdList().size()];
    shown += manager.ShowNpc(id, area, type, nullptr, false) != nullptr;
  }
  // Past the births, so that every NPC walks.
  for (int i = 0; i < 300; ++i) {
    engine::Application::Get().Tick(1 / 60.0f);
    Orv::TimeManager::Instance().Update(1 / 60.0f);
  }
  return shown;
}

// The benchmark runs its function several times; the population is made once.
void BM_FullPopulationTownFrame(benchmark::State& state) {
  static const int shown = MakeFullPopulation();
  NpcManager& manager = NpcManager::Instance();
  for (auto _ : state) {
    engine::Application::Get().Tick(1 / 60.0f);
    Orv::TimeManager::Instance().Update(1 / 60.0f);
  }
  int walking = 0;
  for (const auto& [id, h] : manager.m_CurShowNcpDic)
    if (NpcAiBase* ai = h ? h->GetNpcAi() : nullptr) walking += ai->CurPointID() != ai->TargetPointID();
  state.counters["npcs"] = shown;
  state.counters["walking"] = walking;
}
BENCHMARK(BM_FullPopulationTownFrame)->Unit(benchmark::kMicrosecond);

// 40 unlocked, seen, empty staff slots of town 2, each on a way point of its own, and the view layer with
// the bubble layer; made once, since the benchmark runs its function several times.
void MakeFortySlots() {
  GraphOf(2);
  auto& slots = StaticDataManager::GetInstance().NPCEmploySlotList;
  auto& points = StoryDataManager::GetInstance().townMapPointMap.list;
  NPCEmployModel& staff = *ObjectManager::GetInstance().npcEmployModel;
  int made = 0;
  for (ITownMapPathPoint& point : points) {
    if (point.SlotId != 0 || made == 40) continue;
    INPCEmploySlotVO row;
    row.Id = 500 + made;
    row.MapID = 2;
    row.RangeID = 201;
    slots.list.push_back(row);
    point.SlotId = row.Id;
    ++made;
  }
  slots.InitMap();
  // The model indexes the table rows by address: index the grown table afresh.
  staff._RestrantEmploySlotDic.clear();
  staff._npcEmployNpcSlotList.clear();
  staff.InitModel();
  for (int i = 0; i < made; ++i) staff.userNPCEmployVO.NpcSlotStatusVODic[500 + i] = {true, true, -1};
  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  views.InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
  VxStoryManager::Instance().mBubble = views.ShowView<BubbleViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
}

void BM_OpenHireViewOverFortySlots(benchmark::State& state) {
  static const bool made = (MakeFortySlots(), true);
  benchmark::DoNotOptimize(made);
  size_t bubbles = 0;
  for (auto _ : state) {
    CharacterHireManager::Instance().OpenCharacterHireView();
    state.PauseTiming();
    bubbles = CharacterHireManager::Instance().bubbleList.size();
    if (CharacterHireViewLogic* view = CharacterHireViewLogic::Current()) view->OnCloseAll();
    engine::Application::Get().Tick(1 / 60.0f);
    Orv::TimeManager::Instance().Update(1 / 60.0f);
    state.ResumeTiming();
  }
  state.counters["bubbles"] = static_cast<double>(bubbles);
}
BENCHMARK(BM_OpenHireViewOverFortySlots)->Unit(benchmark::kMicrosecond);

// The pack's own staff slots (the forty made above are left out), the track's layout and one track per
// pass, closed and destroyed outside the timing.
void BM_BuildSlotTrackOfThePack(benchmark::State& state) {
  static const bool made = (MakeFortySlots(), true);
  benchmark::DoNotOptimize(made);
  std::vector<INPCEmploySlotVO> slots;
  for (const INPCEmploySlotVO& row : StaticDataManager::GetInstance().NPCEmploySlotList.list)
    if (row.Id < 500) slots.push_back(row);
  engine::GameObject& host = engine::GameObject::Create("TrackHost", nullptr, true);
  Orv::ViewManager::Instance().ShowItem<NpcEmployNpcSlotTableLogic>(nullptr, &host, nullptr);  // warm the layout
  size_t cells = 0;
  for (auto _ : state) {
    auto data = std::make_shared<NpcEmployNpcSlotTableLogicData>();
    data->npcSlotVOList = slots;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowItem<NpcEmployNpcSlotTableLogic>(data, &host, nullptr);
    state.PauseTiming();
    if (go) {
      cells = go->GetComponent<NpcEmployNpcSlotTableLogic>()->GetNpcSlotInfoLogicList().size();
      Orv::ViewManager::Instance().CloseView(go, false);
    }
    engine::Application::Get().Tick(1 / 60.0f);
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BuildSlotTrackOfThePack)->Unit(benchmark::kMicrosecond);

// One frame of the opened hiring screen while its list scrolls a little further each frame.
void BM_HiringScreenScrollFrame(benchmark::State& state) {
  static const bool made = (MakeFortySlots(), true);
  benchmark::DoNotOptimize(made);
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<NpcEmployNpcSlotViewLogic>(nullptr);
  for (int i = 0; i < 5; ++i) {
    engine::Application::Get().Tick(1 / 60.0f);
    Orv::TimeManager::Instance().Update(1 / 60.0f);
  }
  auto* screen = go ? go->GetComponent<NpcEmployNpcSlotViewLogic>() : nullptr;
  engine::ScrollRect* scroll = screen && screen->scrollView.Get() ? screen->scrollView->GetScrollRect() : nullptr;
  float pos = 1;
  for (auto _ : state) {
    pos = pos <= 0 ? 1 : pos - 0.01f;
    if (scroll) scroll->set_verticalNormalizedPosition(pos);
    engine::Application::Get().Tick(1 / 60.0f);
    Orv::TimeManager::Instance().Update(1 / 60.0f);
  }
  state.counters["rows"] = screen && screen->scrollView.Get() ? screen->scrollView->ItemCount() : 0;
  if (go) Orv::ViewManager::Instance().CloseView(go, false);
}
BENCHMARK(BM_HiringScreenScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One headless frame of a full town: every area of the town open, every slot built with its look and
// touch component, the town camera (with the story camera's object), the touch picker culling the
// slots, and a finger held on the map and followed by the gestures. At rest, and with the camera
// moving every frame (so culling passes run). Town 1 and town 2 of the data pack, 60 frames a second.
// Town 2 also with its life: every animal of the pack placed and moving, the heroine patrolling; the
// animals' step alone; and one patrol search over a 60-point graph.
#include <benchmark/benchmark.h>

#include "DataPackBench.h"

#include <cmath>
#include <memory>

#include "boot/res/AssetDatas.h"
#include "characters/AnimalMrg.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/ObjectManager.h"
#include "core/RegisterGame.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "story/VxStoryManager.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/TownViewLogic.h"

namespace {

void Frame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
  PolygonTouchMrg::Instance().Update(1.0f / 60);
}

// Builds the town with every area and slot; answers the town camera, null when the town did not build.
TownCamera* BuildTown(int town) {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  StoryDataManager::GetInstance();
  TownModel& model = *ObjectManager::GetInstance().townModel;
  model.InitModel();
  if (const auto* areas = TownMapCtrl::GetTownMapAreaListByMapID(town))
    for (ITownMapArea* a : *areas) model.SaveMapPartsByTownID(town, a->GetAreaName(), a->areaID, true);
  engine::GameObject& camObj = engine::GameObject::Create("town_camera");
  camObj.transform().set_position({17.593f, 5.324f, -20});
  engine::Camera& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  TownCamera& camera = camObj.AddComponent<TownCamera>();
  VxStoryManager::Instance().mCamera = &cam;
  VxStoryManager::Instance().m_townCamera = &camObj;
  TownViewLogic& host = engine::GameObject::Create("TownView").AddComponent<TownViewLogic>();
  TownMapCtrl::Instance().InitMap(&host, town, false);
  TownSlotManager& slots = TownSlotManager::Instance();
  slots.InitMapPartList();
  for (auto& kv : slots.GetCurTownMapParts()) {
    slots.CreateSlotSimpleCmd(kv.first, 1, SlotAtionCmd::Slot_CosplayStatic);
    slots.PlaySlotAllCmd(kv.first, {});
  }
  PolygonTouchMrg::Instance().Init(&engine::GameObject::Create("GameLayer"), nullptr);
  PolygonTouchMrg::Instance().InitPolygonTouch();
  camera.SetMoveRect({0, 0, 32.7f, 22}, 0.8f);
  engine::Input::QueueTouch(0, {320, 568}, engine::TouchPhase::Began);
  for (int i = 0; i < 5; ++i) Frame();
  return slots.GetCurTownMapParts().empty() ? nullptr : &camera;
}

void TownFrame(benchmark::State& state, int town, bool moving) {
  TownCamera* camera = BuildTown(town);
  if (!camera) {
    state.SkipWithError("the town did not build");
    return;
  }
  float t = 0;
  for (auto _ : state) {
    engine::Input::QueueTouch(0, {320, 568}, engine::TouchPhase::Stationary);
    if (moving) {
      t += 1.0f / 60;
      camera->SetCameraPos({16 + 4 * std::sin(t), 11 + 2 * std::cos(t)});
    }
    Frame();
  }
  state.counters["slots"] = static_cast<double>(TownSlotManager::Instance().GetCurTownMapParts().size());
  state.counters["in view"] = static_cast<double>(PolygonTouchMrg::Instance().renderSlotIDList.size());
  engine::ResetEngine();
}

// Town 2 with its animals placed and the heroine on patrol; null when the town did not build.
TownCamera* BuildTownWithLife() {
  TownCamera* camera = BuildTown(2);
  if (!camera) return nullptr;
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  view.AddComponent<CharacterViewLogic>();
  VxStoryManager::Instance().mCharacter = &view;
  VxStoryManager::Instance().FirstAddCharacter();
  AnimalMrg::Instance().Init();
  for (int i = 0; i < 60; ++i) {
    Frame();
    AnimalMrg::Instance().Update(1.0f / 60);
  }
  return camera;
}

void BM_TownTwoFrameWithLife(benchmark::State& state) {
  if (!BuildTownWithLife()) {
    state.SkipWithError("the town did not build");
    return;
  }
  for (auto _ : state) {
    engine::Input::QueueTouch(0, {320, 568}, engine::TouchPhase::Stationary);
    Frame();
    AnimalMrg::Instance().Update(1.0f / 60);
  }
  state.counters["animals"] = static_cast<double>(AnimalMrg::Instance().animals.size());
  engine::ResetEngine();
}

void BM_AnimalMrgUpdate(benchmark::State& state) {
  if (!BuildTownWithLife()) {
    state.SkipWithError("the town did not build");
    return;
  }
  for (auto _ : state) AnimalMrg::Instance().Update(1.0f / 60);
  state.counters["animals"] = static_cast<double>(AnimalMrg::Instance().animals.size());
  engine::ResetEngine();
}

// A 6 x 10 grid of points linked to their neighbours, searched corner to corner.
void BM_PatrolSearch60Points(benchmark::State& state) {
  StartOnTheDataPack();
  CharacterActionVo vo;
  for (int i = 0; i < 60; ++i) {
    CharacterPoint p;
    p.PointID = i;
    p.x = static_cast<float>(i % 6);
    p.y = static_cast<float>(i / 6) * 0.9f;
    if (i % 6 > 0) p.ToPoint.push_back(i - 1);
    if (i % 6 < 5) p.ToPoint.push_back(i + 1);
    if (i >= 6) p.ToPoint.push_back(i - 6);
    if (i < 54) p.ToPoint.push_back(i + 6);
    vo.Points.push_back(p);
  }
  engine::GameObject& go = engine::GameObject::Create("Cha");
  go.AddComponent<CharacterBase>();
  CharacterAi& ai = go.AddComponent<CharacterAi>();
  ai.Init(vo, false);
  for (auto _ : state) benchmark::DoNotOptimize(ai.GetPath(0, 59));
  state.counters["path"] = static_cast<double>(ai.mPath.size());
  engine::ResetEngine();
}

void BM_TownOneFrameAtRest(benchmark::State& s) { TownFrame(s, 1, false); }
void BM_TownOneFrameMoving(benchmark::State& s) { TownFrame(s, 1, true); }
void BM_TownTwoFrameAtRest(benchmark::State& s) { TownFrame(s, 2, false); }
void BM_TownTwoFrameMoving(benchmark::State& s) { TownFrame(s, 2, true); }
BENCHMARK(BM_TownOneFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownOneFrameMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownTwoFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownTwoFrameMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownTwoFrameWithLife)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalMrgUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatrolSearch60Points)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One headless frame of a full town: every area of the town open, every slot built with its look and
// touch component, the town camera (with the story camera's object), the touch picker culling the
// slots, and a finger held on the map and followed by the gestures. At rest, and with the camera
// moving every frame (so culling passes run). Town 1 and town 2 of the data pack, 60 frames a second.
#include <benchmark/benchmark.h>

#include "DataPackBench.h"

#include <cmath>
#include <memory>

#include "boot/res/AssetDatas.h"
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

void BM_TownOneFrameAtRest(benchmark::State& s) { TownFrame(s, 1, false); }
void BM_TownOneFrameMoving(benchmark::State& s) { TownFrame(s, 1, true); }
void BM_TownTwoFrameAtRest(benchmark::State& s) { TownFrame(s, 2, false); }
void BM_TownTwoFrameMoving(benchmark::State& s) { TownFrame(s, 2, true); }
BENCHMARK(BM_TownOneFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownOneFrameMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownTwoFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownTwoFrameMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

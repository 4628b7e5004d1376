#pragma once
// What the benchmarks of whole game parts start from: the engine and the game registered, a clean
// engine without console output, an in-memory store, the phone's screen and the data pack's asset table.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "activities/ActivityVO.h"

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/RegisterGame.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "ui/ViewManager.h"

inline void StartOnTheDataPack() {
  engine::RegisterEngine();
  Orv::RegisterGame();
  engine::ResetEngine();
  engine::Debug::SetConsoleEcho(false);
  engine::PlayerPrefs::UseMemory(true);
  engine::Screen::SetSize(640, 1136);
  auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(built.table);
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
}

// An event period of the activity id, running for a day from 10 s ago and shown an hour past its end.
inline ActivityVO RunningBenchPeriod(const std::string& activityId, nlohmann::ordered_json parameters) {
  ActivityVO period;
  period.id = "bench";
  period.activityId = activityId;
  period.type = 1;
  period.countdown = 1;
  period.show = 1;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  period.beginTime = now - 10;
  period.endTime = now + 86400;
  period.showTime = now + 90000;
  period.parameters = std::make_shared<const nlohmann::ordered_json>(std::move(parameters));
  return period;
}

// The phone's UI: the camera "UICamera" and a camera-space canvas under it, the view manager on them.
inline void OpenTheViewCanvas() {
  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
}

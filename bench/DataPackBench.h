#pragma once
// What the benchmarks of whole game parts start from: the engine and the game registered, a clean
// engine without console output, an in-memory store, the phone's screen and the data pack's asset table.
#include <memory>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/RegisterGame.h"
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

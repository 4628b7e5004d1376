/*
 * Starts the game's services in a fixed order when the main scene starts, then drives them from
 * one frame call. OnSceneStart goes from build mode and display through the SDK, server, audio,
 * views and resources to the first loading view, reporting a numbered step as it passes each
 * stage. OnFrame then advances the timers, town, sound and server work, and OnApplicationPause
 * switches the local notices on and off. RegisterMainScene ties the scene's name to the layout
 * that holds this component.
 */
#include "boot/YelvoMariskMain.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "boot/res/AssetDatas.h"
#include "boot/LoadingMainViewLogic.h"
#include "boot/LoadingSubViewLogic.h"
#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "characters/AnimalMrg.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "core/UserDefault.h"
#include "core/UserEventType.h"
#include "debug/options/DebugConsole.h"
#include "debug/overlays/FPSSetOrGet.h"
#include "debug/overlays/GuideDebug.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "platform/AnalyticInit.h"
#include "platform/CrashReporter.h"
#include "platform/NativeConfigVO.h"
#include "platform/PushNoticeManager.h"
#include "platform/SDKManager.h"
#include "player/GameCSVType.h"
#include "server/ServerManager.h"
#include "shop/ProductModel.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownMapCtrl.h"
#include "ui/AniButton.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
// A static inside a function is set up on first use, so the switch can be read or set at any point
// of the start-up.
bool& LogOutput() {
  static bool on = true;  // the engine's log output switch; set by the build mode at start
  return on;
}
}  // namespace

bool YelvoMariskMain::EngineLogOutput() { return LogOutput(); }

void YelvoMariskMain::SetEngineLogOutput(bool on) {
  // A developer asks for the log in every mode with YELVO_LOG; errors still reach the log listeners
  // (crash reporting, the log helper) with the console off.
  const char* forced = std::getenv("YELVO_LOG");
  // With YELVO_LOG=1 a call with false still turns the log on; unset, empty or "0" leaves the
  // caller's choice.
  if (forced && *forced && std::string(forced) != "0") on = true;
  LogOutput() = on;
  engine::Debug::SetConsoleEcho(on);
}

// Steps are sent as 1 to 6 in start order, so the last one received tells how far a start came: 3
// without 4 means it stopped around the resource check or initialisation.
void YelvoMariskMain::EnterLogEvent(int step) {
  engine::json::Value params = engine::json::Value::object();
  params["g_enter_step"] = step;
  AnalyticInit::OnEvent("g_loading_int", engine::json::Dump(params));
}

void YelvoMariskMain::OnSceneStart() {
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
  GameConst::InitPackConfigData();
  if (GameConst::GAME_MODE != GameConstMode::RELEASE) {
    SetEngineLogOutput(true);
    DebugConsole::Init();
    // The tutorial window is there for a developer build to switch on; it starts switched off.
    if (!gameObject().GetComponent<GuideDebug>()) gameObject().AddComponent<GuideDebug>();
  } else {
    SetEngineLogOutput(false);
  }
  if (!gameObject().GetComponent<FPSSetOrGet>()) gameObject().AddComponent<FPSSetOrGet>();

  // The design size goes in first, before the camera and the canvas are fitted.
  Orv::Display::Init(kDesignWidth, kDesignHeight);
  if (engine::Camera* cam = gameCamera.Get()) Orv::Display::FixCamera(*cam);
  if (engine::CanvasScaler* scaler = canvasScaler.Get()) Orv::Display::FixCanvas(*scaler);
  engine::Device::SetTargetFrameRate(kFrameRate);
  Orv::AniButton::SetDefaultSound("sound_button_click");

  SDKManager& sdk = SDKManager::Instance();
  // Null when the scene has no camera; the same object later becomes the audio container.
  engine::GameObject* cameraObject = gameCamera.Get() ? &gameCamera->gameObject() : nullptr;
  sdk.CreateSDKMessenger(cameraObject);
  // The debug flag is set before InitSDK so that it already holds while the SDK starts.
  if (GameConst::GAME_MODE == GameConstMode::DEBUG) sdk.isDebug = true;
  sdk.InitSDK();
  if (sdk.nativeManager) {
    NativeConfigVO config;
    config.supportMail = engine::Settings::GetString("support_mail");
    sdk.nativeManager->config = config;
  }
  if (sdk.vigiloManager) sdk.vigiloManager->VigiloInit();
  ServerManager::Instance().LoginGameGetUserID();
  if (sdk.payManager) sdk.payManager->SetPayListener();
  EnterLogEvent(1);
  ProductModel::Instance().InitModel();
  Orv::CrashReporter::Instance().InitCrashReport();
  // A count of -1 keeps the tick repeating each second. Timers advance through TimeManager's
  // Update in OnFrame, so no tick comes before frames run.
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &YelvoMariskMain::OnClockTick), 1.0f, -1, -1);
  EnterLogEvent(2);

  Orv::AudioManager& audio = Orv::AudioManager::Instance();
  audio.SetAudioContainer(cameraObject);
  engine::Canvas* canvas = canvasScaler.Get() ? canvasScaler->gameObject().GetComponent<engine::Canvas>() : nullptr;
  Orv::ViewManager::Instance().InitViewManager(canvas, gameLayer.Get());
  // The stored music and effect settings are applied before the first view is shown below.
  audio.SetMusicSwitch(Orv::UserDefault::Instance().IsMusicOn());
  audio.isEffectOn = Orv::UserDefault::Instance().IsEffectOn();
  EnterLogEvent(3);

  // The resource steps come before the highlight material and the loading view, as the material
  // lookup reads the resource tables.
  ResMgr::Instance().CheckResource();
  ResMgr::Instance().Init();
  EnterLogEvent(4);

  LoadHighlightMaterial();
  EnterLogEvent(5);

  if (GameConst::GAME_TYPE == GameConstType::MAIN)
    Orv::ViewManager::Instance().ShowView<LoadingMainViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  else
    Orv::ViewManager::Instance().ShowView<LoadingSubViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  PolygonTouchMrg::Instance().Init(gameLayer.Get(), uiCamera.Get());
  EnterLogEvent(6);
}

void YelvoMariskMain::LoadHighlightMaterial() {
  // The resource tables may carry the material; otherwise it comes from the named materials. A missing
  // one leaves buttons without a highlight.
  std::shared_ptr<engine::Material> material;
  if (AssetDatas::GetInstance().GetAssetData("BtnHightLIght", "")) {
    ResLoader loader;
    if (engine::Material* m = loader.LoadSync<engine::Material>("BtnHightLIght"))
      material = std::make_shared<engine::Material>(*m);
  }
  if (!material) material = engine::Material::Find("BtnHightLIght");
  if (material)
    Orv::AniButton::SetDefaultMaterial(material);
  else
    engine::Debug::LogWarning("YelvoMariskMain: no material 'BtnHightLIght'; buttons keep no highlight");
}

void YelvoMariskMain::OnClockTick(float) { Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER); }

void YelvoMariskMain::OnFrame(float dt) {
  // Timers run first, so what a timer callback changes is seen by the town, server and sound
  // updates of the same frame.
  Orv::TimeManager::Instance().Update(dt);
  PolygonTouchMrg::Instance().Update(dt);
  ServerManager::Instance().Update(dt);
  Orv::AudioManager::Instance().Update(dt);
  TownMapCtrl::Instance().Update(dt);
  AnimalMrg::Instance().Update(dt);
  // The back key is polled on Android only. The intro and other overlays switch its effect off
  // through SetBackPressedActive rather than here.
  if (engine::Device::IsAndroid() && engine::Input::GetBackKeyDown()) Orv::ViewManager::Instance().OnBackPressed();
}

// Leaving schedules the notices and returning cancels them, so they are pending only while the
// game is in the background.
void YelvoMariskMain::OnApplicationPause(bool paused) {
  if (paused) {
    engine::Debug::Log("YelvoMariskMain: to the background; scheduling the local notices");
    PushNoticeManager::Instance().OpenPushNotice();
  } else {
    engine::Debug::Log("YelvoMariskMain: back in the foreground; cancelling the local notices");
    PushNoticeManager::Instance().OnForeground();
    PushNoticeManager::Instance().ClosePushNotice();
  }
}

void YelvoMariskMain::RegisterMainScene() {
  // The callback builds the scene from its layout. If the layout or the component is missing, it
  // logs an error and no scene entry is set.
  engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) {
    engine::GameObject* root = engine::Layout::Instantiate("Scene/YelvoMariskScene");
    if (!root) {
      engine::Debug::LogError("YelvoMariskMain: the main scene layout 'Scene/YelvoMariskScene' is missing");
      return;
    }
    // The argument true extends the search to inactive children.
    if (auto* entry = root->GetComponentInChildren<YelvoMariskMain>(true))
      engine::Application::Get().SetSceneEntry(entry);
    else
      engine::Debug::LogError("YelvoMariskMain: the main scene has no YelvoMariskMain");
  });
}

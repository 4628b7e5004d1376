#pragma once
// The platform facade: one instance that holds the platform's services. Only what the framework and
// the start-up call exists so far: the notice service with its push switch, the native bridge, the
// remote configuration (empty until the platform fetches it), and, made by InitSDK, the purchase, login
// and error-report managers of the desktop stand-in. InitSDK and CreateSDKMessenger note themselves in
// Orv::CallTrace ("SDKManager.InitSDK", "SDKManager.CreateSDKMessenger").
#include <map>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "platform/NativeManager.h"
#include "platform/NoticeManager.h"
#include "platform/ThirdAccountManager.h"
#include "platform/VigiloManager.h"
#include "shop/PayManager.h"

class SDKManager {
 public:
  SDKManager();
  static SDKManager& Instance();
  static SDKManager& GetInstance() { return Instance(); }

  void SetPushState(bool isOn, const std::string& channel);
  // The persistent receiver of native messages, "SDKMessenger", under the parent; nothing without one.
  void CreateSDKMessenger(engine::GameObject* parent);
  // Makes the platform's managers (the desktop stand-in's defaults); once.
  void InitSDK();

  bool isDebug = false;
  bool isInit = false;
  engine::Handle<engine::GameObject> sdkMessenger;
  std::unique_ptr<PayManager> payManager;
  std::unique_ptr<ThirdAccountManager> thridAccountManager;
  std::unique_ptr<VigiloManager> vigiloManager;

  std::map<std::string, std::string> gameConfig;
  std::unique_ptr<NoticeManager> noticeManager;
  std::unique_ptr<NativeManager> nativeManager;
};


#pragma once
// The platform facade: one instance that holds the platform's services. Only what the framework and
// the start-up call exists so far: the notice service with its push switch, the native bridge, the
// remote configuration (empty until the platform fetches it), and, made by InitSDK, the purchase, login
// and error-report managers of the desktop stand-in. InitSDK and CreateSDKMessenger note themselves in
// Orv::CallTrace ("SDKManager.InitSDK", "SDKManager.CreateSDKMessenger").
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Callback.h"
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

  // The rewarded video of the test advert network: ready while rewardVideoReady is set. A show keeps
  // the two actions and notes itself in Orv::CallTrace ("SDKManager.ShowRewardVdeo(<tag>)"); the
  // advert's answer (FinishRewardVideo, from tests and the debug options) runs one of them.
  bool IsRewardVideoReady() const { return rewardVideoReady; }
  bool ShowRewardVdeo(const std::string& tag, engine::Action onSuccess, engine::Action onFail);
  void FinishRewardVideo(bool watched);
  bool rewardVideoReady = false;
  engine::Action rewardVideoSuccess;
  engine::Action rewardVideoFail;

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


#include "platform/SDKManager.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

SDKManager::SDKManager()
    : noticeManager(std::make_unique<NoticeManager>()), nativeManager(std::make_unique<NativeManager>()) {}

SDKManager& SDKManager::Instance() { return engine::Singleton<SDKManager>::Instance(); }

void SDKManager::SetPushState(bool isOn, const std::string& channel) { noticeManager->SetPushState(isOn, channel); }


void SDKManager::CreateSDKMessenger(engine::GameObject* parent) {
  if (!parent) return;
  Orv::CallTrace::Record("SDKManager.CreateSDKMessenger");
  engine::GameObject& messenger = engine::GameObject::Create("SDKMessenger", &parent->transform());
  sdkMessenger = &messenger;
}

void SDKManager::InitSDK() {
  if (isInit) return;
  isInit = true;
  Orv::CallTrace::Record("SDKManager.InitSDK");
  if (!noticeManager) noticeManager = std::make_unique<NoticeManager>();
  if (!nativeManager) nativeManager = std::make_unique<NativeManager>();
  payManager = std::make_unique<PayManager>();
  thridAccountManager = std::make_unique<ThirdAccountManager>();
  vigiloManager = std::make_unique<VigiloManager>();
}

bool SDKManager::ShowRewardVdeo(const std::string& tag, engine::Action onSuccess, engine::Action onFail) {
  Orv::CallTrace::Record("SDKManager.ShowRewardVdeo(" + tag + ")");
  if (!rewardVideoReady) return false;
  rewardVideoSuccess = std::move(onSuccess);
  rewardVideoFail = std::move(onFail);
  return true;
}

void SDKManager::FinishRewardVideo(bool watched) {
  engine::Action run = watched ? rewardVideoSuccess : rewardVideoFail;
  rewardVideoSuccess = {};
  rewardVideoFail = {};
  if (run) run();
}

#include "platform/SDKManager.h"

#include "engine/app/Singleton.h"

SDKManager::SDKManager()
    : noticeManager(std::make_unique<NoticeManager>()), nativeManager(std::make_unique<NativeManager>()) {}

SDKManager& SDKManager::Instance() { return engine::Singleton<SDKManager>::Instance(); }

void SDKManager::SetPushState(bool isOn, const std::string& channel) { noticeManager->SetPushState(isOn, channel); }


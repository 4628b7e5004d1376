#pragma once
// The platform facade: one instance that holds the platform's services. Only what the framework
// calls exists so far: the notice service with its push switch, the native bridge and the remote
// configuration (empty until the platform fetches it).
#include <map>
#include <memory>
#include <string>

#include "platform/NativeManager.h"
#include "platform/NoticeManager.h"

class SDKManager {
 public:
  SDKManager();
  static SDKManager& Instance();
  static SDKManager& GetInstance() { return Instance(); }

  void SetPushState(bool isOn, const std::string& channel);

  std::map<std::string, std::string> gameConfig;
  std::unique_ptr<NoticeManager> noticeManager;
  std::unique_ptr<NativeManager> nativeManager;
};


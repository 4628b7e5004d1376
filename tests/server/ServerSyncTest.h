#pragma once
// Fixture for server sync: the core fixture with the sync service logged in as a login reply would
// leave it (or not), the device offline unless a test says otherwise, and a restart that keeps the
// preference store (the service and the request queue are made anew and load what was stored).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "engine/base/Singleton.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/NativeBridge.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "server/NetManager.h"
#include "server/ServerManager.h"

namespace yelvo::test {

// The device as the game's native manager answers it: the base manager answers its fields, the Android
// variant the desktop bridge, so both are set.
inline NativeManager& Native() {
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.nativeManager) sdk.nativeManager = std::make_unique<NativeManager>();
  return *sdk.nativeManager;
}
inline void SetDeviceOnline(bool on) {
  Native().netWorkStatus = on ? 1 : 0;
  Orv::NativeBridge::Instance().ScriptAnswer(Orv::NativeBridge::kNativeManager, "getInternetConnectionStatus",
                                             int64_t{on ? 1 : 0});
}
inline void SetDeviceId(const std::string& id) {
  Native().deviceId = id;
  Orv::NativeBridge::Instance().ScriptAnswer(Orv::NativeBridge::kNativeManager, "getDeviceID", id);
}
inline void SetDeviceVersion(const std::string& version) {
  Native().versionCode = version;
  Orv::NativeBridge::Instance().ScriptAnswer(Orv::NativeBridge::kNativeManager, "getVersionCode", version);
}
// The channel and the model the login bodies carry.
inline void SetDeviceChannelAndModel(const std::string& channel, const std::string& model) {
  Native().appChannel = channel;
  Native().deviceModel = model;
  Orv::NativeBridge::Instance().ScriptAnswer(Orv::NativeBridge::kNativeManager, "getAppChannel", channel);
  Orv::NativeBridge::Instance().ScriptAnswer(Orv::NativeBridge::kNativeManager, "getDeviceModel", model);
}

class ServerSyncTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Clock::SetNowMillis(1700000000000, false);
    SetOnline(false);
  }

  static ServerManager& S() { return ServerManager::Instance(); }
  static std::vector<ServerVO>& Queue() { return S().UploadQueue(); }
  static void SetOnline(bool on) { SetDeviceOnline(on); }
  // The flags a successful full login leaves.
  static void LogIn() {
    S().CacheUploadedData = true;
    S().isLoginSuccess = true;
    S().CanUploadData = true;
  }
  static std::vector<int64_t> Ids() {
    std::vector<int64_t> ids;
    for (const auto& e : Queue()) ids.push_back(e.id);
    return ids;
  }
  // The app ends (nothing in flight) and starts again: a fresh service loads the store.
  static void Restart() {
    engine::Singleton<ServerManager>::Destroy();
    engine::Singleton<NetManager>::Destroy();
    S().InitServerData();
  }
  static nlohmann::json Stored(const std::string& key) {
    return nlohmann::json::parse(engine::PlayerPrefs::GetString(key), nullptr, false);
  }
  // The mirror as {key: value}.
  static nlohmann::ordered_json Mirror() {
    return nlohmann::ordered_json::parse(ServerManager::ParseClientData(S().serverModel.serverDataVO));
  }
};

}  // namespace yelvo::test

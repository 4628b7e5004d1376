#include "engine/app/Settings.h"
#include "engine/base/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/NativeManager.h"

std::string NativeManager::GetDeviceID() {
  if (!deviceId.empty()) return deviceId;
  deviceId = engine::Settings::GetString("device_id");
  if (deviceId.empty()) deviceId = engine::PlayerPrefs::GetString("NATIVE_DEVICE_ID");
  if (deviceId.empty()) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = "desk-";
    for (int i = 0; i < 24; ++i) id.push_back(kHex[engine::Random::Range(0, 16)]);
    deviceId = id;
    engine::PlayerPrefs::SetString("NATIVE_DEVICE_ID", deviceId);
  }
  return deviceId;
}

#include "engine/app/Settings.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/NativeManager.h"

std::string NativeManager::GetDeviceID() {
  if (!deviceId.empty()) return deviceId;
  deviceId = engine::Settings::GetString("device_id");
  if (deviceId.empty()) deviceId = engine::PlayerPrefs::GetString("NATIVE_DEVICE_ID");
  if (deviceId.empty()) {
    // The server holds a guest account by this id alone: it comes from the system's secure generator,
    // never from the game's seeded one, so nobody can work it out.
    const std::string hex = engine::SecureRandom::Hex(12);
    if (hex.empty()) return deviceId;
    deviceId = "desk-" + hex;
    engine::PlayerPrefs::SetString("NATIVE_DEVICE_ID", deviceId);
  }
  return deviceId;
}

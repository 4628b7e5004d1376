/*
 * Checks the disk on each call, so where downloads are allowed a bundle that arrives later
 * replaces the packaged one from the next call on.
 */
#include "boot/res/ResKitUtil.h"

#include "core/GameConst.h"
#include "engine/app/Screen.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

std::string ResKitUtil::AssetBundleName2Url(const std::string& name) {
  if (engine::Device::platform() != engine::RuntimePlatform::WindowsEditor && GameConst::RES_TYPE == ResConstType::BASE) {
    std::string downloaded = engine::Paths::PersistentDataPath() + "/" + name;
    if (engine::Files::Exists(downloaded)) return downloaded;
  }
  return engine::Paths::StreamingAssetsPath() + "/" + name;
}

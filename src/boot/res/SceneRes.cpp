/*
 * Marks a scene ready if its bundle's resource is already registered and open; it does not load
 * the bundle itself.
 */
#include "boot/res/SceneRes.h"

#include "boot/res/AssetBundleRes.h"
#include "boot/res/ResMgr.h"
#include "engine/base/Log.h"

bool SceneRes::LoadSync() {
  if (!CheckLoadAble() || BundleName().empty()) return false;
  auto abR = ResMgr::Instance().GetRes<AssetBundleRes>(BundleName());
  if (abR && abR->MyAssetBundle()) {
    SetState(ResState::Ready);
    return true;
  }
  engine::Debug::LogError("Failed to Load Asset, Not Find AssetBundleImage:");
  return false;
}

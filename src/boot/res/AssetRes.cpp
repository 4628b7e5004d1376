/*
 * Loads one asset out of a bundle that another resource has already opened. Both load paths look
 * up the bundle in ResMgr, hold the dependencies while reading, turn the entry's bytes into an
 * asset and finish as Ready or through OnResLoadFaild. LoadAsync only marks the state and queues
 * the object; Run does the work when its turn comes.
 */
#include "boot/res/AssetRes.h"

#include "boot/res/AssetBundleRes.h"
#include "boot/res/ResAssetKinds.h"
#include "boot/res/ResMgr.h"
#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace {
bool gLogAssets = false;
}

// Both the switch and the debug game mode are needed, so turning the switch on has no effect in
// other modes.
bool AssetRes::LogAssets() { return gLogAssets && GameConst::GAME_MODE == GameConstMode::DEBUG; }
void AssetRes::SetLogAssets(bool on) { gLogAssets = on; }

std::shared_ptr<AssetBundleRes> AssetRes::OpenBundleOrLog() const {
  auto abR = ResMgr::Instance().GetRes<AssetBundleRes>(BundleName());
  if (abR && abR->MyAssetBundle()) return abR;
  engine::Debug::LogError("Failed to Load Asset, Not Find AssetBundleImage:" + BundleName());
  if (!abR)
    engine::Debug::LogError("abR : false");
  else
    engine::Debug::LogError(std::string("AssetBundle : ") + engine::Strings::BoolText(abR->MyAssetBundle() != nullptr));
  engine::Debug::LogError("--------------------------------");
  return nullptr;
}

AssetObject AssetRes::ReadFromBundle(const AssetBundleRes& bundleRes) const {
  auto bundle = bundleRes.MyAssetBundle();
  if (!bundle) return {};
  std::string entry;
  if (!mEntry.empty() && bundle->Contains(mEntry)) {
    entry = mEntry;
  } else {
    // Fallback by file name: "Config/Item.json" is cut to "Item" and lowered to "item". Only the
    // entry's side is lowered here, so mAssetName must already be lower-case. The first match in
    // the bundle's order wins.
    for (const std::string& n : bundle->Names()) {
      std::string stem = ResAssetKinds::StripExtension(n);
      size_t slash = stem.rfind('/');
      if (slash != std::string::npos) stem = stem.substr(slash + 1);
      if (engine::Utf8::ToLower(stem) == mAssetName) {
        entry = n;
        break;
      }
    }
  }
  std::string bytes;
  // No entry or a failed read gives an empty object, which both callers treat as a failed load.
  if (entry.empty() || !bundle->Read(entry, bytes)) return {};
  return ResAssetKinds::FromBytes(entry, bytes);
}

bool AssetRes::LoadSync() {
  if (!CheckLoadAble() || BundleName().empty()) return false;
  auto abR = OpenBundleOrLog();
  // The state is still untouched here, so a missing bundle needs no OnResLoadFaild, unlike in Run,
  // where LoadAsync has already set Loading.
  if (!abR) return false;
  HoldDependRes();
  mResState = ResState::Loading;
  if (LogAssets()) engine::Debug::Log("Load Asset:" + mAssetName);
  AssetObject asset = ReadFromBundle(*abR);
  // Released before the result is checked, so that success and failure both balance HoldDependRes.
  UnHoldDependRes();
  if (!asset) {
    engine::Debug::LogError("Failed Load Asset:" + mAssetName);
    OnResLoadFaild();
    return false;
  }
  mAsset = std::move(asset);
  SetState(ResState::Ready);
  return true;
}

void AssetRes::LoadAsync() {
  if (!CheckLoadAble() || BundleName().empty()) return;
  mResState = ResState::Loading;
  ResMgr::Instance().PushIEnumeratorTask(shared_from_this());
}

engine::Routine AssetRes::DoLoadAsync(std::function<void()> finishCallback) {
  return Run(std::static_pointer_cast<AssetRes>(shared_from_this()), std::move(finishCallback));
}

engine::Routine AssetRes::Run(std::shared_ptr<AssetRes> self, std::function<void()> finish) {
  // Nobody may want the asset any more once the queued task starts. As on the other ways out,
  // finish is still called.
  if (self->mRefCount <= 0) {
    self->OnResLoadFaild();
    finish();
    co_return;
  }
  auto abR = self->OpenBundleOrLog();
  if (!abR) {
    self->OnResLoadFaild();
    finish();
    co_return;
  }
  self->HoldDependRes();
  self->mResState = ResState::Loading;
  // Reading from an open bundle is quick; the load still ends on a later frame, as a request would.
  co_await engine::NextFrame{};
  // The bundle may have been released during the wait: abR keeps the resource object alive but not
  // its bundle open, so ReadFromBundle asks for the bundle again and gives an empty object when it
  // is gone.
  AssetObject asset = self->ReadFromBundle(*abR);
  self->UnHoldDependRes();
  if (asset) {
    self->mAsset = std::move(asset);
    self->SetState(ResState::Ready);
  } else {
    engine::Debug::LogError("Failed Load Asset:" + self->mAssetName);
    self->OnResLoadFaild();
  }
  finish();
}

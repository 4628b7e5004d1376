/*
 * Opens a bundle file as a loadable resource, either at once or as a routine queued in ResMgr, and
 * lets go of it again. LoadSync does the whole job in the call; LoadAsync only queues the object,
 * and the routine made by DoLoadAsync does the opening later. Both end with the bundle in mAsset
 * and the state Ready, or in OnResLoadFaild. On release, assets read from this bundle are released
 * before the bundle is dropped.
 */
#include "boot/res/AssetBundleRes.h"

#include "boot/res/AssetRes.h"
#include "boot/res/ResKitUtil.h"
#include "boot/res/ResMgr.h"
#include "engine/base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"

std::shared_ptr<engine::Bundle> AssetBundleRes::MyAssetBundle() const { return mAsset.Shared<engine::Bundle>(); }

bool AssetBundleRes::LoadSync() {
  if (!CheckLoadAble()) return false;
  mResState = ResState::Loading;
  auto bundle = engine::Bundle::Open(ResKitUtil::AssetBundleName2Url(mAssetName));
  // A fresh load starts with the flag on, so an earlier UnloadImage(false) does not carry over.
  mUnloadFlag = true;
  if (!bundle) {
    engine::Debug::LogError("Failed Load AssetBundle:" + mAssetName);
    OnResLoadFaild();
    return false;
  }
  mAsset = AssetObject::Of(bundle);
  SetState(ResState::Ready);
  return true;
}

void AssetBundleRes::LoadAsync() {
  if (!CheckLoadAble()) return;
  mResState = ResState::Loading;
  ResMgr::Instance().PushIEnumeratorTask(shared_from_this());
}

engine::Routine AssetBundleRes::DoLoadAsync(std::function<void()> finishCallback) {
  // Run is static and takes the object by shared_ptr, so the coroutine frame itself keeps the
  // object alive while it is suspended.
  return Run(std::static_pointer_cast<AssetBundleRes>(shared_from_this()), std::move(finishCallback));
}

engine::Routine AssetBundleRes::Run(std::shared_ptr<AssetBundleRes> self, std::function<void()> finish) {
  // The references can be gone by the time the queued task starts; nothing is opened then, but
  // finish must still run to report the end of the task.
  if (self->mRefCount <= 0) {
    self->OnResLoadFaild();
    finish();
    co_return;
  }
  self->mAssetBundleCreateRequest = engine::Assets::OpenBundleAsync(ResKitUtil::AssetBundleName2Url(self->mAssetName));
  auto request = self->mAssetBundleCreateRequest;
  // The condition holds a plain pointer (the local keeps the request alive): GCC 12 may destroy the
  // temporaries of a co_await expression twice, which a captured shared_ptr does not survive.
  co_await engine::WaitUntil([raw = request.get()] { return raw->isDone(); });
  // From here CalculateProgress reads 0 again; the local still holds the request for the result
  // below.
  self->mAssetBundleCreateRequest.reset();
  self->mUnloadFlag = true;
  if (auto bundle = request->Get<engine::Bundle>()) {
    self->mAsset = AssetObject::Of(bundle);
    self->SetState(ResState::Ready);
  } else {
    engine::Debug::LogError("AssetBundleCreateRequest Not Done! Path:" + self->mAssetName);
    self->OnResLoadFaild();
  }
  finish();
}

float AssetBundleRes::CalculateProgress() const {
  return mAssetBundleCreateRequest ? mAssetBundleCreateRequest->progress() : 0.0f;
}

bool AssetBundleRes::UnloadImage(bool flag) {
  // Only records the choice for OnReleaseRes. Without an open bundle the flag stays as it was, and
  // the result is still true.
  if (MyAssetBundle()) mUnloadFlag = flag;
  return true;
}

void AssetBundleRes::OnReleaseRes() {
  if (MyAssetBundle() && mUnloadFlag) {
    // Unloading with its assets: what was loaded from this bundle goes with it.
    for (const auto& r : ResMgr::Instance().AllRes()) {
      // The names are compared exactly, so both must carry the same letter case.
      auto* a = dynamic_cast<AssetRes*>(r.get());
      if (a && a->BundleName() == mAssetName && a->State() == ResState::Ready) a->ReleaseRes();
    }
  }
  // Drops only this object's share; a holder of the pointer from MyAssetBundle keeps the bundle
  // object alive.
  mAsset.Unload();
}

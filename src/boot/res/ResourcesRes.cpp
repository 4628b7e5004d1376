#include "boot/res/ResourcesRes.h"

#include "boot/res/ResAssetKinds.h"
#include "boot/res/ResMgr.h"
#include "engine/base/Log.h"
#include "engine/assets/Assets.h"

bool ResourcesRes::LoadSync() {
  if (!CheckLoadAble() || mAssetName.empty()) return false;
  mResState = ResState::Loading;
  AssetObject asset = ResAssetKinds::LoadBuiltin(mPath);
  if (!asset) {
    engine::Debug::LogError("Failed to Load Asset From Resources:" + mPath);
    mResState = ResState::Waiting;
    NotifyResEvent(false);
    return false;
  }
  mAsset = std::move(asset);
  SetState(ResState::Ready);
  return true;
}

void ResourcesRes::LoadAsync() {
  if (!CheckLoadAble() || mAssetName.empty()) return;
  mResState = ResState::Loading;
  ResMgr::Instance().PushIEnumeratorTask(shared_from_this());
}

engine::Routine ResourcesRes::DoLoadAsync(std::function<void()> finishCallback) {
  return Run(std::static_pointer_cast<ResourcesRes>(shared_from_this()), std::move(finishCallback));
}

engine::Routine ResourcesRes::Run(std::shared_ptr<ResourcesRes> self, std::function<void()> finish) {
  if (self->mRefCount <= 0) {
    // Every holder let go before this load's turn: nothing is read.
    self->mResState = ResState::Waiting;
    self->NotifyResEvent(false);
    finish();
    co_return;
  }
  // The engine request reads the file over frames; the asset is made from it once it is done. A
  // folder (an atlas) has no file to read and is made on the next frame.
  if (engine::Assets::Exists("bytes", self->mPath)) {
    self->mResourceRequest = engine::Assets::LoadAsync("bytes", self->mPath);
    auto request = self->mResourceRequest;
    // The condition holds a plain pointer (the local keeps the request alive): GCC 12 may destroy the
    // temporaries of a co_await expression twice, which a captured shared_ptr does not survive.
    co_await engine::WaitUntil([raw = request.get()] { return raw->isDone(); });
    self->mResourceRequest.reset();
    engine::Assets::Unload(self->mPath);
  } else {
    co_await engine::NextFrame{};
  }
  AssetObject asset = ResAssetKinds::LoadBuiltin(self->mPath);
  if (asset) {
    self->mAsset = std::move(asset);
    self->SetState(ResState::Ready);
  } else {
    engine::Debug::LogError("Failed to Load Resources:" + self->mAssetName);
    self->mResState = ResState::Waiting;
    self->NotifyResEvent(false);
  }
  finish();
}

float ResourcesRes::CalculateProgress() const { return mResourceRequest ? mResourceRequest->progress() : 0.0f; }

void ResourcesRes::OnReleaseRes() {
  Res::OnReleaseRes();
  ResAssetKinds::UnloadBuiltin(mPath);
}

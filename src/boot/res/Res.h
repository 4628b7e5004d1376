#pragma once
// Base of the four resource kinds (built-in resource, bundle, asset in a bundle, scene in a bundle).
// States run Waiting -> Loading -> Ready -> (sweep) Waiting; a failed load returns to Waiting and may
// be tried again. Listeners live from registration to the next notification.
//
// Resource objects are made and registered by ResMgr::CreateRes and shared (std::shared_ptr) by the
// loaders that hold them; a running load routine keeps its object alive.
#include <memory>
#include <string>
#include <vector>

#include "boot/res/IEnumeratorTask.h"
#include "boot/res/IRes.h"

class Res : public IRes, public IEnumeratorTask, public std::enable_shared_from_this<Res> {
 public:
  explicit Res(std::string assetName) : mAssetName(std::move(assetName)) {}

  const std::string& AssetName() const override { return mAssetName; }
  ResState State() const override { return mResState; }
  const AssetObject& Asset() const override { return mAsset; }
  float Progress() const override;
  int RefCount() const override { return mRefCount; }
  void Retain(const void* owner = nullptr) override;
  void Release(const void* owner = nullptr) override;
  void RegisteResListener(const ResListener& listener) override;
  void UnRegisteResListener(const ResListener& listener) override;
  bool UnloadImage(bool flag) override;
  bool LoadSync() override { return false; }
  void LoadAsync() override {}
  const std::vector<std::string>* GetDependResList() const override { return nullptr; }
  bool IsDependResLoadFinish() const override;
  bool ReleaseRes() override;
  engine::Routine DoLoadAsync(std::function<void()> finishCallback) override;

  std::string ToString() const;
  size_t ListenerCount() const { return mResListener.size(); }

 protected:
  // Storing Ready tells every listener of success and empties the list.
  void SetState(ResState state);
  void NotifyResEvent(bool success);
  void OnResLoadFaild();
  bool CheckLoadAble() const { return mResState == ResState::Waiting; }
  void HoldDependRes();
  void UnHoldDependRes();
  virtual float CalculateProgress() const { return 0; }
  virtual void OnReleaseRes();
  virtual void Recycle2Cache() {}

  int mRefCount = 0;
  std::string mAssetName;
  ResState mResState = ResState::Waiting;
  AssetObject mAsset;
  std::vector<ResListener> mResListener;
};

/*
 * Declares the resource that stands for one bundle file and names the bundles it depends on. The
 * public load calls lead to the static routine Run, and the result is kept in the base class's
 * asset.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "boot/res/Res.h"

namespace engine {
class AssetRequest;
class Bundle;
}  // namespace engine

// A bundle file (a zip with the data folder's layout), found by ResKitUtil::AssetBundleName2Url.
class AssetBundleRes : public Res {
 public:
  AssetBundleRes(std::string assetName, std::vector<std::string> depends)
      : Res(std::move(assetName)), mDependResList(std::move(depends)) {}

  // The open bundle; null until Ready.
  std::shared_ptr<engine::Bundle> MyAssetBundle() const;
  bool LoadSync() override;
  void LoadAsync() override;
  engine::Routine DoLoadAsync(std::function<void()> finishCallback) override;
  const std::vector<std::string>* GetDependResList() const override { return &mDependResList; }
  bool UnloadImage(bool flag) override;
  bool unloadFlag() const { return mUnloadFlag; }

 protected:
  float CalculateProgress() const override;
  void OnReleaseRes() override;

 private:
  static engine::Routine Run(std::shared_ptr<AssetBundleRes> self, std::function<void()> finish);

  // True: releasing the bundle also releases the Ready assets read from it. False: they stay
  // loaded.
  bool mUnloadFlag = true;
  std::vector<std::string> mDependResList;
  // Set only while an asynchronous open is running; CalculateProgress reads it.
  std::shared_ptr<engine::AssetRequest> mAssetBundleCreateRequest;
};

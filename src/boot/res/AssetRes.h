#pragma once
#include <memory>
#include <string>
#include <vector>

#include "boot/res/Res.h"

class AssetBundleRes;

// One asset inside a bundle. The bundle must be open (held and loaded by the same loader, which holds
// dependencies first) before the asset loads. The entry is the table path when it names one, else the
// bundle entry whose file name without extension is the asset name (any letter case).
class AssetRes : public Res {
 public:
  AssetRes(std::string assetName, std::string bundleName, std::string entry = {})
      : Res(std::move(assetName)), mAssetBundleArray{std::move(bundleName)}, mEntry(std::move(entry)) {}

  const std::string& BundleName() const { return mAssetBundleArray[0]; }
  bool LoadSync() override;
  void LoadAsync() override;
  engine::Routine DoLoadAsync(std::function<void()> finishCallback) override;
  const std::vector<std::string>* GetDependResList() const override { return &mAssetBundleArray; }

  // Whether debug builds log each asset read from a bundle ("Load Asset:" + name).
  static bool LogAssets();
  static void SetLogAssets(bool on);

 protected:
  // The holding bundle when it is registered and open; otherwise logs why not (the four error lines).
  std::shared_ptr<AssetBundleRes> OpenBundleOrLog() const;
  float CalculateProgress() const override { return 0.0f; }

 private:
  static engine::Routine Run(std::shared_ptr<AssetRes> self, std::function<void()> finish);
  AssetObject ReadFromBundle(const AssetBundleRes& bundle) const;

  std::vector<std::string> mAssetBundleArray;
  std::string mEntry;
};

/*
 * Declares a resource read from the built-in assets, either at once or through the manager's task
 * queue.
 */
#pragma once
#include <memory>
#include <string>

#include "boot/res/Res.h"

namespace engine {
class AssetRequest;
}

// An asset of the app's built-in resources, at its path among them (see ResAssetKinds).
class ResourcesRes : public Res {
 public:
  ResourcesRes(std::string assetName, std::string path) : Res(std::move(assetName)), mPath(std::move(path)) {}

  const std::string& path() const { return mPath; }
  bool LoadSync() override;
  void LoadAsync() override;
  engine::Routine DoLoadAsync(std::function<void()> finishCallback) override;

 protected:
  float CalculateProgress() const override;
  void OnReleaseRes() override;

 private:
  // Static with an owning pointer, so the object outlives each suspension of the routine.
  static engine::Routine Run(std::shared_ptr<ResourcesRes> self, std::function<void()> finish);

  // Null except during a file read; progress is then 0.
  std::shared_ptr<engine::AssetRequest> mResourceRequest;
  std::string mPath;
};

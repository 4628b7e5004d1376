#pragma once
#include <string>

// The marker of a configuration-table field: the asset that fills it.
class StaticDataListMeta {
 public:
  explicit StaticDataListMeta(std::string assetName) : assetName_(std::move(assetName)) {}
  virtual ~StaticDataListMeta() = default;
  // The asset name to load (the declared name, unchanged).
  virtual std::string filePath() const { return assetName_; }
  const std::string& assetName() const { return assetName_; }

 private:
  std::string assetName_;
};

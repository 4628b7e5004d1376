#pragma once
#include "boot/res/AssetRes.h"

// A scene inside a bundle: nothing to read, it only needs its bundle open.
class SceneRes : public AssetRes {
 public:
  using AssetRes::AssetRes;
  bool LoadSync() override;
  void LoadAsync() override { LoadSync(); }
};

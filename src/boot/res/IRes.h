#pragma once
// A resource object: one asset of the asset tables while the game uses it. It loads the asset, counts
// the loaders that hold it, tells listeners when loading ends and frees the asset when the resource
// manager's sweep finds nobody holds it. Only the per-owner loaders drive resource objects.
#include <string>
#include <vector>

#include "boot/res/AssetObject.h"
#include "boot/res/ResState.h"
#include "engine/scene/Callback.h"

class IRes;
// (success, the resource). Comparable by owner and key, so a loader can unregister its handler.
using ResListener = engine::Callback<void(bool, IRes&)>;

class IRes {
 public:
  virtual ~IRes() = default;
  virtual const std::string& AssetName() const = 0;
  virtual ResState State() const = 0;
  virtual const AssetObject& Asset() const = 0;
  virtual float Progress() const = 0;
  virtual int RefCount() const = 0;
  virtual void Retain(const void* owner = nullptr) = 0;
  virtual void Release(const void* owner = nullptr) = 0;
  virtual void RegisteResListener(const ResListener& listener) = 0;
  virtual void UnRegisteResListener(const ResListener& listener) = 0;
  virtual bool UnloadImage(bool flag) = 0;
  virtual bool LoadSync() = 0;
  virtual void LoadAsync() = 0;
  // Names of the resources this one needs loaded first; null when none.
  virtual const std::vector<std::string>* GetDependResList() const = 0;
  virtual bool IsDependResLoadFinish() const = 0;
  // Frees the asset unless it is loading; true when the object may be dropped.
  virtual bool ReleaseRes() = 0;
};

#pragma once
// A per-owner asset loader. It asks the resource manager for the resource objects of the names it needs
// (with everything they depend on), holds each once, loads them synchronously or asynchronously, caches
// the sprites it made, and gives everything back when its owner closes (Dispose). Assets are shared
// between loaders through the manager's registry and freed only when no loader holds them. Names are
// compared in lower case.
//
// LoadSync<T>(name) answers the asset when it is a T: engine::TextAsset, engine::GameObject (a layout
// template: instantiate it, never change it), engine::Texture2D, engine::AudioClip, AtlasAsset,
// engine::Bundle, or engine::Sprite (through the sprite's atlas or picture). The pointer stays valid
// while this loader holds the name.
//
// Main thread only. A loader may be used again after Dispose; destroying it releases what it holds.
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "boot/res/IRes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Callback.h"

class ResLoader {
 public:
  ResLoader() = default;
  virtual ~ResLoader();
  ResLoader(const ResLoader&) = delete;
  ResLoader& operator=(const ResLoader&) = delete;

  template <class T>
  T* LoadSync(const std::string& assetName) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, engine::Sprite>) {
      return LoadSprite(assetName);
    } else {
      const AssetObject* a = DoLoadSync(assetName);
      return a ? a->As<T>() : nullptr;
    }
  }

  // The same, shared: for assets that others keep (a clip added to an animation component).
  template <class T>
  std::shared_ptr<T> LoadSyncShared(const std::string& assetName) {
    const AssetObject* a = DoLoadSync(assetName);
    return a ? a->Shared<T>() : nullptr;
  }

  // Holds the names (from the last to the first) for the next LoadAsync.
  void Add2Load(const std::vector<std::string>& assetNames);
  void Add2Load(const std::string& assetName);
  // Loads everything held and not loaded yet; the listener runs once, when nothing is loading any more
  // (at once when nothing is). Bundles start first; other resources once every bundle of this loader
  // has ended and their own dependencies are ready. Failures count as ended.
  void LoadAsync(engine::Action listener);
  void LoadAsync(std::function<void()> listener) { LoadAsync(engine::Action::Forever(std::move(listener))); }
  // 1 when nothing waits to start; otherwise the share of held resources done plus the progress of
  // those still waiting.
  float Progress() const;

  void ReleaseRes(const std::string& assetName);
  // Gives everything back and drops a pending listener without calling it.
  void ReleaseAllRes();
  virtual void Dispose();

  bool Holds(const std::string& assetName) const;
  size_t HeldCount() const { return mResList.size(); }
  size_t WaitingCount() const { return mWaitLoadList.size(); }
  int LoadingCount() const { return mLoadingCount; }
  // Held names in the order kept (bundles first).
  std::vector<std::string> HeldNames() const;

 private:
  // The private steps take names already lower-cased by the public calls.
  bool HoldsLowered(const std::string& name) const;
  void AddLowered(const std::string& name);
  const AssetObject* DoLoadSync(const std::string& assetName);
  engine::Sprite* LoadSprite(const std::string& spriteName);
  void AddRes2Array(const std::shared_ptr<IRes>& res);
  void RunPass();
  void OnResLoadFinish(bool success, IRes& res);
  void TakeAndCallListener();
  ResListener FinishHandler();
  void LetGoOfAll(bool markDirty);

  std::vector<std::shared_ptr<IRes>> mResList;
  std::list<std::shared_ptr<IRes>> mWaitLoadList;
  std::unordered_map<std::string, engine::Sprite> mSpriteDict;  // a none sprite is a cached miss
  engine::Action mListener;
  int mLoadingCount = 0;
  int mLoadingBundleCount = 0;
  bool inPass_ = false;
  bool passAgain_ = false;
};

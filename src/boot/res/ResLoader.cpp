/*
 * Holds a set of resources for one owner and loads those not ready yet, at once or asynchronously.
 * Adding a name retains its resource, queues it in mWaitLoadList unless it is Ready, and adds its
 * dependencies. DoLoadSync empties that queue in a loop, while LoadAsync makes a first pass over
 * it and OnResLoadFinish asks for further ones. mLoadingCount covers queued and started loads; the
 * listener runs when it reaches zero.
 */
#include "boot/res/ResLoader.h"

#include "boot/res/AssetBundleRes.h"
#include "boot/res/AtlasAsset.h"
#include "boot/res/ResMgr.h"
#include "boot/res/SpriteSearch.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Utf8.h"

namespace {
bool IsBundle(const IRes& r) { return dynamic_cast<const AssetBundleRes*>(&r) != nullptr; }
}  // namespace

ResLoader::~ResLoader() { LetGoOfAll(ResMgr::Existing() != nullptr); }

ResListener ResLoader::FinishHandler() {
  // The owner and key identify the handler, so one built later compares equal and
  // UnRegisteResListener can find the one RunPass registered.
  return ResListener(engine::OwnerRef::Forever(), {this, "ResLoader.OnResLoadFinish"},
                     [this](bool ok, IRes& r) { OnResLoadFinish(ok, r); });
}

bool ResLoader::Holds(const std::string& assetName) const { return HoldsLowered(engine::Utf8::ToLower(assetName)); }

bool ResLoader::HoldsLowered(const std::string& name) const {
  for (auto it = mResList.rbegin(); it != mResList.rend(); ++it)
    if ((*it)->AssetName() == name) return true;
  return false;
}

std::vector<std::string> ResLoader::HeldNames() const {
  std::vector<std::string> out;
  for (const auto& r : mResList) out.push_back(r->AssetName());
  return out;
}

void ResLoader::Add2Load(const std::vector<std::string>& assetNames) {
  // Entries go to the front of the waiting list, so walking backwards keeps the given order: {a,
  // b} without dependencies adds b, then a, and waits as a, b.
  for (auto it = assetNames.rbegin(); it != assetNames.rend(); ++it) Add2Load(*it);
}

void ResLoader::Add2Load(const std::string& assetName) { AddLowered(engine::Utf8::ToLower(assetName)); }

void ResLoader::AddLowered(const std::string& name) {
  // A name is held before its dependencies are added, so this test also ends the recursion when
  // two resources depend on each other.
  if (HoldsLowered(name)) return;
  auto res = ResMgr::Instance().CreateLowered(name);
  if (!res) return;
  AddRes2Array(res);
  if (const auto* deps = res->GetDependResList()) {
    const std::vector<std::string> copy = *deps;
    for (const auto& d : copy) AddLowered(d);
  }
}

void ResLoader::AddRes2Array(const std::shared_ptr<IRes>& res) {
  if (HoldsLowered(res->AssetName())) return;
  res->Retain(this);
  if (IsBundle(*res))
    mResList.insert(mResList.begin(), res);
  else
    mResList.push_back(res);
  if (res->State() != ResState::Ready) {
    ++mLoadingCount;
    // Dependencies are added after their owner and so land before it: on an empty loader, asset A
    // in bundle B waits as B, A, and DoLoadSync pops B first.
    mWaitLoadList.push_front(res);
  }
}

// Loads everything waiting, not only the named asset, and ignores what LoadSync returns. The
// result may therefore point to an empty asset, which is why LoadSprite tests both the pointer and
// the asset.
const AssetObject* ResLoader::DoLoadSync(const std::string& assetName) {
  const std::string name = engine::Utf8::ToLower(assetName);
  AddLowered(name);
  while (!mWaitLoadList.empty()) {
    auto res = mWaitLoadList.front();
    mWaitLoadList.pop_front();
    --mLoadingCount;
    res->LoadSync();
  }
  auto res = ResMgr::Instance().FindLowered(name);
  if (!res) {
    engine::Debug::LogWarning("Failed to Load ResName:" + name);
    return nullptr;
  }
  return &res->Asset();
}

engine::Sprite* ResLoader::LoadSprite(const std::string& spriteName) {
  const std::string key = engine::Utf8::ToLower(spriteName);
  if (auto it = mSpriteDict.find(key); it != mSpriteDict.end()) return it->second ? &it->second : nullptr;
  auto holder = SpriteSearch::FromLowered(key);
  if (!holder || holder->empty()) {
    engine::Debug::LogWarning("Not Find Sprite Name:" + spriteName);
    return nullptr;
  }
  const AssetObject* asset = DoLoadSync(*holder);
  if (!asset || !*asset) return nullptr;
  engine::Sprite sprite;
  if (auto* tex = asset->As<engine::Texture2D>()) {
    engine::SpriteInfo info;
    info.width = tex->width;
    info.height = tex->height;
    info.texture = *holder;
    info.textureRect = engine::Rect{0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
    engine::SpriteCatalog::Register(spriteName, info);
    sprite = engine::Sprite(spriteName);
  } else if (auto* atlas = asset->As<AtlasAsset>()) {
    sprite = atlas->GetSprite(spriteName);
  } else {
    engine::Debug::LogError("Not Find Sprite Name:" + spriteName);
    return nullptr;
  }
  // An empty sprite is stored too, so a name the atlas lacks is not searched again. Pointers to
  // unordered_map elements survive later insertions, so the result stays usable until the
  // dictionary is cleared.
  auto& slot = mSpriteDict[key] = sprite;
  return slot ? &slot : nullptr;
}

void ResLoader::LoadAsync(engine::Action listener) {
  mListener = std::move(listener);
  mLoadingBundleCount = 0;
  for (const auto& r : mWaitLoadList)
    if (IsBundle(*r)) ++mLoadingBundleCount;
  RunPass();
}

void ResLoader::RunPass() {
  // A load that ends inside its own start (a scene, a failure) finishes re-entrantly; its pass runs
  // after this walk instead of inside it.
  if (inPass_) {
    passAgain_ = true;
    return;
  }
  if (mLoadingCount == 0) {
    TakeAndCallListener();
    return;
  }
  inPass_ = true;
  do {
    passAgain_ = false;
    for (auto it = mWaitLoadList.begin(); it != mWaitLoadList.end();) {
      auto res = *it;
      const bool bundle = IsBundle(*res);
      // Bundles start at once; the rest wait for the bundles and their own dependencies. With
      // bundle B and asset A the counts are 2 and 1: the pass starts B and skips A, B's end makes
      // them 1 and 0, and the next pass starts A.
      if (!bundle && !(res->IsDependResLoadFinish() && mLoadingBundleCount == 0)) {
        ++it;
        continue;
      }
      it = mWaitLoadList.erase(it);
      if (res->State() == ResState::Ready) {
        --mLoadingCount;
        if (bundle) --mLoadingBundleCount;
      } else {
        res->RegisteResListener(FinishHandler());
        res->LoadAsync();
      }
    }
  } while (passAgain_);
  inPass_ = false;
  if (mLoadingCount == 0) TakeAndCallListener();
}

// The success flag is not used: a failed load counts as ended, so the listener also runs when some
// assets did not load.
void ResLoader::OnResLoadFinish(bool, IRes& res) {
  --mLoadingCount;
  if (IsBundle(res)) --mLoadingBundleCount;
  RunPass();
  if (mLoadingCount == 0 && !inPass_ && mListener) TakeAndCallListener();
}

void ResLoader::TakeAndCallListener() {
  // The member is emptied before the call, so a listener that starts another LoadAsync does not
  // have its new listener wiped.
  engine::Action l = std::move(mListener);
  mListener = {};
  if (l) l();
}

float ResLoader::Progress() const {
  if (mWaitLoadList.empty()) return 1.0f;
  // Waiting entries are also held, so the divisor is at least 1 here. With 4 held and 2 waiting at
  // zero progress, p is 0.25 * 2 = 0.5.
  const float u = 1.0f / static_cast<float>(mResList.size());
  float p = u * static_cast<float>(static_cast<int>(mResList.size()) - mLoadingCount);
  for (const auto& r : mWaitLoadList) p += u * r->Progress();
  return p;
}

void ResLoader::ReleaseRes(const std::string& assetName) {
  if (assetName.empty()) return;
  auto res = ResMgr::Instance().FindLowered(engine::Utf8::ToLower(assetName));
  if (!res) return;
  for (auto it = mWaitLoadList.begin(); it != mWaitLoadList.end(); ++it) {
    if (*it == res) {
      mWaitLoadList.erase(it);
      // Giving up the last outstanding load drops the listener without calling it.
      if (--mLoadingCount == 0) mListener = {};
      break;
    }
  }
  for (auto it = mResList.begin(); it != mResList.end(); ++it) {
    if (*it == res) {
      mResList.erase(it);
      res->UnRegisteResListener(FinishHandler());
      res->Release(this);
      ResMgr::Instance().ClearOnUpdate();
      break;
    }
  }
}

void ResLoader::LetGoOfAll(bool markDirty) {
  mListener = {};
  mLoadingCount = 0;
  mLoadingBundleCount = 0;
  mWaitLoadList.clear();
  if (mResList.empty()) return;
  const ResListener handler = FinishHandler();
  for (const auto& r : mResList) {
    r->UnRegisteResListener(handler);
    r->Release(this);
  }
  mResList.clear();
  if (markDirty)
    if (ResMgr* m = ResMgr::Existing()) m->ClearOnUpdate();
}

void ResLoader::ReleaseAllRes() { LetGoOfAll(true); }

void ResLoader::Dispose() {
  ReleaseAllRes();
  // Ends the sprite pointers given out by LoadSprite; ReleaseAllRes alone keeps the dictionary.
  mSpriteDict.clear();
}

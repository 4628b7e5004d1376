#pragma once
// Built-in resources addressed by path, as the game names them ("Prefab/UserTivra/PanelStretchStretch").
//
// Lookup of (kind, path): the path is taken relative to the data folder (Paths::DataDir(), or
// SetRoot), with '\' read as '/' and a leading '/' dropped; ".." is refused. Sources are searched in
// this order, and the first hit wins:
//   1. mounted bundles, the most recently mounted first;
//   2. the data folder.
// Within a source the file is path + each extension of the kind, in the kind's order, then the path
// exactly as given (so "Config/table.json" also works). Names are case-sensitive.
//   kind "text"   (TextAsset)   .txt .json .csv .bytes .xml .yaml .html .htm .fnt
//   kind "bytes"  (TextAsset)   .bytes .txt .json .csv .png .jpg .ogg .wav .mp3 .ttf
//   kind "json"   (json::Value) .json .txt
// Later steps register their own kinds (layouts, curves, clips, skeletons) with RegisterLoader.
//
// Loaded objects are cached per (kind, path) until Unload/UnloadUnused/Reset. A missing asset gives
// null and a logged error (use Exists for optional assets). Asynchronous requests finish over
// frames: each Step() (the frame's asset-loads slot) moves every pending request on by one step;
// a request needs max(1, ceil(size / AsyncBytesPerStep())) steps and loads on its last one.
#include <functional>
#include <memory>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Callback.h"

namespace engine {

class Bundle;

// Text or binary content of a file (Unity's TextAsset): `bytes` as read, text() the same bytes.
struct TextAsset {
  std::string path;   // as requested
  std::string file;   // the file that was found, with its extension
  std::string bytes;
  const std::string& text() const { return bytes; }
};

// What a loader gets: the file found and its content.
struct AssetSource {
  std::string kind;
  std::string path;    // as requested (normalised)
  std::string file;    // the entry found, relative to its source, with its extension
  std::string origin;  // the data folder or the bundle's file
  std::string bytes;
};

// An asynchronous load (Unity's ResourceRequest / AssetBundleCreateRequest). Poll isDone() from a
// routine, or give a completion callback that Step() runs once, when the owner is still alive.
class AssetRequest {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : static_cast<float>(stepsDone_) / static_cast<float>(stepsNeeded_); }
  // The result once done; null when the asset was missing, failed to load or the request was dropped.
  const std::shared_ptr<void>& asset() const { return asset_; }
  template <class T>
  std::shared_ptr<T> Get() const {
    return type_ == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(asset_) : nullptr;
  }
  const std::string& path() const { return path_; }
  void OnCompleted(Callback<void(AssetRequest&)> cb) { completed_ = std::move(cb); }

 private:
  friend class Assets;
  std::string kind_, path_;
  std::shared_ptr<void> asset_;
  std::type_index type_ = std::type_index(typeid(void));
  int stepsNeeded_ = 1;
  int stepsDone_ = 0;
  bool done_ = false;
  Callback<void(AssetRequest&)> completed_;
};

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<void>(const AssetSource&)>;

  // Typed loads; null (and a log line) when missing or unreadable.
  static std::shared_ptr<const TextAsset> LoadText(const std::string& path);
  static std::shared_ptr<const TextAsset> LoadBytes(const std::string& path);
  static std::shared_ptr<const nlohmann::ordered_json> LoadJson(const std::string& path);
  // A registered kind; null with an error when the kind's type is not T.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& kind, const std::string& path) {
    return std::static_pointer_cast<T>(LoadAs(kind, path, typeid(T)));
  }
  static bool Exists(const std::string& kind, const std::string& path);
  // The file at exactly this path (with its extension), from the mounted bundles or the data folder,
  // read once and not cached; null without a log line when there is none. For callers that already
  // know the file (the resource stack's asset tables list it) and keep the text themselves.
  static std::shared_ptr<const TextAsset> ReadTextFile(const std::string& file);
  // A built-in text read once and unloaded straight away (a configuration record, a manifest); none,
  // without a log line, when it is missing.
  static std::optional<std::string> ReadTextOnce(const std::string& path);
  // Where (kind, path) would load from: "<origin>:<file>", or "" when nothing matches.
  static std::string Locate(const std::string& kind, const std::string& path);
  // Asset paths (without extension) of the files under `folder`, from the data folder and the
  // mounted bundles, sorted and without duplicates.
  static std::vector<std::string> List(const std::string& folder);

  static std::shared_ptr<AssetRequest> LoadAsync(const std::string& kind, const std::string& path);
  // Opens a bundle file over frames; the request's asset is the Bundle (not yet mounted).
  static std::shared_ptr<AssetRequest> OpenBundleAsync(const std::string& file);
  static void Step();
  static int PendingCount();
  static void SetAsyncBytesPerStep(int64_t bytes);  // default 4 MiB
  static int64_t AsyncBytesPerStep();

  static void Mount(const std::shared_ptr<Bundle>& bundle);
  // With unloadLoaded, objects cached from this bundle are dropped too (Unity's Unload(true)).
  static void Unmount(const std::shared_ptr<Bundle>& bundle, bool unloadLoaded = false);
  static std::vector<std::shared_ptr<Bundle>> Mounted();

  static void Unload(const std::string& path);  // every kind cached for this path
  static int UnloadUnused();                    // cached objects nobody else holds; returns the count
  static int CachedCount();

  // Extensions are tried in order ("" or none: only the path as given). Replaces a kind's loader.
  static void RegisterLoader(const std::string& kind, std::vector<std::string> extensions, std::type_index type,
                             Loader loader);
  template <class T>
  static void RegisterLoader(const std::string& kind, std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const AssetSource&)> loader) {
    RegisterLoader(kind, std::move(extensions), typeid(T),
                   [loader = std::move(loader)](const AssetSource& s) -> std::shared_ptr<void> { return loader(s); });
  }
  static bool HasLoader(const std::string& kind);
  static void UnregisterLoader(const std::string& kind);

  static void SetRoot(const std::string& dir);  // "" returns to Paths::DataDir()
  static std::string Root();
  // Drops the cache, the mounted bundles, the pending requests (they read as done with no asset and
  // run no callback) and the root override; registered loaders stay.
  static void Reset();

 private:
  static std::shared_ptr<void> LoadAs(const std::string& kind, const std::string& path, std::type_index type);
};

}  // namespace engine

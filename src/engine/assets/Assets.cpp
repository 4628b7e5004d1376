/*
 * Finds asset files in mounted bundles or the data folder, turns them into objects with the loader
 * of their kind, and caches the results. Typed loads go through LoadAs, which checks the kind and
 * type, normalises the path, tries the cache, and only then has Find read the bytes for the
 * loader. Asynchronous requests queue a closure that makes the same call later, run by Step on the
 * request's last step. Kinds, cache, mounts and queue share one State, built on first use together
 * with its frame and reset hooks.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

namespace engine {
namespace {

struct KindInfo {
  std::vector<std::string> extensions;
  // What the loader's untyped pointer really holds. LoadAs compares it with the type asked for,
  // which is what makes the callers' static casts valid.
  std::type_index type = std::type_index(typeid(void));
  Assets::Loader loader;
};

struct CacheEntry {
  std::shared_ptr<void> object;
  // The bundle's file or the root folder the object came from; Unmount uses it to pick what to
  // drop.
  std::string origin;
};

// The work runs on the request's last step and gives the object with its type, which
// AssetRequest::Get checks.
struct Pending {
  std::shared_ptr<AssetRequest> request;
  std::function<std::pair<std::shared_ptr<void>, std::type_index>()> work;
};

struct State {
  std::map<std::string, KindInfo> kinds;
  // Keyed by kind and normalised path, so the same file loaded as "text" and as "bytes" has two
  // entries.
  std::map<std::pair<std::string, std::string>, CacheEntry> cache;
  std::vector<std::shared_ptr<Bundle>> mounted;  // in mount order; searched from the back
  std::vector<Pending> pending;
  std::string root;
  int64_t bytesPerStep = 4 << 20;
};

void RegisterBuiltInKinds(State& s);

State& S() {
  static State* s = [] {
    // The built-in kinds are given the new state directly, because calling S() from inside its own
    // initialiser would re-enter it. The hooks may use S(), as they run later.
    auto* st = new State();  // lives for the process; Reset() empties it
    RegisterBuiltInKinds(*st);
    // The frame loop drives asynchronous loads; the engine reset empties the cache between tests.
    Application::Get().AddHook(FrameSlot::AssetLoads, "assets", [](float) { Assets::Step(); });
    AddEngineResetHook("Assets", [] { Assets::Reset(); });
    return st;
  }();
  return *s;
}

std::shared_ptr<void> LoadTextAsset(const AssetSource& src) {
  auto t = std::make_shared<TextAsset>();
  t->path = src.path;
  t->file = src.file;
  t->bytes = src.bytes;
  return t;
}

void RegisterBuiltInKinds(State& s) {
  s.kinds["text"] = {{".txt", ".json", ".csv", ".bytes", ".xml", ".yaml", ".html", ".htm", ".fnt"},
                     typeid(TextAsset), LoadTextAsset};
  // Same type as "text" but another order: with both a.txt and a.bytes present, "text" finds a.txt
  // and "bytes" finds a.bytes.
  s.kinds["bytes"] = {{".bytes", ".txt", ".json", ".csv", ".png", ".jpg", ".ogg", ".wav", ".mp3", ".ttf"},
                      typeid(TextAsset), LoadTextAsset};
  s.kinds["json"] = {{".json", ".txt"}, typeid(json::Value), [](const AssetSource& src) -> std::shared_ptr<void> {
                       auto v = std::make_shared<json::Value>();
                       // Null on a parse error; LoadAs then reports the failure and caches
                       // nothing.
                       if (!json::TryParse(src.bytes, *v, src.origin + ":" + src.file)) return nullptr;
                       return v;
                     }};
}

// Asset paths are relative, with '/' separators and no way out of their source.
bool AlreadyNormal(std::string_view in) {
  if (in.empty() || in.front() == '/') return false;
  size_t start = 0;
  while (start <= in.size()) {
    size_t end = in.find('/', start);
    if (end == std::string_view::npos) end = in.size();
    const std::string_view part = in.substr(start, end - start);
    // An empty part means a doubled '/', allowed only at the very end, so "ui/" passes as it is.
    // "a//b" has its empty part at 2, before the end at 4, and goes to the rebuild.
    if ((part.empty() && end < in.size()) || part == ".." || part.find('\\') != std::string_view::npos) return false;
    start = end + 1;
  }
  return true;
}

bool Normalise(const std::string& in, std::string& out) {
  if (AlreadyNormal(in)) {  // the usual case (paths from the asset tables): one copy, no rebuilding
    out = in;
    return true;
  }
  out.clear();
  // Backslashes are turned before the ".." check below, so "a\..\b" is refused like "a/../b".
  for (char c : in) out.push_back(c == '\\' ? '/' : c);
  while (!out.empty() && out.front() == '/') out.erase(0, 1);
  std::string collapsed;
  for (char c : out) {
    if (c == '/' && !collapsed.empty() && collapsed.back() == '/') continue;
    collapsed.push_back(c);
  }
  out = collapsed;
  if (out.empty()) return false;
  size_t start = 0;
  while (start <= out.size()) {
    size_t end = out.find('/', start);
    if (end == std::string::npos) end = out.size();
    // Only a whole part equal to ".." is refused; a name such as "a..b" is allowed.
    if (out.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::string RootDir(const State& s) { return s.root.empty() ? Paths::DataDir() : s.root; }

std::vector<std::string> Candidates(const KindInfo& k, const std::string& path) {
  std::vector<std::string> names;
  for (const auto& ext : k.extensions) {
    // An empty extension is skipped because the bare path is added last anyway. For kind "json",
    // "Config/table.json" tries "Config/table.json.json", "Config/table.json.txt", then the path
    // itself.
    if (!ext.empty()) names.push_back(path + ext);
  }
  names.push_back(path);
  return names;
}

// Finds the file for (kind, path); fills origin, file and (when wanted) the bytes.
bool Find(State& s, const KindInfo& k, const std::string& path, AssetSource& src, bool readBytes,
          int64_t* size = nullptr) {
  std::vector<std::string> names = Candidates(k, path);
  for (auto it = s.mounted.rbegin(); it != s.mounted.rend(); ++it) {
    // All names are tried in one source before the next source is looked at, so a.csv in a bundle
    // beats a.txt in the data folder for kind "text".
    for (const auto& name : names) {
      if (!(*it)->Contains(name)) continue;
      src.origin = (*it)->File();
      src.file = name;
      if (size) *size = (*it)->Size(name);
      // A failed read ends the search with false and does not fall back to an older bundle or the
      // folder. src.file is already set, which tells the caller that the file was found.
      return !readBytes || (*it)->Read(name, src.bytes);
    }
  }
  std::string root = RootDir(s);
  for (const auto& name : names) {
    std::string full = root + "/" + name;
    if (!Files::Exists(full)) continue;
    src.origin = root;
    src.file = name;
    if (size) *size = Files::Size(full);
    if (readBytes && !Files::ReadAllBytes(full, src.bytes)) {
      Debug::LogError("Assets: cannot read " + full);
      return false;
    }
    return true;
  }
  return false;
}

const KindInfo* Kind(State& s, const std::string& kind) {
  auto it = s.kinds.find(kind);
  if (it == s.kinds.end()) {
    Debug::LogError("Assets: no loader for kind '" + kind + "'");
    return nullptr;
  }
  return &it->second;
}
}  // namespace

std::shared_ptr<void> Assets::LoadAs(const std::string& kind, const std::string& path, std::type_index type) {
  State& s = S();
  const KindInfo* k = Kind(s, kind);
  if (!k) return nullptr;
  // Checked before the cache lookup, so a cached object is never handed out as another type.
  if (k->type != type) {
    Debug::LogError("Assets: kind '" + kind + "' does not load the type asked for ('" + path + "')");
    return nullptr;
  }
  std::string p;
  if (!Normalise(path, p)) {
    Debug::LogError("Assets: bad asset path '" + path + "'");
    return nullptr;
  }
  auto key = std::make_pair(kind, p);
  // A hit touches no source, so a change to the file or a newly mounted bundle shows only once the
  // entry is dropped.
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second.object;
  AssetSource src;
  src.kind = kind;
  src.path = p;
  if (!Find(s, *k, p, src, true)) {
    // An empty file name means that no source had the asset; otherwise it was found but could not
    // be read.
    if (src.file.empty()) Debug::LogError("Assets: no " + kind + " asset at '" + p + "'");
    return nullptr;
  }
  std::shared_ptr<void> obj;
  // An exception from a loader becomes a null result here, so it does not reach the code that
  // asked for the asset.
  try {
    obj = k->loader(src);
  } catch (const std::exception& e) {
    Debug::LogError("Assets: loader '" + kind + "' failed on " + src.origin + ":" + src.file + ": " + e.what());
  } catch (...) {
    Debug::LogError("Assets: loader '" + kind + "' failed on " + src.origin + ":" + src.file);
  }
  if (!obj) {
    Debug::LogError("Assets: cannot load " + kind + " '" + p + "' from " + src.origin + ":" + src.file);
    return nullptr;
  }
  // Only successes are cached; a failed load is tried, and logged, again at the next call.
  s.cache[key] = {obj, src.origin};
  return obj;
}

std::shared_ptr<const TextAsset> Assets::LoadText(const std::string& path) {
  return std::static_pointer_cast<const TextAsset>(LoadAs("text", path, typeid(TextAsset)));
}

std::shared_ptr<const TextAsset> Assets::LoadBytes(const std::string& path) {
  return std::static_pointer_cast<const TextAsset>(LoadAs("bytes", path, typeid(TextAsset)));
}

std::shared_ptr<const json::Value> Assets::LoadJson(const std::string& path) {
  return std::static_pointer_cast<const json::Value>(LoadAs("json", path, typeid(json::Value)));
}

bool Assets::Exists(const std::string& kind, const std::string& path) { return !Locate(kind, path).empty(); }

std::optional<std::string> Assets::ReadTextOnce(const std::string& path) {
  // Asked first because LoadText would log an error for a missing file.
  if (!Exists("text", path)) return std::nullopt;
  auto t = LoadText(path);
  // Drops this path for every kind, including entries cached earlier by others. The text survives
  // because t still holds it.
  Unload(path);
  if (!t) return std::nullopt;
  return t->bytes;
}

std::shared_ptr<const TextAsset> Assets::ReadTextFile(const std::string& file) {
  State& s = S();
  std::string p;
  if (!Normalise(file, p)) return nullptr;
  auto t = std::make_shared<TextAsset>();
  t->path = p;
  for (auto it = s.mounted.rbegin(); it != s.mounted.rend(); ++it) {
    if (!(*it)->Contains(p)) continue;
    if (!(*it)->Read(p, t->bytes)) return nullptr;
    t->file = std::move(p);
    return t;
  }
  // One open: a missing file is simply not read.
  if (!Files::ReadAllBytes(RootDir(s) + "/" + p, t->bytes)) return nullptr;
  t->file = std::move(p);
  return t;
}

std::string Assets::Locate(const std::string& kind, const std::string& path) {
  State& s = S();
  auto it = s.kinds.find(kind);
  std::string p;
  // Looks the kind up directly and not through Kind(), so that asking about an unknown kind logs
  // nothing.
  if (it == s.kinds.end() || !Normalise(path, p)) return {};
  AssetSource src;
  if (!Find(s, it->second, p, src, false)) return {};
  return src.origin + ":" + src.file;
}

std::vector<std::string> Assets::List(const std::string& folder) {
  State& s = S();
  std::string f;
  // An empty or refused folder lists everything from the top.
  if (!Normalise(folder, f)) f.clear();
  while (!f.empty() && f.back() == '/') f.pop_back();
  std::set<std::string> out;
  auto add = [&](const std::string& name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    // The dot must come after the last '/': "ui/menu.json" becomes "ui/menu", while "v1.2/menu"
    // stays whole.
    out.insert(dot != std::string::npos && (slash == std::string::npos || dot > slash) ? name.substr(0, dot) : name);
  };
  // The closing '/' keeps "ui" from matching "ui2/menu".
  std::string prefix = f.empty() ? std::string() : f + "/";
  for (const auto& b : s.mounted) {
    for (const auto& name : b->Names()) {
      if (name.compare(0, prefix.size(), prefix) == 0) add(name);
    }
  }
  std::string root = RootDir(s);
  for (const auto& full : Files::ListFiles(prefix.empty() ? root : root + "/" + f)) {
    if (full.size() > root.size() + 1) add(full.substr(root.size() + 1));
  }
  return {out.begin(), out.end()};
}

std::shared_ptr<AssetRequest> Assets::LoadAsync(const std::string& kind, const std::string& path) {
  State& s = S();
  auto req = std::make_shared<AssetRequest>();
  req->kind_ = kind;
  req->path_ = path;
  std::type_index type = std::type_index(typeid(void));
  int64_t size = 0;
  if (auto it = s.kinds.find(kind); it != s.kinds.end()) {
    type = it->second.type;
    std::string p;
    AssetSource src;
    // Looks up only the size, without reading. An unknown kind or missing file leaves it 0, and
    // the failure then shows up when the work runs.
    if (Normalise(path, p)) Find(s, it->second, p, src, false, &size);
  }
  // Rounds up: 10 MiB at 4 MiB per step gives 3 steps, and size 0 gives 0, raised to 1. The count
  // is fixed now, so a later SetAsyncBytesPerStep does not affect this request.
  req->stepsNeeded_ = static_cast<int>(std::max<int64_t>(1, (size + s.bytesPerStep - 1) / s.bytesPerStep));
  // Kind, path and type are captured by value because the closure runs in a later Step(), after
  // these locals are gone.
  s.pending.push_back({req, [kind, path, type] {
                         return std::make_pair(Assets::LoadAs(kind, path, type), type);
                       }});
  return req;
}

std::shared_ptr<AssetRequest> Assets::OpenBundleAsync(const std::string& file) {
  State& s = S();
  auto req = std::make_shared<AssetRequest>();
  req->kind_ = "bundle";
  req->path_ = file;
  // A negative size counts as 0, so the request still gets one step. The file goes to Bundle::Open
  // as given, without the asset path rules or the root.
  int64_t size = std::max<int64_t>(0, Files::Size(file));
  req->stepsNeeded_ = static_cast<int>(std::max<int64_t>(1, (size + s.bytesPerStep - 1) / s.bytesPerStep));
  s.pending.push_back({req, [file] {
                         return std::make_pair(std::static_pointer_cast<void>(Bundle::Open(file)),
                                               std::type_index(typeid(Bundle)));
                       }});
  return req;
}

void Assets::Step() {
  State& s = S();
  if (s.pending.empty()) return;
  // Requests made by the callbacks below start with the next step.
  std::vector<Pending> current = std::move(s.pending);
  s.pending.clear();
  std::vector<std::shared_ptr<AssetRequest>> finished;
  for (auto& job : current) {
    AssetRequest& r = *job.request;
    // With 3 steps needed, the first two calls put the job back in the queue and the third does
    // the load.
    if (++r.stepsDone_ < r.stepsNeeded_) {
      s.pending.push_back(std::move(job));
      continue;
    }
    auto [obj, type] = job.work();
    r.asset_ = std::move(obj);
    r.type_ = type;
    r.done_ = true;
    finished.push_back(job.request);
  }
  // Requests added during the loop (none) or by callbacks go after the still-running ones.
  for (auto& r : finished) {
    try {
      r->completed_(*r);
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Assets: completion of '") + r->path_ + "' threw: " + e.what());
    } catch (...) {
      Debug::LogException("Assets: completion of '" + r->path_ + "' threw");
    }
  }
}

int Assets::PendingCount() { return static_cast<int>(S().pending.size()); }

void Assets::SetAsyncBytesPerStep(int64_t bytes) { S().bytesPerStep = bytes > 0 ? bytes : 1; }
int64_t Assets::AsyncBytesPerStep() { return S().bytesPerStep; }

void Assets::Mount(const std::shared_ptr<Bundle>& bundle) {
  if (!bundle) return;
  State& s = S();
  // Mounting again moves the bundle to the end, where the search begins, and avoids a second
  // entry.
  std::erase(s.mounted, bundle);
  s.mounted.push_back(bundle);
}

void Assets::Unmount(const std::shared_ptr<Bundle>& bundle, bool unloadLoaded) {
  if (!bundle) return;
  State& s = S();
  std::erase(s.mounted, bundle);
  if (unloadLoaded) {
    // Removes only the cache's hold; objects still held elsewhere live on. Without unloadLoaded,
    // cached objects keep being served after the bundle is gone from the search.
    std::erase_if(s.cache, [&](const auto& kv) { return kv.second.origin == bundle->File(); });
  }
}

std::vector<std::shared_ptr<Bundle>> Assets::Mounted() { return S().mounted; }

void Assets::Unload(const std::string& path) {
  std::string p;
  // Normalised as in LoadAs, so that any accepted spelling of the path finds its entry.
  if (!Normalise(path, p)) return;
  std::erase_if(S().cache, [&](const auto& kv) { return kv.first.second == p; });
}

int Assets::UnloadUnused() {
  // A count of 1 means that only the cache holds the object. One held by another cached object
  // that goes in the same call may have been passed already, and then stays until the next call.
  return static_cast<int>(std::erase_if(S().cache, [](const auto& kv) { return kv.second.object.use_count() == 1; }));
}

int Assets::CachedCount() { return static_cast<int>(S().cache.size()); }

void Assets::RegisterLoader(const std::string& kind, std::vector<std::string> extensions, std::type_index type,
                            Loader loader) {
  State& s = S();
  s.kinds[kind] = {std::move(extensions), type, std::move(loader)};
  // LoadAs trusts cached objects to have the kind's type, so those made by the old loader must go.
  std::erase_if(s.cache, [&](const auto& kv) { return kv.first.first == kind; });
}

bool Assets::HasLoader(const std::string& kind) { return S().kinds.count(kind) != 0; }

void Assets::UnregisterLoader(const std::string& kind) {
  State& s = S();
  s.kinds.erase(kind);
  std::erase_if(s.cache, [&](const auto& kv) { return kv.first.first == kind; });
}

void Assets::SetRoot(const std::string& dir) {
  State& s = S();
  s.root = dir;
  while (s.root.size() > 1 && s.root.back() == '/') s.root.pop_back();
  // Cache keys do not include the root, so old entries would otherwise answer for files of the new
  // folder.
  s.cache.clear();
}

std::string Assets::Root() { return RootDir(S()); }

void Assets::Reset() {
  State& s = S();
  for (auto& job : s.pending) {
    // Marked done so that a routine polling isDone() does not wait forever.
    job.request->done_ = true;  // dropped: no asset, no callback
    job.request->asset_.reset();
  }
  s.pending.clear();
  s.cache.clear();
  s.mounted.clear();
  // The kinds are left alone: the built-in ones are registered only when the state is created, and
  // would not come back.
  s.root.clear();
  s.bytesPerStep = 4 << 20;
}

}  // namespace engine

/*
 * Picks a loader for a resource path from an ordered list of kinds and runs it. LoadBuiltin,
 * FromBytes and UnloadBuiltin each look the path up with Find and call the matching function of
 * the kind found, so a built-in file and a bundle entry with the same path go to the same kind.
 * The list is one static vector, filled by Defaults on first use and changed by Register. A path
 * without a kind, or a kind without the needed function, gives an empty AssetObject or no action.
 */
#include "boot/res/ResAssetKinds.h"

#include <memory>

#include "boot/res/AtlasAsset.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"

namespace {

// The extension with its dot ("" when the last path part has none), as it stands in the path.
std::string_view Extension(std::string_view path) {
  // A dot before the last slash belongs to a folder, so "a.b/c" has no extension while "a/c.json"
  // gives ".json".
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot);
}

// Extensions are matched regardless of case; the registered ones are lower case.
bool SameExtension(std::string_view lowered, std::string_view ext) {
  if (lowered.size() != ext.size()) return false;
  for (size_t i = 0; i < ext.size(); ++i) {
    // Only the path's extension is folded, and only its ASCII letters: ".PNG" finds ".png", but a
    // kind registered with ".PNG" would match no path.
    const char c = ext[i] >= 'A' && ext[i] <= 'Z' ? static_cast<char>(ext[i] - 'A' + 'a') : ext[i];
    if (c != lowered[i]) return false;
  }
  return true;
}

std::string BaseName(const std::string& path) {
  std::string s = ResAssetKinds::StripExtension(path);
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

// Order decides between kinds that share an extension: "Prefab/A.json" stops at layout and
// "Anim/A.json" at clip, while "Config/A.json" fails both prefixes and reaches text, which must
// therefore stay behind them.
std::vector<ResAssetKind> Defaults() {
  std::vector<ResAssetKind> kinds;
  kinds.push_back({"layout", "Prefab/", {".json"},
                   [](const std::string& path) {
                     if (!engine::Assets::Exists("text", path)) return AssetObject();
                     return AssetObject::Template(engine::Layout::Load(ResAssetKinds::StripExtension(path)), false);
                   },
                   [](const std::string& entry, const std::string& bytes) {
                     return AssetObject::Template(
                         engine::Layout::LoadFromText(bytes, ResAssetKinds::StripExtension(entry)), true);
                   },
                   {}});
  // An atlas has no fromBytes, as it is a folder and not a single entry; FromBytes on such a path
  // gives an empty asset.
  kinds.push_back({"atlas", "Atlas/", {},
                   [](const std::string& path) { return AssetObject::Of(AtlasAsset::Load(path)); },
                   {},
                   {}});
  kinds.push_back({"texture", "", {".png", ".jpg", ".jpeg"},
                   [](const std::string& path) {
                     if (!engine::Assets::Exists("bytes", path)) return AssetObject();
                     auto bytes = engine::Assets::LoadBytes(path);
                     if (!bytes) return AssetObject();
                     auto tex = engine::Texture2D::FromBytes(bytes->bytes, BaseName(path));
                     engine::Assets::Unload(path);  // the picture keeps its own pixels
                     return AssetObject::Of(tex);
                   },
                   [](const std::string& entry, const std::string& bytes) {
                     return AssetObject::Of(engine::Texture2D::FromBytes(bytes, BaseName(entry)));
                   },
                   {}});
  kinds.push_back({"audio", "", {".wav", ".ogg", ".mp3"},
                   [](const std::string& path) {
                     if (!engine::Assets::Exists("bytes", path)) return AssetObject();
                     auto bytes = engine::Assets::LoadBytes(path);
                     if (!bytes) return AssetObject();
                     auto clip = engine::AudioClip::FromBytes(BaseName(path), bytes->bytes, bytes->file);
                     engine::Assets::Unload(path);
                     return AssetObject::Of(clip);
                   },
                   [](const std::string& entry, const std::string& bytes) {
                     return AssetObject::Of(engine::AudioClip::FromBytes(BaseName(entry), bytes, entry));
                   },
                   {}});
  kinds.push_back({"clip", "Anim/", {".json"},
                   [](const std::string& path) {
                     // The clip is asked for without its extension, so the unload function below
                     // strips it too and both use the same key.
                     const std::string key = ResAssetKinds::StripExtension(path);
                     if (!engine::Assets::Exists("clip", key)) return AssetObject();
                     return AssetObject::Of(engine::Assets::Load<engine::AnimationClip>("clip", key));
                   },
                   [](const std::string& entry, const std::string& bytes) {
                     return AssetObject::Of(engine::AnimationClip::FromJson(bytes, BaseName(entry), entry));
                   },
                   [](const std::string& path) { engine::Assets::Unload(ResAssetKinds::StripExtension(path)); }});
  kinds.push_back({"text", "", {".json", ".txt", ".csv", ".bytes", ".xml", ".yaml", ".html", ".htm", ".fnt"},
                   [](const std::string& path) {
                     // The asset table lists the file with its extension: it is opened and read once,
                     // with no look-up per extension and nothing cached behind the resource object.
                     auto text = engine::Assets::ReadTextFile(path);
                     return text ? AssetObject::Of(text) : AssetObject();
                   },
                   [](const std::string& entry, const std::string& bytes) {
                     // Filled through a non-const pointer, then handed over as a pointer to const,
                     // so holders cannot change the shared text through it.
                     auto t = std::make_shared<engine::TextAsset>();
                     t->path = entry;
                     t->file = entry;
                     t->bytes = bytes;
                     return AssetObject::Of(std::shared_ptr<const engine::TextAsset>(t));
                   },
                   [](const std::string& path) { engine::Assets::Unload(ResAssetKinds::StripExtension(path)); }});
  return kinds;
}

std::vector<ResAssetKind>& Kinds() {
  static std::vector<ResAssetKind> kinds = Defaults();  // made on first use, never from a static initialiser
  return kinds;
}

bool Matches(const ResAssetKind& k, const std::string& path, std::string_view ext) {
  // The prefix is compared with case, unlike the extension: with the default kinds "prefab/A.json"
  // is no layout and falls through to text.
  if (!k.folderPrefix.empty() && path.compare(0, k.folderPrefix.size(), k.folderPrefix) != 0) return false;
  // An empty list takes only paths without an extension: "Atlas/ui_common" is an atlas, but
  // "Atlas/ui_common/btn_ok.png" goes on to texture.
  if (k.extensions.empty()) return ext.empty();
  for (const auto& e : k.extensions)
    if (SameExtension(e, ext)) return true;
  return false;
}

}  // namespace

void ResAssetKinds::Register(ResAssetKind kind) {
  auto& kinds = Kinds();
  // A kind of the same name is replaced, and the new one goes to the front either way. Both steps
  // can move the elements, so a pointer got from Find before this call must not be used after it.
  std::erase_if(kinds, [&](const ResAssetKind& k) { return k.name == kind.name; });
  kinds.insert(kinds.begin(), std::move(kind));
}

const ResAssetKind* ResAssetKinds::Find(const std::string& path) {
  const std::string_view ext = Extension(path);
  for (const auto& k : Kinds())
    if (Matches(k, path, ext)) return &k;
  return nullptr;
}

AssetObject ResAssetKinds::LoadBuiltin(const std::string& path) {
  const ResAssetKind* k = Find(path);
  // The function is tested first because calling an empty std::function throws
  // std::bad_function_call.
  return k && k->loadBuiltin ? k->loadBuiltin(path) : AssetObject();
}

AssetObject ResAssetKinds::FromBytes(const std::string& entry, const std::string& bytes) {
  const ResAssetKind* k = Find(entry);
  return k && k->fromBytes ? k->fromBytes(entry, bytes) : AssetObject();
}

void ResAssetKinds::UnloadBuiltin(const std::string& path) {
  const ResAssetKind* k = Find(path);
  // Of the default kinds only clip and text set this function; for the others the call does
  // nothing.
  if (k && k->unloadBuiltin) k->unloadBuiltin(path);
}

// Cuts at the dot by the same rule as Extension: "Config.d/Item" comes back whole.
std::string ResAssetKinds::StripExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

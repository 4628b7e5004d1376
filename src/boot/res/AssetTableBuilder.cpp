/*
 * Walks a data folder and turns its files into the entries of one asset table. The paths are made
 * relative, sorted, and then sorted into cases by their leading folder: bundles, atlas folders,
 * and plain files for the rest. Every entry goes through one local function, which notes repeated
 * names before the table drops them.
 */
#include "boot/res/AssetTableBuilder.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "boot/res/ResAssetKinds.h"
#include "boot/res/ResType.h"
#include "engine/assets/Bundle.h"
#include "engine/store/Files.h"
#include "engine/text/Utf8.h"

namespace {

std::string Relative(const std::string& file, const std::string& root) {
  // Works on the path text alone. generic_string gives forward slashes on every platform, which
  // the prefix tests below rely on.
  std::string rel = std::filesystem::path(file).lexically_relative(root).generic_string();
  return rel;
}

std::string Stem(const std::string& rel) {
  std::string s = ResAssetKinds::StripExtension(rel);
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

// One part with a leading dot is enough, so a file inside a hidden folder is skipped too.
bool Hidden(const std::string& rel) {
  for (const auto& part : std::filesystem::path(rel)) {
    std::string p = part.string();
    if (!p.empty() && p[0] == '.') return true;
  }
  return false;
}

bool StartsWith(const std::string& s, std::string_view head) { return s.compare(0, head.size(), head) == 0; }

}  // namespace

AssetTableBuilder::Result AssetTableBuilder::BuildResourcesWrap(const std::string& dataDir) {
  Result r;
  r.table.mKey = "resourcesWrap";
  std::set<std::string> seen;
  auto add = [&](const std::string& name, int16_t type, std::vector<std::string> deps, const std::string& path) {
    // Lower-cased like the table's own index, so that names differing only in case count as
    // repeated here as well.
    if (!seen.insert(engine::Utf8::ToLower(name)).second) r.duplicates.push_back(name + " (" + path + ")");
    r.table.AddAssetData(name, type, deps, path);
  };

  std::vector<std::string> files = engine::Files::ListFiles(dataDir, true);
  std::vector<std::string> rels;
  for (const auto& f : files) rels.push_back(Relative(f, dataDir));
  // The first entry of a name wins, so this order decides which of two files is kept.
  std::sort(rels.begin(), rels.end());

  std::set<std::string> atlases;
  for (const std::string& rel : rels) {
    if (Hidden(rel)) continue;
    if (rel == "settings.json" || rel == "resourcesWrap.json" || rel == "defaultWrap.json") continue;
    if (StartsWith(rel, "StreamingAssets/")) {
      const std::string bundleName = rel.substr(std::string("StreamingAssets/").size());
      add(bundleName, ResType::AssetBundle, {}, "");
      if (auto bundle = engine::Bundle::Open(dataDir + "/" + rel))
        for (const std::string& entry : bundle->Names()) add(Stem(entry), ResType::ABAsset, {bundleName}, entry);
      continue;
    }
    if (StartsWith(rel, "Atlas/")) {
      const std::string inside = rel.substr(6);
      const size_t slash = inside.find('/');
      // Takes only files directly in an atlas folder: "Atlas/Ui/btn.png" gives the atlas "Ui" and
      // the sprite "btn" depending on it. Files right under "Atlas/" or nested deeper fall through
      // to the plain entry below.
      if (slash != std::string::npos && inside.find('/', slash + 1) == std::string::npos) {
        const std::string atlas = inside.substr(0, slash);
        if (atlases.insert(atlas).second) add(atlas, ResType::Internal, {}, "Atlas/" + atlas);
        // Other files in the folder add no entry of their own, though they do bring in the atlas.
        if (engine::Utf8::ToLower(rel).ends_with(".png")) add(Stem(rel), ResType::Sprite, {atlas}, rel);
        continue;
      }
    }
    add(Stem(rel), ResType::Internal, {}, rel);
  }
  r.table.refreshDictionary();
  return r;
}

AssetDataGroup AssetTableBuilder::EmptyDefaultWrap() { return AssetDataGroup("defaultWrap"); }

/*
 * Turns a folder into a file list with digests and a version manifest, held in one Result that
 * carries either both manifests or the reason of failure. Publish and WritePackage both start from
 * Build and write nothing when it fails. They differ in the output: Publish also copies the files,
 * WritePackage stores just the two manifests.
 */
#include "boot/AssetVersionBuilder.h"

#include <filesystem>

#include "boot/res/HotData.h"
#include "boot/HotPatchPath.h"
#include "engine/app/Settings.h"
#include "engine/base/Time.h"
#include "engine/crypto/Md5.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"

namespace {

namespace fs = std::filesystem;

// Strips every trailing slash, so that Build can append "/" and the version without doubling it:
// "assets//" with version 7 gives "assets/7".
std::string Trimmed(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

bool Fail(AssetVersionBuilder::Result& r, std::string why) {
  r.ok = false;
  r.error = std::move(why);
  return false;
}

}  // namespace

AssetVersionBuilder::Result AssetVersionBuilder::Build(const Options& options) {
  Result r;
  if (!engine::Files::DirectoryExists(options.sourceDir)) {
    Fail(r, "no such folder: " + options.sourceDir);
    return r;
  }
  const std::string base = Trimmed(options.baseUrl.empty() ? engine::Settings::GetString("manifest_url") : options.baseUrl);
  const std::string versions = std::to_string(options.version);

  r.projectManifest.Versions = versions;
  const fs::path root(options.sourceDir);
  for (const std::string& file : engine::Files::ListFiles(options.sourceDir, true)) {
    const std::string name = fs::path(file).lexically_relative(root).generic_string();
    // The same name rule as on the game's side; one refused name fails the whole version rather
    // than dropping the file.
    if (!HotPatchPath::IsPlainRelativeName(name)) {
      Fail(r, "the game would refuse the file name " + name);
      return r;
    }
    const int64_t bytes = engine::Files::Size(file);
    const std::string md5 = engine::Md5::HexOfFile(file);
    // A negative size or an empty digest counts as unreadable, so no entry without a usable digest
    // enters the list.
    if (bytes < 0 || md5.empty()) {
      Fail(r, "cannot read " + file);
      return r;
    }
    FileData f;
    f.Name = name;
    f.Md5 = md5;
    // The manifest counts in KiB and keeps the fraction: 1536 bytes become 1.5.
    f.Size = static_cast<float>(static_cast<double>(bytes) / 1024.0);
    r.projectManifest.DataList.push_back(std::move(f));
  }

  VersionManifest& vm = r.versionManifest;
  // Zero and negative values both fall back to the current Unix time.
  vm.NameVersion = options.nameVersion > 0 ? options.nameVersion : engine::Clock::UnixSeconds();
  vm.Versions = versions;
  vm.versionManifestUrl = base;
  vm.projectManifestUrl = base + "/" + versions;
  // Either text is enough to add the notice; with both empty the field keeps its default.
  if (!options.hotContent.empty() || !options.hotReward.empty()) {
    HotData hot;
    hot.Version = versions;
    hot.Content = options.hotContent;
    hot.Reward = options.hotReward;
    vm.hot = engine::json::ToJson(hot);
  }
  r.ok = true;
  return r;
}

AssetVersionBuilder::Result AssetVersionBuilder::Publish(const Options& options, const std::string& assetsDir) {
  Result r = Build(options);
  if (!r.ok) return r;
  const std::string dir = assetsDir + "/" + r.versionManifest.Versions;
  if (!engine::Files::CreateDirectory(dir)) {
    Fail(r, "cannot create " + dir);
    return r;
  }
  for (const FileData& f : r.projectManifest.DataList) {
    const std::string to = dir + "/" + f.Name;
    // Names may contain subfolders, so the parent must exist before the copy. The result is not
    // tested here, because a missing folder makes the copy below fail.
    engine::Files::CreateDirectory(fs::path(to).parent_path().string());
    if (!engine::Files::Copy(options.sourceDir + "/" + f.Name, to, true)) {
      Fail(r, "cannot copy " + f.Name);
      return r;
    }
  }
  // Serialised once, so the version's own copy and the current manifest have identical text.
  const std::string vm = engine::json::ToJson(r.versionManifest);
  // The file list and the version's own copy first: a check that sees the new current manifest
  // finds everything it names.
  if (!engine::Files::WriteAllText(dir + "/project.manifest", engine::json::ToJson(r.projectManifest)) ||
      !engine::Files::WriteAllText(dir + "/version.manifest", vm) ||
      !engine::Files::WriteAllText(assetsDir + "/version.manifest", vm)) {
    Fail(r, "cannot write the manifests into " + assetsDir);
  }
  return r;
}

AssetVersionBuilder::Result AssetVersionBuilder::WritePackage(const Options& options, const std::string& dataDir) {
  Result r = Build(options);
  if (!r.ok) return r;
  if (!engine::Files::WriteAllText(dataDir + "/version.json", engine::json::ToJson(r.versionManifest)) ||
      !engine::Files::WriteAllText(dataDir + "/project.json", engine::json::ToJson(r.projectManifest))) {
    Fail(r, "cannot write the manifests into " + dataDir);
  }
  return r;
}

// assetversion --source DIR --version N (--out ASSETS_DIR | --package DATA_DIR)
//              [--url BASE] [--name-version N] [--hot-content KEY] [--hot-reward "id;count|id;count"]
//
// Publishes the files of DIR as content version N: with --out into the stand-in server's asset folder
// (gameserver --assets ASSETS_DIR serves it under /assets/), with --package as the built-in manifests
// data/version.json and data/project.json. BASE is the address the manifests give for the files
// (default: the setting manifest_url, http://127.0.0.1:8640/assets). Exit codes: 0 done, 1 the
// version could not be made, 2 bad arguments.
#include <cstdio>
#include <cstring>
#include <string>

#include "boot/AssetVersionBuilder.h"
#include "engine/text/Strings.h"

namespace {

int Usage(const char* why) {
  if (why) std::fprintf(stderr, "assetversion: %s\n", why);
  std::fputs(
      "usage: assetversion --source DIR --version N (--out ASSETS_DIR | --package DATA_DIR)\n"
      "                    [--url BASE] [--name-version N] [--hot-content KEY] [--hot-reward TEXT]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  AssetVersionBuilder::Options o;
  std::string out, package;
  bool versionGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") return Usage(nullptr), 0;
    if (i + 1 >= argc) return Usage(("missing value after " + a).c_str());
    const std::string v = argv[++i];
    if (a == "--source") {
      o.sourceDir = v;
    } else if (a == "--version") {
      if (!engine::Strings::TryParse(v, o.version) || o.version < 0) return Usage("--version takes a whole number");
      versionGiven = true;
    } else if (a == "--name-version") {
      if (!engine::Strings::TryParse(v, o.nameVersion) || o.nameVersion <= 0) return Usage("--name-version takes a positive number");
    } else if (a == "--out") {
      out = v;
    } else if (a == "--package") {
      package = v;
    } else if (a == "--url") {
      o.baseUrl = v;
    } else if (a == "--hot-content") {
      o.hotContent = v;
    } else if (a == "--hot-reward") {
      o.hotReward = v;
    } else {
      return Usage(("unknown argument " + a).c_str());
    }
  }
  if (o.sourceDir.empty() || !versionGiven || out.empty() == package.empty())
    return Usage("--source, --version and one of --out or --package are needed");

  auto r = out.empty() ? AssetVersionBuilder::WritePackage(o, package) : AssetVersionBuilder::Publish(o, out);
  if (!r.ok) {
    std::fprintf(stderr, "assetversion: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("version %s: %zu files, manifests at %s\n", r.versionManifest.Versions.c_str(),
              r.projectManifest.DataList.size(), r.versionManifest.projectManifestUrl.c_str());
  return 0;
}

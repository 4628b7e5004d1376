#pragma once
// Makes a content version of the asset update from a folder of files: every file's MD5 digest and
// size in the project manifest, the version manifest naming where the files lie, and the files
// themselves laid out for the asset server (tools/assetversion; tests publish updates with it).
//
// Server layout under the asset folder (served under /assets/ by tools/gameserver):
//   version.manifest              the current version: what a check fetches
//   <version>/project.manifest    the file list of that version
//   <version>/version.manifest    a copy of the version manifest it was published with
//   <version>/<name>              the files
// "versionManifestUrl" is the base address itself and "projectManifestUrl" the base address plus
// "/<version>". The package form writes the two manifests as the built-in assets "version" and
// "project" (version.json, project.json) instead.
#include <cstdint>
#include <optional>
#include <string>

#include "boot/res/ProjectManifest.h"
#include "boot/res/VersionManifest.h"

class AssetVersionBuilder {
 public:
  struct Options {
    std::string sourceDir;   // the files of the version, names relative to it
    int32_t version = 1;     // "Versions"
    int64_t nameVersion = 0; // "NameVersion"; 0 takes the Unix time of now
    std::string baseUrl;     // empty: the setting "manifest_url"
    std::string hotContent;  // text key of the update description; with hotReward makes "hot"
    std::string hotReward;   // "id;count|id;count"
  };
  struct Result {
    bool ok = false;
    std::string error;
    VersionManifest versionManifest;
    ProjectManifest projectManifest;
  };

  // Reads the folder and builds both manifests; nothing is written.
  static Result Build(const Options& options);
  // Builds and writes the version into the asset folder (the layout above).
  static Result Publish(const Options& options, const std::string& assetsDir);
  // Builds and writes version.json and project.json into a data folder.
  static Result WritePackage(const Options& options, const std::string& dataDir);
};

#pragma once
// How a file of the resources becomes an engine asset. The asset tables give built-in resources by
// their path with extension ("Config/Item.json", "Prefab/Loading/LoadingMainView.json",
// "Audio/test_tone.wav", "Atlas/ui_common" for an atlas folder); the first kind whose folder prefix and
// extension match decides the loader. The same kinds turn the bytes of a bundle entry into an asset.
//
// Built in, in this order: layouts (".json" under "Prefab/"), atlases (folders under "Atlas/"),
// pictures (.png .jpg .jpeg), sounds (.wav .ogg .mp3), legacy clips (".json" under "Anim/", as the
// engine's clip assets: the characters load their clips by name with their own loader), texts (.json
// .txt .csv .bytes .xml .yaml .html .htm .fnt). Later steps add kinds (materials) with Register; a kind
// registered later is tried first.
#include <functional>
#include <string>
#include <vector>

#include "boot/res/AssetObject.h"

struct ResAssetKind {
  std::string name;
  std::string folderPrefix;             // "" for any folder; compared exactly ("Prefab/")
  std::vector<std::string> extensions;  // lower case with the dot; an empty list: paths without one
  // Loads a built-in resource by its table path; none when it is missing.
  std::function<AssetObject(const std::string& path)> loadBuiltin;
  // Makes the asset from a bundle entry's bytes; none when it cannot.
  std::function<AssetObject(const std::string& entry, const std::string& bytes)> fromBytes;
  // Drops the engine's cached copy of a built-in resource (may be empty).
  std::function<void(const std::string& path)> unloadBuiltin;
};

class ResAssetKinds {
 public:
  static void Register(ResAssetKind kind);
  // The kind for a path; null when none matches.
  static const ResAssetKind* Find(const std::string& path);

  static AssetObject LoadBuiltin(const std::string& path);
  static AssetObject FromBytes(const std::string& entry, const std::string& bytes);
  static void UnloadBuiltin(const std::string& path);

  // "Config/Item.json" -> "Config/Item".
  static std::string StripExtension(const std::string& path);
};

#pragma once
// The asset build for the built-in resources: makes the asset table "resourcesWrap" from a data
// folder, as tools/reswrap writes it and as a test checks it against the committed file.
//
//   every file                     Internal, named by its file name without extension, path relative
//                                  to the folder with extension ("Config/Item.json")
//   Atlas/<atlas>/ (a folder)      Internal atlas entry <atlas> with the folder as path, and a Sprite
//                                  entry per PNG in it, whose first dependency is <atlas>
//   StreamingAssets/<file>         AssetBundle <file>, and an ABAsset per entry inside, named by its
//                                  file name without extension, depending on the bundle
// Skipped: settings.json and the two asset tables at the top, and hidden files. Files are visited in
// path order, so the table does not depend on the file system. A repeated name keeps its first entry
// (AssetDataGroup::AddAssetData warns) and is listed in `duplicates`.
#include <string>
#include <vector>

#include "boot/res/AssetDataGroup.h"

class AssetTableBuilder {
 public:
  struct Result {
    AssetDataGroup table;
    std::vector<std::string> duplicates;
  };
  static Result BuildResourcesWrap(const std::string& dataDir);
  // The asset-update table of a package that carries everything itself: no entries.
  static AssetDataGroup EmptyDefaultWrap();
};

#pragma once
// The asset index: every loaded asset table, searched from the last added to the first, so entries of
// "defaultWrap" (delivered by the asset update) override those of the built-in "resourcesWrap".
//
// Table files hold one AssetDataGroup as JSON: {"mKey":…,"mAssetDataArray":[{"mType":…,
// "mAssetName":…,"mAssetPath":…,"mDepends":[…]},…]}, one entry a line so that diffs stay readable.
// Main thread only; reached through GetInstance(); the engine reset discards it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boot/res/AssetDataGroup.h"

class AssetDatas {
 public:
  static AssetDatas& GetInstance();

  // With an empty group name every table is searched, the last added first; otherwise only the
  // named one (null when there is no such table).
  const AssetData* GetAssetData(const std::string& assetName, const std::string& groupName = "") const;
  // The same for a name the loader has already lower-cased (names are lower-cased once, where they
  // enter the loader, and carried so).
  const AssetData* FindLowered(const std::string& lowerName, const std::string& groupName = "") const;
  const std::vector<std::string>* GetDepends(const std::string& assetName, const std::string& groupName = "") const;
  // Ignored when a table of the same key is present (the first one stays).
  void AddAssetDataGroup(std::unique_ptr<AssetDataGroup> group);
  AssetDataGroup* GetGroup(const std::string& key) const;
  const std::vector<AssetDataGroup*>& Groups() const { return mListAssetDataGroup; }
  void Reset();

  // Reads one table from the bytes of a table file, adds it and indexes it; logs
  // "Failed Load AssetDataTable" and adds nothing when the bytes do not hold a table.
  bool LoadAssetDataGroup(std::string_view bytes);
  // Writes the table of that key to outPath (creating its folder), in the file form above.
  bool SaveAssetDataGroup(const std::string& outPath, const std::string& key) const;

  static std::string ToText(const AssetDataGroup& group);
  // Null when the text is not a table.
  static std::unique_ptr<AssetDataGroup> FromText(std::string_view text);

 private:
  std::unordered_map<std::string, std::unique_ptr<AssetDataGroup>> mAllAssetDataGroup;
  std::vector<AssetDataGroup*> mListAssetDataGroup;
};

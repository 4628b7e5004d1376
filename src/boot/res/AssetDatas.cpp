#include "boot/res/AssetDatas.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/text/Utf8.h"

AssetDatas& AssetDatas::GetInstance() { return engine::Singleton<AssetDatas>::Instance(); }

const AssetData* AssetDatas::GetAssetData(const std::string& assetName, const std::string& groupName) const {
  return FindLowered(engine::Utf8::ToLower(assetName), groupName);
}

const AssetData* AssetDatas::FindLowered(const std::string& lowerName, const std::string& groupName) const {
  if (!groupName.empty()) {
    AssetDataGroup* g = GetGroup(groupName);
    return g ? g->FindLowered(lowerName) : nullptr;
  }
  for (auto it = mListAssetDataGroup.rbegin(); it != mListAssetDataGroup.rend(); ++it)
    if (const AssetData* d = (*it)->FindLowered(lowerName)) return d;
  return nullptr;
}

const std::vector<std::string>* AssetDatas::GetDepends(const std::string& assetName,
                                                       const std::string& groupName) const {
  const AssetData* d = GetAssetData(assetName, groupName);
  return d ? &d->mDepends : nullptr;
}

void AssetDatas::AddAssetDataGroup(std::unique_ptr<AssetDataGroup> group) {
  if (!group || mAllAssetDataGroup.count(group->mKey)) return;
  AssetDataGroup* raw = group.get();
  mAllAssetDataGroup.emplace(raw->mKey, std::move(group));
  mListAssetDataGroup.push_back(raw);
}

AssetDataGroup* AssetDatas::GetGroup(const std::string& key) const {
  auto it = mAllAssetDataGroup.find(key);
  return it == mAllAssetDataGroup.end() ? nullptr : it->second.get();
}

void AssetDatas::Reset() {
  mListAssetDataGroup.clear();
  mAllAssetDataGroup.clear();
}

std::unique_ptr<AssetDataGroup> AssetDatas::FromText(std::string_view text) {
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object() || !v.contains("mKey") ||
      !v.contains("mAssetDataArray") || !v["mAssetDataArray"].is_array())
    return nullptr;
  auto group = std::make_unique<AssetDataGroup>();
  engine::detail::RecordAdapter<AssetDataGroup> a(*group);
  if (!engine::json::FromValueOverwrite(v, a, "asset table")) return nullptr;
  return group;
}

bool AssetDatas::LoadAssetDataGroup(std::string_view bytes) {
  auto group = FromText(bytes);
  if (!group) {
    engine::Debug::LogError("Failed Load AssetDataTable");
    return false;
  }
  group->refreshDictionary();
  AddAssetDataGroup(std::move(group));
  engine::Debug::Log("Load AssetConfig From File");
  return true;
}

std::string AssetDatas::ToText(const AssetDataGroup& group) {
  engine::json::Value key = group.mKey;
  std::string out = "{\"mKey\":" + engine::json::Dump(key) + ",\"mAssetDataArray\":[";
  for (size_t i = 0; i < group.mAssetDataArray.size(); ++i) {
    AssetData copy = group.mAssetDataArray[i];
    out += i ? ",\n" : "\n";
    out += engine::json::ToJson(copy);
  }
  out += group.mAssetDataArray.empty() ? "]}\n" : "\n]}\n";
  return out;
}

bool AssetDatas::SaveAssetDataGroup(const std::string& outPath, const std::string& key) const {
  AssetDataGroup* g = GetGroup(key);
  if (!g) {
    engine::Debug::LogError("SaveAssetDataGroup: no table '" + key + "'");
    return false;
  }
  const std::string dir = std::filesystem::path(outPath).parent_path().string();
  if (!dir.empty() && !engine::Files::CreateDirectory(dir)) return false;
  return engine::Files::WriteAllText(outPath, ToText(*g));
}

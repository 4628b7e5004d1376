/*
 * Holds the loaded asset tables, finds entries in them, and turns tables into text and back.
 * Loading runs the bytes through FromText, builds the name index and then hands the table over;
 * lookups go through that index. The map owns the tables, while the list keeps raw pointers to
 * them in the order they were added, so both must change together. Entry pointers handed out stay
 * valid only while their table lives and its array does not grow.
 */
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
  // Null means the name is unknown; a known asset without dependencies gives an empty list.
  return d ? &d->mDepends : nullptr;
}

void AssetDatas::AddAssetDataGroup(std::unique_ptr<AssetDataGroup> group) {
  if (!group || mAllAssetDataGroup.count(group->mKey)) return;
  // The raw pointer is taken before the move empties group; it stays good because the map holds
  // the table through a unique_ptr, not by value.
  AssetDataGroup* raw = group.get();
  mAllAssetDataGroup.emplace(raw->mKey, std::move(group));
  mListAssetDataGroup.push_back(raw);
}

AssetDataGroup* AssetDatas::GetGroup(const std::string& key) const {
  // Table keys are matched exactly, unlike asset names, which are lower-cased first.
  auto it = mAllAssetDataGroup.find(key);
  return it == mAllAssetDataGroup.end() ? nullptr : it->second.get();
}

void AssetDatas::Reset() {
  // The list goes first because its pointers refer to tables that the map destroys.
  mListAssetDataGroup.clear();
  mAllAssetDataGroup.clear();
}

namespace {
// Reads a table in the form ToText writes (the asset build's and the update's tables): fixed field order,
// plain strings (printable ASCII, no escapes) and small non-negative kinds, any whitespace between
// tokens. Null as soon as the text departs from that form; the JSON reader then takes the whole text, so
// both readers give the same table wherever this one answers. The built-in table is read at every
// start, and building a JSON tree of it first cost more than the rest of the table's load.
class PlainTableReader {
 public:
  explicit PlainTableReader(std::string_view text) : t_(text) {}

  std::unique_ptr<AssetDataGroup> Read() {
    // Filled while reading; a null return on the way discards the half-read table.
    auto group = std::make_unique<AssetDataGroup>();
    if (!Lit("{") || !Key("mKey") || !Str(group->mKey) || !Lit(",") || !Key("mAssetDataArray") || !Lit("["))
      return nullptr;
    if (!Lit("]")) {
      do {
        AssetData& d = group->mAssetDataArray.emplace_back();
        if (!Lit("{") || !Key("mType") || !Kind(d.mType) || !Lit(",") || !Key("mAssetName") || !Str(d.mAssetName) ||
            !Lit(",") || !Key("mAssetPath") || !Str(d.mAssetPath) || !Lit(",") || !Key("mDepends") || !Lit("["))
          return nullptr;
        if (!Lit("]")) {
          // A comma must be followed by another string, so a trailing comma as in ["a",] makes Str
          // fail and the reader gives up. The outer loop does the same through its opening brace.
          do {
            if (!Str(d.mDepends.emplace_back())) return nullptr;
          } while (Lit(","));
          if (!Lit("]")) return nullptr;
        }
        if (!Lit("}")) return nullptr;
      } while (Lit(","));
      if (!Lit("]")) return nullptr;
    }
    if (!Lit("}")) return nullptr;
    SkipSpace();
    // Anything but whitespace after the closing brace also counts as a departure from the form.
    return i_ == t_.size() ? std::move(group) : nullptr;
  }

 private:
  void SkipSpace() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
  }
  // Consumes the literal when it comes next. On a mismatch only whitespace has been skipped, so
  // the caller can try another token at the same place; the list loops rely on this. SkipSpace
  // never moves past the end, which keeps the start position valid for compare.
  bool Lit(std::string_view lit) {
    SkipSpace();
    if (t_.compare(i_, lit.size(), lit) != 0) return false;
    i_ += lit.size();
    return true;
  }
  bool Key(std::string_view name) {
    SkipSpace();
    // The 2 stands for the quotes: "mKey" in quotes takes 6 characters. The length test comes
    // first so that the character reads stay inside the text.
    if (i_ + name.size() + 2 > t_.size() || t_[i_] != '"' || t_.compare(i_ + 1, name.size(), name) != 0 ||
        t_[i_ + 1 + name.size()] != '"')
      return false;
    i_ += name.size() + 2;
    return Lit(":");
  }
  bool Str(std::string& out) {
    SkipSpace();
    if (i_ >= t_.size() || t_[i_] != '"') return false;
    const size_t start = ++i_;
    while (i_ < t_.size()) {
      const unsigned char c = static_cast<unsigned char>(t_[i_]);
      if (c == '"') {
        out.assign(t_.substr(start, i_ - start));
        ++i_;
        return true;
      }
      // An escape, a control character or a byte outside printable ASCII is left to the JSON
      // reader, so the characters can be copied as they stand.
      if (c == '\\' || c < 0x20 || c >= 0x7f) return false;
      ++i_;
    }
    return false;
  }
  bool Kind(int16_t& out) {
    SkipSpace();
    int value = 0;
    size_t digits = 0;
    // Stops after five digits, and five are refused below, so the largest kind taken here is 9999,
    // which fits int16_t. 12345 goes to the JSON reader.
    while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9' && digits < 5) {
      value = value * 10 + (t_[i_] - '0');
      ++i_;
      ++digits;
    }
    // A lone 0 passes, 07 does not, since JSON allows no leading zeros. A minus sign leaves digits
    // at 0 and is refused too.
    if (digits == 0 || digits == 5 || (digits > 1 && t_[i_ - digits] == '0')) return false;
    // Without this, 1.5 or 1e3 would be read as 1.
    if (i_ < t_.size() && (t_[i_] == '.' || t_[i_] == 'e' || t_[i_] == 'E')) return false;
    out = static_cast<int16_t>(value);
    return true;
  }

  std::string_view t_;
  size_t i_ = 0;
};
}  // namespace

std::unique_ptr<AssetDataGroup> AssetDatas::FromText(std::string_view text) {
  // Neither reader builds the name index; the caller must run refreshDictionary before looking
  // names up.
  if (auto plain = PlainTableReader(text).Read()) return plain;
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
  // Must come before the table is added: with an empty index its entries could not be found.
  group->refreshDictionary();
  AddAssetDataGroup(std::move(group));
  engine::Debug::Log("Load AssetConfig From File");
  // True says that the bytes held a table, even when AddAssetDataGroup ignored it because its key
  // was present.
  return true;
}

std::string AssetDatas::ToText(const AssetDataGroup& group) {
  engine::json::Value key = group.mKey;
  // The key comes before the array because PlainTableReader accepts only that order; another order
  // would send each load through the JSON reader. An empty table with the key defaultWrap becomes
  // {"mKey":"defaultWrap","mAssetDataArray":[]} and a line break.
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
  // A bare file name has no parent folder, so there is nothing to create.
  if (!dir.empty() && !engine::Files::CreateDirectory(dir)) return false;
  return engine::Files::WriteAllText(outPath, ToText(*g));
}

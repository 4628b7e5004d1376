#pragma once
// An indexed table: {"list":[rows]} plus an index from each row's id (the row field named by idKey)
// to its row, built by InitMap after loading. The first row of a repeated id wins; the later one
// stays in the list, unindexed, and two warnings name it. The index is never written.
//
// `map` holds row positions in `list`, so it never dangles; after changing `list`, call InitMap again.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/FieldLookup.h"
#include "core/IMapSerializable.h"
#include "core/SerializableDataList.h"
#include "core/TableJson.h"
#include "engine/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/OrderedDict.h"

namespace Orv {

template <class KT, class VT>
class SerializableDataMap : public IMapSerializable {
  static_assert(std::is_integral_v<KT> || std::is_same_v<KT, std::string>, "ids are integers or texts");

 public:
  std::vector<VT> list;
  engine::OrderedDict<KT, size_t> map;  // id → position in list

  explicit SerializableDataMap(std::string idKeyName = "id") : idKey_(std::move(idKeyName)) {}

  void InitMap() override {
    map.clear();
    map.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      if constexpr (std::is_same_v<KT, std::string>) {
        // A text id is looked at where it stands in the row; the index makes its own copies.
        engine::detail::RecordAdapter<VT> a(list[i]);
        const std::string* key = TextFieldOf(a, idKey_);
        if (key && !map.try_emplace(*key, i).second) ReportRepeated(*key);
      } else {
        KT key{};
        if (ReadKey(list[i], key) && !map.try_emplace(key, i).second) ReportRepeated(key);
      }
    }
  }

  // The row indexed under `id`; null when there is none (or the table was never indexed).
  VT* GetItem(const KT& id) {
    const size_t* at = map.get(id);
    return at && *at < list.size() ? &list[*at] : nullptr;
  }
  VT* FindItem(std::string_view field, const engine::EventData& value) {
    for (VT& row : list)
      if (FieldEquals(row, field, value)) return &row;
    return nullptr;
  }

  const std::string& idKey() const { return idKey_; }

  std::string ToJson() const { return TableJson::Write(*this); }
  // Replaces the rows with those of the text (the index is left for InitMap); false when unreadable.
  bool FromJsonOverwrite(const std::string& text, const std::string& what = "table") {
    return TableJson::Read(text, *this, what);
  }
  // Reads the table form into a new list table (not an indexed one).
  static SerializableDataList<VT> FromJson(const std::string& text) { return SerializableDataList<VT>::FromJson(text); }

  YELVO_RECORD(SerializableDataMap, list)

 private:
  // An integer id (text ids are read in place by InitMap).
  bool ReadKey(VT& row, KT& key) {
    engine::detail::RecordAdapter<VT> a(row);
    int64_t v = 0;
    if (!ReadIntegerField(a, idKey_, v)) return false;
    key = static_cast<KT>(v);
    return true;
  }
  // A second row of the same id stays unindexed; two warnings name it.
  static void ReportRepeated(const KT& key) {
    const std::string keyText = KeyText(key);
    const std::string typeName = engine::TypeNameOf<VT>();
    if (keyText != "0") engine::Debug::LogWarning("。。id....id...." + keyText + " type:" + typeName);
    engine::Debug::LogWarning("已经包含key: [" + typeName + "  " + keyText + "]");
  }
  static std::string KeyText(const KT& key) {
    if constexpr (std::is_same_v<KT, std::string>) {
      return key;
    } else {
      return engine::NumberFormat::ToString(key);
    }
  }

  std::string idKey_;
};

}  // namespace Orv

#pragma once
// A list table or save list: {"list":[rows]}. Rows are records with a field list (or plain values).
#include <string>
#include <string_view>
#include <vector>

#include "core/FieldLookup.h"
#include "core/TableJson.h"

namespace Orv {

template <class T>
class SerializableDataList {
 public:
  std::vector<T> list;

  // The first row, in list order, whose field `field` equals `value` (see FieldLookup.h); null when
  // none does.
  T* FindItem(std::string_view field, const engine::EventData& value) {
    for (T& row : list)
      if (FieldEquals(row, field, value)) return &row;
    return nullptr;
  }
  T* FindItem(std::string_view field1, const engine::EventData& value1, std::string_view field2,
              const engine::EventData& value2) {
    for (T& row : list)
      if (FieldEquals(row, field1, value1) && FieldEquals(row, field2, value2)) return &row;
    return nullptr;
  }

  std::string ToJson() const { return TableJson::Write(*this); }
  // Replaces the rows with those of the text; false (rows unchanged, error logged) when unreadable.
  bool FromJsonOverwrite(const std::string& text, const std::string& what = "table") {
    return TableJson::Read(text, *this, what);
  }
  static SerializableDataList FromJson(const std::string& text) {
    SerializableDataList t;
    t.FromJsonOverwrite(text);
    return t;
  }

  YELVO_RECORD(SerializableDataList, list)
};

}  // namespace Orv

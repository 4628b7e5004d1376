#pragma once
// Writes and reads the table form {"list":[rows]} of the table classes, keeping the JSON library out
// of their headers.
#include <string>

#include "engine/scene/Fields.h"

namespace Orv {

class TableJson {
 public:
  template <class Table>
  static std::string Write(const Table& table) {
    engine::detail::RecordAdapter<Table> a(const_cast<Table&>(table));  // writing only reads
    return Write(static_cast<engine::RecordAccess&>(a));
  }
  template <class Table>
  static bool Read(const std::string& text, Table& table) {
    engine::detail::RecordAdapter<Table> a(table);
    return Read(text, static_cast<engine::RecordAccess&>(a));
  }

  static std::string Write(engine::RecordAccess& table);
  static bool Read(const std::string& text, engine::RecordAccess& table);
};

}  // namespace Orv

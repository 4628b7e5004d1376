#pragma once
// Writes and reads the table form {"list":[rows]} of the table classes, keeping the JSON library out
// of their headers.
#include <string>
#include <type_traits>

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
  static bool Read(const std::string& text, Table& table, const std::string& what = "table") {
    using Row = typename std::remove_cvref_t<decltype(table.list)>::value_type;
    engine::detail::RecordAdapter<Table> a(table);
    return Read(text, static_cast<engine::RecordAccess&>(a), what, engine::detail::HasFieldList<Row>);
  }

  static std::string Write(engine::RecordAccess& table);
  // Text that does not parse, or is not an object, changes nothing and answers false (logged). In a table
  // of records a row that is not an object is left out, and a value of the wrong type keeps its field's
  // default: each logs an error naming `what` (the table's file), so a broken table never passes unnoticed.
  static bool Read(const std::string& text, engine::RecordAccess& table, const std::string& what = "table",
                   bool rowsAreRecords = true);
};

}  // namespace Orv

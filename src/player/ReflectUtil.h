#pragma once
// Converts one spreadsheet cell into the type of the record field it fills: texts unchanged, integers
// in decimal (an empty cell is 0), booleans as a 16-bit integer where non-zero is true, floating-point
// numbers in the invariant form. A cell that does not convert gives the type's zero.
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

class ReflectUtil {
 public:
  // Sets the record's field named `property` from the cell; false when the record has no such field.
  static bool PiSetValue(const std::string& cell, std::string_view property, engine::RecordAccess& record);

  template <class T>
  static bool PiSetValue(const std::string& cell, std::string_view property, T& record) {
    engine::detail::RecordAdapter<T> a(record);
    return PiSetValue(cell, property, static_cast<engine::RecordAccess&>(a));
  }
};

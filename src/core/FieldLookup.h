#pragma once
// Look-ups of a record's own (top-level) fields by name, through its field list, so that tables can
// find and index rows of any type without per-type code.
//
// Equality compares values of the same kind: an integer field (or enumeration) equals an integer
// value of the same number, a text field a text of the same characters, a boolean a boolean, a
// floating-point field a floating-point value. Values of another kind never match (a text of digits
// does not equal an integer field).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"

namespace Orv {

bool FieldEquals(engine::RecordAccess& record, std::string_view field, const engine::EventData& value);
// The value of an integer field (false when there is no such field or it is not an integer).
bool ReadIntegerField(engine::RecordAccess& record, std::string_view field, int64_t& out);
bool ReadTextField(engine::RecordAccess& record, std::string_view field, std::string& out);
// The text field itself, inside the record (null when there is no such text field): no copy.
const std::string* TextFieldOf(engine::RecordAccess& record, std::string_view field);

template <class T>
bool FieldEquals(T& row, std::string_view field, const engine::EventData& value) {
  engine::detail::RecordAdapter<T> a(row);
  return FieldEquals(static_cast<engine::RecordAccess&>(a), field, value);
}

}  // namespace Orv

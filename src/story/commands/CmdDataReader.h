#pragma once
// Reads a script command's data record from its line's JSON object. The record is built with its
// defaults first; then each key sets the field of that name (the exact letter case first, then the
// name ignoring case); keys naming no field are ignored. Enumeration fields read a number or, when the
// record lists the enumeration's names (a static `EnumFields()`), a name; points read {"x","y"[,"z"]};
// a list appends the array's items to the items the record starts with.
//
//   struct MyData { int a = 0; Kind kind = Kind::One; std::vector<std::string> names{"first"};
//                   static const std::vector<Orv::CmdEnumField>& EnumFields();
//                   YELVO_RECORD(MyData, a, kind, names) };
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Fields.h"

namespace Orv {

// The names of one enumeration field of a data record.
struct CmdEnumField {
  std::string field;
  std::vector<std::pair<std::string, int>> names;
};

class CmdDataReader {
 public:
  // False with `error` set when the text is not a JSON object; the record then keeps its defaults
  // (fields already read stay). A value of the wrong kind leaves its field and is noted in `error`
  // (the read still succeeds).
  static bool Read(std::string_view text, engine::RecordAccess& record, const std::vector<CmdEnumField>* enums,
                   std::string& error);

  template <class T>
  static bool Read(std::string_view text, T& record, std::string& error) {
    engine::detail::RecordAdapter<T> a(record);
    if constexpr (requires { T::EnumFields(); }) {
      return Read(text, a, &T::EnumFields(), error);
    } else {
      return Read(text, a, nullptr, error);
    }
  }
};

}  // namespace Orv

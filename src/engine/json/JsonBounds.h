#pragma once
// Reading JSON that arrives from outside (a request body, a stored value a client sent) with its shape
// bounded: a text nested deeper than the bound, or with an object of more members than the bound, is
// refused before it is parsed. A value too deep cannot be walked or written back (both recursive), and
// the game's objects keep their members in order, so the library's own parse and look-ups of an object
// take time that grows with the square of its members (TryParseWide reads them in linear time).
#include <cstddef>
#include <string_view>

#include "engine/json/Json.h"

namespace engine::json {

inline constexpr size_t kMaxObjectMembers = 4096;

// What a JSON text holds, counted on the text without parsing it (brackets and commas inside strings not
// counted): its deepest nesting of arrays and objects (0 for a scalar) and the most members of one object.
// Counting stops once the nesting passes `stopDepth`.
struct JsonExtent {
  int depth = 0;
  size_t members = 0;
};
JsonExtent MeasureJson(std::string_view text, int stopDepth = 1 << 30);
// As TryParseQuiet (the same value, members in their order, a repeated name keeping its first place
// and its last value), in time that grows with the text alone: each object's names are looked up in a
// hash index while it is read, not by walking the members read so far.
bool TryParseWide(std::string_view text, Value& out);
// As TryParseWide, but a text nested deeper than `maxDepth`, or with an object of more than
// `maxMembers` members, is refused unparsed.
bool TryParseShallow(std::string_view text, Value& out, int maxDepth, size_t maxMembers = kMaxObjectMembers);

}  // namespace engine::json

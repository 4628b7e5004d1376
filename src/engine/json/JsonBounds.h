#pragma once
// Reading JSON that arrives from outside (a request body, a stored value a client sent) with its
// nesting bounded: a text nested deeper than the bound is refused before it is parsed, so that no value
// too deep to walk or write back (both recursive) is ever held.
#include <string_view>

#include "engine/json/Json.h"

namespace engine::json {

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings not counted),
// found without parsing; 0 for a scalar. Stops counting past `stopAt`.
int NestingDepth(std::string_view text, int stopAt = 1 << 30);
// As TryParseQuiet, but a text nested deeper than `maxDepth` is refused unparsed.
bool TryParseShallow(std::string_view text, Value& out, int maxDepth);

}  // namespace engine::json

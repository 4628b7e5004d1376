#include "engine/json/JsonBounds.h"

#include <algorithm>

namespace engine::json {

int NestingDepth(std::string_view text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > stopAt) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

bool TryParseShallow(std::string_view text, Value& out, int maxDepth) {
  return NestingDepth(text, maxDepth) <= maxDepth && TryParseQuiet(text, out);
}

}  // namespace engine::json

#include "engine/json/JsonBounds.h"

#include <algorithm>
#include <vector>

namespace engine::json {

JsonExtent MeasureJson(std::string_view text, int stopDepth) {
  JsonExtent extent;
  // One entry per open bracket: whether it is an object, and its members so far.
  std::vector<std::pair<bool, size_t>> open;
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
    switch (c) {
      case '"':
        inString = true;
        if (!open.empty() && open.back().first && open.back().second == 0) open.back().second = 1;
        break;
      case '[':
      case '{':
        open.emplace_back(c == '{', 0);
        extent.depth = std::max(extent.depth, static_cast<int>(open.size()));
        if (extent.depth > stopDepth) return extent;
        break;
      case ']':
      case '}':
        if (!open.empty()) open.pop_back();
        break;
      case ',':
        if (!open.empty() && open.back().first) ++open.back().second;
        break;
      default:
        break;
    }
    if (!open.empty() && open.back().first) extent.members = std::max(extent.members, open.back().second);
  }
  return extent;
}

bool TryParseShallow(std::string_view text, Value& out, int maxDepth, size_t maxMembers) {
  const JsonExtent extent = MeasureJson(text, maxDepth);
  return extent.depth <= maxDepth && extent.members <= maxMembers && TryParseQuiet(text, out);
}

}  // namespace engine::json

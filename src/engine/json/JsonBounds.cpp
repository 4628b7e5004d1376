#include "engine/json/JsonBounds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {
namespace {

// Builds the value from the parser's events. The containers still open are on a stack of pointers; only
// the innermost one grows, so the pointers to those around it stay valid. Each open object keeps an
// index of its names to their places.
class WideBuilder {
 public:
  using Members = Value::object_t::Container;
  explicit WideBuilder(Value& root) : root_(root) {}

  bool null() { return Place(Value(nullptr)); }
  bool boolean(bool v) { return Place(Value(v)); }
  bool number_integer(Value::number_integer_t v) { return Place(Value(v)); }
  bool number_unsigned(Value::number_unsigned_t v) { return Place(Value(v)); }
  bool number_float(Value::number_float_t v, const Value::string_t&) { return Place(Value(v)); }
  bool string(Value::string_t& v) { return Place(Value(std::move(v))); }
  bool binary(Value::binary_t& v) { return Place(Value::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(Value::object()); }
  bool key(Value::string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Value::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Container {
    Value* value;
    std::unordered_map<std::string, std::size_t> places;  // an object's names
  };

  // Puts `v` where the parser is (the root, the next element, or the member named by the last key).
  Value* Put(Value v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Container& top = stack_.back();
    if (top.value->is_array()) {
      top.value->push_back(std::move(v));
      return &top.value->back();
    }
    Members& members = *top.value->get_ptr<Value::object_t*>();
    const auto [it, fresh] = top.places.try_emplace(key_, members.size());
    if (!fresh) {
      members[it->second].second = std::move(v);
      return &members[it->second].second;
    }
    // The name is new (the index says so): appended without the map's own look-up.
    members.emplace_back(std::move(key_), std::move(v));
    return &members.back().second;
  }
  bool Place(Value v) {
    Put(std::move(v));
    return true;
  }
  bool Open(Value v) {
    stack_.push_back(Container{Put(std::move(v)), {}});
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }

  Value& root_;
  std::vector<Container> stack_;
  std::string key_;
};

}  // namespace

bool TryParseWide(std::string_view text, Value& out) {
  Value v;
  WideBuilder builder(v);
  if (!Value::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true)) return false;
  out = std::move(v);
  return true;
}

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
  return extent.depth <= maxDepth && extent.members <= maxMembers && TryParseWide(text, out);
}

}  // namespace engine::json

/*
 * Reads, prints and compares a value that may be empty, a bool, a number, a string, a list, an
 * object handle or a callback. The numeric readers convert between number kinds; on a kind they do
 * not accept, readers return the caller's fallback, a shared empty value or null.
 */
#include "engine/scene/EventData.h"

#include <charconv>

namespace engine {
namespace {
template <class F>
std::string FloatText(F v) {
  // to_chars gives the shortest text that reads back as the same value, so 0.1f becomes 0.1 and
  // 2.0f becomes 2. It writes no terminator, hence the end pointer.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
// Returned by reference on a kind mismatch, so they must outlive the call.
const std::string kEmpty;
const EventData::List kEmptyList;
}  // namespace

// Numbers are not converted: an int 1 gives the fallback, whereas AsInt turns true into 1.
bool EventData::AsBool(bool fallback) const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return fallback;
}
int EventData::AsInt(int fallback) const {
  switch (kind()) {
    case Kind::Int: return std::get<int>(v_);
    case Kind::Int64: return static_cast<int>(std::get<int64_t>(v_));
    // The casts drop the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    case Kind::Float: return static_cast<int>(std::get<float>(v_));
    case Kind::Double: return static_cast<int>(std::get<double>(v_));
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    default: return fallback;
  }
}
// Unlike AsInt, a bool gives the fallback here.
int64_t EventData::AsInt64(int64_t fallback) const {
  switch (kind()) {
    case Kind::Int: return std::get<int>(v_);
    case Kind::Int64: return std::get<int64_t>(v_);
    case Kind::Float: return static_cast<int64_t>(std::get<float>(v_));
    case Kind::Double: return static_cast<int64_t>(std::get<double>(v_));
    default: return fallback;
  }
}
float EventData::AsFloat(float fallback) const {
  switch (kind()) {
    case Kind::Int: return static_cast<float>(std::get<int>(v_));
    // Large integers round: 16777217 becomes 16777216, as float has 24 significant bits.
    case Kind::Int64: return static_cast<float>(std::get<int64_t>(v_));
    case Kind::Float: return std::get<float>(v_);
    case Kind::Double: return static_cast<float>(std::get<double>(v_));
    default: return fallback;
  }
}
double EventData::AsDouble(double fallback) const {
  switch (kind()) {
    case Kind::Int: return std::get<int>(v_);
    case Kind::Int64: return static_cast<double>(std::get<int64_t>(v_));
    case Kind::Float: return std::get<float>(v_);
    case Kind::Double: return std::get<double>(v_);
    default: return fallback;
  }
}
const std::string& EventData::AsString() const {
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return kEmpty;
}
const EventData::List& EventData::AsList() const {
  if (auto* l = std::get_if<std::shared_ptr<List>>(&v_)) return **l;
  return kEmptyList;
}
Object* EventData::AsObject() const {
  if (auto* h = std::get_if<HandleBase>(&v_)) return h->GetObject();
  return nullptr;
}
// The pointer is borrowed and stays good while some value still shares the action.
const Action* EventData::AsAction() const {
  if (auto* a = std::get_if<std::shared_ptr<Action>>(&v_)) return a->get();
  return nullptr;
}

std::string EventData::ToString() const {
  switch (kind()) {
    case Kind::None: return "";
    case Kind::Bool: return std::get<bool>(v_) ? "True" : "False";
    case Kind::Int: return std::to_string(std::get<int>(v_));
    case Kind::Int64: return std::to_string(std::get<int64_t>(v_));
    case Kind::Float: return FloatText(std::get<float>(v_));
    case Kind::Double: return FloatText(std::get<double>(v_));
    case Kind::String: return std::get<std::string>(v_);
    case Kind::List: return "System.Collections.Generic.List";
    case Kind::Object: {
      Object* o = AsObject();
      return o ? typeid(*o).name() : "null";
    }
    case Kind::Callback: return "System.Action";
  }
  return "";
}

bool EventData::operator==(const EventData& o) const {
  // Kinds are not converted, so int 1 and int64 1 differ.
  if (kind() != o.kind()) return false;
  switch (kind()) {
    case Kind::List: return AsList() == o.AsList();
    // Compared by address: two values are equal when they share one Action, whatever its owner and
    // key.
    case Kind::Callback: return AsAction() == o.AsAction();
    default: return v_ == o.v_;
  }
}

}  // namespace engine

#pragma once
// The payload of events: a small variant whose text form follows C#'s (true prints "True", floats
// in the invariant shortest form), because some handlers read the payload's text.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"

namespace engine {

class EventData {
 public:
  using List = std::vector<EventData>;
  enum class Kind { None, Bool, Int, Int64, Float, Double, String, List, Object, Callback };

  EventData() = default;
  EventData(bool v) : v_(v) {}  // NOLINT: payloads convert implicitly, as object payloads did
  EventData(int v) : v_(v) {}  // NOLINT
  EventData(int64_t v) : v_(v) {}  // NOLINT
  EventData(float v) : v_(v) {}  // NOLINT
  EventData(double v) : v_(v) {}  // NOLINT
  EventData(const char* v) : v_(std::string(v)) {}  // NOLINT
  EventData(std::string v) : v_(std::move(v)) {}  // NOLINT
  EventData(List v) : v_(std::make_shared<List>(std::move(v))) {}  // NOLINT
  EventData(HandleBase v) : v_(v) {}  // NOLINT
  EventData(const Object* o) : v_(HandleBase(o)) {}  // NOLINT
  EventData(Action v) : v_(std::make_shared<Action>(std::move(v))) {}  // NOLINT

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool IsNone() const { return kind() == Kind::None; }

  // Typed reads: the stored value when the kind fits (numbers convert among themselves), else the fallback.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  const std::string& AsString() const;  // "" unless a string
  const List& AsList() const;           // empty unless a list
  Object* AsObject() const;             // null unless a live object
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(AsObject());
  }
  const Action* AsAction() const;

  // C#-style text: "True"/"False", invariant numbers, the string itself, "" for none.
  std::string ToString() const;
  bool operator==(const EventData& o) const;

 private:
  std::variant<std::monostate, bool, int, int64_t, float, double, std::string, std::shared_ptr<List>, HandleBase,
               std::shared_ptr<Action>>
      v_;
};

}  // namespace engine

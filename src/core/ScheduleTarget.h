#pragma once
// The owner of a scheduler timer: any object. A scene object (component or game object) is known by
// its id, so the scheduler can tell that it was destroyed without touching it; any other object (a
// model, a singleton) by its address, and never counts as destroyed. An empty target means "no owner".
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Orv {

class ScheduleTarget {
 public:
  ScheduleTarget() = default;
  ScheduleTarget(std::nullptr_t) {}  // NOLINT
  template <class T>
  ScheduleTarget(const T* owner) : address_(owner) {  // NOLINT: any owner pointer converts
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      if (owner) id_ = owner->Id();
    }
  }

  bool IsNone() const { return address_ == nullptr; }
  bool IsSceneObject() const { return static_cast<bool>(id_); }
  bool IsDestroyed() const { return id_ && engine::Object::Resolve(id_) == nullptr; }

  bool operator==(const ScheduleTarget& o) const {
    if (id_ || o.id_) return id_ == o.id_;
    return address_ == o.address_;
  }
  size_t Hash() const {
    if (id_) return std::hash<uint64_t>()((uint64_t{id_.slot} << 32) | id_.gen);
    return std::hash<const void*>()(address_);
  }

 private:
  const void* address_ = nullptr;
  engine::ObjectId id_;
};

struct ScheduleTargetHash {
  size_t operator()(const ScheduleTarget& t) const { return t.Hash(); }
};

}  // namespace Orv

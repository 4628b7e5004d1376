#pragma once
// The object table's slots, for the few engine loops that resolve thousands of ids a frame (the frame
// hook lists) and so look them up inline; everything else goes through Object::Resolve, which reads the
// same view. Kept current by Object's constructor, the only place the table grows.
#include <cstddef>
#include <cstdint>

#include "engine/scene/Object.h"

namespace engine::detail {

struct ObjectSlot {
  Object* ptr = nullptr;
  uint32_t gen = 0;
};
struct ObjectSlotView {
  const ObjectSlot* data = nullptr;
  size_t size = 0;
};
extern ObjectSlotView g_objectSlots;

inline Object* ResolveInline(ObjectId id) {
  const ObjectSlotView& v = g_objectSlots;
  if (id.slot == 0 || id.slot >= v.size) return nullptr;
  const ObjectSlot& s = v.data[id.slot];
  return s.gen == id.gen ? s.ptr : nullptr;
}

}  // namespace engine::detail

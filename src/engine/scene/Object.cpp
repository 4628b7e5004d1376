#include "engine/scene/Object.h"

#include "engine/scene/ObjectTable.h"

#include <vector>

namespace engine {
namespace detail {
ObjectSlotView g_objectSlots;
}  // namespace detail

namespace {
using Slot = detail::ObjectSlot;
struct ObjectTable {
  std::vector<Slot> slots;  // slot 0, once made, is the null slot
  std::vector<uint32_t> free;
  size_t live = 0;
  int64_t nextInstance = 1;
};
ObjectTable& Table() {
  // The engine-wide identity table. Never destroyed: an object still alive when the program exits (held
  // by a static made before the table) must find it in its destructor.
  static ObjectTable* t = new ObjectTable;
  return *t;
}
}  // namespace

Object::Object() {
  ObjectTable& t = Table();
  uint32_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    if (t.slots.empty()) t.slots.push_back({});
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
    detail::g_objectSlots = {t.slots.data(), t.slots.size()};
  }
  Slot& s = t.slots[slot];
  s.ptr = this;
  ++s.gen;
  id_ = {slot, s.gen};
  instanceId_ = t.nextInstance++;
  ++t.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  ObjectTable& t = Table();
  Slot& s = t.slots[id_.slot];
  s.ptr = nullptr;
  t.free.push_back(id_.slot);
  --t.live;
}

Object* Object::Resolve(ObjectId id) { return detail::ResolveInline(id); }

size_t Object::LiveCount() { return Table().live; }

void ThrowMissingReference(const char* typeName) {
  throw MissingReference(std::string("MissingReferenceException: the object of type ") + typeName +
                         " has been destroyed but you are still trying to access it.");
}

}  // namespace engine

#pragma once
// Casting components to the UI's interfaces without dynamic_cast in per-frame loops. A component's type
// information is shared by every object of its C++ type, and for one type the offset from the Component
// part to an interface part is always the same, so the first cast per (interface, type) is a dynamic_cast
// and later ones are a table look-up (this relies on typeInfo() naming the object's own type, as
// AddComponent, layouts and Instantiate set it). The UI walks thousands of components a frame (layout sizes, canvas
// lookups, raycast filters), where dynamic_cast's type-name comparisons dominated the frame.
#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  const ComponentTypeInfo* info = c->typeInfo();
  if (!info) return dynamic_cast<T*>(c);
  struct Entry {
    const ComponentTypeInfo* info;
    std::ptrdiff_t offset;
    bool ok;
  };
  static std::vector<Entry> cache;  // per interface; grows by one entry per component type, main thread only
  for (const Entry& e : cache)
    if (e.info == info) return e.ok ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
  T* t = dynamic_cast<T*>(c);
  cache.push_back({info, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0, t != nullptr});
  return t;
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

// The first live component of the object that is a T.
template <class T>
T* FindComponent(const GameObject& go) {
  for (auto& c : go.components())
    if (T* t = ComponentCast<T>(c.get()); t && !GameObject::IsDestroyed(*c)) return t;
  return nullptr;
}

// The object behind a handle made from a T (as the UI's registries store them), without a dynamic_cast:
// the slot and generation name exactly that object or nothing.
template <class T>
T* RegisteredObject(const Handle<T>& h) {
  return static_cast<T*>(Object::Resolve(h.Id()));
}

}  // namespace engine

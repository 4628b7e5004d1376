#pragma once
// Component types by name: how to make one, copy its fields, visit its fields and call its methods by
// name (clip events, bound buttons, messages). Types get their name by explicit registration
// (RegisterComponent<T>("Image")), called from each subsystem's Register…() function; layouts and
// AddComponent("Image") find them by that name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"

namespace engine {

using MethodFn = std::function<void(Component&, const EventData&)>;

struct ComponentTypeInfo {
  std::string name;  // registered name; empty until registered
  std::type_index type = typeid(void);
  const ComponentTypeInfo* base = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;
  void (*copy)(Component& dst, const Component& src) = nullptr;
  void (*visit)(Component& c, FieldVisitor& v) = nullptr;
  std::unordered_map<std::string, MethodFn> methods;
  bool isTransform = false;

  // Looks a method up on this type and its registered bases.
  const MethodFn* FindMethod(const std::string& method) const;
  bool IsA(const ComponentTypeInfo& other) const;
  const char* DisplayName() const { return name.empty() ? type.name() : name.c_str(); }
};

namespace detail {
template <class T>
std::unique_ptr<Component> CreateComponent() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    return std::make_unique<T>();
  } else {
    return nullptr;
  }
}
template <class T>
void CopyComponent(Component& dst, const Component& src) {
  static_cast<Component&>(dst).set_enabled(src.enabled());
  if constexpr (requires(T& a, const T& b) { T::CopyFields(a, b); }) {
    T::CopyFields(static_cast<T&>(dst), static_cast<const T&>(src));
  }
}
template <class T>
void VisitComponent(Component& c, FieldVisitor& v) {
  if constexpr (requires(T& t) { t.VisitFields(v); }) static_cast<T&>(c).VisitFields(v);
}
template <class T>
const ComponentTypeInfo* BaseInfo();

template <class Sig>
struct MethodAdapter;
}  // namespace detail

// Lazily made type information for T (unnamed until RegisterComponent).
template <class T>
ComponentTypeInfo& MutableTypeInfoOf() {
  static ComponentTypeInfo* info = [] {
    auto* i = new ComponentTypeInfo();  // lives for the program, like the type itself
    i->type = typeid(T);
    i->create = &detail::CreateComponent<T>;
    i->copy = &detail::CopyComponent<T>;
    i->visit = &detail::VisitComponent<T>;
    i->base = detail::BaseInfo<T>();
    return i;
  }();
  return *info;
}
template <class T>
const ComponentTypeInfo& TypeInfoOf() {
  return MutableTypeInfoOf<T>();
}

namespace detail {
template <class T>
const ComponentTypeInfo* BaseInfo() {
  if constexpr (requires { typename T::FieldBase; }) {
    using B = typename T::FieldBase;
    if constexpr (!std::is_same_v<B, Component> && !std::is_same_v<B, T> && std::is_base_of_v<Component, B>) {
      return &TypeInfoOf<B>();
    }
  }
  return nullptr;
}

// Adapts a member function to "call by name with one event argument".
template <class T, class A>
void CallWith(T& t, void (T::*m)(A), const EventData& e) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, EventData>) (t.*m)(e);
  else if constexpr (std::is_same_v<D, bool>) (t.*m)(e.AsBool());
  else if constexpr (std::is_same_v<D, int>) (t.*m)(e.AsInt());
  else if constexpr (std::is_same_v<D, int64_t>) (t.*m)(e.AsInt64());
  else if constexpr (std::is_same_v<D, float>) (t.*m)(e.AsFloat());
  else if constexpr (std::is_same_v<D, double>) (t.*m)(e.AsDouble());
  else if constexpr (std::is_same_v<D, std::string>) (t.*m)(e.kind() == EventData::Kind::String ? e.AsString() : e.ToString());
  else if constexpr (std::is_enum_v<D>) (t.*m)(static_cast<D>(e.AsInt()));
  else if constexpr (std::is_pointer_v<D>) (t.*m)(e.template As<std::remove_pointer_t<D>>());
  else static_assert(sizeof(T) == 0, "unsupported method argument");
}
}  // namespace detail

// Registration helper returned by RegisterComponent: adds methods callable by name.
template <class T>
class ComponentRegistration {
 public:
  explicit ComponentRegistration(ComponentTypeInfo& info) : info_(info) {}
  template <class U>
  ComponentRegistration& Method(const std::string& name, void (U::*m)()) {
    static_assert(std::is_base_of_v<U, T>);
    info_.methods[name] = [m](Component& c, const EventData&) { (static_cast<T&>(c).*m)(); };
    return *this;
  }
  template <class U, class A>
  ComponentRegistration& Method(const std::string& name, void (U::*m)(A)) {
    static_assert(std::is_base_of_v<U, T>);
    info_.methods[name] = [m](Component& c, const EventData& e) {
      detail::CallWith<U, A>(static_cast<U&>(static_cast<T&>(c)), m, e);
    };
    return *this;
  }

 private:
  ComponentTypeInfo& info_;
};

class ComponentRegistry {
 public:
  static void Add(ComponentTypeInfo& info, const std::string& name);
  static const ComponentTypeInfo* Find(std::string_view name);
  static std::vector<const ComponentTypeInfo*> All();
};

template <class T>
ComponentRegistration<T> RegisterComponent(const std::string& name) {
  ComponentTypeInfo& info = MutableTypeInfoOf<T>();
  ComponentRegistry::Add(info, name);
  return ComponentRegistration<T>(info);
}

// The engine's own component types (Transform, RectTransform …); called by RegisterEngine().
void RegisterSceneComponents();

// Calls a method of one component by name; false when the type has no such method.
bool InvokeMethod(Component& c, const std::string& method, const EventData& arg);
// Invokes stored method bindings (layout-made button clicks and events), with `dynamicArg` for
// bindings that take the event's own argument.
void InvokePersistentCalls(const std::vector<PersistentCall>& calls, const EventData& dynamicArg = {});

}  // namespace engine

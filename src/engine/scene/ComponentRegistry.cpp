/*
 * Maps registered names to component type records and calls component methods by name.
 * InvokePersistentCalls resolves each stored binding to a component or a GameObject, and
 * InvokeMethod finds the method along the type's base chain and runs it. A binding that cannot be
 * resolved is skipped, and later ones are still tried.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {
// Built on first use, so registration does not depend on static initialisation order. std::less<>
// lets Find search by string_view without making a string.
std::map<std::string, ComponentTypeInfo*, std::less<>>& Names() {
  static std::map<std::string, ComponentTypeInfo*, std::less<>> m;  // filled by Register…() calls
  return m;
}
}  // namespace

const MethodFn* ComponentTypeInfo::FindMethod(const std::string& method) const {
  // The walk starts at the type itself, so its method hides a base's of the same name.
  for (const ComponentTypeInfo* t = this; t; t = t->base) {
    auto it = t->methods.find(method);
    if (it != t->methods.end()) return &it->second;
  }
  return nullptr;
}

bool ComponentTypeInfo::IsA(const ComponentTypeInfo& other) const {
  for (const ComponentTypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

void ComponentRegistry::Add(ComponentTypeInfo& info, const std::string& name) {
  auto it = Names().find(name);
  // Adding the same record again is accepted; a different type under a taken name is refused and
  // the first stays.
  if (it != Names().end() && it->second != &info) {
    Debug::LogError("Component type name '" + name + "' is registered twice");
    return;
  }
  info.name = name;
  Names()[name] = &info;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) {
  auto it = Names().find(name);
  return it == Names().end() ? nullptr : it->second;
}

std::vector<const ComponentTypeInfo*> ComponentRegistry::All() {
  std::vector<const ComponentTypeInfo*> v;
  for (auto& [n, i] : Names()) v.push_back(i);
  return v;
}

void RegisterSceneComponents() {
  RegisterComponent<Transform>("Transform");
  RegisterComponent<RectTransform>("RectTransform");
  // ComponentLifecycle::CallOnEnable reads this flag and skips the runtime lists and the hook.
  MutableTypeInfoOf<Transform>().isTransform = true;
  MutableTypeInfoOf<RectTransform>().isTransform = true;
}

bool InvokeMethod(Component& c, const std::string& method, const EventData& arg) {
  const ComponentTypeInfo* t = c.typeInfo();
  const MethodFn* fn = t ? t->FindMethod(method) : nullptr;
  // False means no method was found; one that throws a std::exception is logged and still gives
  // true.
  if (!fn) return false;
  try {
    (*fn)(c, arg);
  } catch (const std::exception& e) {
    Debug::LogException("Exception in " + std::string(t->DisplayName()) + "." + method + " on '" +
                        c.gameObject().Path() + "': " + e.what());
  }
  return true;
}

void InvokePersistentCalls(const std::vector<PersistentCall>& calls, const EventData& dynamicArg) {
  for (const PersistentCall& call : calls) {
    Object* target = call.target.GetObject();
    if (!target) continue;
    // A stored argument wins; the event's own is passed when the binding holds none.
    const EventData& arg = call.arg.IsNone() ? dynamicArg : call.arg;
    GameObject* go = dynamic_cast<GameObject*>(target);
    // A target that is itself a component is called directly, ignoring call.comp.
    if (!go) {
      if (auto* c = dynamic_cast<Component*>(target)) {
        if (!InvokeMethod(*c, call.method, arg))
          Debug::LogError("No method '" + call.method + "' on " + c->typeInfo()->DisplayName() + " of '" +
                          c->gameObject().Path() + "'");
      }
      continue;
    }
    if (call.comp.empty() || call.comp == "GameObject") {
      if (call.method == "SetActive") {
        go->SetActive(arg.AsBool());
      } else {
        Debug::LogError("No GameObject method '" + call.method + "'");
      }
      continue;
    }
    Component* c = go->GetComponent(call.comp);
    if (!c) {
      Debug::LogError("No component '" + call.comp + "' on '" + go->Path() + "' for method " + call.method);
      continue;
    }
    if (!InvokeMethod(*c, call.method, arg))
      Debug::LogError("No method '" + call.method + "' on " + call.comp + " of '" + go->Path() + "'");
  }
}

}  // namespace engine

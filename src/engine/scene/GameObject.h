#pragma once
// GameObject: a named node of the scene tree. A parent owns its children and its components; scene
// roots are owned by their scene. Refer to objects across frames through Handle<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;
struct ComponentTypeInfo;
class EventData;

template <class T>
const ComponentTypeInfo& TypeInfoOf();

class GameObject : public Object {
 public:
  // Makes an object, owned by `parent` or else a root of the active scene. `ui` gives it a
  // RectTransform instead of a Transform.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr, bool ui = false);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const;
  Scene* scene() const;
  // A template (a loaded layout, not yet instantiated) runs no lifecycle hooks.
  bool IsTemplate() const { return isTemplate_; }

  // Components.
  template <class T>
  T& AddComponent() {
    auto c = std::make_unique<T>();
    T& ref = *c;
    AttachComponent(std::move(c), TypeInfoOf<T>());
    return ref;
  }
  Component* AddComponent(std::string_view typeName);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !IsDestroyed(*c)) return p;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !IsDestroyed(*c)) out.push_back(p);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> v;
    GetComponents(v);
    return v;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* p = GetComponent<T>()) return p;
    for (auto& ch : children_)
      if (auto* p = ch->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> v;
    GetComponentsInChildren(v, includeInactive);
    return v;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* p = g->GetComponent<T>()) return p;
    return nullptr;
  }
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Hierarchy (also reached through Transform).
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // "a/b/c" among descendants by name, reaching inactive ones.
  GameObject* Find(std::string_view path) const;
  // Depth-first search of all descendants by name (inactive included).
  GameObject* FindDeep(std::string_view name) const;
  // Global find by name (or path "a/b") among active objects of the loaded scenes.
  static GameObject* FindGlobal(std::string_view name);
  // The first active object of the loaded scenes carrying the tag (scenes, roots and children in order,
  // depth first); null when none.
  static GameObject* FindWithTag(std::string_view tag);
  void SetParent(GameObject* parent, bool keepWorld = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Full path from the root, "Root/Panel/Btn", for log lines.
  std::string Path() const;

  // Messages by method name: to this object's components, or to them and all descendants.
  void SendMessage(const std::string& method, const EventData& arg, bool requireReceiver = false) const;
  void BroadcastMessage(const std::string& method, const EventData& arg, bool includeInactive = false) const;

  // Engine use: hand over a component made elsewhere (layouts, clones).
  Component& AttachComponent(std::unique_ptr<Component> c, const ComponentTypeInfo& type, bool runLifecycle = true);
  void RemoveComponentNow(Component& c);
  void MarkTemplate(bool on);
  static bool IsDestroyed(const Component& c);
  bool IsBeingDestroyed() const { return destroying_; }
  void AttachAsChildOf(GameObject& parent, std::unique_ptr<GameObject> self);
  // Hands a detached template root to the runtime's template store.
  void AttachAsChildOfNothing(std::unique_ptr<GameObject> self) { AttachTo(nullptr, std::move(self), nullptr); }
  static void PlaceClone(std::unique_ptr<GameObject> self, GameObject* parent) {
    GameObject* raw = self.get();
    raw->PlaceCloneImpl(std::move(self), parent);
  }
  // An object owned by the caller, outside any scene, marked as a template (no hooks run).
  static std::unique_ptr<GameObject> CreateDetached(std::string name, bool ui);
  void DestroyNow();
  void MoveToScene(Scene& target);

 private:
  friend class Scene;
  friend class Runtime;
  friend class Transform;
  friend class RectTransform;
  explicit GameObject(std::string name);

  void UpdateActiveInHierarchy(bool parentActive);
  void ActivateTree();    // Awake / OnEnable after becoming active
  void DeactivateTree();  // OnDisable after becoming inactive
  std::unique_ptr<GameObject> DetachFromOwner();
  void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, Scene* scene);
  void PlaceCloneImpl(std::unique_ptr<GameObject> self, GameObject* parent);

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isTemplate_ = false;
  bool destroying_ = false;
  int layer_ = 0;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Deep copy of a template (a layout or a live object), named "<name>(Clone)", with references inside
// the copy remapped to the copy. Lifecycle hooks run on the copy's active objects.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
// Destroys at the end of the frame, or after `delay` seconds. Accepts objects and components.
void Destroy(Object* obj, float delay = 0.0f);
void DestroyImmediate(Object* obj);
void DontDestroyOnLoad(GameObject& root);

}  // namespace engine

// Components and transforms are part of what an object is; most callers use both.
#include "engine/scene/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return go_ ? go_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return go_ ? go_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return go_ ? go_->GetComponentInParent<T>() : nullptr;
}
}  // namespace engine

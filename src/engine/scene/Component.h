#pragma once
// Components: behaviour attached to a GameObject. The engine calls the lifecycle hooks through
// non-virtual wrappers, so overrides never need to call the base:
//   Awake       once, when the object is first active in the hierarchy (even if the component is disabled)
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   FixedUpdate  on each of the engine's fixed-rate steps (50 a second) while active, enabled and started
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   once, when destroyed (if it had awoken)
// The base Update, LateUpdate and FixedUpdate mark the component as having no such hook, so the runtime stops calling
// it and drops it from that hook's list; an override must therefore never call them.
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
struct ComponentTypeInfo;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  ~Component() override;

  GameObject& gameObject() const { return *go_; }
  Transform& transform() const;
  RectTransform* rectTransform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines hosted by this component.
  RoutineRef StartRoutine(Routine r);
  void StopRoutine(const RoutineRef& r);
  void StopAllRoutines();

  // Calls a registered method of every component on this object by name.
  void SendMessage(const std::string& method, const EventData& arg = {}) const;

  const ComponentTypeInfo* typeInfo() const { return type_; }
  bool IsAwake() const { return awoken_; }
  bool IsStarted() const { return started_; }

  // Field list root: components list their fields with YELVO_FIELDS(Self, Base, ...).
  void VisitFields(FieldVisitor&) {}
  static void CopyFields(Component&, const Component&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend class ComponentLifecycle;

  GameObject* go_ = nullptr;
  const ComponentTypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable has run and OnDisable not since
  bool destroyed_ = false;
  bool noUpdate_ = false;      // its type has no Update of its own (found on the first call)
  bool noLateUpdate_ = false;  // likewise LateUpdate
  bool noFixedUpdate_ = false;  // likewise FixedUpdate
  int32_t listIndex_ = -1;     // place it was given in the runtime's hook lists, -1 until first enabled
};

// Thrown out of lifecycle hooks never reach the caller: the engine logs them with their origin.
class ComponentLifecycle {
 public:
  static void CallAwake(Component& c);
  static void CallOnEnable(Component& c);
  static void CallOnDisable(Component& c);
  static void CallStart(Component& c);
  static void CallUpdate(Component& c);
  static void CallLateUpdate(Component& c);
  static void CallFixedUpdate(Component& c);
  static void CallOnDestroy(Component& c);
};

}  // namespace engine

#include "engine/scene/GameObject.h"

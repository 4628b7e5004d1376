#pragma once
// Identity of scene objects and weak handles to them.
//
// Every GameObject and Component takes a slot in the object table; a Handle<T> keeps the slot and
// its generation and reads as null once the object is gone. Using a dead handle through -> or *
// throws MissingReference, which the frame loop catches and logs, so a stale reference never
// becomes undefined behaviour.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

struct ObjectId {
  uint32_t slot = 0;  // 0 is never a live slot
  uint32_t gen = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return slot != 0; }
};

class Object {
 public:
  Object();
  Object(const Object&);  // a copy is a new object with its own identity
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Id() const { return id_; }
  // A positive number unique among live and dead objects of this run.
  int64_t GetInstanceID() const { return instanceId_; }

  // Looks an id up in the object table; null when it is gone.
  static Object* Resolve(ObjectId id);
  static size_t LiveCount();

 private:
  ObjectId id_;
  int64_t instanceId_;
};

// Base of all handles, type-erased for field visitors.
class HandleBase {
 public:
  constexpr HandleBase() = default;
  explicit HandleBase(const Object* o) : id_(o ? o->Id() : ObjectId{}) {}
  ObjectId Id() const { return id_; }
  void SetId(ObjectId id) { id_ = id; }
  Object* GetObject() const { return Object::Resolve(id_); }
  bool IsAlive() const { return GetObject() != nullptr; }
  // True when the handle was set, even if the object has since gone.
  bool WasSet() const { return static_cast<bool>(id_); }
  void Reset() { id_ = {}; }
  bool operator==(const HandleBase& o) const { return id_ == o.id_; }

 protected:
  ObjectId id_;
};

[[noreturn]] void ThrowMissingReference(const char* typeName);

template <class T>
class Handle : public HandleBase {
 public:
  constexpr Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT
  Handle(const T* o) : HandleBase(o) {}  // NOLINT: handles are made from pointers freely
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& o) { id_ = o.Id(); }  // NOLINT

  // Null when gone. Use this for the design's "if it still exists" tests.
  T* Get() const {
    Object* o = GetObject();
    return o ? dynamic_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) ThrowMissingReference(typeid(T).name());
    return p;
  }
};

}  // namespace engine

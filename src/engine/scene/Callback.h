#pragma once
// Owners and callbacks.
//
// Every listener, timer, tween callback, routine and request continuation names an owner: a scene
// object (weakly, by id) or the "lives for ever" owner of models and singletons. A callback whose
// owner is gone is skipped. Callbacks compare equal by owner and key, so code that removes a
// listener by naming it again (event bus, scheduler, command listeners) finds it: Bind(this, &T::OnX)
// keys on the member pointer and type; a lambda needs an explicit key.
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

class OwnerRef {
 public:
  OwnerRef() = default;  // an empty owner: never alive
  static OwnerRef Forever() {
    OwnerRef r;
    r.forever_ = true;
    return r;
  }
  static OwnerRef Of(const Object* o) {
    OwnerRef r;
    if (o) r.id_ = o->Id();
    return r;
  }
  template <class T>
  static OwnerRef For(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return Of(p);
    } else {
      return Forever();
    }
  }
  bool Alive() const { return forever_ || Object::Resolve(id_) != nullptr; }
  bool IsForever() const { return forever_; }
  ObjectId Id() const { return id_; }
  bool operator==(const OwnerRef& o) const { return forever_ == o.forever_ && id_ == o.id_; }

 private:
  ObjectId id_;
  bool forever_ = false;
};

// Identifies a callback for removal: the target object's address plus a text key.
struct CallbackKey {
  const void* target = nullptr;
  std::string key;
  bool operator==(const CallbackKey&) const = default;
  bool Empty() const { return target == nullptr && key.empty(); }
};

template <class Sig = void()>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  using Fn = std::function<R(Args...)>;
  Callback() = default;
  Callback(OwnerRef owner, CallbackKey key, Fn fn) : owner_(owner), key_(std::move(key)), fn_(std::move(fn)) {}
  // A callback that lives for ever, keyed by its text (or unkeyed when empty).
  static Callback Forever(Fn fn, std::string key = {}) { return Callback(OwnerRef::Forever(), {nullptr, std::move(key)}, std::move(fn)); }
  // A lambda owned by a scene object or model, with an explicit key for removal.
  template <class T>
  static Callback Owned(const T* owner, std::string key, Fn fn) {
    return Callback(OwnerRef::For(owner), {owner, std::move(key)}, std::move(fn));
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool OwnerAlive() const { return owner_.Alive(); }
  // Calls when set and the owner is alive; returns whether it ran.
  bool TryInvoke(Args... args) const {
    if (!fn_ || !owner_.Alive()) return false;
    fn_(std::forward<Args>(args)...);
    return true;
  }
  R operator()(Args... args) const {
    if constexpr (std::is_void_v<R>) {
      TryInvoke(std::forward<Args>(args)...);
    } else {
      if (!fn_ || !owner_.Alive()) return R{};
      return fn_(std::forward<Args>(args)...);
    }
  }
  const OwnerRef& Owner() const { return owner_; }
  const CallbackKey& Key() const { return key_; }
  const Fn& Function() const { return fn_; }
  // Same owner and key (and the key is not empty).
  bool Matches(const Callback& o) const { return !key_.Empty() && owner_ == o.owner_ && key_ == o.key_; }
  bool operator==(const Callback& o) const { return Matches(o); }

 private:
  OwnerRef owner_;
  CallbackKey key_;
  Fn fn_;
};

namespace detail {
template <class M>
std::string MemberKey(M member) {
  static_assert(std::is_member_function_pointer_v<M>);
  unsigned char bytes[sizeof(M)];
  std::memcpy(bytes, &member, sizeof(M));
  std::string k = typeid(M).name();
  k.push_back('#');
  static const char* hex = "0123456789abcdef";
  for (unsigned char b : bytes) {
    k.push_back(hex[b >> 4]);
    k.push_back(hex[b & 15]);
  }
  return k;
}
}  // namespace detail

// Bind(this, &T::OnX): owned by `self` (weakly when it is a scene object), keyed by the member.
template <class T, class R, class... Args>
Callback<R(Args...)> Bind(T* self, R (T::*member)(Args...)) {
  return Callback<R(Args...)>(OwnerRef::For(self), {self, detail::MemberKey(member)},
                              [self, member](Args... a) -> R { return (self->*member)(std::forward<Args>(a)...); });
}
template <class T, class R, class... Args>
Callback<R(Args...)> Bind(T* self, R (T::*member)(Args...) const) {
  return Callback<R(Args...)>(OwnerRef::For(self), {self, detail::MemberKey(member)},
                              [self, member](Args... a) -> R { return (self->*member)(std::forward<Args>(a)...); });
}

using Action = Callback<void()>;

}  // namespace engine

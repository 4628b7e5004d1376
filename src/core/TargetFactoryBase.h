#pragma once
// Base of the single-instance factories that lend reusable objects and take them back, so that code
// run often does not make a new object each time. V is the product handle (a shared pointer, or a
// scene-object handle). Every operation of the base answers none or does nothing; each factory
// overrides one Get and one Release.
#include <any>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/Singleton.h"

template <class F, class V>
class TargetFactoryBase {
 public:
  virtual ~TargetFactoryBase() = default;
  static F& Instance() { return engine::Singleton<F>::Instance(); }
  static F& GetInstance() { return Instance(); }

  virtual V GetTarget() { return V{}; }
  virtual V GetTarget(const std::any& param) {
    (void)param;
    return V{};
  }
  virtual V GetTarget(const std::function<V()>& create) {
    (void)create;
    return V{};
  }
  virtual V GetTarget(const std::any& param, const std::function<V(const std::any&)>& create) {
    (void)param;
    (void)create;
    return V{};
  }
  // A lambda as creation function (it would otherwise match the parameter form as well).
  template <class Fn>
    requires(std::is_invocable_r_v<V, Fn> && !std::is_same_v<std::decay_t<Fn>, std::function<V()>>)
  V GetTarget(Fn&& create) {
    const std::function<V()> fn(std::forward<Fn>(create));
    return GetTarget(fn);
  }
  virtual void ReleaseTarget(V target) { (void)target; }
  virtual void ReleaseTarget(V target, const std::function<void(V)>& dispose) {
    (void)target;
    (void)dispose;
  }

  size_t HeldCount() const { return list.size(); }
  const std::vector<V>& Held() const { return list; }

 protected:
  std::vector<V> list;
  V curV{};
  int capacity = 0;
};

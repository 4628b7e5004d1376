#pragma once
// The pool of scene objects that carry a ResBase component, one stack per component type. A miss makes
// a new object from the layout named after the type ("GeneralLetter" for GeneralLetter) through the
// pool's own loader. Pooled objects wait inactive under the hidden, persistent "_ResChacheObj".
//
// A singleton (GetInstance()); the engine reset discards it and its objects.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "boot/res/ResBase.h"
#include "boot/res/ResLoader.h"
#include "engine/base/TypeName.h"
#include "engine/scene/GameObject.h"

class ResCacheManager {
 public:
  static ResCacheManager& GetInstance();

  // A pooled T (inactive, under the cache object: the caller places and activates it), or a new one;
  // null when the type's layout is missing.
  template <class T>
  T* GetRes() {
    auto& stack = ResPool[std::type_index(typeid(T))];
    while (!stack.empty()) {
      engine::Handle<ResBase> h = stack.back();
      stack.pop_back();
      if (ResBase* b = h.Get()) return dynamic_cast<T*>(b);
    }
    engine::GameObject* tpl = m_ResLoader.LoadSync<engine::GameObject>(engine::TypeNameOf<T>());
    if (!tpl) return nullptr;
    engine::GameObject& go = engine::Instantiate(*tpl);
    T& c = go.AddComponent<T>();
    go.transform().set_localScale(engine::Vector3::one());
    c.resLoader = &m_ResLoader;
    c.initView();
    return &c;
  }
  void RecoveryRes(ResBase& obj);
  void UnLoadAllRes() {}

  size_t PooledCount(std::type_index type) const;
  engine::GameObject& CacheObject();
  ResLoader& loader() { return m_ResLoader; }

 private:
  engine::Handle<engine::GameObject> _ChacheObj;
  std::unordered_map<std::type_index, std::vector<engine::Handle<ResBase>>> ResPool;
  ResLoader m_ResLoader;
};

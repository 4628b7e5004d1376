/*
 * Parks recovered objects under one inactive parent and stacks handles to them by type for GetRes
 * to pop.
 */
#include "boot/res/ResCacheManager.h"

#include <algorithm>

#include "engine/base/Singleton.h"

ResCacheManager& ResCacheManager::GetInstance() { return engine::Singleton<ResCacheManager>::Instance(); }

engine::GameObject& ResCacheManager::CacheObject() {
  if (engine::GameObject* g = _ChacheObj.Get()) return *g;
  engine::GameObject& g = engine::GameObject::Create("_ResChacheObj");
  g.SetActive(false);
  engine::DontDestroyOnLoad(g);
  _ChacheObj = engine::Handle<engine::GameObject>(&g);
  return g;
}

void ResCacheManager::RecoveryRes(ResBase& obj) {
  obj.gameObject().SetParent(&CacheObject(), false);
  obj.gameObject().SetActive(false);
  // ResBase is polymorphic, so typeid gives the object's most derived type, the key under which
  // GetRes<T> looks.
  auto& stack = ResPool[std::type_index(typeid(obj))];
  engine::Handle<ResBase> h(&obj);
  // Recovering an object twice must not stack it twice, or two GetRes calls would give the same
  // object to two users.
  if (std::find(stack.begin(), stack.end(), h) == stack.end()) stack.push_back(h);
}

size_t ResCacheManager::PooledCount(std::type_index type) const {
  auto it = ResPool.find(type);
  return it == ResPool.end() ? 0 : it->second.size();
}

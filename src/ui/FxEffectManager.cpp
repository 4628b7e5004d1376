/*
 * Keeps idle effect instances by name in m_FxEffectTab and their templates in m_FxPoolTab.
 * PreLoadFx has to register a name before it can be played. Playing takes an instance out of its
 * list, and the helper's OnPlayOver brings it back through ReCacheItem. Instances that are playing
 * are therefore in no list, and counting or clearing does not touch them.
 */
#include "ui/FxEffectManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace Orv {
namespace {
constexpr const char* kCacheParentName = "CacheObjecParent";
}

FxEffectManager& FxEffectManager::Instance() { return engine::Singleton<FxEffectManager>::Instance(); }

engine::GameObject& FxEffectManager::EnsureCacheParent() {
  // Once the parent is destroyed the handle gives null, and the next call finds or makes another.
  if (engine::GameObject* p = m_FxParent.Get()) return *p;
  engine::GameObject* p = engine::GameObject::FindGlobal(kCacheParentName);
  if (!p) {
    p = &engine::GameObject::Create(kCacheParentName);
    p->transform().set_localPosition({0, 0, 0});
    p->transform().set_localRotation(engine::Quaternion::identity());
    p->transform().set_localScale({1, 1, 1});
  }
  m_FxParent = p;
  return *p;
}

void FxEffectManager::PreLoadFx(ResLoader* loader, const std::string& name, int count, FxEffectType type) {
  EnsureCacheParent();
  if (count < 1) return;
  auto it = m_FxEffectTab.find(name);
  if (it == m_FxEffectTab.end()) {
    // The name is registered before the template loads, so it stays known even if loading fails.
    m_FxEffectTab.emplace(name, std::vector<engine::Handle<ParticlePlayHelper>>{});
  } else if (static_cast<int>(it->second.size()) >= count) {
    return;
  }
  ResLoader& from = loader ? *loader : *m_loader;
  engine::GameObject* tpl = from.LoadSync<engine::GameObject>(name);
  // The first handle stored for a name stays, even a null one; CreateFxItem then tries m_loader
  // when an instance is needed.
  m_FxPoolTab.try_emplace(name, engine::Handle<engine::GameObject>(tpl));
  if (!tpl) return;
  // Not reduced by the instances already idle: one idle, preloaded with 2, ends with three.
  for (int i = 0; i < count; ++i) CreateFxItem(name, tpl, type);
}

void FxEffectManager::CreateFxItem(const std::string& name, engine::GameObject* tpl, FxEffectType type) {
  if (!tpl) tpl = m_loader->LoadSync<engine::GameObject>(name);
  if (!tpl) {
    engine::Debug::Log("CreateFxItem null:" + name);
    return;
  }
  engine::GameObject& parent = EnsureCacheParent();
  engine::GameObject& go = engine::Instantiate(*tpl, &parent.transform());
  auto* helper = go.GetComponent<ParticlePlayHelper>();
  // Templates without a helper get one, since it carries the name and the callback that lead the
  // instance back to its list.
  if (!helper) helper = &go.AddComponent<ParticlePlayHelper>();
  helper->FxName = name;
  helper->FxType = type;
  // Through the singleton, not a captured pool: an instance may outlive a pool reset.
  helper->OnPlayOver = ParticlePlayHelper::PlayOver::Forever(
      [](ParticlePlayHelper* h) { FxEffectManager::Instance().ReCacheItem(h); }, "FxEffectManager.ReCacheItem");
  auto& list = m_FxEffectTab[name];
  // The suffix is the number of idle instances, so names can repeat while others are playing.
  go.set_name(go.name() + std::to_string(list.size()));
  list.emplace_back(helper);
  go.SetActive(false);
}

// Hands out the instance idle longest: it takes from the front and ReCacheItem adds at the back.
// `type` matters only when a new instance has to be made; an idle one keeps the type it was
// created with.
ParticlePlayHelper* FxEffectManager::Take(const std::string& name, FxEffectType type) {
  auto it = m_FxEffectTab.find(name);
  if (it == m_FxEffectTab.end()) {
    engine::Debug::LogWarning("PlayFxAtTarget Error! name:" + name);
    return nullptr;
  }
  // Instances that went with a destroyed parent are no longer the pool's.
  std::erase_if(it->second, [](const auto& h) { return !h.Get(); });
  if (it->second.empty()) {
    auto tpl = m_FxPoolTab.find(name);
    if (tpl == m_FxPoolTab.end()) return nullptr;
    CreateFxItem(name, tpl->second.Get(), type);
  }
  auto& list = m_FxEffectTab[name];
  // Still empty when the template could not be loaded.
  if (list.empty()) return nullptr;
  ParticlePlayHelper* h = list.front().Get();
  list.erase(list.begin());
  return h;
}

engine::GameObject* FxEffectManager::PlayFxAtTarget(const std::string& name, engine::Transform* target, float time,
                                                    FxEffectType type) {
  ParticlePlayHelper* h = Take(name, type);
  if (!h) return nullptr;
  h->PlayFx(target, time);
  return &h->gameObject();
}

// Returns null when no instance can be had, so callers must check before using the result.
engine::GameObject* FxEffectManager::PlayFxAtPosition(const std::string& name, engine::Transform* parent,
                                                      engine::Vector3 worldPos, engine::Vector3 worldScale, float time,
                                                      FxEffectType type, bool play) {
  ParticlePlayHelper* h = Take(name, type);
  if (!h) return nullptr;
  h->PlayFx(parent, worldPos, worldScale, time, play);
  return &h->gameObject();
}

void FxEffectManager::ReCacheItem(ParticlePlayHelper* item) {
  if (!item) return;
  auto& list = m_FxEffectTab[item->FxName];
  // An instance returned twice must be listed once, or two later plays would be given the same
  // object. The lookup above also brings back a list that CleareAllFx has erased.
  if (std::none_of(list.begin(), list.end(), [item](const auto& h) { return h.Get() == item; }))
    list.emplace_back(item);
  item->transform().SetParent(&EnsureCacheParent().transform(), false);
  item->gameObject().SetActive(false);
}

void FxEffectManager::CleareAllFx(FxEffectType type) {
  // Names are collected first because erasing entries inside the loop over the map would
  // invalidate its iterator.
  std::vector<std::string> names;
  for (auto& [name, list] : m_FxEffectTab) {
    std::erase_if(list, [](const auto& h) { return !h.Get(); });
    // The first live instance decides for the whole name, and names with no idle instance are
    // passed over.
    if (!list.empty() && list.front()->FxType == type) names.push_back(name);
  }
  for (const auto& name : names) {
    for (auto& h : m_FxEffectTab[name])
      if (ParticlePlayHelper* p = h.Get()) engine::DestroyImmediate(&p->gameObject());
    // The template stays in m_FxPoolTab, but Take refuses the name until PreLoadFx or a returning
    // instance creates its list again.
    m_FxEffectTab.erase(name);
  }
}

// Destroyed instances still in the list are not counted, though they are not removed here either.
int FxEffectManager::IdleCount(const std::string& name) const {
  auto it = m_FxEffectTab.find(name);
  if (it == m_FxEffectTab.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& h) { return h.Get(); }));
}

}  // namespace Orv

#pragma once
// The pool of particle effects, by effect name: ready, hidden instances under the scene object
// "CacheObjecParent", made from the effect's template when a level view preloads it. Playing takes the
// first idle instance (the pool grows by one when all are busy), places and starts it; the instance
// returns itself when its time is over or when recycled. Instances are destroyed only by CleareAllFx,
// or with the object they play under.
//
// Templates are held by handle, so a template its loader gave back reads as none and is loaded again
// through the pool's own loader, which lives as long as the pool. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/scene/GameObject.h"
#include "ui/FxEffectType.h"
#include "ui/ParticlePlayHelper.h"

namespace Orv {

class FxEffectManager {
 public:
  static FxEffectManager& Instance();

  // Makes `count` idle instances of the effect unless it already has that many. The template comes
  // through `loader` (the pool's own when null).
  void PreLoadFx(ResLoader* loader, const std::string& name, int count, FxEffectType type);
  // An instance under `target` at local identity, shown and started for `time` seconds; null when the
  // name was never preloaded (a warning) or has no template.
  engine::GameObject* PlayFxAtTarget(const std::string& name, engine::Transform* target, float time, FxEffectType type);
  // An instance under `parent` (the cache parent when null) at the world position with the local scale;
  // shown and started only when `play`. Taken out of the idle list either way.
  engine::GameObject* PlayFxAtPosition(const std::string& name, engine::Transform* parent, engine::Vector3 worldPos,
                                       engine::Vector3 worldScale, float time, FxEffectType type, bool play);
  // Back into its idle list (once), under the cache parent, hidden.
  void ReCacheItem(ParticlePlayHelper* item);
  // Destroys the idle instances of every name whose first idle instance has the type, and forgets them.
  void CleareAllFx(FxEffectType type);
  void CreateFxItem(const std::string& name, engine::GameObject* tpl, FxEffectType type);

  // For tests and tools.
  int IdleCount(const std::string& name) const;
  bool HasIdleList(const std::string& name) const { return m_FxEffectTab.count(name) != 0; }
  bool HasTemplateEntry(const std::string& name) const { return m_FxPoolTab.count(name) != 0; }
  engine::GameObject* CacheParent() const { return m_FxParent.Get(); }

  engine::Handle<engine::GameObject> m_FxParent;
  std::unique_ptr<ResLoader> m_loader = std::make_unique<ResLoader>();
  std::map<std::string, engine::Handle<engine::GameObject>> m_FxPoolTab;
  std::map<std::string, std::vector<engine::Handle<ParticlePlayHelper>>> m_FxEffectTab;

 private:
  engine::GameObject& EnsureCacheParent();
  ParticlePlayHelper* Take(const std::string& name, FxEffectType type);
};

}  // namespace Orv

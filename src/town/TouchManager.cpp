#include "town/TouchManager.h"

#include "engine/scene/GameObject.h"

engine::Handle<TouchManager> TouchManager::instance_;

TouchManager* TouchManager::Find() { return instance_.Get(); }

TouchManager& TouchManager::Instance() {
  if (TouchManager* t = Find()) return *t;
  engine::GameObject& go = engine::GameObject::Create("TouchManager");
  TouchManager& t = go.AddComponent<TouchManager>();
  instance_ = &t;
  return t;
}

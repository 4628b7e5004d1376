/*
 * Creates, finds, loads and unloads the scenes owned by Runtime. Unloading has two steps:
 * UnloadNow marks a scene as not loaded and destroys its objects, then the caller erases the
 * marked scenes from the list. UnloadSceneAsync only queues a name, and ProcessUnloads does the
 * work and completes the operation. Scenes are held by unique_ptr, so references to them stay
 * valid while the list grows.
 */
#include "engine/scene/Scene.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {
// Built on first use, so a scene can be registered from another file's static initialiser whatever
// the order.
std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> b;  // registered by the program at start
  return b;
}
}  // namespace

// Takes the roots from last to first, an order the vector's own destructor would not promise.
Scene::~Scene() {
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> v;
  for (auto& r : roots_) v.push_back(r.get());
  return v;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

// Names are not checked for duplicates; GetSceneByName gives the earliest loaded match. The active
// scene is left as it is.
Scene& SceneManager::CreateScene(const std::string& name) {
  auto& scenes = Runtime::Get().scenes();
  scenes.push_back(std::make_unique<Scene>(name));
  return *scenes.back();
}

Scene& SceneManager::GetActiveScene() {
  Runtime& rt = Runtime::Get();
  if (!rt.activeScene) rt.activeScene = &CreateScene("Main");
  return *rt.activeScene;
}

void SceneManager::SetActiveScene(Scene& s) { Runtime::Get().activeScene = &s; }

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : Runtime::Get().scenes())
    if (s->name() == name && s->loaded_) return s.get();
  return nullptr;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
  Runtime& rt = Runtime::Get();
  if (!rt.dontDestroyScene) rt.dontDestroyScene = &CreateScene("DontDestroyOnLoad");
  return *rt.dontDestroyScene;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> v;
  for (auto& s : Runtime::Get().scenes())
    if (s->loaded_) v.push_back(s.get());
  return v;
}

void SceneManager::UnloadNow(Scene& s) {
  // Cleared first, so code run by the destroys below no longer finds this scene by name or among
  // the loaded ones.
  s.loaded_ = false;
  // Ends only because DestroyNow takes the root out of the list.
  while (!s.roots().empty()) {
    GameObject* g = s.roots().back().get();
    g->DestroyNow();
  }
}

Scene& SceneManager::LoadScene(const std::string& name) {
  Runtime& rt = Runtime::Get();
  // Collected up front, since destroying objects may run code that creates scenes and reallocates
  // the list being walked.
  std::vector<Scene*> old;
  for (auto& s : rt.scenes())
    if (s.get() != rt.dontDestroyScene && s->loaded_) old.push_back(s.get());
  for (Scene* s : old) UnloadNow(*s);
  std::erase_if(rt.scenes(), [](const std::unique_ptr<Scene>& s) { return !s->loaded_; });
  // Made active before the builder runs, so a builder that asks for the active scene gets the new
  // one. A name with no builder gives an empty scene.
  rt.activeScene = &CreateScene(name);
  Time::MarkLevelLoad();
  auto it = Builders().find(name);
  if (it != Builders().end()) it->second(*rt.activeScene);
  return *rt.activeScene;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!GetSceneByName(name)) {
    Debug::LogError("UnloadSceneAsync: scene '" + name + "' is not loaded");
    // Completed at once, so a caller waiting on isDone does not wait forever.
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  Runtime::Get().pendingUnloads.emplace_back(name, op);
  return op;
}

void SceneManager::ProcessUnloads() {
  Runtime& rt = Runtime::Get();
  if (rt.pendingUnloads.empty()) return;
  // Taken out of the shared list first: an unload requested during these destroys is kept for the
  // next call.
  auto pending = std::move(rt.pendingUnloads);
  rt.pendingUnloads.clear();
  for (auto& [name, op] : pending) {
    if (Scene* s = GetSceneByName(name)) {
      UnloadNow(*s);
      if (rt.activeScene == s) rt.activeScene = nullptr;
    }
    // Set even when the name is no longer found, so a second request for the same scene completes
    // too.
    op->isDone = true;
    op->progress = 1;
  }
  std::erase_if(rt.scenes(), [](const std::unique_ptr<Scene>& s) { return !s->loaded_; });
  // Chosen after the erase, so the replacement is a live scene. If only the DontDestroyOnLoad
  // scene is left, this stays null and GetActiveScene creates "Main".
  if (!rt.activeScene) {
    for (auto& s : rt.scenes())
      if (s.get() != rt.dontDestroyScene) {
        rt.activeScene = s.get();
        break;
      }
  }
}

}  // namespace engine

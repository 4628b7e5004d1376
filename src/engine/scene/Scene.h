#pragma once
// Named scenes. Loading a scene singly replaces the current one (objects marked to survive scene
// loads move to the "DontDestroyOnLoad" scene first); unloading is asynchronous and completes at the
// end of a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Runtime;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of an asynchronous scene operation.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // A builder fills a scene when it is loaded (e.g. instantiates its layout).
  static void RegisterScene(const std::string& name, Builder builder);
  static Scene& LoadScene(const std::string& name);  // single: replaces the active scene
  static Scene& CreateScene(const std::string& name);  // additive, empty
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static Scene& GetActiveScene();
  static void SetActiveScene(Scene& s);
  static Scene* GetSceneByName(const std::string& name);
  static Scene& DontDestroyOnLoadScene();
  static std::vector<Scene*> LoadedScenes();
  // Called by the frame loop: finishes pending unloads.
  static void ProcessUnloads();

 private:
  static void UnloadNow(Scene& s);
};

}  // namespace engine

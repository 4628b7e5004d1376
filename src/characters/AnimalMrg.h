#pragma once
// The town's animals: made from the animal table and the current map's ground areas (the polygon
// colliders under the object tagged "ToGroundArea", each belonging to the kind whose name its object's
// name contains), placed 0.5 s after each Init, advanced once per frame from the scene entry (not while a
// word level or its results are up), told of taps on bird and dolphin targets (SCENE_CLICK_EVENT), and
// hidden before a town switch (ResetData). Animals are never removed. One instance for the run; the
// engine reset discards it.
#include <map>
#include <memory>
#include <vector>

#include "characters/IAnimal.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
class Transform;
}  // namespace engine
class Animal;
class ResLoader;

class AnimalMrg {
 public:
  AnimalMrg();
  ~AnimalMrg();
  static AnimalMrg& Instance();

  void Init();
  // The animal of the last object made for the row; null when the template is missing or has none.
  Animal* CretateAnimal(const IAnimal& row);
  void Update(float deltaTime);
  void ResetData();
  void IsPlayAnim(bool flag);
  // The delayed placement: every animal of a kind with areas (and isCanInit) is initialised on them.
  void InitAnimalData(float = 0);
  // Back to a fresh run for the kinds' shared counters and area lists (the engine reset calls it).
  static void ResetShared();

  std::vector<engine::Handle<Animal>> animals;
  std::map<AnimalType, std::vector<engine::Handle<engine::PolygonCollider2D>>> toGroundAreaCollider2DDic;
  engine::Transform* animalParent() const;
  ResLoader& resLoader() { return *resLoader_; }

  int updates = 0;
  float lastDeltaTime = 0;

 private:
  void OnSceneClick(int, const engine::EventData& data);
  std::unique_ptr<ResLoader> resLoader_;
  engine::Handle<engine::GameObject> animalParent_;
};

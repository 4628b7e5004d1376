#pragma once
// The town's car layer: the scene object tagged "carLayer", found when the town view opens, hidden
// while a story plays (START_STORY) and shown again when it ends (END_STORY). One instance for the run;
// the engine reset discards it.
//
// It also holds a spawner that sends pairs of animated cars along random compatible ways of the car-way
// table, drawing car templates from a pool of 4 buses, 3 white, 2 green and 1 yellow car. Nothing in the
// game starts it; its counting step is _startAddCarToLayer.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ICarWayInfoVo;
class ResLoader;
class TownViewLogic;

class CarManage {
 public:
  // The spawner's car templates, in the order the pool is filled, and how many of each.
  static constexpr const char* kBus = "Car_bus";
  static constexpr const char* kWhite = "Car_white";
  static constexpr const char* kGreen = "Car_green";
  static constexpr const char* kYellow = "Car_yellow";

  CarManage();
  ~CarManage();
  static CarManage& Instance();

  void Init();
  void SetTownView(TownViewLogic* view);
  void RemoveEventListener();

  // The spawner's counting step: every 60th call (the first one included) sends out up to two cars.
  void _startAddCarToLayer();
  // One round of the spawner: two attempts, each a compatible way and a template from the pool.
  void AddCarToLayer();
  // A way compatible with every way already chosen this round, drawn with equal chances; null when none.
  const ICarWayInfoVo* RandomWay(const std::vector<const ICarWayInfoVo*>& chosen) const;
  // A template drawn from the pool (refilled 4 : 3 : 2 : 1 when empty); null when no template loads.
  engine::GameObject* TakeCarTemplate();
  static engine::Vector3 GetVecPointByStr(const std::string& text);

  engine::Transform* CarLayer() const;
  TownViewLogic* mTownView = nullptr;
  std::vector<engine::GameObject*> carObjectPool;
  double DurationTime = 59;

 private:
  void OnStartStory(int, const engine::EventData&);
  void OnEndStory(int, const engine::EventData&);
  void SpawnCar(const ICarWayInfoVo& way, engine::GameObject& tpl);

  std::unique_ptr<ResLoader> resLoader;
  engine::Handle<engine::GameObject> carLayer;
};

/*
 * Hides the town's tagged car layer while a story plays and can send cars across it. SetTownView
 * finds the layer and subscribes to the two story events, so until it has run a story hides
 * nothing. The spawner is a chain: _startAddCarToLayer counts calls, AddCarToLayer pairs a way
 * with a template, and SpawnCar makes the car, moves it and destroys it on arrival. The chain
 * shares the layer handle and the template pool.
 */
#include "characters/CarManage.h"

#include <algorithm>

#include "boot/res/ResLoader.h"
#include "characters/ICarWayInfoVo.h"
#include "core/ComponentUtil.h"
#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "town/TownViewLogic.h"

CarManage::CarManage() = default;
CarManage::~CarManage() = default;

CarManage& CarManage::Instance() { return engine::Singleton<CarManage>::Instance(); }

void CarManage::Init() { resLoader = std::make_unique<ResLoader>(); }

void CarManage::SetTownView(TownViewLogic* view) {
  mTownView = view;
  // The handle gives null once its object is gone, so a later call looks the tag up again and a
  // layer that is still alive is kept.
  if (!carLayer.Get())
    if (engine::GameObject* layer = engine::GameObject::FindWithTag("carLayer")) carLayer = engine::Handle(layer);
  // The bus keeps one entry per tag and listener, so a view opened again adds none.
  auto& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::START_STORY, engine::Bind(this, &CarManage::OnStartStory));
  bus.AddEventListener(UserEventType::END_STORY, engine::Bind(this, &CarManage::OnEndStory));
}

void CarManage::RemoveEventListener() {
  auto& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(UserEventType::START_STORY, engine::Bind(this, &CarManage::OnStartStory));
  bus.RemoveEventListener(UserEventType::END_STORY, engine::Bind(this, &CarManage::OnEndStory));
}

engine::Transform* CarManage::CarLayer() const {
  engine::GameObject* layer = carLayer.Get();
  return layer ? &layer->transform() : nullptr;
}

void CarManage::OnStartStory(int, const engine::EventData&) { Orv::ComponentUtil::SetSelfActive(carLayer, false); }

void CarManage::OnEndStory(int, const engine::EventData&) { Orv::ComponentUtil::SetSelfActive(carLayer, true); }

// Reads "x;y;z". Parts that are missing stay 0 and parts after the third are ignored: "12;-3.5"
// gives (12, -3.5, 0) and an empty text gives the origin.
engine::Vector3 CarManage::GetVecPointByStr(const std::string& text) {
  const std::vector<std::string> parts = engine::Strings::Split(text, ';');
  float xyz[3] = {0, 0, 0};
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) engine::Strings::TryParse(parts[i], xyz[i]);
  return {xyz[0], xyz[1], xyz[2]};
}

void CarManage::_startAddCarToLayer() {
  // The counter starts at 59, so the first call reaches 60 and sends cars at once. It then
  // restarts from 0, so the next round comes on call 61.
  DurationTime += 1;
  if (DurationTime < 60) return;
  DurationTime = 0;
  AddCarToLayer();
}

const ICarWayInfoVo* CarManage::RandomWay(const std::vector<const ICarWayInfoVo*>& chosen) const {
  std::vector<const ICarWayInfoVo*> fits;
  for (const ICarWayInfoVo& way : StoryDataManager::Instance().carWayInfoMap.list) {
    bool ok = true;
    for (const ICarWayInfoVo* other : chosen) {
      // Compatibility is read from the candidate's side: its own name must differ from the chosen
      // way's, and its RejectWay list, split at ';', must not hold that name. With nothing chosen
      // yet, the whole table fits.
      const std::vector<std::string> rejected = engine::Strings::Split(way.RejectWay, ';');
      if (way.WayName == other->WayName ||
          std::find(rejected.begin(), rejected.end(), other->WayName) != rejected.end())
        ok = false;
    }
    if (ok) fits.push_back(&way);
  }
  if (fits.empty()) return nullptr;
  return fits[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(fits.size())))];
}

engine::GameObject* CarManage::TakeCarTemplate() {
  // Templates are drawn without putting them back, so a full pool of ten gives exactly its 4 : 3 :
  // 2 : 1 mix over ten draws, in random order. A kind that fails to load is logged and left out,
  // and the others still fill the pool.
  if (carObjectPool.empty()) {
    if (!resLoader) resLoader = std::make_unique<ResLoader>();
    const std::pair<const char*, int> kinds[] = {{kBus, 4}, {kWhite, 3}, {kGreen, 2}, {kYellow, 1}};
    for (const auto& [name, count] : kinds) {
      engine::GameObject* tpl = resLoader->LoadSync<engine::GameObject>(name);
      if (!tpl) {
        engine::Debug::LogError(std::string("加载汽车模型出错！没有找到此汽车模型资源:") + name);
        continue;
      }
      carObjectPool.insert(carObjectPool.end(), static_cast<size_t>(count), tpl);
    }
    if (carObjectPool.empty()) return nullptr;
  }
  const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(carObjectPool.size())));
  engine::GameObject* tpl = carObjectPool[at];
  carObjectPool.erase(carObjectPool.begin() + static_cast<std::ptrdiff_t>(at));
  return tpl;
}

void CarManage::AddCarToLayer() {
  // Tested before anything is drawn, so a round without a layer leaves the pool as it was, and
  // SpawnCar can count on a parent.
  if (!CarLayer()) return;
  std::vector<const ICarWayInfoVo*> chosen;
  for (int i = 0; i < 2; ++i) {
    const ICarWayInfoVo* way = RandomWay(chosen);
    engine::GameObject* tpl = TakeCarTemplate();  // drawn even without a way, as the pool's order expects
    if (!way) continue;
    chosen.push_back(way);
    if (tpl) SpawnCar(*way, *tpl);
  }
}

void CarManage::SpawnCar(const ICarWayInfoVo& way, engine::GameObject& tpl) {
  engine::GameObject& car = engine::Instantiate(tpl, CarLayer(), false);
  car.transform().set_localPosition(GetVecPointByStr(way.BornPoint));
  if (mTownView) car.set_layer(mTownView->gameObject().layer());
  if (auto* skeleton = car.GetComponentInChildren<engine::skeletal::SkeletonAnimation>())
    skeleton->state().SetAnimation(0, way.AniName, true);
  // The tween's end may come after the car has been destroyed along with its layer, so the
  // callback holds a handle and checks it instead of keeping a reference.
  engine::Handle<engine::GameObject> alive(&car);
  engine::tween::DOMove(car.transform(), GetVecPointByStr(way.ToPoint), way.MoveTime).OnComplete([alive] {
    if (engine::GameObject* done = alive.Get()) engine::Destroy(done);
  });
}

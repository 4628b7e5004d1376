/*
 * Makes, places and drives the town's animals through one list of handles that outlives a map
 * change. Init gathers the map's areas by kind, creates the kinds not yet present and schedules
 * InitAnimalData, which hands the areas to the animals. Update, ResetData, IsPlayAnim and the tap
 * handler walk the same list and skip handles whose animal is gone. The area map links the two
 * steps: Init fills it, InitAnimalData reads it, and while it is empty nothing is placed.
 */
#include "characters/AnimalMrg.h"

#include "boot/res/ResLoader.h"
#include "characters/animals/Animal.h"
#include "characters/animals/Bird.h"
#include "characters/animals/Crab.h"
#include "characters/animals/Dolphin.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "results/SuccessViewLogic.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/TownMapCtrl.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
// Init looks for areas of these kinds alone, so a kind left out here gets neither areas nor
// animals from it.
constexpr AnimalType kAnimalTypes[] = {AnimalType::Bird_, AnimalType::Dolphin_, AnimalType::Crab_,
                                       AnimalType::SeaTurtle_};

// Depth first from `go`; an inactive object cuts off its whole branch, so areas under it do not
// count.
void AnimalMrgCollectPolygons(engine::GameObject& go, std::vector<engine::PolygonCollider2D*>& out) {
  if (!go.activeInHierarchy()) return;
  for (const auto& c : go.components())
    if (auto* poly = dynamic_cast<engine::PolygonCollider2D*>(c.get())) out.push_back(poly);
  for (const auto& child : go.children()) AnimalMrgCollectPolygons(*child, out);
}
}  // namespace

AnimalMrg::AnimalMrg() : resLoader_(std::make_unique<ResLoader>()) {
  Orv::EventManager::Instance().AddEventListener(UserEventType::SCENE_CLICK_EVENT,
                                                 engine::Bind(this, &AnimalMrg::OnSceneClick));
}

AnimalMrg::~AnimalMrg() = default;

// These are statics of the animal classes, so discarding the manager instance would not clear
// them.
void AnimalMrg::ResetShared() {
  Bird::ResetShared();
  Dolphin::curColliderIndex = 0;
  Crab::curPointIndex = 0;
  Crab::rotationDic().clear();
  Animal::rectAreaListDic().clear();
}

AnimalMrg& AnimalMrg::Instance() { return engine::Singleton<AnimalMrg>::Instance(); }

// Null until CretateAnimal has made the parent object.
engine::Transform* AnimalMrg::animalParent() const {
  engine::GameObject* parent = animalParent_.Get();
  return parent ? &parent->transform() : nullptr;
}

void AnimalMrg::Init() {
  const int town = TownMapCtrl::GetCurTownMapID();
  // Emptied before the early returns, so that a map without areas leaves InitAnimalData nothing
  // from the previous map.
  toGroundAreaCollider2DDic.clear();
  engine::GameObject* areas = engine::GameObject::FindWithTag("ToGroundArea");
  if (!areas) return;
  std::vector<engine::PolygonCollider2D*> polygons;
  AnimalMrgCollectPolygons(*areas, polygons);
  for (AnimalType type : kAnimalTypes) {
    const std::string name = AnimalTypeName(type);
    std::vector<engine::Handle<engine::PolygonCollider2D>> mine;
    for (engine::PolygonCollider2D* p : polygons)
      if (p->gameObject().name().find(name) != std::string::npos) mine.emplace_back(p);
    if (!mine.empty()) toGroundAreaCollider2DDic[type] = std::move(mine);
  }
  if (toGroundAreaCollider2DDic.empty()) return;
  const auto& rows = StoryDataManager::Instance().animalList.list;
  for (const auto& [type, colliders] : toGroundAreaCollider2DDic) {
    const int layer = engine::LayerMask::NameToLayer(AnimalTypeName(type));
    // NameToLayer gives -1 for a name that is no layer; the object then keeps the layer it has.
    for (const auto& c : colliders)
      if (c.Get() && layer >= 0) c.Get()->gameObject().set_layer(layer);
    // One live animal of the kind, left from an earlier Init, is enough to create no more; it is
    // only placed again on the new areas. Without this each map change would add another set.
    bool exists = false;
    for (const auto& a : animals)
      if (a.Get() && a.Get()->curIAnimalData.animalType == type) exists = true;
    if (exists) continue;
    for (const IAnimal& row : rows) {
      if (row.animalType != type || row.createCount < 1) continue;
      // Town 1 gets birds only, whatever other areas it has.
      if (town == 1 && type != AnimalType::Bird_) continue;
      CretateAnimal(row);
    }
  }
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &AnimalMrg::InitAnimalData), 0.5f, 1, -1);
}

// Row id 3 with createCount 2 loads the template named by the kind plus "3" and makes two objects,
// with "_0" and "_1" added to that name. An object without an Animal stays in the scene but does
// not join the list. A count below 1 also returns null.
Animal* AnimalMrg::CretateAnimal(const IAnimal& row) {
  if (!animalParent_.Get()) animalParent_ = engine::Handle(&engine::GameObject::Create("animalParent"));
  const std::string asset = AnimalTypeName(row.animalType) + std::to_string(row.id);
  engine::GameObject* tpl = resLoader_->LoadSync<engine::GameObject>(asset);
  if (!tpl) return nullptr;
  Animal* last = nullptr;
  for (int i = 0; i < row.createCount; ++i) {
    engine::GameObject& go = engine::Instantiate(*tpl, animalParent(), false);
    go.transform().set_localPosition({0, 0, 0});
    go.transform().set_localScale({1, 1, 1});
    go.set_name(asset + "_" + std::to_string(i));
    last = go.GetComponent<Animal>();
    if (last) {
      // The row is handed over before the animal joins the list, whose readers go by
      // curIAnimalData.
      last->InitBasicData(row);
      animals.emplace_back(last);
    }
  }
  return last;
}

void AnimalMrg::InitAnimalData(float) {
  if (toGroundAreaCollider2DDic.empty()) return;
  // A copy: a turtle's Init makes its partner, which joins the list.
  const std::vector<engine::Handle<Animal>> all = animals;
  for (const auto& h : all) {
    Animal* a = h.Get();
    if (!a || !a->isCanInit) continue;
    auto it = toGroundAreaCollider2DDic.find(a->curIAnimalData.animalType);
    // A kind without areas on this map is left as it was.
    if (it == toGroundAreaCollider2DDic.end()) continue;
    // Built from the handles still alive, so Init can be given an empty list if all the areas have
    // gone since.
    Animal::Colliders colliders;
    for (const auto& c : it->second)
      if (c.Get()) colliders.push_back(c.Get());
    a->Init(colliders);
  }
}

void AnimalMrg::Update(float deltaTime) {
  // Only the first advance is traced: the trace must not grow with every frame of a long run.
  if (updates++ == 0) Orv::CallTrace::Record("AnimalMrg.Update");
  // Recorded, like the frame count, ahead of the returns below, so paused frames count as well.
  lastDeltaTime = deltaTime;
  if (animals.empty()) return;
  if (GameViewLogicData::Instance().StageData() &&
      GameViewLogicData::Instance().StageData()->StageType != StageType::None)
    return;
  if (SuccessViewLogic::isSuccessView) return;
  // The animals are the game's only trigger users: their contacts are brought up to date first.
  engine::Physics2D::UpdateTriggers();
  // A copy again: an animal added during the loop could move the vector's storage, and it gets its
  // first advance on the next frame.
  const std::vector<engine::Handle<Animal>> all = animals;
  for (const auto& h : all)
    if (Animal* a = h.Get()) a->FerUpdate(deltaTime);
}

void AnimalMrg::ResetData() {
  for (const auto& h : animals)
    if (Animal* a = h.Get()) a->ResetData();
}

void AnimalMrg::IsPlayAnim(bool flag) {
  for (const auto& h : animals)
    if (Animal* a = h.Get()) a->SetPosition(flag);
}

void AnimalMrg::OnSceneClick(int, const engine::EventData& data) {
  auto* target = data.As<SimplePolygonTouchMono>();
  if (!target) return;
  if (target->MonoType != SimplePolygonTouchMonoType::Bird && target->MonoType != SimplePolygonTouchMonoType::Dolphin)
    return;
  for (const auto& h : animals)
    if (Animal* a = h.Get(); a && &a->transform() == &target->transform()) {
      a->OnClick();
      return;
    }
}

// TownSlotManager: camera focus onto slots and points, slot glints and the scale show of a slot.
#include <cmath>

#include <nlohmann/json.hpp>

#include "boot/res/AssetDatas.h"
#include "boot/res/ResLoader.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Shader.h"
#include "story/VxStoryManager.h"
#include "town/SlotTouchMono.h"
#include "town/TownCamera.h"
#include "town/TownSlotManager.h"

namespace {
// The town camera of the story manager; null before it exists.
TownCamera* Camera() {
  // Instance() hands out a reference, so the thing tested is the camera inside it; a caller that
  // gets null skips its move or zoom.
  TownCamera& c = TownCamera::Instance();
  return c.m_camera() ? &c : nullptr;
}
}  // namespace

// Pans in the plane: position.z is not used. Without a camera nothing is scheduled and finish is
// not called, so don't chain work on finish that has to run in that case too.
void TownSlotManager::FocusToPosition(engine::Vector3 position, float time, const engine::AnimationCurve* curve,
                                      EndCall finish, engine::tween::Ease ease) {
  TownCamera* cam = Camera();
  if (!cam) return;
  // Goes off before MoveCamera, so that even an end call made at once would leave the touch state
  // on.
  cam->SetTouchVisible(false);
  // The end call may run after the camera is gone, so it holds a handle instead of a bare pointer;
  // finish runs either way.
  engine::Handle<TownCamera> handle(cam);
  cam->MoveCamera({position.x, position.y}, time, ease, curve, [handle, finish] {
    if (TownCamera* c = handle.Get()) c->SetTouchVisible(true);
    if (finish) finish();
  });
}

void TownSlotManager::FocusToTarget(engine::GameObject* target, float time, EndCall finish, engine::tween::Ease ease) {
  if (!target) return;
  const engine::Vector3 p = target->transform().position();
  FocusToPosition({p.x, p.y, 0}, time, nullptr, std::move(finish), ease);
}

// Pans at 6 units per second unless quick: a slot 3 units away takes 0.5 s, with quick 0.15 s. The
// early returns (story running, unknown slot, no camera) leave finish uncalled. With curtain set,
// a running story does not hold the focus back.
void TownSlotManager::FocusToSlotById(int slotId, EndCall finish, bool quick, bool curtain, float cameraSize) {
  if (!curtain && VxStoryManager::Exists() && VxStoryManager::Instance().isStorying) return;
  // Needed before GetSlotFocusPos, whose answer for an unknown slot is the origin and would pass
  // for a real target.
  if (!GetSlotMonoDataBySlotID(slotId)) return;
  const engine::Vector3 target = GetSlotFocusPos(slotId);
  TownCamera* cam = Camera();
  if (!cam) return;
  const engine::Vector3 at = cam->transform().position();
  const float d = std::hypot(target.x - at.x, target.y - at.y);
  const float time = quick ? 0.15f : d / 6;
  // A slot nearer than 0.7 counts as reached: nothing moves, touch stays as it is and finish runs
  // at once.
  if (d >= 0.7f)
    FocusToPosition({target.x, target.y, 0}, time, nullptr, std::move(finish), engine::tween::Ease::OutCirc);
  else if (finish)
    finish();
  // The zoom runs beside the pan for the same time, and also when the pan was left out: at
  // distance 0.6 it takes 0.1 s. Finish does not wait for it. A size of 0 or less keeps the
  // present zoom.
  if (cameraSize > 0) SetScalTownCamera(cameraSize, time, engine::tween::Ease::OutCirc);
}

void TownSlotManager::SetScalTownCamera(float factor, float time, engine::tween::Ease ease) {
  if (TownCamera* cam = Camera()) cam->ScalCamera(factor, time, ease);
}

engine::Vector3 TownSlotManager::GetSlotFocusPos(int slotId) {
  const SlotMonoData* d = GetSlotMonoDataBySlotID(slotId);
  return d ? d->ConverLocalToWold_Camera() : engine::Vector3{0, 0, 0};
}

// Gives the first touch component that is active itself; an active anchor can still have children
// that are switched off.
SlotTouchMono* TownSlotManager::FindSlotTouch(int slotId) {
  engine::GameObject* anchor = GetSlotTransformBySlotID(slotId);
  if (!anchor || !anchor->activeInHierarchy()) return nullptr;
  for (SlotTouchMono* t : anchor->GetComponentsInChildren<SlotTouchMono>())
    if (t->gameObject().activeInHierarchy()) return t;
  return nullptr;
}

namespace {
// One name serves as asset key, parse label, material name and key for Material::Find, so these
// have to change together.
const char* const kGlintMat = "glintingMat";

// The town art's material asset: {"shader": <name>, "floats": {<property>: <value>, ...}}. Null (logged)
// when the pack has none or it cannot be read.
std::shared_ptr<engine::Material> LoadGlintMaterial() {
  if (!AssetDatas::GetInstance().GetAssetData(kGlintMat, "")) {
    engine::Debug::LogWarning("TownSlotManager: the pack has no material asset 'glintingMat'");
    return nullptr;
  }
  ResLoader loader;
  const engine::TextAsset* text = loader.LoadSync<engine::TextAsset>(kGlintMat);
  engine::json::Value v;
  if (!text || !engine::json::TryParse(text->text(), v, kGlintMat) || !v.is_object()) return nullptr;
  const std::string shader = engine::json::GetString(v, "shader");
  if (shader.empty()) {
    engine::Debug::LogError("TownSlotManager: the material 'glintingMat' names no shader");
    return nullptr;
  }
  auto m = std::make_shared<engine::Material>(engine::Shader::Register(shader));
  m->name = kGlintMat;
  // The floats are optional, and an entry that isn't a number is skipped without giving up the
  // rest: of {"_MaxDark": 1.3, "note": "x"} only _MaxDark is set.
  if (auto floats = v.find("floats"); floats != v.end() && floats->is_object())
    for (const auto& [prop, value] : floats->items())
      if (value.is_number()) m->SetFloat(prop, value.get<float>());
  return m;
}
}  // namespace

// Tries the pack, then a material already known by name, then builds one. The result is kept, so
// the search runs once and callers share one object: a float set on it shows for all of them.
std::shared_ptr<engine::Material> TownSlotManager::GetGlintingMat() {
  if (glintingMat) return glintingMat;
  glintingMat = LoadGlintMaterial();
  if (!glintingMat) glintingMat = engine::Material::Find(kGlintMat);
  if (!glintingMat) {
    // Without the art's material the glint still pulses: any sprite material with the one float serves.
    glintingMat = std::make_shared<engine::Material>(engine::Shader::Register("Sprites/Default"));
    glintingMat->name = kGlintMat;
    glintingMat->SetFloat("_MaxDark", 1.3f);
  }
  return glintingMat;
}

// The flag keeps repeated plays from adding a second listener. The listener holds a bare this, so
// the manager has to live as long as the registration.
void TownSlotManager::ListenFocusEvents() {
  if (focusListening_) return;
  focusListening_ = true;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::STOP_SLOT_GLINTING,
      Orv::EventListener::Forever([this](int tag, const engine::EventData& d) { StopSlotGlinting(tag, d); },
                                  "TownSlotManager.StopSlotGlinting"));
}

void TownSlotManager::PlayStopGlinting(int slotId, bool play) {
  SlotTouchMono* touch = FindSlotTouch(slotId);
  if (!touch) return;
  touch->PlayStopGlinting(play);
  if (!play) return;
  ListenFocusEvents();
  engine::Handle<SlotTouchMono> handle(touch);
  // There is a single stop action, and each play replaces it: after slot 5 and then slot 8, the
  // event stops slot 8.
  stopGlintingAction = [handle] {
    if (SlotTouchMono* t = handle.Get()) t->PlayStopGlinting(false);
  };
}

// The flag follows the position in the list: for {5, 8}, slot 5 gets true and slot 8 false. Slots
// without an active touch component are passed over.
void TownSlotManager::PlayAllGlinting(const std::vector<int>& slotIds) {
  for (size_t i = 0; i < slotIds.size(); ++i)
    if (SlotTouchMono* touch = FindSlotTouch(slotIds[i])) touch->PlayAllGlinting(i == 0);
}

void TownSlotManager::StopSlotGlinting(int, const engine::EventData&) {
  if (!stopGlintingAction) return;
  // Taken out and cleared before the call, so a glint started from inside the stop keeps its new
  // action and a repeated event finds nothing to do.
  auto stop = std::move(stopGlintingAction);
  stopGlintingAction = nullptr;
  stop();
}

void TownSlotManager::PlaySlotScalAnim(int slotId) {
  engine::GameObject* anchor = GetSlotTransformBySlotID(slotId);
  if (!anchor) return;
  const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId);
  std::vector<engine::PolygonCollider2D*> colliders;
  SlotTouchMono* touch = nullptr;
  if (row && row->clickEffect != 0 && anchor->activeInHierarchy()) {
    for (engine::PolygonCollider2D* c : anchor->GetComponentsInChildren<engine::PolygonCollider2D>()) {
      if (!c->gameObject().activeInHierarchy()) continue;
      colliders.push_back(c);
      // The first active collider with a touch component above it decides; the search from the
      // anchor is the fallback.
      if (!touch) touch = c->GetComponentInParent<SlotTouchMono>();
    }
    if (!touch) touch = FindSlotTouch(slotId);
  }
  if (!colliders.empty() && touch) {
    touch->PlayAllScalAnim(colliders);
    return;
  }
  // Reached when no scale show can run: no row, clickEffect 0, inactive anchor, no active collider
  // or no touch component. The event then goes out at once. A missing anchor returned earlier,
  // without it.
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::COSPLAY_PREVIEW_OVER));
}

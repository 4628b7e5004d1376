/*
 * Turns presses on the town into calls on a picked component and a picked character, and switches
 * slots off while the camera doesn't see them. Update drives both: it first checks whether the
 * camera moved, then handles press, release or hold, where a press stores the picks that later
 * frames use. A pick makes one physics query, whose shared hits are tried against the button types
 * and then the slots. Slot picking and visibility rest on a registry, dicSlotTouch by layer and
 * polygonTouchDic by anchor, which InitPolygonTouch builds and SetSlotObj updates. Update does no
 * such work until Init has supplied a game layer.
 */
#include "town/PolygonTouchMrg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "characters/CharacterBase.h"
#include "core/CallTrace.h"
#include "core/EventTriggerListener.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/PointerEventData.h"
#include "home/MainPopManager.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "town/CosplayBuildInfo.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/SlotBuildBtnTouch.h"
#include "town/SlotCosplayBtnTouch.h"
#include "town/SlotMonoList.h"
#include "town/SlotTouchMono.h"
#include "town/TownSlotManager.h"

namespace {
// Both ends belong to the range, which makes 16 ids. CalculteSlotIsRender switches these slots on
// and off like the others but keeps them out of renderSlotIDList and doesn't show a skin button
// for them.
bool IsCleaningSpot(int slotId) { return slotId >= 2901 && slotId <= 2916; }

// The skin button of a slot coming into or going out of view in skin mode.
void ShowSkinButton(int slotId, bool show) { TownSlotManager::Instance().SetSlotCosplayBtnVisible(slotId, show, false, -1); }

// Passes null through, so two calls can be nested even when the object is near the root of the
// scene.
engine::GameObject* ParentOf(const engine::GameObject* go) {
  engine::Transform* p = go ? go->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}
}  // namespace

PolygonTouchMrg& PolygonTouchMrg::Instance() { return engine::Singleton<PolygonTouchMrg>::Instance(); }

bool PolygonTouchMrg::Exists() { return engine::Singleton<PolygonTouchMrg>::Exists(); }

// The order is the order of preference in GetPolygonTouchMonoByCheckType. That method also names
// entries 0 and 2 by number, so a new order here has to be carried over there.
PolygonTouchMrg::PolygonTouchMrg() {
  touchTypes[0] = PickOf<SlotBuildBtnTouch>();
  touchTypes[1] = PickOf<SimplePolygonTouchMono>();
  touchTypes[2] = PickOf<SlotCosplayBtnTouch>();
}

void PolygonTouchMrg::Init(engine::GameObject* layer, engine::Camera* uiCamera) {
  gameLayer = layer;
  uiCamea = uiCamera;
  // A later call still replaces the layer and the camera above, but must not add a second
  // listener.
  if (listening_) return;
  listening_ = true;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::POLYGONTOUCH_IGNORE_CLICK,
      Orv::EventListener::Forever([this](int tag, const engine::EventData& d) { OnIgnoreClick(tag, d); },
                                  "PolygonTouchMrg.OnIgnoreClick"));
}

// An event without data leaves the flag alone. The text "True" sets it and other text clears it,
// except that a running story turns it back on: "False" during a story still ends with clicks
// ignored.
void PolygonTouchMrg::OnIgnoreClick(int, const engine::EventData& data) {
  if (data.IsNone()) return;
  ignoreClick = data.ToString() == "True";
  if (!ignoreClick && VxStoryManager::Exists() && VxStoryManager::Instance().isStorying) ignoreClick = true;
}

// Tells whether the interface takes this press, in which case Update leaves the town out of it.
// Without an event system the answer is no.
bool PolygonTouchMrg::CheckGuiRaycastObjects() {
  const auto& touches = engine::Input::touches();
  // A mouse press without a touch (the desktop window) is checked as the mouse's pointer.
  const bool mouseOnly = touches.empty();
  // The first touch decides, and just in the frame it begins.
  if (!mouseOnly && touches.front().phase != engine::TouchPhase::Began) return false;
  // While a guide plays its own mask decides what a touch reaches.
  if (GuideManager::Instance().IsPlayGuide()) return false;
  const int pointer = mouseOnly ? engine::PointerInputModule::kMouseLeftId : touches.front().fingerId;
  // The home queue's blocker over a bare town: the press is the town's (the queue waits for it to end).
  if (MainPopManager::Instance().PressGoesToTheTown(pointer)) return false;
  engine::EventSystem* es = engine::EventSystem::current();
  return es && es->IsPointerOverGameObject(pointer);
}

int PolygonTouchMrg::GetCollider2Ds(engine::Vector2 screen) {
  if (colliderResultNum > 0) return colliderResultNum;
  engine::Camera* cam = townCamera.Get();
  if (!cam && VxStoryManager::Exists()) cam = VxStoryManager::Instance().mCamera.Get();
  if (!cam) return 0;
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  colliderResultNum = engine::Physics2D::OverlapPointNonAlloc({w.x, w.y}, collider2DResults, kTouchLayers);
  return colliderResultNum;
}

// The type is a function from a hit object to its component, or null if it has none. The first hit
// in query order that yields one wins, and it is told which of its colliders was struck before
// OnTouchDown runs.
PolygonTouchMono* PolygonTouchMrg::GetSimpleSlotTouchMono(engine::Vector2 screen, const PickType& type) {
  if (!type) return nullptr;
  const int n = GetCollider2Ds(screen);
  for (int i = 0; i < n; ++i) {
    engine::PolygonCollider2D* hit = collider2DResults[static_cast<size_t>(i)];
    PolygonTouchMono* found = type(hit->gameObject());
    if (!found) continue;
    found->SetCurCollider2D(hit);
    engine::Debug::Log(" click SimplePolygonTouchMono.。。。" + found->gameObject().name());
    return found;
  }
  return nullptr;
}

// Chooses one slot among overlapping ones. A single hit gives the slot above it in the hierarchy.
// Several hits are grouped by layer, one layer is chosen, and within it the slot whose anchor
// comes first among its siblings wins. The chosen slot then gets its collider, and a playing guide
// may still turn it down.
PolygonTouchMono* PolygonTouchMrg::GetSlotTouchMono(engine::Vector2 screen) {
  const int n = GetCollider2Ds(screen);
  if (n <= 0) return nullptr;
  SlotTouchMono* pick = nullptr;
  engine::PolygonCollider2D* click = nullptr;
  if (n == 1) {
    click = collider2DResults[0];
    pick = click->gameObject().GetComponentInParent<SlotTouchMono>();
    if (!pick) return nullptr;
  } else {
    // Hits grouped by slot layer (the slot component's grandparent), in query order.
    std::vector<std::pair<engine::GameObject*, std::vector<std::pair<SlotTouchMono*, engine::PolygonCollider2D*>>>> byLayer;
    for (int i = 0; i < n; ++i) {
      engine::PolygonCollider2D* hit = collider2DResults[static_cast<size_t>(i)];
      SlotTouchMono* t = hit->gameObject().GetComponentInParent<SlotTouchMono>();
      if (!t) continue;
      // The component's object sits under its anchor and the anchor under the layer, hence two
      // steps up.
      engine::GameObject* layer = ParentOf(ParentOf(&t->gameObject()));
      auto it = std::find_if(byLayer.begin(), byLayer.end(), [&](const auto& e) { return e.first == layer; });
      if (it == byLayer.end()) it = byLayer.insert(byLayer.end(), {layer, {}});
      it->second.emplace_back(t, hit);
    }
    const std::vector<std::pair<SlotTouchMono*, engine::PolygonCollider2D*>>* chosen = nullptr;
    // A single group is taken even if its layer isn't registered. Between several, the order of
    // dicSlotTouch decides and not the order of the hits: with layers A and B registered in that
    // order, hits on B, B and A choose A.
    if (byLayer.size() == 1) {
      chosen = &byLayer.front().second;
    } else {
      for (auto& entry : dicSlotTouch) {
        const auto* layer = entry.first.Get();
        auto it = std::find_if(byLayer.begin(), byLayer.end(), [&](const auto& e) { return e.first == layer; });
        if (it != byLayer.end()) {
          chosen = &it->second;
          break;
        }
      }
    }
    if (chosen) {
      // The lowest sibling index of the anchors wins; ties (and indices from 1000 on) keep the earlier.
      int best = 1000;
      // Starts from the first hit so that there is a pick even when no index lies below 1000.
      pick = chosen->front().first;
      click = chosen->front().second;
      for (const auto& [t, hit] : *chosen) {
        engine::GameObject* anchor = ParentOf(&t->gameObject());
        const int index = anchor ? anchor->transform().GetSiblingIndex() : 1000;
        // For sibling indices 4, 2 and 2 the second hit wins: it beats 4, and the third is merely
        // equal.
        if (index >= best) continue;
        best = index;
        pick = t;
        click = hit;
      }
    } else {
      // No registered layer: the slot on the last hit, without click collider.
      pick = collider2DResults[static_cast<size_t>(n - 1)]->gameObject().GetComponentInParent<SlotTouchMono>();
      return pick;
    }
  }
  if (pick && click) {
    engine::GameObject* layer = ParentOf(ParentOf(&pick->gameObject()));
    engine::GameObject* above = ParentOf(layer);
    engine::Debug::Log("【 clickSlot 】。。。" + std::string(above ? above->name() : "") + "。。。。collider.。。。" +
                       pick->gameObject().name() + ".....SlotID..." + std::to_string(pick->slotID));
    pick->SetCurCollider2D(click);
  }
  // The guide's mask judges the anchor. If it refuses, the press has no slot at all, not the next
  // best one; without a mask the pick stands.
  GuideManager& guide = GuideManager::Instance();
  if (pick && guide.IsPlayGuide())
    if (InterceptViewLogic* mask = guide.InterceptView())
      if (engine::GameObject* anchor = ParentOf(&pick->gameObject()); anchor && !mask->SlotIsTouch(anchor)) return nullptr;
  return pick;
}

// Entry point of a pick. It must clear the old hits first, since GetCollider2Ds would otherwise
// return those of the previous press. Choosing a skin picks nothing, skin mode picks just skin
// buttons, and in other modes the buttons are tried before the slots, so a button lying over a
// slot gets the press.
PolygonTouchMono* PolygonTouchMrg::GetPolygonTouchMonoByCheckType(engine::Vector2 screen) {
  std::fill(collider2DResults.begin(), collider2DResults.end(), nullptr);
  colliderResultNum = 0;
  const SlotManagerMode mode = TownSlotManager::Instance()._slotMode;
  if (mode == SlotManagerMode::SMM_COSPLAY_CHOSE) return nullptr;
  if (mode == SlotManagerMode::SMM_COSPLAY) return GetSimpleSlotTouchMono(screen, touchTypes[2]);
  for (size_t i = 0; i < touchTypes.size(); ++i) {
    if (i == 0 && !cosplayBuildInfo.Get()) continue;  // build buttons only while a build timer lives
    if (PolygonTouchMono* found = GetSimpleSlotTouchMono(screen, touchTypes[i])) return found;
  }
  return GetSlotTouchMono(screen);
}

void PolygonTouchMrg::Update(float) {
  // Only the first advance is traced: the trace must not grow with every frame of a long run.
  if (updates++ == 0) Orv::CallTrace::Record("PolygonTouchMrg.Update");
  if (!gameLayer.Get()) return;
  // Stands before the ignoreClick test so that slots keep coming and going with the camera while
  // clicks are ignored.
  CheckTownCameraPos();
  if (ignoreClick) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    // A refused press keeps the last picks: its hold and release reach the component and character of
    // the last accepted press.
    if (CheckGuiRaycastObjects()) return;
    PolygonTouchMono* pick = GetPolygonTouchMonoByCheckType(engine::Input::mousePosition());
    // Stored even when null, so an accepted press on an empty spot drops the earlier pick. The
    // character is looked for separately, so one press can reach both a component and a character.
    slotTouchMono = pick;
    if (pick) pick->OnTouchDown();
    CharacterBase* cha = GetTouchCharacter(engine::Input::mousePosition());
    TouchCharacter = cha;
    if (cha) cha->OnTouchDown();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    if (PolygonTouchMono* pick = slotTouchMono.Get()) {
      // A release calls both, in this order, so OnTouchCancel also follows a normal release.
      pick->OnTouchUp();
      pick->OnTouchCancel();
    }
    if (CharacterBase* cha = TouchCharacter.Get()) {
      cha->OnTouchUp();
      // The picker stands in for a scene raycaster: the released character's pointer relay (where its
      // patrol listens) gets the click too.
      auto* relay = TouchCharacter.Get() ? TouchCharacter->GetComponent<Orv::EventTriggerListener>() : nullptr;
      // The relay was looked up through the handle after OnTouchUp, as that call may have made the
      // character go away. A disabled relay gets no click.
      if (relay && relay->isActiveAndEnabled()) {
        engine::PointerEventData click(engine::EventSystem::current());
        relay->OnPointerClick(click);
      }
    }
  } else if (engine::Input::GetMouseButton(0)) {
    // Decided afresh in each held frame. The vertical axis is read just when the horizontal one
    // stays within errorValue, so moveY can hold an older value while moveX shows movement. A
    // movement of exactly errorValue counts as none.
    isMoving = false;
    moveX = engine::Input::GetAxis(MouseX);
    if (moveX > errorValue || moveX < -errorValue) {
      isMoving = true;
    } else {
      moveY = engine::Input::GetAxis(MouseY);
      if (moveY > errorValue || moveY < -errorValue) isMoving = true;
    }
    PolygonTouchMono* pick = slotTouchMono.Get();
    if (!pick) return;
    if (isMoving) pick->OnTouchMove();
    // Runs on held frames with or without movement, and after OnTouchMove, so the view can follow
    // what the move changed.
    pick->UpdateView();
  }
}

// Characters are found by a ray against the 3D colliders, apart from the 2D query used for slots.
// The component must be on the collider's own object, and the first such hit in the returned list
// is taken without comparing distances.
CharacterBase* PolygonTouchMrg::GetTouchCharacter(engine::Vector2 screen) {
  engine::Camera* cam = townCamera.Get();
  if (!cam && VxStoryManager::Exists()) cam = VxStoryManager::Instance().mCamera.Get();
  if (!cam) return nullptr;
  const engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  // The mask has one bit per layer: layer number 9, for instance, would give 512.
  const int mask = 1 << engine::LayerMask::NameToLayer("TownView");
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, std::numeric_limits<float>::infinity(), mask))
    if (CharacterBase* c = hit.collider->gameObject().GetComponent<CharacterBase>()) return c;
  return nullptr;
}

// The result points into dicSlotTouch itself, so don't keep it across a change to the registry.
// Null means the layer has no entry yet.
std::vector<PolygonTouchMrg::SlotEntry>* PolygonTouchMrg::LayerList(engine::GameObject* layer) {
  for (auto& [l, list] : dicSlotTouch)
    if (l.Get() == layer) return &list;
  return nullptr;
}

// Finds the anchor's one entry in polygonTouchDic, the list that CalculteSlotIsRender walks.
PolygonTouchMrg::SlotEntry* PolygonTouchMrg::AnchorEntry(engine::GameObject* anchor) {
  for (SlotEntry& e : polygonTouchDic)
    if (e.anchor.Get() == anchor) return &e;
  return nullptr;
}

// Empties the registry and opens it: AddTargetPolygon and SetSlotObj leave it alone until
// registryMade is set. The list of visible slots goes too, as it is filled again from the new
// entries.
void PolygonTouchMrg::InitDataStruct() {
  registryMade = true;
  dicSlotTouch.clear();
  polygonTouchDic.clear();
  renderSlotIDList.clear();
}

// Builds the registry from the current town's parts. The camera is taken over first because the
// visibility pass at the end needs it. If the town has no parts, the method returns before
// clearing, so the earlier registry stays.
void PolygonTouchMrg::InitPolygonTouch() {
  Orv::CallTrace::Record("PolygonTouchMrg.InitPolygonTouch");
  if (!gameLayer.Get()) return;
  polygonsBuilt = true;
  if (VxStoryManager::Exists()) townCamera = VxStoryManager::Instance().mCamera;
  auto& parts = TownSlotManager::Instance().GetCurTownMapParts();
  if (parts.empty()) return;
  InitDataStruct();
  for (auto& kv : parts) AddTargetPolygon(kv.second.slotPosTran.Get());
  CalculteSlotIsRender();
}

// Enters an anchor under its parent layer and in the list by anchor, where a repeated anchor gets
// its component replaced. An anchor without a slot component is entered with null, so that
// SetSlotObj can fill it in later.
void PolygonTouchMrg::AddTargetPolygon(engine::GameObject* anchor) {
  engine::GameObject* layer = ParentOf(anchor);
  if (!anchor || !layer || !registryMade) return;
  std::vector<SlotEntry>* list = LayerList(layer);
  // New layers go to the end, and that order later decides between overlapping layers in
  // GetSlotTouchMono.
  if (!list) list = &dicSlotTouch.emplace_back(layer, std::vector<SlotEntry>{}).second;
  SlotTouchMono* touch = anchor->GetComponentInChildren<SlotTouchMono>();
  list->push_back({anchor, touch});
  if (SlotEntry* e = AnchorEntry(anchor))
    e->touch = touch;
  else
    polygonTouchDic.push_back({anchor, touch});
  if (touch) touch->InitCamera(uiCamea.Get());
}

void PolygonTouchMrg::AddTargetPolygonBySlotMonoList(engine::GameObject* area) {
  Orv::CallTrace::Record("PolygonTouchMrg.AddTargetPolygonBySlotMonoList");
  SlotMonoList* list = area ? area->GetComponent<SlotMonoList>() : nullptr;
  if (!list) return;
  // Adds to the registry without clearing it, and does nothing before it has been made. Visibility
  // isn't worked out here; the new slots are judged the next time CalculteSlotIsRender runs.
  for (const SlotMonoData& d : list->SlotMonoDataList) AddTargetPolygon(d.slotPosTran.Get());
}

// Points an anchor at the slot component of a new object, so that picking and visibility use it
// from then on. The pair is noted in slotObjs in any case, but the registry changes just for an
// anchor already listed under its layer and an object that carries the component itself.
void PolygonTouchMrg::SetSlotObj(engine::GameObject* anchor, engine::GameObject* obj) {
  slotObjs.emplace_back(anchor, obj);
  if (!anchor || !obj || !registryMade) return;
  std::vector<SlotEntry>* list = LayerList(ParentOf(anchor));
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](const SlotEntry& e) { return e.anchor.Get() == anchor; });
  if (it == list->end()) return;
  SlotTouchMono* touch = obj->GetComponent<SlotTouchMono>();
  if (!touch) return;
  touch->InitCamera(uiCamea.Get());
  it->touch = touch;
  if (SlotEntry* e = AnchorEntry(anchor))
    e->touch = touch;
  else
    polygonTouchDic.push_back({anchor, touch});
}

void PolygonTouchMrg::CheckTownCameraPos() {
  engine::Camera* cam = townCamera.Get();
  if (!cam) return;
  const engine::Vector3 p = cam->transform().position();
  const engine::Vector3 d = p - curTownCameraPos;
  // The limit is a squared distance, about 0.12 units: a move of 0.12 gives 0.0144 and is passed
  // over, while 0.13 gives 0.0169 and counts. The stored position changes just when the limit is
  // reached, so slow drifting adds up and is noticed in the end.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 0.015f) return;
  curTownCameraPos = p;
  CalculteSlotIsRender();
}

// One renderer in view is enough. The sprite renderers are tested if there are some, otherwise the
// mesh renderers; a slot with neither counts as out of view. The planes must already be those of
// the current camera, which CalculteSlotIsRender sees to.
bool PolygonTouchMrg::IsPointInFrustum(SlotTouchMono& touch) {
  auto test = [this](const auto& list) {
    for (const auto& h : list) {
      const auto* r = h.Get();
      if (!r) return true;  // a renderer that went away counts as visible
      if (engine::GeometryUtility::TestPlanesAABB(planes, r->bounds())) return true;
    }
    return false;
  };
  if (!touch.curAllSR().empty()) return test(touch.curAllSR());
  return test(touch.meshRenderers());
}

// Switches anchors on or off by what the camera sees and keeps renderSlotIDList in step. The
// planes are computed once per pass, before the loop, since they are the same for the whole
// registry.
void PolygonTouchMrg::CalculteSlotIsRender() {
  engine::Camera* cam = townCamera.Get();
  if (polygonTouchDic.empty() || !cam) return;
  engine::GeometryUtility::CalculateFrustumPlanes(*cam, planes);
  const bool cosplay = TownSlotManager::Instance()._slotMode == SlotManagerMode::SMM_COSPLAY;
  for (SlotEntry& e : polygonTouchDic) {
    SlotTouchMono* touch = e.touch.Get();
    engine::GameObject* anchor = e.anchor.Get();
    if (!touch || !anchor) continue;
    // Under a switched-off anchor the look is inactive: it must still be found, or the slot would be
    // judged out of view for ever.
    if (touch->curAllSR().empty()) touch->InitSpriteRender(!touch->gameObject().activeInHierarchy());
    const int id = touch->slotID;
    // Looked up before the branches because both need it. Use it before changing the list, as a
    // change may make it invalid.
    auto listed = std::find(renderSlotIDList.begin(), renderSlotIDList.end(), id);
    if (IsPointInFrustum(*touch)) {
      // A slot already on is listed too (its skin button is left alone): the slots of a freshly loaded map
      // are on, and skin mode shows its buttons on the listed slots.
      const bool wasOn = anchor->activeSelf();
      if (!wasOn) anchor->SetActive(true);
      // Stands after the switching on, so these slots still appear, but before the listing and the
      // skin button.
      if (IsCleaningSpot(id)) continue;
      if (listed == renderSlotIDList.end()) renderSlotIDList.push_back(id);
      if (cosplay && !wasOn) ShowSkinButton(id, true);
    } else if (anchor->activeSelf()) {
      // Reached just when the anchor is still on, so a slot that stays out of view costs no
      // further switching and its skin button is hidden once.
      anchor->SetActive(false);
      if (listed != renderSlotIDList.end()) renderSlotIDList.erase(listed);
      if (cosplay) ShowSkinButton(id, false);
    }
  }
}


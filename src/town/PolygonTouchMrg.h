#pragma once
// The town's touch picking. On a press of the primary pointer (the first touch counts as the mouse) it
// picks, under the pointer, one touchable town component from the polygon colliders on the layers
// "TownView" and "TownTouch" (a 5-entry buffer: a sixth overlapping collider is never seen) and hands it
// the press, each held frame (a move first when a pointer axis passed 0.3 in that frame) and the release;
// independently it picks the character under the pointer (a ray against the characters' box colliders on
// "TownView"), which gets the press and the release.
// What a press may pick depends on the slot mode: in normal and to-task mode the build button (only
// while a build timer lives), a plain tap target, a skin button, then a slot; in skin mode only skin
// buttons; while the skin chooser is open nothing. Among slots under the pointer the slot layer
// registered first wins, within a layer the anchor with the lowest sibling index. While a guide plays
// with a touch mask only the slots the mask allows are picked.
//
// A press over the UI is refused and clears the stored pick, so its hold and release reach nothing.
// POLYGONTOUCH_IGNORE_CLICK switches it off; while a story plays it stays off whatever false arrives.
// The slot registry (anchors by slot layer) culls slots against the town camera: anchors out of view are
// switched off, and renderSlotIDList holds the ids in view (the cleaning spots 2901 to 2916 are switched
// but never listed); in skin mode the slots' skin buttons follow. A slot whose look has no renderer yet
// is left as it is. The per-frame advance notes its first call in Orv::CallTrace ("PolygonTouchMrg.Update").
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

class CharacterBase;
class PolygonTouchMono;
class SlotTouchMono;

class PolygonTouchMrg {
 public:
  static PolygonTouchMrg& Instance();
  static bool Exists();
  PolygonTouchMrg();

  // Stores the game layer and the UI camera, and starts listening for the ignore switch.
  void Init(engine::GameObject* gameLayer, engine::Camera* uiCamera);
  void Update(float dt);
  // Rebuilds the slot registry from the slot manager's anchors and culls once (the previous registry
  // stays when the manager has no anchors).
  void InitPolygonTouch();
  // Makes the slot registry and the list of slots in view, empty.
  void InitDataStruct();
  void OnIgnoreClick(int tag, const engine::EventData& data);

  engine::Handle<engine::Camera> uiCamea;
  engine::Handle<engine::GameObject> gameLayer;
  engine::Handle<engine::Camera> townCamera;
  bool ignoreClick = false;
  static constexpr int kTouchLayers = (1 << 8) | (1 << 18);  // "TownView", "TownTouch"
  static constexpr float errorValue = 0.3f;
  static constexpr const char* MouseX = "Mouse X";
  static constexpr const char* MouseY = "Mouse Y";
  bool polygonsBuilt = false;
  int updates = 0;

  // The object a slot shows now: its slot component replaces the anchor's registry entry.
  void SetSlotObj(engine::GameObject* anchor, engine::GameObject* obj);
  // Registers the slot anchors of a newly opened area.
  void AddTargetPolygonBySlotMonoList(engine::GameObject* area);
  void AddTargetPolygon(engine::GameObject* anchor);
  // Every (anchor, display object) the slot manager reported, in order.
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> slotObjs;

  // The component and the character picked at the last accepted press (none after a refused one).
  engine::Handle<PolygonTouchMono> slotTouchMono;
  engine::Handle<CharacterBase> TouchCharacter;
  // The character whose box collider on "TownView" a ray from the town camera through the point meets
  // first; none without camera or character.
  CharacterBase* GetTouchCharacter(engine::Vector2 screen);
  std::vector<engine::PolygonCollider2D*> collider2DResults = std::vector<engine::PolygonCollider2D*>(5, nullptr);
  int colliderResultNum = 0;
  float moveX = 0;
  float moveY = 0;
  bool isMoving = false;
  PolygonTouchMono* GetPolygonTouchMonoByCheckType(engine::Vector2 screen);
  PolygonTouchMono* GetSlotTouchMono(engine::Vector2 screen);
  static bool CheckGuiRaycastObjects();

  // The pick types tried before the slots, in order: the build button, the plain tap target, the skin
  // button. A type finds its component on a hit collider's object (or active descendants, else
  // ancestors); the button types are empty until their classes fill them (PickOf<T>).
  using PickType = std::function<PolygonTouchMono*(engine::GameObject&)>;
  std::array<PickType, 3> touchTypes;
  template <class T>
  static PickType PickOf() {
    return [](engine::GameObject& go) -> PolygonTouchMono* {
      T* found = go.GetComponentInChildren<T>();
      return found ? found : go.GetComponentInParent<T>();
    };
  }
  // The build timer that lets build buttons be picked while it lives (the slot build flow sets it).
  engine::Handle<engine::Object> cosplayBuildInfo;
  void SetCosplayBuildInfo(engine::Object* info) { cosplayBuildInfo = info; }

  // Slot registry and culling.
  struct SlotEntry {
    engine::Handle<engine::GameObject> anchor;
    engine::Handle<SlotTouchMono> touch;
  };
  std::vector<std::pair<engine::Handle<engine::GameObject>, std::vector<SlotEntry>>> dicSlotTouch;  // by layer
  std::vector<SlotEntry> polygonTouchDic;  // one entry per anchor, for culling
  std::vector<int> renderSlotIDList;
  bool registryMade = false;
  void CalculteSlotIsRender();
  void CheckTownCameraPos();
  engine::Vector3 curTownCameraPos{};
  engine::Plane planes[6];

 private:
  int GetCollider2Ds(engine::Vector2 screen);
  PolygonTouchMono* GetSimpleSlotTouchMono(engine::Vector2 screen, const PickType& type);
  std::vector<SlotEntry>* LayerList(engine::GameObject* layer);
  SlotEntry* AnchorEntry(engine::GameObject* anchor);
  bool IsPointInFrustum(SlotTouchMono& touch);
  bool listening_ = false;
};

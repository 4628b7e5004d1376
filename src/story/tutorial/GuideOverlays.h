#pragma once
// The guide view and its five overlays. The highlight lifts objects above the guide's darkening and
// puts each back; the touch mask swallows every pointer event and passes it only to allowed objects
// (and slots), reporting other taps with GUIDE_CLICK. The finger, spotlight and speech overlays keep
// what they show and call their commands back on the overlay's clock; the spotlight darkens the screen
// but for its hole through the renderer's spotlight materials.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/PointerEventData.h"
#include "story/tutorial/GuideObjectData.h"
#include "story/views/GuideChaDialog.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class ResLoader;
namespace engine::skeletal {
class SkeletonGraphic;
}

class GuideOverlayBase : public engine::Component {
 public:
  std::vector<std::string> calls;  // what the overlay was asked, for tests and the debug window
};

// ---- highlight

struct HighlightInfo {
  GuideObjectData Data;
  engine::Handle<engine::GameObject> Object;
  engine::Handle<engine::GameObject> Parent;
  int layer = 0;
  // Every object of the lifted tree with its own layer before (a slot's figures, effects and touch shapes
  // each keep theirs, also one that leaves the tree while lifted); the object itself first.
  std::vector<std::pair<engine::Handle<engine::GameObject>, int>> layers;
  std::string sortingLayer;  // the sorting group's layer before; empty when not recorded
  int siblingIndex = -1;
  engine::Vector3 originalPos{};
  bool selfActive = false;
};

class HighlightViewLogic : public GuideOverlayBase {
 public:
  static constexpr int kGuideLayer = 13;
  static constexpr int kUiLayer = 5;
  void AddHighlight(const GuideObjectData& target);
  // Puts every lifted object back (layer, parent, position, order) and forgets them.
  void HideHighlight();
  bool Find(const engine::GameObject* obj) const;
  std::vector<HighlightInfo> HighlightList;
  engine::Handle<engine::GameObject> WordPlane;  // receives lifted board cells
};

// ---- touch mask

class InterceptViewLogic : public GuideOverlayBase,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler {
 public:
  void AddTouchObject(engine::GameObject* obj);
  void AddTouchObject(const GuideObjectData& target);
  // Allows the slot's object; false when the slot has none.
  bool AddTocuhSlot(int slotId);
  // Whether a town slot may be picked: the mask is up and the slot is allowed.
  bool SlotIsTouch(const engine::GameObject* slot) const;
  void ClearTouchObject();
  void HideIntercept();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnEnable() override;
  void Update() override;

  std::vector<engine::Handle<engine::GameObject>> TouchGameObject;
  std::vector<engine::Handle<engine::GameObject>> TouchSlot;
  engine::Handle<engine::GameObject> downGameObject;
  bool hasPassedEvent = false;
  bool tapReported_ = false;  // the tap under way was reported on its pointer-down
  // The finger was already down when the mask came up: its press belongs to what lay under it before, and
  // its release over the mask would reach neither, so the mask takes the tap when the finger lifts.
  bool pressBeforeMask_ = false;

 private:
  enum class Kind { Down, Up, Click };
  bool Allowed(const engine::GameObject* go) const;
  // A click on the mask only passes on to an allowed object (nothing is reported to the guide).
  bool TapPassesOnly() const;
  void PassEvent(engine::PointerEventData& e, Kind kind);
  void ReportTap();
};

// ---- finger, spotlight, speech

struct FingerData {
  float Angle = 0;
  float Distance = 0;
  int Type = 0;  // FingerType: None 0, Arrow 1, Finger 2, Line 3, ArrowGameObject 4
  engine::Vector3 offset{};
  bool AutoHide = false;
  bool IsPlayMoveAnim = false;
  std::string PathWord;
  YELVO_RECORD(FingerData, Angle, Distance, Type, offset, AutoHide, IsPlayMoveAnim, PathWord)
};

struct SpotlightData {
  int Type = 0;
  std::string Name = "0";
  int SpotType = 0;  // Circle 0, Rect 1
  float Ratio = 0;
  engine::Vector3 offset{};
  bool IsSetRatio = false;
  YELVO_RECORD(SpotlightData, Type, Name, SpotType, Ratio, offset, IsSetRatio)
};

class FingerViewLogic : public GuideOverlayBase {
 public:
  FingerViewLogic();
  ~FingerViewLogic() override;
  // A finger fades in over kFadeIn; hidden alone, it shrinks away over kHide before it goes.
  static constexpr float kFadeIn = 0.2f, kHide = 0.2f;
  // Where a finger sits on a target that is not a slot: (-cos(a) d, sin(a) d) + offset with
  // a = Angle - 90 degrees, turned by -Angle. A target that is not a UI object takes offset / 100.
  // On a UI object the finger's picture reaches from there toward the target by its height (kFingerSize
  // for the stand-in), so a `Distance` of about that height puts the tip on the target.
  static engine::Vector3 FingerLocalPosition(const FingerData& data, bool uiTarget);
  static constexpr float kWalkStart = 0.667f, kWalkLeg = 1.8f, kWalkEnd = 0.333f;
  struct FingerObjData {
    engine::Handle<engine::GameObject> Object;
    engine::Handle<engine::GameObject> FingerObject;
    FingerData Data;
    GuideObjectData ObjectData;
    std::vector<engine::Handle<engine::GameObject>> mPathGoList;  // the wheel letters it walks over
    int walk = 0;  // raised by every clear: a step of an older walk does nothing
    // The walking hand's animation ("bigen" pressing, "idle" held while it moves, "over" lifting).
    engine::Handle<engine::skeletal::SkeletonGraphic> mCurrenMoveSkeleton;
  };
  // Walks the finger over its first three path letters and round again, until cleared; fewer than
  // three letters: no walk.
  void PlayMoveAnim(FingerObjData& finger);
  // Stops the walk where it is: its running move is killed without completing (its completion would
  // start the next leg).
  void ClearMoveAnim(FingerObjData& finger);
  // Shows a finger at the target; `end` runs when it has faded in, or at once when the target is
  // missing (then nothing is shown). Returns whether a finger is shown.
  bool ShowFinger(const FingerData& data, const GuideObjectData& target, engine::Action end, int index);
  // Several fingers (or one whose target is gone) go at once; one finger shrinks away first. `end` runs
  // when they have gone.
  void HideFinger(engine::Action end);
  // Every finger gone at once (a guide that ends leaves none behind).
  void ClearFingers();
  std::vector<FingerObjData> FingerObj;
  // The picture a finger shows: "effect_dengshi_jiantou" on a target that is not a UI object, else by
  // its kind (finger, line) and, for arrows, by build.
  static std::string TemplateFor(const FingerData& data, const GuideObjectData& target);
  // The layer a finger on `target` is put on with its children: the target's own, or for a target
  // under a canvas the layer of the canvas that draws it.
  static int FingerLayer(const engine::GameObject& target);
  static constexpr float kFingerSize = 72;
  static constexpr const char* kWalkSkeleton = "Spine/effect_xinshouyindao_shouzhi_walk";
  std::unique_ptr<ResLoader> resLoader;  // the finger pictures, made on first use

 protected:
  void OnDestroy() override;

 private:
  void WalkLeg(engine::GameObject* finger, int walk, int leg);
  void DrawFinger(engine::GameObject& finger, const FingerData& data, const GuideObjectData& target, bool onCanvas);
  FingerObjData* ByFinger(const engine::GameObject* finger);
  // Fingers that hide themselves while a word is swiped.
  void OnSwipe(int tag, const engine::EventData&);
  bool listening_ = false;
};

// The hole a spotlight closes on, in the root UI canvas's local space: the material's "_Center",
// "_RectangleSize" (rectangle) or "_Radius" (circle).
struct SpotlightHole {
  bool rect = false;
  bool found = false;
  engine::Vector2 center{};
  float ratio = 1;       // the rectangle's width over its height; never 0 or below
  bool animateHeight = false;
  engine::Vector2 startSize{};  // the rectangle at the start of the close-in
  float startRadius = 800;
  float endRadius = 0;
  engine::Vector2 restSize{};  // what stays open: the target's extent on the canvas
  // The rectangle (or radius, in x) at the close-in's progress 0..1 (out-sine).
  engine::Vector2 SizeAt(float t) const;
  float RadiusAt(float t) const;
};

// While it shows, the darkening takes the taps that land on it: what lies in the dark is not the player's to
// tap during the guide (a counter or a button of the screen below). Its hole, and the darkening once
// hidden, let every tap through.
class SpotlightViewLogic : public GuideOverlayBase, public engine::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
  float showTime = 0.55f;
  float endTime = 0.5f;
  bool isHide = true;
  void ShowSpotlight(const std::vector<SpotlightData>& holes, engine::Action end);
  void HideSpotlight(engine::Action end);
  // The hole of one entry over its resolved objects' UI positions (first to last); also stores the
  // word's aspect into the entry's Ratio as the overlay does.
  static SpotlightHole HoleFor(SpotlightData& entry, const std::vector<engine::Vector2>& uiPositions,
                               const std::vector<engine::Vector2>& localPositions);
  std::vector<SpotlightData> holes;
  SpotlightHole hole;  // the last entry's: all entries share one material
  // The darkening drawn with the hole (the overlay's full-screen image) and its two materials.
  engine::Handle<engine::GameObject> black_bg;
  std::shared_ptr<engine::Material> CircleMaterial, RectMaterial;
  static constexpr float kDarkness = 0.6f;
  // Writes the hole at the close-in's progress t (0..1) into the image's material.
  void ApplyHole(float t);
  // Gives the overlay its darkening image (when its layout has none) and materials (the guide view does
  // this once).
  void MakeDarkening();
  YELVO_FIELDS(SpotlightViewLogic, GuideOverlayBase, black_bg)
};

// The speech holder: one box (GuideChaDialog) per request, shown at the request's offset on this holder,
// or on the guide camera's layer when the request changes layer; hiding fades every box and clears
// them all once the first has gone.
class DialogueViewLogic : public GuideOverlayBase {
 public:
  void ShowDialogue(int chaType, engine::Vector3 vex, const std::string& textKey, bool isShowArrow,
                    bool isChangeLayer, engine::Action end);
  void HideDialogue(engine::Action end);
  // Destroys every box (and whatever else stands on the guide layer) at once.
  void ClearDialogue();
  std::string shownKey;  // the newest box's key; empty when no speech box shows
  std::string shownText;
  static constexpr float kBoxWidth = GuideChaDialog::kBoxWidth, kBoxHeight = GuideChaDialog::kBoxHeight;
  // The newest box's variant in use (a hidden box is made when none shows).
  engine::GameObject& Box();
  std::vector<engine::Handle<engine::GameObject>> ChaDialog;  // the boxes shown, in creation order

 private:
  int hides_ = 0;  // raised by every clear: the hide of an older set of boxes does nothing
};

// What the guide view is opened with: nothing yet.
class GuideViewData : public Orv::ViewData {};

// Holds the five overlay objects, children of the guide view's object. It stands on the MESSAGE layer
// beside the view stack (never on it), so the back key reaches it before the views below.
class GuideViewLogic : public Orv::BaseViewLogic {
 public:
  static constexpr const char* kName = "GuideView";
  std::shared_ptr<GuideViewData> Data;
  // Takes the view data when it is a GuideViewData, else makes an empty one.
  void OnEnter() override;
  // Stops the badge's motions (its completion does not run).
  void OnExit() override;
  // The back key is used up exactly while the touch mask is up, so no view closes under a guide.
  bool OnBackPressed() override;
  // The view's object under `parent` with the overlays "Spotlight", "Highlight", "Finger", "Dialogue" and
  // "Intercept" (a full-screen touch catcher), copied from the layout kLayout; a pack without a usable one
  // gets the same view built here (logged once).
  static constexpr const char* kLayout = "Prefab/Guide/GuideView";
  static GuideViewLogic& Create(engine::GameObject* parent);
  // The view built without the layout.
  static GuideViewLogic& Build(engine::GameObject* parent);
  engine::Handle<engine::GameObject> Spotlight, Highlight, Finger, Dialogue, Intercept;
  // The booster unlock: the badge grows in (0.6 s to 1.2, 0.4 s to 1), waits 0.5 s, then flies to the
  // button shrinking to 0.5 (0.8 s); then the backdrop goes and `done` runs.
  void PlayNewFunAnim(engine::GameObject& button, int id, engine::Action done);
  void CloseNewFunAnim();
  static std::string GetSpriteNameByFunctionId(int id);
  engine::Handle<engine::GameObject> NewFuncBg, OpenBtnBg;
  engine::Handle<engine::GameObject> OpenEffect;  // the sparkle behind the badge, made on the first unlock
  static constexpr const char* kOpenEffect = "effect_xinshouyindao_lizi";
  // Where the flying badge lands, in its parent's space: the button's position there, moved by half
  // the button's size left and up (the badge's corner meets the button's).
  static engine::Vector3 BadgeLandingPoint(const engine::GameObject& badge, const engine::GameObject& button);

  YELVO_FIELDS(GuideViewLogic, Orv::BaseViewLogic, Spotlight, Highlight, Finger, Dialogue, Intercept, NewFuncBg,
               OpenBtnBg)
};

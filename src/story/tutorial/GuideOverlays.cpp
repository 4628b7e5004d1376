/*
 * Draws and runs the layers that a guide lays over the screen: objects lifted above the darkness,
 * a mask that filters touches, a pointing finger, a darkening with a hole in it, and speech boxes.
 * Targets given as data are resolved to scene objects through GuideManager, and the layers hold
 * them by handle, since an object can be destroyed while it is shown. Showing records what hiding
 * needs to undo it. Most shows and hides take an `end` action, run when their fade is over or at
 * once when there is nothing to do. GuideViewLogic assembles the layers, from a layout or in code,
 * and must call MakeDarkening before the first spotlight, which uses the materials made there.
 */
#include "story/tutorial/GuideOverlays.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/ResLoader.h"
#include "boot/res/ResType.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Layout.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpotlightShader.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/GameUIViewLogic.h"
#include "platform/ABTestManager.h"
#include "player/GameCSVType.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterObject.h"
#include "story/tutorial/GuideManager.h"
#include "town/SlotMonoList.h"
#include "town/TownSlotManager.h"

namespace {

// Ties the rectangle to all four corners of its parent; with a zero sizeDelta it then has the
// parent's size and follows it. An object without a RectTransform is left as it is.
void Stretch(engine::GameObject& go) {
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go.transform())) {
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
  }
}

// Makes a full-size child of the view carrying one T. The child belongs to the scene tree; the
// handle returned only refers to it.
template <class T>
engine::Handle<engine::GameObject> Overlay(engine::GameObject& view, const char* name) {
  engine::GameObject& go = engine::GameObject::Create(name, &view.transform(), true);
  Stretch(go);
  go.AddComponent<T>();
  return engine::Handle<engine::GameObject>(&go);
}

// Runs `end` after `seconds` on the tween clock, while `owner` lives; at once for no time.
void After(const engine::Component& owner, float seconds, engine::Action end) {
  if (!end) return;
  // Here `end` runs before the caller gets control back, so callers pass it on as their last step.
  if (seconds <= 0) {
    end();
    return;
  }
  // The link drops the sequence together with the owner's object, and `end` is then not called.
  engine::tween::NewSequence().AppendInterval(seconds).AppendCallback(std::move(end)).SetLink(&owner.gameObject());
}

}  // namespace

// ---------------------------------------------------------------- highlight

namespace {
// Notes the layer of the object and of its whole subtree. It has to run before the lift, which
// puts the tree on a single layer.
void RecordLayers(engine::GameObject& obj, std::vector<std::pair<engine::Handle<engine::GameObject>, int>>& out) {
  out.emplace_back(engine::Handle<engine::GameObject>(&obj), obj.layer());
  for (const auto& child : obj.children()) RecordLayers(*child, out);
}

// The objects of the tree on layer `from` onto `to`.
void MoveLayer(engine::GameObject& obj, int from, int to) {
  // A part on another layer keeps it, but its children are still visited, as they may be on
  // `from`.
  if (obj.layer() == from) obj.set_layer(to);
  for (const auto& child : obj.children()) MoveLayer(*child, from, to);
}
}  // namespace

// Compares live objects. The handle of a destroyed object yields null and would match a null
// argument, so the caller tests for null first.
bool HighlightViewLogic::Find(const engine::GameObject* obj) const {
  return std::any_of(HighlightList.begin(), HighlightList.end(),
                     [obj](const HighlightInfo& h) { return h.Object.Get() == obj; });
}

// Lifts the target's objects in one of two ways: a slot stays where it is in the scene and only
// changes layer, while the others move under this overlay (or under WordPlane) and onto the UI
// layer. HideHighlight reverses this from the HighlightInfo records.
void HighlightViewLogic::AddHighlight(const GuideObjectData& target) {
  calls.push_back("AddHighlight(" + target.Name + ")");
  gameObject().SetActive(true);
  const std::vector<engine::GameObject*> objects = GuideManager::Instance().GetGuideGameObject(target);
  if (objects.empty() || !objects.front()) return;
  const auto type = static_cast<GuideObjectType>(target.Type);
  for (engine::GameObject* obj : objects) {
    // A second lift of the same object would record the guide's layer and parent as its own, and
    // the hide would then leave it there.
    if (!obj || Find(obj)) continue;
    HighlightInfo info;
    info.Data = target;
    info.Object = engine::Handle<engine::GameObject>(obj);
    info.layer = obj->layer();
    RecordLayers(*obj, info.layers);
    // Slots need no parent or position in their record: HideHighlight stops after the layers for
    // these two types.
    if (type == GuideObjectType::GameObject || type == GuideObjectType::BuildedSlot) {
      engine::SetLayerRecursively(*obj, kGuideLayer);
      HighlightList.push_back(info);
      continue;
    }
    // The old sorting layer name is kept in the record before "UI" replaces it, so that the hide
    // can put it back.
    if (auto* group = obj->GetComponent<engine::SortingGroup>()) {
      info.sortingLayer = group->sortingLayerName;
      group->sortingLayerName = "UI";
    }
    info.Parent = engine::Handle<engine::GameObject>(obj->parent());
    // Taken before the parent changes, since SetParent with `true` keeps the world position and
    // rewrites the local one.
    info.originalPos = obj->transform().localPosition();
    // Recorded on request only; HideHighlight reads a negative index as "leave the order alone".
    if (target.isSaveIndex) info.siblingIndex = obj->transform().GetSiblingIndex();
    if (target.isRefresh) info.selfActive = obj->activeSelf();
    engine::GameObject* plane = WordPlane.Get();
    const bool cell = type == GuideObjectType::Word || type == GuideObjectType::GamePlayType;
    // A board cell goes under WordPlane, which first takes the scale of the object two levels
    // above the cell. Without a plane or without those two ancestors the cell goes straight under
    // the overlay like a UI object.
    if (cell && plane && obj->parent() && obj->parent()->parent()) {
      plane->transform().set_localScale(obj->parent()->parent()->transform().localScale());
      obj->transform().SetParent(&plane->transform(), true);
    } else {
      obj->transform().SetParent(&transform(), true);
    }
    engine::SetLayerRecursively(*obj, kUiLayer);
    // The list receives a copy, so the record has to be complete by now.
    HighlightList.push_back(info);
  }
}

void HighlightViewLogic::HideHighlight() {
  if (!HighlightList.empty()) calls.push_back("HideHighlight");
  // The list is emptied before anything is put back, so code set off by the parent changes or the
  // switching below finds no highlight in it.
  const std::vector<HighlightInfo> list = std::move(HighlightList);
  HighlightList.clear();
  for (const HighlightInfo& h : list) {
    engine::GameObject* obj = h.Object.Get();
    if (!obj) continue;  // destroyed while lifted: nothing to put back
    // Each object of the lifted tree back on its own layer, not the whole tree on the lifted object's: a
    // slot's figure keeps its layer, and one that walked off the slot while lifted does not stay on the
    // guide's layer, drawn by the guide's camera over the home's screen. What came into the tree while
    // lifted and took the lift's layer goes on the lifted object's own.
    MoveLayer(*obj, obj->layer(), h.layer);
    // Must follow the sweep above. If the root was on layer 8 and a part on 9, the lift put both
    // on the guide's layer and the sweep puts both on 8; this loop returns the part to 9. Parts
    // that have left the tree are reached too, through their handles.
    for (const auto& [part, layer] : h.layers)
      if (engine::GameObject* o = part.Get()) o->set_layer(layer);
    const auto type = static_cast<GuideObjectType>(h.Data.Type);
    // Slots never changed parent, so for them the layers are all there is to restore.
    if (type == GuideObjectType::GameObject || type == GuideObjectType::BuildedSlot) continue;
    engine::GameObject* parent = h.Parent.Get();
    // If the old parent was destroyed in the meantime, the object goes to the top level of the
    // scene.
    obj->transform().SetParent(parent ? &parent->transform() : nullptr, true);
    // A local position has its recorded meaning only under the old parent, hence after SetParent.
    obj->transform().set_localPosition(h.originalPos);
    if (!h.sortingLayer.empty())
      if (auto* group = obj->GetComponent<engine::SortingGroup>()) group->sortingLayerName = h.sortingLayer;
    // The index counts among the old parent's children, so it too waits until the object is back
    // there.
    if (h.siblingIndex >= 0) obj->transform().SetSiblingIndex(h.siblingIndex);
    // True only if a refresh was asked for and the object was active when lifted; an inactive one
    // is not switched on here.
    if (h.selfActive) {
      obj->SetActive(false);
      obj->SetActive(true);
    }
  }
}

// ---------------------------------------------------------------- touch mask

bool InterceptViewLogic::Allowed(const engine::GameObject* go) const {
  return std::any_of(TouchGameObject.begin(), TouchGameObject.end(), [go](const auto& h) { return h.Get() == go; });
}

void InterceptViewLogic::AddTouchObject(engine::GameObject* obj) {
  // An object already listed ends the walk at that point, children included. Children it gained
  // since are not picked up by adding it again.
  if (!obj || Allowed(obj)) return;
  TouchGameObject.emplace_back(obj);
  // The whole subtree is listed, because a raycast reports the exact object hit, which may be a
  // child picture or label of the button.
  for (size_t i = 0; i < obj->childCount(); ++i) AddTouchObject(obj->GetChild(i));
}

void InterceptViewLogic::AddTouchObject(const GuideObjectData& target) {
  const auto objects = GuideManager::Instance().GetGuideGameObject(target);
  // Only the first object of a target becomes touchable, whereas a highlight lifts them all.
  if (!objects.empty()) AddTouchObject(objects.front());
}

// Returns whether the id resolved to anything, not whether something was added: a second call with
// the same id adds nothing and still returns true.
bool InterceptViewLogic::AddTocuhSlot(int slotId) {
  GuideObjectData target;
  target.Type = static_cast<int>(GuideObjectType::GameObject);
  target.Name = std::to_string(slotId);
  const std::vector<engine::GameObject*> objects = GuideManager::Instance().GetGuideGameObject(target);
  for (engine::GameObject* go : objects)
    if (go && std::none_of(TouchSlot.begin(), TouchSlot.end(), [go](const auto& h) { return h.Get() == go; }))
      TouchSlot.emplace_back(go);
  return !objects.empty();
}

bool InterceptViewLogic::SlotIsTouch(const engine::GameObject* slot) const {
  // The slot list counts only while the mask is active in the scene; with the mask off the answer
  // is false even for a listed slot.
  if (!gameObject().activeInHierarchy()) return false;
  return std::any_of(TouchSlot.begin(), TouchSlot.end(), [slot](const auto& h) { return h.Get() == slot; });
}

// Leaves downGameObject alone, unlike HideIntercept, so a press already passed on can still get
// its release.
void InterceptViewLogic::ClearTouchObject() {
  calls.push_back("ClearTouchObject");
  TouchGameObject.clear();
  TouchSlot.clear();
}

void InterceptViewLogic::HideIntercept() {
  calls.push_back("HideIntercept");
  TouchGameObject.clear();
  TouchSlot.clear();
  // Forgets the pressed object, so that the next time the mask is shown no release goes to a
  // target from this time.
  downGameObject = {};
  gameObject().SetActive(false);
}

void InterceptViewLogic::OnEnable() {
  // A press that began before the mask appeared sent its pointer-down elsewhere, so its release
  // would bring the mask no click. Update watches for that release instead.
  pressBeforeMask_ = engine::Input::PressHeld();
}

void InterceptViewLogic::Update() {
  // Nothing to do unless such an early press exists and has just ended.
  if (!pressBeforeMask_ || engine::Input::PressHeld()) return;
  // Cleared before the report, so one early press is reported at most once.
  pressBeforeMask_ = false;
  // Its release is a click on the mask, as if the press had begun there.
  if (!TapPassesOnly()) ReportTap();
}

void InterceptViewLogic::ReportTap() { Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_CLICK); }

void InterceptViewLogic::OnPointerDown(engine::PointerEventData& e) {
  // With no allowed object the tap is reported now, and the flag keeps OnPointerClick from
  // reporting the same tap again.
  tapReported_ = TouchGameObject.empty();
  if (tapReported_) ReportTap();
  PassEvent(e, Kind::Down);
}

void InterceptViewLogic::OnPointerUp(engine::PointerEventData& e) { PassEvent(e, Kind::Up); }

// Tells whether a tap is meant for an allowed target only and so must not count as a click on the
// guide. The rule depends on the game type.
bool InterceptViewLogic::TapPassesOnly() const {
  // Outside the main game, having any allowed object or slot is enough, wherever the tap lands.
  if (GameConst::GAME_TYPE != GameConstType::MAIN) return !TouchGameObject.empty() || !TouchSlot.empty();
  engine::EventSystem* es = engine::EventSystem::current();
  engine::GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
  // In the main game the event system's selected object must share its name with a live allowed
  // object. Names are compared, not identity, so another object of the same name counts as well.
  return !TouchGameObject.empty() && selected &&
         std::any_of(TouchGameObject.begin(), TouchGameObject.end(),
                     [selected](const auto& h) { return h.Get() && h->name() == selected->name(); });
}

void InterceptViewLogic::OnPointerClick(engine::PointerEventData& e) {
  // Decided first, because the report and the passing on below can both run code that changes the
  // allowed lists or the selection.
  const bool passOnly = TapPassesOnly();
  // One tap, one report: a tap with nothing allowed was reported on its pointer-down already.
  if (!passOnly && !tapReported_) ReportTap();
  tapReported_ = false;
  PassEvent(e, Kind::Click);
}

// Hands an event that the mask received to what lies under it. Hits are tried in raycast order,
// and the first allowed object with a handler for this kind of event takes it.
void InterceptViewLogic::PassEvent(engine::PointerEventData& e, Kind kind) {
  // Guards against re-entry: a handler run from here that leads back to the mask does not start a
  // second round.
  if (hasPassedEvent) return;
  hasPassedEvent = true;
  std::vector<engine::RaycastResult> hits;
  if (engine::EventSystem* es = engine::EventSystem::current()) es->RaycastAll(e, hits);
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* go = hit.gameObject.Get();
    // The mask is hit by its own raycast and must be skipped, or it would be handed its own event.
    if (!go || go == &gameObject()) continue;
    // While a press is being held, objects that are not allowed get past this test too, so a
    // release over something else still reaches the branch below.
    if (!Allowed(go) && !downGameObject.Get()) continue;
    // The release belongs to the object that took the press, whatever the pointer is over by now.
    if (kind == Kind::Up && downGameObject.Get()) {
      engine::ExecuteEvents::Execute(downGameObject.Get(), e, engine::ExecuteEvents::pointerUpHandler);
      downGameObject = {};
      break;
    }
    bool took = false;
    if (kind == Kind::Down) took = engine::ExecuteEvents::Execute(go, e, engine::ExecuteEvents::pointerDownHandler);
    else if (kind == Kind::Up) took = engine::ExecuteEvents::Execute(go, e, engine::ExecuteEvents::pointerUpHandler);
    else took = engine::ExecuteEvents::Execute(go, e, engine::ExecuteEvents::pointerClickHandler);
    // An allowed object without a handler, such as a plain picture inside a button, does not end
    // the search; the next hit is tried.
    if (!took) continue;
    // Remembered only when a handler really took the press, so the release goes to that same
    // object.
    if (kind == Kind::Down) downGameObject = engine::Handle<engine::GameObject>(go);
    break;
  }
  hasPassedEvent = false;
}

// ---------------------------------------------------------------- finger, spotlight, speech

engine::Vector3 FingerViewLogic::FingerLocalPosition(const FingerData& data, bool uiTarget) {
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  // Offsets are given in design pixels; off the UI they are scaled to world units, 100 pixels to
  // one unit. `Distance` is used unscaled in both cases.
  const engine::Vector3 offset = uiTarget ? data.offset : engine::Vector3{data.offset.x * 0.01f, data.offset.y * 0.01f,
                                                                          data.offset.z * 0.01f};
  // Angle 0 gives a = -90 degrees and the place (0, -Distance), below the target; Angle 90 gives a
  // = 0 and (-Distance, 0), to its left. The offset is added after that.
  const float a = (data.Angle - 90.0f) * kDegToRad;
  return {-std::cos(a) * data.Distance + offset.x, std::sin(a) * data.Distance + offset.y, offset.z};
}

// Defined in this source file, where ResLoader is a complete type, as deleting one through a
// std::unique_ptr requires.
FingerViewLogic::FingerViewLogic() = default;
FingerViewLogic::~FingerViewLogic() = default;

// Points a new finger at the first object of the target. Without a target `end` runs before the
// return and the result is false; otherwise the result is true and `end` follows when the fade-in
// is over.
bool FingerViewLogic::ShowFinger(const FingerData& data, const GuideObjectData& target, engine::Action end, int) {
  gameObject().SetActive(true);
  const auto objects = GuideManager::Instance().GetGuideGameObject(target);
  if (objects.empty() || !objects.front()) {
    calls.push_back("ShowFinger(" + target.Name + ") missing");
    if (end) end();
    return false;
  }
  calls.push_back("ShowFinger(" + target.Name + ")");
  engine::GameObject* on = objects.front();
  // The finger's picture comes with its templates; the object already sits where it points.
  const bool onCanvas = engine::Canvas::Of(*on) != nullptr;
  // As a child of its target the finger moves with it and is destroyed with it, which is why later
  // code checks its handle.
  engine::GameObject& finger = engine::GameObject::Create("GuideFinger", &on->transform(), true);
  DrawFinger(finger, data, target, onCanvas);  // first: a canvas places itself as it comes
  const auto type = static_cast<GuideObjectType>(target.Type);
  // Turns the picture the same way FingerLocalPosition places it. At Angle 90 the finger stands on
  // the left and the turn of -90 degrees makes its up side face right, toward the target.
  finger.transform().set_localEulerAngles({0, 0, -data.Angle});
  if (type == GuideObjectType::GameObject || type == GuideObjectType::BuildedSlot) {
    // On a slot the finger points at the slot's camera anchor (offset in world units); a slot the loaded
    // map has no anchor data for keeps it on the slot object's origin.
    int slot = GuideManager::Instance().GuideSlotId;
    // The slot id is the target's name for a GameObject target; a BuildedSlot target uses the
    // guide's current slot.
    if (type == GuideObjectType::GameObject) slot = engine::Strings::ToInt(target.Name);
    if (const SlotMonoData* anchor = TownSlotManager::Instance().GetSlotMonoDataBySlotID(slot)) {
      const engine::Vector3 at = anchor->ConverLocalToWold_Camera();
      // A world position, with z taken from the offset alone and not from the anchor.
      finger.transform().set_position({at.x + data.offset.x, at.y + data.offset.y, data.offset.z});
    }
  } else {
    finger.transform().set_localPosition(FingerLocalPosition(data, type == GuideObjectType::UI));
  }
  // The layer is worked out from the target, not the finger, since the finger now carries a canvas
  // of its own.
  engine::SetLayerRecursively(finger, FingerLayer(*on));
  // It fades in; its command hears of it on the overlay's clock at the fade's end, so a finger that goes
  // with its target meanwhile still lets the command go on.
  auto& group = engine::CanvasGroup::GetOrAdd(finger);
  // Set before the fade starts, so the finger does not flash up at full strength.
  group.alpha = 0;
  engine::tween::DOFade(group, 1, kFadeIn).SetLink(&finger);
  FingerObjData shown{engine::Handle<engine::GameObject>(on), engine::Handle<engine::GameObject>(&finger), data, target, {}, 0, {}};
  if (data.IsPlayMoveAnim) {
    auto& hand = engine::GameObject::Create("Walk", &finger.transform(), true).AddComponent<engine::skeletal::SkeletonGraphic>();
    hand.skeletonDataAsset = kWalkSkeleton;
    hand.raycastTarget = false;
    hand.Initialize(true);  // it woke without its definition
    shown.mCurrenMoveSkeleton = engine::Handle<engine::skeletal::SkeletonGraphic>(&hand);
    auto* ui = GuideManager::Instance().mGameUIViewLogic.Get();
    auto* level = ui ? ui->GetComponent<GameUIViewLogic>() : nullptr;
    // Builds the path from the letters of PathWord, taking the first letter object with each
    // character's name. "TOT" gives three entries, the first and last being the same T. A
    // character without a letter object is left out, and with fewer than three entries
    // PlayMoveAnim starts no walk.
    if (level && GuideManager::Instance().mGameViewLogic.Get())
      for (const std::string& ch : engine::Utf8::Chars(data.PathWord))
        for (LetterObject* l : level->LetterObjects)
          if (l && l->Name() == ch && l->Obj()) {
            shown.mPathGoList.emplace_back(l->Obj());
            break;
          }
  }
  // Recorded before the walk starts, because WalkLeg looks the finger up in this list.
  FingerObj.push_back(std::move(shown));
  // The swipe events are subscribed to once for the overlay, with the first finger, and OnDestroy
  // drops them.
  if (!listening_) {
    listening_ = true;
    for (UserEventType t : {UserEventType::BEGIN_CROSS_WORD, UserEventType::END_CROSS_WORD})
      Orv::EventManager::Instance().AddEventListener(t, engine::Bind(this, &FingerViewLogic::OnSwipe));
  }
  if (data.IsPlayMoveAnim) PlayMoveAnim(FingerObj.back());
  After(*this, kFadeIn, std::move(end));
  return true;
}

int FingerViewLogic::FingerLayer(const engine::GameObject& target) {
  // The finger is a canvas of its own (DrawFinger), which a camera draws when it takes the canvas's
  // layer. A target under a canvas is drawn by its canvas's camera whatever layer the target itself is
  // on (layouts name the layer on their root only): the finger goes on that canvas's layer.
  if (const engine::Canvas* canvas = engine::Canvas::Of(target)) return canvas->sortingRoot()->gameObject().layer();
  // Without a canvas above it, the target is drawn according to its own layer, and the finger
  // joins it there.
  return target.layer();
}

std::string FingerViewLogic::TemplateFor(const FingerData& data, const GuideObjectData& target) {
  if (target.Type != static_cast<int>(GuideObjectType::UI)) return "effect_dengshi_jiantou";
  if (data.Type == 2) return "effect_xinshouyindao_shouzhi";
  if (data.Type == 3) return "effect_xinshouyindao_line";
  if (GameConst::GAME_TYPE != GameConstType::MAIN) return "effect_xinshouyindao_jiantou";
  return "effect_xinshouyindao_jiantou_wu";
}

void FingerViewLogic::DrawFinger(engine::GameObject& finger, const FingerData& data, const GuideObjectData& target,
                                 bool onCanvas) {
  // The finger draws above the guide's darkening wherever its target sits: a sorting of its own.
  auto& canvas = finger.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  // A walking finger sorts above a standing one when both are shown.
  canvas.sortingOrder = data.IsPlayMoveAnim ? 2010 : 2000;
  if (!onCanvas) {
    // Outside every canvas (a town slot) it is a canvas in the world, where it points, a design pixel a
    // hundredth of a world unit as on the main canvas; a root canvas of its own would go to the screen.
    canvas.renderMode = engine::RenderMode::WorldSpace;
    const engine::Transform* parent = finger.transform().parent();
    const engine::Vector3 s = parent ? parent->lossyScale() : engine::Vector3{1, 1, 1};
    // Cancels the parent's scale so that the finger ends up at 0.01 in the world: under a parent
    // scaled by 2 the local scale is 0.005. A zero scale on the parent would divide by zero, so
    // plain 0.01 is used.
    finger.transform().set_localScale({s.x != 0 ? 0.01f / s.x : 0.01f, s.y != 0 ? 0.01f / s.y : 0.01f, 1});
  }
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&finger.transform())) {
    // A provisional size, replaced at the end of the method if a known picture was loaded.
    rt->set_sizeDelta({kFingerSize, kFingerSize});
    // The tip is the picture's top-left corner. A finger on a UI object stands `Distance` back from it
    // and reaches it: its origin is the picture's bottom-left corner, so the tip lies a picture's height
    // further along, toward the target. Elsewhere (a town slot, a walk over the letters) the finger
    // stands on what it points at: its origin is the tip.
    const bool reaches = target.Type == static_cast<int>(GuideObjectType::UI) && !data.IsPlayMoveAnim;
    rt->set_pivot({0, reaches ? 0.0f : 1.0f});
  }
  auto& img = finger.AddComponent<engine::Image>();
  const std::string name = TemplateFor(data, target);
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  // A pack without the pictures (a bare test home) keeps the stand-in quietly.
  // The main build's arrow is an effect template; the finger draws the template's picture.
  const AssetData* listed = AssetDatas::GetInstance().GetAssetData(name);
  // An entry listed as something other than a sprite has its picture under the same name with
  // "_pic" added. A name that is not listed stays as it is.
  const std::string art = listed && listed->mType != ResType::Sprite ? name + "_pic" : name;
  const engine::Sprite* picture =
      AssetDatas::GetInstance().GetAssetData(art) ? resLoader->LoadSync<engine::Sprite>(art) : nullptr;
  img.sprite = picture ? *picture : engine::Sprite(name);  // unknown: the renderer's flat stand-in
  img.raycastTarget = false;
  if (picture && picture->IsKnown())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&finger.transform())) rt->set_sizeDelta(picture->size());
}

// Shrinks a single live finger and then removes it. With none, several, or one already destroyed,
// everything is cleared at once and `end` runs before the return.
void FingerViewLogic::HideFinger(engine::Action end) {
  if (!FingerObj.empty()) calls.push_back("HideFinger");
  if (FingerObj.size() != 1 || !FingerObj.front().Object.Get() || !FingerObj.front().FingerObject.Get()) {
    ClearFingers();
    if (end) end();
    return;
  }
  // One finger shrinks away, then goes. Only that finger: one shown meanwhile stays, with its record; and
  // the command hears of the end even when the finger went another way meanwhile.
  engine::GameObject* finger = FingerObj.front().FingerObject.Get();
  engine::tween::DOScale(finger->transform(), 0.0f, kHide).SetEase(engine::tween::Ease::InOutSine).SetLink(finger);
  // The delayed step uses this handle to tell whether the finger still exists; a second hide in
  // the same period then finds it empty and only calls its own `end`.
  engine::Handle<engine::GameObject> hidden(finger);
  After(*this, kHide, engine::Action::Owned(this, "FingerViewLogic.hidden", [this, hidden, end] {
    // The record is searched for again, since fingers may have been added or cleared during the
    // shrink, which would invalidate any iterator or index kept from before.
    for (auto it = FingerObj.begin(); it != FingerObj.end(); ++it) {
      if (!hidden.Get() || it->FingerObject.Get() != hidden.Get()) continue;
      ClearMoveAnim(*it);
      engine::DestroyImmediate(hidden.Get());
      FingerObj.erase(it);
      break;
    }
    if (end) end();
  }));
}

void FingerViewLogic::ClearFingers() {
  for (FingerObjData& f : FingerObj) {
    ClearMoveAnim(f);
    if (engine::GameObject* go = f.FingerObject.Get()) engine::DestroyImmediate(go);
  }
  FingerObj.clear();
}

// The pointer leads into the FingerObj vector and holds only until the list changes, so it is
// fetched anew for each leg and never stored in a callback.
FingerViewLogic::FingerObjData* FingerViewLogic::ByFinger(const engine::GameObject* finger) {
  for (FingerObjData& f : FingerObj)
    if (f.FingerObject.Get() == finger) return &f;
  return nullptr;
}

void FingerViewLogic::PlayMoveAnim(FingerObjData& f) {
  engine::GameObject* finger = f.FingerObject.Get();
  // The walk visits path entries 0, 1 and 2, so it needs at least three.
  if (!finger || f.mPathGoList.size() < 3) return;
  WalkLeg(finger, f.walk, 0);
}

// One step of the endless walk: each leg schedules the next when it ends. Legs carry the finger's
// address and the walk number, not the record, whose place in memory can change.
void FingerViewLogic::WalkLeg(engine::GameObject* finger, int walk, int leg) {
  FingerObjData* f = ByFinger(finger);
  // ClearMoveAnim raises the walk number, so a call left over from a stopped walk ends here and
  // cannot run beside a new one.
  if (!f || f->walk != walk || f->mPathGoList.size() < 3) return;
  auto next = [this, finger, walk, leg](const char* key) {
    return engine::Action::Owned(this, key, [this, finger, walk, leg] { WalkLeg(finger, walk, leg + 1); });
  };
  auto at = [f](size_t i) {
    engine::GameObject* letter = f->mPathGoList[i].Get();
    // A letter destroyed since the path was built gives the zero position.
    return letter ? letter->transform().position() : engine::Vector3{};
  };
  auto play = [f](const char* animation, bool loop) {
    if (auto* hand = f->mCurrenMoveSkeleton.Get()) hand->state().SetAnimation(0, animation, loop);
  };
  switch (leg) {
    case 0:  // on the first letter; a moment, then along the path
      finger->transform().set_position(at(0));
      play("bigen", false);
      engine::tween::DelayedCall(kWalkStart, next("FingerViewLogic.walkStart"), false).SetLink(finger);
      break;
    // Leg 1 starts the looping animation and falls through to the move; leg 2 only moves, with the
    // loop still running. Leg 3 lands in the default case, so a path longer than three letters is
    // walked only to its third.
    case 1:
      play("idle", true);
      [[fallthrough]];
    case 2:
      engine::tween::DOMove(finger->transform(), at(static_cast<size_t>(leg)), kWalkLeg)
          .SetEase(engine::tween::Ease::InOutSine)
          .OnComplete(next("FingerViewLogic.walkLeg"));
      break;
    default:  // round again
      play("over", false);
      engine::tween::DelayedCall(kWalkEnd, engine::Action::Owned(this, "FingerViewLogic.walkAgain",
                                                                  [this, finger, walk] { WalkLeg(finger, walk, 0); }),
                                 false)
          .SetLink(finger);
      break;
  }
}

void FingerViewLogic::ClearMoveAnim(FingerObjData& f) {
  // Stops pending delayed calls through the changed number, while DOKill below stops a running
  // move without completing it, so its next leg is not called.
  ++f.walk;
  if (engine::GameObject* finger = f.FingerObject.Get()) engine::tween::DOKill(finger->transform(), false);
}

// Hides the AutoHide fingers when a swipe over the letters begins and shows them again when it
// ends. Fingers without AutoHide are left alone.
void FingerViewLogic::OnSwipe(int tag, const engine::EventData&) {
  const bool begin = tag == static_cast<int>(UserEventType::BEGIN_CROSS_WORD);
  for (FingerObjData& f : FingerObj) {
    if (!f.Data.AutoHide) continue;
    if (engine::GameObject* go = f.FingerObject.Get()) go->SetActive(!begin);
    if (!f.Data.IsPlayMoveAnim) continue;
    // Done at both ends of a swipe: at the beginning to stop the walk, at the end so that the
    // restart from the first letter leaves no older walk running.
    ClearMoveAnim(f);
    if (!begin) PlayMoveAnim(f);
  }
}

void FingerViewLogic::OnDestroy() {
  // Listeners exist only if a finger was ever shown, and they are removed with the same event and
  // method pairs that ShowFinger added.
  if (!listening_) return;
  listening_ = false;
  for (UserEventType t : {UserEventType::BEGIN_CROSS_WORD, UserEventType::END_CROSS_WORD})
    Orv::EventManager::Instance().RemoveEventListener(t, engine::Bind(this, &FingerViewLogic::OnSwipe));
}

namespace {
// Fast at first, then slowing: 0 gives 0, 0.5 gives about 0.71, 1 gives 1. Values outside that
// range are clamped.
float OutSine(float t) { return std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159265358979f / 2); }
// The rectangle the objects cover on the root UI canvas (a UI object by its corners, anything else by
// its position); zero for none.
engine::Vector2 ExtentOnCanvas(const GuideManager& guide, const std::vector<engine::GameObject*>& objects) {
  // The extremes start reversed, so the first point sets both ends, and a maximum still below the
  // minimum afterwards means that no point was added.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  auto add = [&](engine::Vector3 world) {
    const engine::Vector2 p = guide.ConvertUIPosition(world);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  };
  for (engine::GameObject* go : objects) {
    if (!go) continue;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
      engine::Vector3 corners[4];
      rt->GetWorldCorners(corners);
      for (const engine::Vector3& c : corners) add(c);
    } else {
      add(go->transform().position());
    }
  }
  if (x1 < x0) return {};
  return {x1 - x0, y1 - y0};
}

// Decides whether the target's objects form a row or column of cells, which HoleFor then frames as
// one. The gameplay type number is compared as text.
bool IsWordLike(const SpotlightData& e) {
  if (e.Type == static_cast<int>(GuideObjectType::Word)) return true;
  return e.Type == static_cast<int>(GuideObjectType::GamePlayType) &&
         (e.Name == "2" || e.Name == "8" || e.Name == "6" || e.Name == "10");
}
}  // namespace

// Size of the rectangle at progress t, shrinking from startSize at 0 to nothing at 1. With ratio 3
// and a start of 2400 x 800, t = 0.5 leaves about 29%: a height of 234 and a width of 703. The
// target's own extent reaches the shader separately, as restSize.
engine::Vector2 SpotlightHole::SizeAt(float t) const {
  const float k = 1 - OutSine(t);
  if (animateHeight) {
    const float h = startSize.y * k;
    return {h * ratio, h};
  }
  const float w = startSize.x * k;
  return {w, w / ratio};
}

float SpotlightHole::RadiusAt(float t) const {
  // Cut down to a whole number, so the radius moves in steps of one.
  return static_cast<float>(static_cast<int>(startRadius + (endRadius - startRadius) * OutSine(t)));
}

// Works out the hole for one entry from its objects' places on the canvas (`ui`) and under their
// parents (`local`), which run in parallel. It may write the ratio it finds back into `entry`.
SpotlightHole SpotlightViewLogic::HoleFor(SpotlightData& entry, const std::vector<engine::Vector2>& ui,
                                          const std::vector<engine::Vector2>& local) {
  SpotlightHole h;
  h.rect = entry.SpotType == 1;
  if (ui.empty()) return h;  // no object: radius 0 at the origin
  h.found = true;
  // The middle object: index 1 of three, index 2 of four. Words replace this below.
  h.center = ui[ui.size() / 2];
  if (h.rect) {
    if (IsWordLike(entry) && ui.size() >= 2 && local.size() == ui.size()) {
      const float n = static_cast<float>(ui.size());
      // Cells that differ in x lie in a row, so five of them give ratio 5; cells that share x but
      // differ in y form a column, and five give 0.2.
      if (local.front().x != local.back().x) entry.Ratio = n;
      else if (local.front().y != local.back().y) entry.Ratio = 1 / n;
      // Halfway between the first and last cell, which also holds for an even count, where the
      // middle object lies half a cell off centre.
      h.center = {(ui.front().x + ui.back().x) / 2, (ui.front().y + ui.back().y) / 2};
    }
    // A ratio of 0 (every target that is not a word, and a one-cell word) would divide by zero.
    h.ratio = entry.Ratio > 0 ? entry.Ratio : 1;
    h.animateHeight = h.ratio > 1;
    // The shorter side starts at 800: ratio 4 gives 3200 x 800, ratio 0.25 gives 800 x 3200.
    h.startSize = h.animateHeight ? engine::Vector2{800 * h.ratio, 800} : engine::Vector2{800, 800 / h.ratio};
  } else {
    // For a circle the Ratio field is the final radius, cut to a whole number; unless IsSetRatio
    // is set the circle closes to 0.
    h.endRadius = entry.IsSetRatio ? static_cast<float>(static_cast<int>(entry.Ratio)) : 0;
  }
  h.center.x += entry.offset.x;
  h.center.y += entry.offset.y;
  return h;
}

void SpotlightViewLogic::ShowSpotlight(const std::vector<SpotlightData>& list, engine::Action end) {
  calls.push_back("ShowSpotlight");
  gameObject().SetActive(true);
  // Kept as a copy, because HoleFor writes into the entries and the caller's list must not change.
  holes = list;
  isHide = false;
  GuideManager& guide = GuideManager::Instance();
  for (SpotlightData& entry : holes) {
    GuideObjectData target;
    target.Type = entry.Type;
    target.Name = entry.Name;
    std::vector<engine::Vector2> ui, local;
    for (engine::GameObject* go : guide.GetGuideGameObject(target)) {
      if (!go) continue;
      ui.push_back(guide.ConvertUIPosition(go->transform().position()));
      const engine::Vector3 p = go->transform().localPosition();
      local.push_back({p.x, p.y});
    }
    // There is one `hole` for all entries, so with several the last one is drawn.
    hole = HoleFor(entry, ui, local);
    // Has to follow HoleFor, whose result replaces the whole structure, restSize included.
    hole.restSize = ExtentOnCanvas(guide, guide.GetGuideGameObject(target));
  }
  if (engine::GameObject* bg = black_bg.Get()) {
    auto* img = bg->GetComponent<engine::Image>();
    // Stops a running hole animation or a hide's fade, which would go on changing the same image.
    engine::tween::Kill(*img);
    img->set_material(hole.rect ? RectMaterial : CircleMaterial);
    img->color.a = kDarkness;
    // Puts the new hole in place at once, so the previous one is not seen until the tween's first
    // step.
    ApplyHole(0);
    engine::tween::DOVirtualFloat(0, 1, showTime, [this](float t) { ApplyHole(t); })
        .SetEase(engine::tween::Ease::Linear)
        .SetTarget(img)  // so that a new show or a hide stops it with the image's fade
        .SetLink(bg);
  }
  After(*this, showTime, std::move(end));
}

// True means that the darkness takes the touch, false lets it through to what lies below. When no
// hole can be worked out the answer is true, so the whole screen is held.
bool SpotlightViewLogic::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* cam) const {
  if (isHide) return false;
  const engine::GameObject* bg = black_bg.Get();
  const auto* img = bg ? bg->GetComponent<engine::Image>() : nullptr;
  if (!img || !img->HasCustomMaterial() || !img->material()) return true;
  const engine::Canvas* canvas = img->canvas();
  // The point is converted into the root canvas's space, the one in which ConvertUIPosition gave
  // the hole its centre.
  const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const engine::RectTransform* space = root ? root->gameObject().rectTransform() : nullptr;
  engine::Vector2 local{};
  if (!space || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*space, screenPoint, cam, local))
    return true;
  // Reads the hole from the material in use, so the open area follows the drawn one while it is
  // still shrinking.
  return !engine::spotlight::HoleOf(*img->material()).Contains(local);
}

void SpotlightViewLogic::ApplyHole(float t) {
  engine::GameObject* bg = black_bg.Get();
  auto* img = bg ? bg->GetComponent<engine::Image>() : nullptr;
  if (!img || !img->HasCustomMaterial()) return;
  engine::Material& m = *img->material();
  m.SetVector(engine::spotlight::kCenter, {hole.center.x, hole.center.y, 0, 0});
  m.SetVector(engine::spotlight::kSilder, {hole.restSize.x, hole.restSize.y, 0, 0});
  if (!hole.found) {
    // Nothing to show: the whole screen stays dark.
    m.SetFloat(engine::spotlight::kRadius, 0);
    m.SetVector(engine::spotlight::kRectangleSize, {});
    m.SetVector(engine::spotlight::kSilder, {});
    return;
  }
  // Each shape sets its own value only; ShowSpotlight has already given the image the matching
  // material.
  if (hole.rect) {
    const engine::Vector2 size = hole.SizeAt(t);
    m.SetVector(engine::spotlight::kRectangleSize, {size.x, size.y, 0, 0});
  } else {
    m.SetFloat(engine::spotlight::kRadius, hole.RadiusAt(t));
  }
}

void SpotlightViewLogic::MakeDarkening() {
  // The circle material doubles as the mark that this has run, so a repeated call changes nothing.
  if (CircleMaterial) return;
  // A black_bg from the layout is used if it has an image. Otherwise one is made, fully
  // transparent until ShowSpotlight sets its darkness.
  if (!black_bg.Get() || !black_bg->GetComponent<engine::Image>()) {
    engine::GameObject& made = engine::GameObject::Create("black_bg", &gameObject().transform(), true);
    Stretch(made);
    auto& clear = made.AddComponent<engine::Image>();
    clear.color = engine::Color{0, 0, 0, 0};
    black_bg = engine::Handle<engine::GameObject>(&made);
  }
  engine::GameObject& bg = *black_bg.Get();
  auto& img = *bg.GetComponent<engine::Image>();
  // Both shaders are registered before the materials that name them are created.
  engine::Shader::Register(engine::spotlight::kCircleShader);
  engine::Shader::Register(engine::spotlight::kRectShader);
  CircleMaterial = engine::Material::Create(engine::spotlight::kCircleShader);
  RectMaterial = engine::Material::Create(engine::spotlight::kRectShader);
  img.set_material(CircleMaterial);
}

void SpotlightViewLogic::HideSpotlight(engine::Action end) {
  if (isHide) {
    if (end) end();
    return;
  }
  calls.push_back("HideSpotlight");
  // Set before the fade, so touches pass through from now on although the darkness is still
  // visible.
  isHide = true;
  holes.clear();
  if (engine::GameObject* bg = black_bg.Get()) {
    auto* img = bg->GetComponent<engine::Image>();
    engine::tween::Kill(*img);
    engine::tween::DOFade(*img, 0, endTime).SetLink(bg);
  }
  After(*this, endTime, std::move(end));
}

void DialogueViewLogic::ShowDialogue(int chaType, engine::Vector3 vex, const std::string& textKey, bool isShowArrow,
                                     bool isChangeLayer, engine::Action end) {
  calls.push_back("ShowDialogue(" + textKey + ")");
  gameObject().SetActive(true);
  // With isChangeLayer the box goes under the guide's layer object and onto its layer; if that
  // object is missing, the box stays on this overlay.
  engine::GameObject* layer = isChangeLayer ? GuideManager::Instance().mGuideLayer.Get() : nullptr;
  GuideChaDialog& box = GuideChaDialog::Create(&(layer ? *layer : gameObject()).transform());
  if (layer) engine::SetLayerRecursively(box.gameObject(), HighlightViewLogic::kGuideLayer);
  ChaDialog.emplace_back(&box.gameObject());
  box.Show(chaType, vex, textKey, isShowArrow, std::move(end));
  shownKey = textKey;
  GuideDialog* shown = box.Shown();
  shownText = shown ? shown->text() : std::string();
}

// Finds the dialog of the newest box that still has one, searching from the back. If there is none
// it makes a box and picks its main dialog, so the result is always a real object.
engine::GameObject& DialogueViewLogic::Box() {
  for (auto it = ChaDialog.rbegin(); it != ChaDialog.rend(); ++it)
    if (engine::GameObject* b = it->Get())
      if (engine::GameObject* v = b->GetComponent<GuideChaDialog>()->Dialog.Get()) return *v;
  GuideChaDialog& box = GuideChaDialog::Create(&gameObject().transform());
  ChaDialog.emplace_back(&box.gameObject());
  box.Dialog = box.MainDialog;
  return *box.Dialog.Get();
}

void DialogueViewLogic::ClearDialogue() {
  // Makes the clean-up of a hide still in progress out of date; that clean-up then returns without
  // running its `end`.
  ++hides_;
  auto destroyChildren = [](engine::GameObject* parent) {
    if (!parent) return;
    // Counts down, so the indexes still to come stay right even if a destroyed child leaves the
    // list at once.
    for (size_t i = parent->transform().childCount(); i-- > 0;) engine::Destroy(&parent->transform().GetChild(i)->gameObject());
  };
  // Clears everything under the guide's layer, not just the boxes recorded in ChaDialog.
  destroyChildren(GuideManager::Instance().mGuideLayer.Get());
  for (auto& h : ChaDialog)
    if (engine::GameObject* b = h.Get()) engine::Destroy(b);
  destroyChildren(&gameObject());
  ChaDialog.clear();
  shownKey.clear();
  shownText.clear();
}

void DialogueViewLogic::HideDialogue(engine::Action end) {
  std::vector<engine::Handle<engine::GameObject>> hidden;
  for (auto& h : ChaDialog)
    if (h.Get()) hidden.push_back(h);
  if (hidden.empty()) {
    ChaDialog.clear();
    if (end) end();
    return;
  }
  calls.push_back("HideDialogue");
  shownKey.clear();
  shownText.clear();
  // Remembered so that the callback can tell whether ClearDialogue ran while the boxes were
  // fading.
  const int hide = hides_;
  // The clean-up removes the boxes this hide faded; a box shown meanwhile (the next guide's first line)
  // stays, or its command would never hear that it is ready.
  hidden.front()->GetComponent<GuideChaDialog>()->Hide(engine::Action::Owned(this, "DialogueViewLogic.hidden", [this, hide, hidden, end] {
    if (hide != hides_) return;
    std::vector<engine::Handle<engine::GameObject>> left;
    for (auto& h : ChaDialog)
      if (h.Get() && std::none_of(hidden.begin(), hidden.end(), [&](const auto& x) { return x.Get() == h.Get(); }))
        left.push_back(h);
    // With no newer box left the full clear is done; otherwise only the faded boxes go, and
    // shownKey and shownText keep the newer line.
    if (left.empty()) {
      ClearDialogue();
    } else {
      for (auto& h : hidden)
        if (engine::GameObject* b = h.Get()) engine::Destroy(b);
      ChaDialog = left;
    }
    if (end) end();
  }));
  // The first box alone carries the clean-up, so it runs once however many boxes fade.
  for (size_t i = 1; i < hidden.size(); ++i) hidden[i]->GetComponent<GuideChaDialog>()->Hide({});
}

// ---------------------------------------------------------------- the view

GuideViewLogic& GuideViewLogic::Create(engine::GameObject* parent) {
  // Static, so the missing layout is logged once and not for each guide view made.
  static bool reported = false;
  engine::GameObject* tpl = nullptr;
  if (engine::Assets::Exists("text", std::string(kLayout) + ".json")) tpl = engine::Layout::Load(kLayout);
  const GuideViewLogic* shape = tpl ? tpl->GetComponent<GuideViewLogic>() : nullptr;
  // Checks every overlay and its component before the layout is used, since the code below and the
  // guide dereference them without further tests.
  const bool usable = shape && shape->Spotlight.Get() && shape->Spotlight->GetComponent<SpotlightViewLogic>() &&
                      shape->Highlight.Get() && shape->Highlight->GetComponent<HighlightViewLogic>() &&
                      shape->Finger.Get() && shape->Finger->GetComponent<FingerViewLogic>() && shape->Dialogue.Get() &&
                      shape->Dialogue->GetComponent<DialogueViewLogic>() && shape->Intercept.Get() &&
                      shape->Intercept->GetComponent<InterceptViewLogic>() && shape->NewFuncBg.Get() &&
                      shape->OpenBtnBg.Get() && shape->OpenBtnBg->GetComponent<engine::Image>();
  if (!usable) {
    if (!reported) {
      reported = true;
      engine::Debug::LogError(std::string("GuideViewLogic: the layout ") + kLayout +
                              " is missing or lacks an overlay; the guide view is built in code");
    }
    return Build(parent);
  }
  engine::GameObject& go = engine::Instantiate(*tpl, parent ? &parent->transform() : nullptr, false);
  go.set_name(kName);
  go.SetActive(true);
  GuideViewLogic& view = *go.GetComponent<GuideViewLogic>();
  view.isFullScene = false;
  // A view from the layout has no darkening materials yet; Build takes the same step for its own.
  view.Spotlight->GetComponent<SpotlightViewLogic>()->MakeDarkening();
  view.OnEnter();
  return view;
}

GuideViewLogic& GuideViewLogic::Build(engine::GameObject* parent) {
  engine::GameObject& go = engine::GameObject::Create(kName, parent ? &parent->transform() : nullptr, true);
  Stretch(go);
  GuideViewLogic& view = go.AddComponent<GuideViewLogic>();
  view.isFullScene = false;
  // The overlays are made in drawing order, later siblings on top: the darkness lies under the
  // lifted objects, and the touch mask above the finger and the speech.
  view.Spotlight = Overlay<SpotlightViewLogic>(go, "Spotlight");
  view.Spotlight->GetComponent<SpotlightViewLogic>()->MakeDarkening();
  view.Highlight = Overlay<HighlightViewLogic>(go, "Highlight");
  view.Finger = Overlay<FingerViewLogic>(go, "Finger");
  view.Dialogue = Overlay<DialogueViewLogic>(go, "Dialogue");
  view.Intercept = Overlay<InterceptViewLogic>(go, "Intercept");
  // The mask needs an image to be hit by raycasts at all; a fully transparent one catches touches
  // without being seen.
  auto& catcher = view.Intercept->AddComponent<engine::Image>();
  catcher.color = engine::Color{0, 0, 0, 0};
  catcher.raycastTarget = true;
  engine::GameObject& bg = engine::GameObject::Create("NewFuncBg", &go.transform(), true);
  Stretch(bg);
  auto& shade = bg.AddComponent<engine::Image>();
  shade.color = engine::Color{0, 0, 0, 0.6f};
  shade.raycastTarget = false;  // the unlock does not hold the level's input by itself
  engine::GameObject& badge = engine::GameObject::Create("OpenBtnBg", &go.transform(), true);
  badge.AddComponent<engine::Image>().raycastTarget = false;
  // Both stay off until PlayNewFunAnim switches them on.
  bg.SetActive(false);
  badge.SetActive(false);
  view.NewFuncBg = engine::Handle<engine::GameObject>(&bg);
  view.OpenBtnBg = engine::Handle<engine::GameObject>(&badge);
  view.OnEnter();
  return view;
}

void GuideViewLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<GuideViewData>(viewData);
  // View data that is missing or of another type is replaced by defaults, so Data is never null
  // after this.
  if (!Data) Data = std::make_shared<GuideViewData>();
}

void GuideViewLogic::OnExit() {
  // The unlock sequence has the badge's transform as its target, so this stops it when the view
  // closes.
  if (engine::GameObject* badge = OpenBtnBg.Get()) engine::tween::Kill(badge->transform());
  BaseViewLogic::OnExit();
}

bool GuideViewLogic::OnBackPressed() {
  const engine::GameObject* mask = Intercept.Get();
  // Looks at the mask's own switch, not at whether its parents are active.
  return mask && mask->activeSelf();
}

// Ids other than 2001 and 2003 share the last picture.
std::string GuideViewLogic::GetSpriteNameByFunctionId(int id) {
  if (id == 2001) return "ui_guide_shandian";
  if (id == 2003) return "ui_guide_zhadan";
  return "ui_guide_dengpao";
}

// Shows the unlock: the badge grows, settles, waits and then flies to the button. The flight
// starts after 0.6 + 0.4 + 0.5 = 1.5 seconds and lands 0.8 later, at 2.3, when `done` runs.
// Without background or badge `done` runs at once.
void GuideViewLogic::PlayNewFunAnim(engine::GameObject& button, int id, engine::Action done) {
  engine::GameObject* bg = NewFuncBg.Get();
  engine::GameObject* badge = OpenBtnBg.Get();
  if (!bg || !badge) {
    if (done) done();
    return;
  }
  bg->SetActive(true);
  badge->SetActive(true);
  // The effect is instantiated for the first unlock only; later ones switch the same object on
  // again.
  if (engine::GameObject* effect = OpenEffect.Get()) {
    effect->SetActive(true);
  } else if (engine::GameObject* tpl = Load<engine::GameObject>(kOpenEffect)) {
    engine::GameObject& made = engine::Instantiate(*tpl, &bg->transform(), false);
    made.transform().set_localPosition({0, 0, 0});
    made.transform().set_localRotation(engine::Quaternion::identity());
    made.transform().set_localScale({1, 1, 1});
    made.SetActive(true);
    OpenEffect = engine::Handle<engine::GameObject>(&made);
  }
  if (auto* img = badge->GetComponent<engine::Image>()) {
    img->sprite = engine::Sprite(GetSpriteNameByFunctionId(id));
    img->SetNativeSize();
  }
  badge->transform().set_localScale({0, 0, 0});
  // The button may be destroyed during the 1.5 seconds before the flight, so the callback gets a
  // handle and not a reference.
  engine::Handle<engine::GameObject> target(&button);
  engine::tween::NewSequence()
      .Append(engine::tween::DOScale(badge->transform(), 1.2f, 0.6f).SetEase(engine::tween::Ease::InSine))
      .Append(engine::tween::DOScale(badge->transform(), 1.0f, 0.4f).SetEase(engine::tween::Ease::InSine))
      .AppendInterval(0.5f)
      .AppendCallback(engine::Action::Owned(this, "GuideViewLogic.fly", [this, target, done] {
        engine::GameObject* b = OpenBtnBg.Get();
        engine::GameObject* to = target.Get();
        if (!b || !to) {
          CloseNewFunAnim();
          if (done) done();
          return;
        }
        engine::tween::DOScale(b->transform(), 0.5f, 0.8f).SetEase(engine::tween::Ease::InOutSine);
        engine::tween::DOLocalMove(b->transform(), BadgeLandingPoint(*b, *to), 0.8f)
            .SetEase(engine::tween::Ease::InOutSine)
            .OnComplete(engine::Action::Owned(this, "GuideViewLogic.landed", [this, done] {
              // CloseNewFunAnim does not touch the badge's active state, so it is switched off
              // here.
              if (engine::GameObject* b2 = OpenBtnBg.Get()) b2->SetActive(false);
              CloseNewFunAnim();
              if (done) done();
            }));
      }))
      .SetTarget(&badge->transform())  // the close stops the whole unlock through the badge
      .SetLink(&gameObject());
}

void GuideViewLogic::CloseNewFunAnim() {
  if (engine::GameObject* bg = NewFuncBg.Get()) bg->SetActive(false);
  if (engine::GameObject* effect = OpenEffect.Get()) effect->SetActive(false);
  // The flight leaves the badge at the button; the next unlock has to start from the centre again.
  // Its scale is reset by PlayNewFunAnim.
  if (engine::GameObject* badge = OpenBtnBg.Get()) badge->transform().set_localPosition({0, 0, 0});
}

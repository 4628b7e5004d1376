/*
 * Builds the ready-made tweens and passes the global calls on to TweenManager. A factory wraps the
 * reading and writing of one property in two functions, gives them to a plugin and hands the new
 * Tweener to the manager, which owns it and returns a reference for chaining. No start value is
 * read at this point; the plugin does that when the tween starts. Scene objects are reached
 * through weak handles and materials through weak pointers, so a running tween does not keep its
 * target alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/TargetAccess.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

// The one way a Tweener gets from here into the manager. The target set here is what Kill,
// Complete and IsTweening look for later; with null, those calls by object cannot find the tween.
Tweener& AddTweener(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target) {
  return TweenManager::Get().Add(std::make_unique<Tweener>(std::move(plugin), duration)).SetTarget(target);
}

// A value of a component reached by member getter and setter functions, through a weak handle.
template <class V, class C, class Get, class Set>
Tweener& Member(C& c, Get get, Set set, V to, float duration, bool snapping = false) {
  // Both functions capture the handle by value and never the reference `c`, which may be gone by
  // the time they run.
  Handle<C> h(&c);
  auto g = [h, get]() -> V {
    C* p = h.Get();
    // ValuePlugin checks its target before calling either function, so the default value is only a
    // fallback.
    return p ? get(*p) : V{};
  };
  auto s = [h, set](V v) {
    if (C* p = h.Get()) set(*p, v);
  };
  // The component is passed twice: to the plugin, which tests whether it is still alive, and to
  // AddTweener, which files the tween under it.
  return AddTweener(std::make_unique<ValuePlugin<V>>(&c, g, s, to, snapping), duration, &c);
}

// A tween that changes nothing but still runs its time and callbacks, for a target nothing can reach.
Tweener& Inert(float duration) {
  // With a null target the plugin's Alive check passes every time, so the tween runs for its full
  // duration instead of ending as lost.
  return AddTweener(std::make_unique<ValuePlugin<float>>(nullptr, [] { return 0.0f; }, [](float) {}, 0.0f),
                    duration, nullptr);
}

// These replace one axis and keep the other two, for the single-axis setters below.
Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }

}  // namespace

// ---- generic values

Tweener& To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
  // The general forms have no target to watch. Whatever the two functions capture must outlive the
  // tween, or the caller has to kill the tween first.
  return AddTweener(std::make_unique<ValuePlugin<float>>(nullptr, std::move(g), std::move(s), end), d, nullptr);
}
Tweener& To(std::function<int()> g, std::function<void(int)> s, int end, float d) {
  // Interpolates in float and rounds each written value, so from 0 to 3 the fraction 0.5 gives 1.5
  // and writes 2.
  return AddTweener(std::make_unique<ValuePlugin<int>>(nullptr, std::move(g), std::move(s), end), d, nullptr);
}
Tweener& To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
  return AddTweener(std::make_unique<ValuePlugin<Vector2>>(nullptr, std::move(g), std::move(s), end), d, nullptr);
}
Tweener& To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
  return AddTweener(std::make_unique<ValuePlugin<Vector3>>(nullptr, std::move(g), std::move(s), end), d, nullptr);
}
Tweener& To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
  return AddTweener(std::make_unique<ValuePlugin<Color>>(nullptr, std::move(g), std::move(s), end), d, nullptr);
}

// Tweens a number that belongs to no object. The two functions share it through a shared_ptr,
// because they live on in the plugin after this call returns. At the start the getter yields
// `from`; each step stores the new value before onUpdate sees it.
Tweener& DOVirtualFloat(float from, float to, float duration, std::function<void(float)> onUpdate) {
  auto value = std::make_shared<float>(from);
  return To([value] { return *value; },
            [value, onUpdate = std::move(onUpdate)](float v) {
              *value = v;
              if (onUpdate) onUpdate(v);
            },
            to, duration);
}

// The sequence is top-level in the manager from the moment it is made, before anything is appended
// to it.
Sequence& NewSequence() { return TweenManager::Get().Add(std::make_unique<Sequence>()); }

// A sequence holding nothing but an interval, with the callback attached to the completion of its
// step. No target is set here, so killing by object does not reach it; keep the returned sequence
// or give it an id to cancel the call.
Sequence& DelayedCall(float delay, Action callback, bool ignoreTimeScale) {
  Sequence& s = NewSequence();
  s.AppendInterval(delay).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
  return s;
}

Sequence& DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  return DelayedCall(delay, Action::Forever(std::move(callback)), ignoreTimeScale);
}

// ---- transforms

Tweener& DOMove(Transform& t, Vector3 to, float d, bool snap) {
  // With `snap`, ValuePlugin rounds each written axis to a whole number; the interpolation itself
  // stays exact, so rounding errors do not add up.
  return Member<Vector3>(t, [](Transform& x) { return x.position(); },
                         [](Transform& x, Vector3 v) { x.set_position(v); }, to, d, snap);
}
Tweener& DOMoveX(Transform& t, float to, float d, bool snap) {
  // The setter reads the position again at each write and replaces x alone. A DOMoveX and a
  // DOMoveY on one transform can therefore run together, and other code may move the remaining
  // axes meanwhile.
  return Member<float>(t, [](Transform& x) { return x.position().x; },
                       [](Transform& x, float v) { x.set_position(WithX(x.position(), v)); }, to, d, snap);
}
Tweener& DOMoveY(Transform& t, float to, float d, bool snap) {
  return Member<float>(t, [](Transform& x) { return x.position().y; },
                       [](Transform& x, float v) { x.set_position(WithY(x.position(), v)); }, to, d, snap);
}
Tweener& DOMoveZ(Transform& t, float to, float d, bool snap) {
  return Member<float>(t, [](Transform& x) { return x.position().z; },
                       [](Transform& x, float v) { x.set_position(WithZ(x.position(), v)); }, to, d, snap);
}
Tweener& DOLocalMove(Transform& t, Vector3 to, float d, bool snap) {
  // The local variants read and write relative to the parent, so the object keeps following a
  // parent that moves during the tween.
  return Member<Vector3>(t, [](Transform& x) { return x.localPosition(); },
                         [](Transform& x, Vector3 v) { x.set_localPosition(v); }, to, d, snap);
}
Tweener& DOLocalMoveX(Transform& t, float to, float d, bool snap) {
  // Same scheme as DOMoveX, in local space: y and z are taken fresh from the transform at each
  // write.
  return Member<float>(t, [](Transform& x) { return x.localPosition().x; },
                       [](Transform& x, float v) { x.set_localPosition(WithX(x.localPosition(), v)); }, to, d, snap);
}
Tweener& DOLocalMoveY(Transform& t, float to, float d, bool snap) {
  return Member<float>(t, [](Transform& x) { return x.localPosition().y; },
                       [](Transform& x, float v) { x.set_localPosition(WithY(x.localPosition(), v)); }, to, d, snap);
}
Tweener& DOLocalMoveZ(Transform& t, float to, float d, bool snap) {
  return Member<float>(t, [](Transform& x) { return x.localPosition().z; },
                       [](Transform& x, float v) { x.set_localPosition(WithZ(x.localPosition(), v)); }, to, d, snap);
}
Tweener& DOAnchorPos(RectTransform& t, Vector2 to, float d, bool snap) {
  return Member<Vector2>(t, [](RectTransform& x) { return x.anchoredPosition(); },
                         [](RectTransform& x, Vector2 v) { x.set_anchoredPosition(v); }, to, d, snap);
}
Tweener& DOAnchorPosX(RectTransform& t, float to, float d, bool snap) {
  // Only x comes from the tween; y is read at the time of writing, so a DOAnchorPosY can run
  // beside it.
  return Member<float>(t, [](RectTransform& x) { return x.anchoredPosition().x; },
                       [](RectTransform& x, float v) { x.set_anchoredPosition({v, x.anchoredPosition().y}); }, to, d,
                       snap);
}
Tweener& DOAnchorPosY(RectTransform& t, float to, float d, bool snap) {
  return Member<float>(t, [](RectTransform& x) { return x.anchoredPosition().y; },
                       [](RectTransform& x, float v) { x.set_anchoredPosition({x.anchoredPosition().x, v}); }, to, d,
                       snap);
}
Tweener& DOAnchorPos3D(RectTransform& t, Vector3 to, float d, bool snap) {
  return Member<Vector3>(t, [](RectTransform& x) { return x.anchoredPosition3D(); },
                         [](RectTransform& x, Vector3 v) { x.set_anchoredPosition3D(v); }, to, d, snap);
}
Tweener& DOSizeDelta(RectTransform& t, Vector2 to, float d, bool snap) {
  return Member<Vector2>(t, [](RectTransform& x) { return x.sizeDelta(); },
                         [](RectTransform& x, Vector2 v) { x.set_sizeDelta(v); }, to, d, snap);
}
Tweener& DOScale(Transform& t, Vector3 to, float d) {
  // Takes no snapping argument, so Member's default leaves scales unrounded.
  return Member<Vector3>(t, [](Transform& x) { return x.localScale(); },
                         [](Transform& x, Vector3 v) { x.set_localScale(v); }, to, d);
}
// One number for all axes, though each axis still starts from its own scale: from (1, 2, 1) to 3,
// the halfway point is (2, 2.5, 2).
Tweener& DOScale(Transform& t, float to, float d) { return DOScale(t, Vector3{to, to, to}, d); }
Tweener& DOScaleX(Transform& t, float to, float d) {
  // Changes x alone, so the three axis forms can overlap with different durations or eases.
  return Member<float>(t, [](Transform& x) { return x.localScale().x; },
                       [](Transform& x, float v) { x.set_localScale(WithX(x.localScale(), v)); }, to, d);
}
Tweener& DOScaleY(Transform& t, float to, float d) {
  return Member<float>(t, [](Transform& x) { return x.localScale().y; },
                       [](Transform& x, float v) { x.set_localScale(WithY(x.localScale(), v)); }, to, d);
}
Tweener& DOScaleZ(Transform& t, float to, float d) {
  return Member<float>(t, [](Transform& x) { return x.localScale().z; },
                       [](Transform& x, float v) { x.set_localScale(WithZ(x.localScale(), v)); }, to, d);
}

Tweener& DORotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
  // The last plugin argument selects the space: false reads and writes the world rotation, true
  // the local one.
  return AddTweener(std::make_unique<RotationPlugin>(t, euler, mode, false), d, &t);
}
Tweener& DOLocalRotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
  return AddTweener(std::make_unique<RotationPlugin>(t, euler, mode, true), d, &t);
}
Tweener& DORotateQuaternion(Transform& t, Quaternion to, float d) {
  // Goes straight between two rotations by Slerp, without Euler angles. It cannot make a full
  // turn, since equal end rotations leave nothing to interpolate; DORotate with FastBeyond360 can.
  return AddTweener(std::make_unique<QuaternionPlugin>(t, to, false), d, &t);
}
Tweener& DOLocalRotateQuaternion(Transform& t, Quaternion to, float d) {
  return AddTweener(std::make_unique<QuaternionPlugin>(t, to, true), d, &t);
}

Tweener& DOPath(Transform& t, std::vector<Vector3> points, float d, PathType type, PathMode, int resolution) {
  // The points need not include the current position, because PathPlugin puts it in front when the
  // tween starts. Only the position is written, never the rotation.
  return AddTweener(std::make_unique<PathPlugin>(t, std::move(points), type, resolution, false), d, &t);
}
Tweener& DOLocalPath(Transform& t, std::vector<Vector3> points, float d, PathType type, PathMode, int resolution) {
  // Here the points are in the parent's space, and so is the starting position put in front of
  // them.
  return AddTweener(std::make_unique<PathPlugin>(t, std::move(points), type, resolution, true), d, &t);
}

namespace {
// A getter and setter pair for one Vector3 property, so that Punch and Shake work alike on
// position, scale and angles.
struct Vec3Access {
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
};
// Snapping happens in this setter because OffsetPlugin has none of its own. It rounds the final
// position, start included: start 0.4 plus offset 0.3 writes 1.
Vec3Access LocalPosition(Transform& t, bool snapping) {
  Handle<Transform> h(&t);
  return {[h] { Transform* p = h.Get(); return p ? p->localPosition() : Vector3{}; },
          [h, snapping](Vector3 v) {
            if (Transform* p = h.Get()) p->set_localPosition(snapping ? ValueOps<Vector3>::Snap(v) : v);
          }};
}
Vec3Access LocalScale(Transform& t) {
  Handle<Transform> h(&t);
  return {[h] { Transform* p = h.Get(); return p ? p->localScale() : Vector3{}; },
          [h](Vector3 v) {
            if (Transform* p = h.Get()) p->set_localScale(v);
          }};
}
// The offsets are added to Euler angles in degrees, so a punch of (0, 0, 15) swings about z by up
// to 15 degrees.
Vec3Access LocalEuler(Transform& t) {
  Handle<Transform> h(&t);
  return {[h] { Transform* p = h.Get(); return p ? p->localEulerAngles() : Vector3{}; },
          [h](Vector3 v) {
            if (Transform* p = h.Get()) p->set_localEulerAngles(v);
          }};
}
// The strength is only an upper bound: the swing shrinks from the first moment on, so with vibrato
// 10 the first peak reaches 0.95 of `punch`.
Tweener& Punch(Transform& t, Vec3Access a, Vector3 punch, float d, int vibrato, float elasticity) {
  return AddTweener(std::make_unique<OffsetPlugin>(&t, std::move(a.get), std::move(a.set), punch, vibrato, elasticity),
                    d, &t);
}
Tweener& Shake(Transform& t, Vec3Access a, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut,
               bool ignoreZ) {
  // The keys are drawn when the shake is made, not when it starts, so the order in which shakes
  // are created decides their random numbers. The key count also comes from the duration given
  // here.
  auto keys = OffsetPlugin::ShakeKeys(d, strength, vibrato, randomness, fadeOut, ignoreZ);
  return AddTweener(std::make_unique<OffsetPlugin>(&t, std::move(a.get), std::move(a.set), std::move(keys)), d, &t);
}
}  // namespace

Tweener& DOPunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
  return Punch(t, LocalPosition(t, snapping), punch, d, vibrato, elasticity);
}
Tweener& DOPunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  // Adds to the scale found at the start: from scale 1, a punch of 0.2 swings between roughly 1.2
  // and, at full elasticity, 0.8.
  return Punch(t, LocalScale(t), punch, d, vibrato, elasticity);
}
Tweener& DOPunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, LocalEuler(t), punch, d, vibrato, elasticity);
}
Tweener& DOShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
  return Shake(t, LocalPosition(t, snapping), d, strength, vibrato, randomness, fadeOut, false);
}
Tweener& DOShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
  // The single strength applies to all three axes, z included.
  return Shake(t, LocalPosition(t, snapping), d, {strength, strength, strength}, vibrato, randomness, fadeOut, false);
}
Tweener& DOShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, LocalScale(t), d, strength, vibrato, randomness, fadeOut, false);
}
Tweener& DOShakeScale(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, LocalScale(t), d, {strength, strength, strength}, vibrato, randomness, fadeOut, false);
}
Tweener& DOShakeRotation(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // Here each axis has its own strength in degrees; a zero keeps that axis still.
  return Shake(t, LocalEuler(t), d, strength, vibrato, randomness, fadeOut, false);
}
Tweener& DOShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  // A single strength shakes about z, the axis facing the viewer, which is what UI shakes want.
  return Shake(t, LocalEuler(t), d, {0, 0, strength}, vibrato, randomness, fadeOut, false);
}

// ---- colours, opacity, text

namespace {
// Names the object for the error messages: a component is described by the path of the GameObject
// that carries it, a GameObject by its own path.
std::string Describe(const Object& o) {
  if (auto* c = dynamic_cast<const Component*>(&o)) return "'" + c->gameObject().Path() + "'";
  if (auto* g = dynamic_cast<const GameObject*>(&o)) return "'" + g->Path() + "'";
  return "an object";
}

// Serves DOFade and DOColor for any object TargetAccess knows a colour for; `what` is only the
// name shown in the error.
Tweener& ColorTween(Object& target, const char* what, Color to, bool alphaOnly, float d) {
  const ColorTarget* access = TargetAccess::FindColor(target);
  if (!access) {
    Debug::LogError(std::string(what) + ": " + Describe(target) + " has no colour to tween (" +
                    typeid(target).name() + ")");
    // The caller still gets a usable tween, so chained calls, callbacks and sequences go on as
    // planned. It carries the target, so Kill finds it too.
    return Inert(d).SetTarget(&target);
  }
  // The type is known only as Object here, hence the untyped handle and the lookup through
  // GetObject.
  HandleBase h(&target);
  // The accessors are copied into the functions, so these do not depend on `access` later on.
  auto get = access->get;
  auto set = access->set;
  if (alphaOnly) {
    auto g = [h, get]() -> float {
      Object* o = h.GetObject();
      return o ? get(*o).a : 0.0f;
    };
    // Reads the current colour and replaces its alpha at each write, so changes made to red, green
    // and blue during a fade are kept.
    auto s = [h, get, set](float a) {
      if (Object* o = h.GetObject()) {
        Color c = get(*o);
        c.a = a;
        set(*o, c);
      }
    };
    return AddTweener(std::make_unique<ValuePlugin<float>>(&target, g, s, to.a), d, &target);
  }
  auto g = [h, get]() -> Color {
    Object* o = h.GetObject();
    return o ? get(*o) : Color{};
  };
  // Writes all four channels, alpha included. A DOFade running beside it on the same target
  // competes for alpha, and whichever tween is stepped later wins.
  auto s = [h, set](Color c) {
    if (Object* o = h.GetObject()) set(*o, c);
  };
  return AddTweener(std::make_unique<ValuePlugin<Color>>(&target, g, s, to), d, &target);
}
}  // namespace

// Only the alpha of this colour is used; the zeros never reach the target.
Tweener& DOFade(Object& target, float to, float d) { return ColorTween(target, "DOFade", Color(0, 0, 0, to), true, d); }

Tweener& DOColor(Object& target, Color to, float d) { return ColorTween(target, "DOColor", to, false, d); }

// Handles a missing text like ColorTween handles a missing colour: an error in the log and a tween
// that runs its time without writing.
Tweener& DOText(Object& target, std::string to, float d, bool richText) {
  const TextTarget* access = TargetAccess::FindText(target);
  if (!access) {
    Debug::LogError("DOText: " + Describe(target) + " has no text to tween (" + typeid(target).name() + ")");
    return Inert(d).SetTarget(&target);
  }
  HandleBase h(&target);
  auto get = access->get;
  auto set = access->set;
  // Called once, when the tween starts, for the old text whose tail stays visible while the new
  // one is typed over it.
  auto g = [h, get]() -> std::string {
    Object* o = h.GetObject();
    return o ? get(*o) : std::string();
  };
  auto s = [h, set](const std::string& v) {
    if (Object* o = h.GetObject()) set(*o, v);
  };
  return AddTweener(std::make_unique<TextPlugin>(&target, g, s, std::move(to), richText), d, &target);
}

Tweener& DOText(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string to,
                float d, bool richText) {
  // With no target to watch, the caller must see to it that both functions stay valid while the
  // tween lives.
  return AddTweener(std::make_unique<TextPlugin>(nullptr, std::move(getter), std::move(setter), std::move(to), richText),
                    d, nullptr);
}

namespace {
Tweener& MaterialTween(const std::shared_ptr<Material>& m, Color to, bool alphaOnly, float d,
                       const std::string& prop) {
  if (!m) {
    Debug::LogError("DOColor/DOFade: no material");
    // There is no object to file this one under, so it can be reached only through the returned
    // reference, an id or KillAll.
    return Inert(d);
  }
  // Captured weakly so that the tween does not keep the material alive after its last owner lets
  // go.
  std::weak_ptr<Material> w = m;
  // No scene target here: a dropped material throws MissingReference from the accessors, which the
  // tweener takes as a lost target.
  auto read = [w, prop]() -> Color {
    auto p = w.lock();
    if (!p) throw MissingReference("material");
    // A material without this property starts from white, so a fade begins at alpha 1.
    return p->HasProperty(prop) ? p->GetColor(prop) : Color::white();
  };
  auto write = [w, prop](Color c) {
    auto p = w.lock();
    if (!p) throw MissingReference("material");
    p->SetColor(prop, c);
  };
  if (alphaOnly) {
    auto g = [read] { return read().a; };
    // Goes through read and write, so a material dropped in the meantime throws here as well.
    auto s = [read, write](float a) {
      Color c = read();
      c.a = a;
      write(c);
    };
    // A material is no scene object, so its address serves as the key. Kill for a material passes
    // the same address to KillRaw, and the two must stay in step.
    return AddTweener(std::make_unique<ValuePlugin<float>>(nullptr, g, s, to.a), d, nullptr).SetTargetKey(m.get());
  }
  return AddTweener(std::make_unique<ValuePlugin<Color>>(nullptr, read, write, to), d, nullptr).SetTargetKey(m.get());
}
}  // namespace

Tweener& DOColor(const std::shared_ptr<Material>& m, Color to, float d, const std::string& property) {
  return MaterialTween(m, to, false, d, property);
}
Tweener& DOFade(const std::shared_ptr<Material>& m, float to, float d, const std::string& property) {
  return MaterialTween(m, Color(0, 0, 0, to), true, d, property);
}

// Starts a separate tween for each graphic it finds and returns the last one, or null when there
// is none, so check before chaining. As all share one duration, the last is enough for a
// completion callback, but killing it leaves the others running.
Tweener* DOFadeGraphicsUnder(GameObject& root, float to, float d, bool includeInactive) {
  std::vector<Component*> comps;
  root.GetComponentsInChildren<Component>(comps, includeInactive);
  Tweener* last = nullptr;
  for (Component* c : comps) {
    const ColorTarget* access = TargetAccess::FindColor(*c);
    // Components that have a colour but are of another kind are left alone.
    if (!access || access->kind != TargetKind::Graphic) continue;
    last = &DOFade(*c, to, d);
  }
  return last;
}

// ---- global controls

int Kill(const Object& target, bool complete) { return TweenManager::Get().Kill(target.Id(), complete); }
// Matches by the object's id, among top-level tweens only: one nested in a sequence is completed
// through that sequence.
int Complete(const Object& target, bool withCallbacks) {
  return TweenManager::Get().Complete(target.Id(), withCallbacks);
}
// Finds the tweens by the address that MaterialTween stored as their key.
int Kill(const Material& material, bool complete) { return TweenManager::Get().KillRaw(&material, complete); }
int KillById(const std::string& id, bool complete) { return TweenManager::Get().KillById(id, complete); }
int KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
// Looks at top-level tweens, so a target moved only inside a sequence is not found by its own id.
bool IsTweening(const Object& target, bool alsoCheckIfPlaying) {
  return TweenManager::Get().IsTweening(target.Id(), alsoCheckIfPlaying);
}
int TotalActiveTweens() { return TweenManager::Get().ActiveCount(); }
int TotalPlayingTweens() { return TweenManager::Get().PlayingCount(); }

}  // namespace engine::tween

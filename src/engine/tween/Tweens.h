#pragma once
// The tween library's factories and global controls, shaped like the calls the game's design uses:
//
//   engine::tween::DOScale(panel.transform(), 1.1f, 0.3f).SetEase(Ease::InOutSine).OnComplete(done);
//   Sequence& s = engine::tween::NewSequence();
//   s.Append(DOScale(t, 1.1f, 0.3f)).Join(DOFade(group, 1, 0.3f)).InsertCallback(0.8f, finish);
//   engine::tween::DOKill(t);  // stop every tween of the transform
//
// Each factory makes a top-level tween that starts playing with the frame's tween pass; its target
// (the transform, graphic …) is held weakly and named for kill and complete by target. Start values
// are read when the tween first renders: after its delay, or when its sequence reaches it.
// Fades, colours and texts reach their component through TargetAccess (graphics, texts, canvas
// groups and renderers register their accessors); a type without one logs an error and the tween
// does nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Material;
}

namespace engine::tween {

// ---- generic values
Tweener& To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tweener& To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
Tweener& To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
Tweener& To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
Tweener& To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
// A float from `from` to `to`, handed to onUpdate every frame (the tween's own value, no target).
Tweener& DOVirtualFloat(float from, float to, float duration, std::function<void(float)> onUpdate);
// Calls `callback` after `delay` seconds; on unscaled time unless told otherwise.
Sequence& DelayedCall(float delay, Action callback, bool ignoreTimeScale = true);
Sequence& DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
Sequence& NewSequence();

// ---- transforms
Tweener& DOMove(Transform& t, Vector3 to, float duration, bool snapping = false);
Tweener& DOMoveX(Transform& t, float to, float duration, bool snapping = false);
Tweener& DOMoveY(Transform& t, float to, float duration, bool snapping = false);
Tweener& DOMoveZ(Transform& t, float to, float duration, bool snapping = false);
Tweener& DOLocalMove(Transform& t, Vector3 to, float duration, bool snapping = false);
Tweener& DOLocalMoveX(Transform& t, float to, float duration, bool snapping = false);
Tweener& DOLocalMoveY(Transform& t, float to, float duration, bool snapping = false);
Tweener& DOLocalMoveZ(Transform& t, float to, float duration, bool snapping = false);
Tweener& DOAnchorPos(RectTransform& t, Vector2 to, float duration, bool snapping = false);
Tweener& DOAnchorPosX(RectTransform& t, float to, float duration, bool snapping = false);
Tweener& DOAnchorPosY(RectTransform& t, float to, float duration, bool snapping = false);
Tweener& DOAnchorPos3D(RectTransform& t, Vector3 to, float duration, bool snapping = false);
Tweener& DOSizeDelta(RectTransform& t, Vector2 to, float duration, bool snapping = false);
Tweener& DOScale(Transform& t, Vector3 to, float duration);
Tweener& DOScale(Transform& t, float to, float duration);
Tweener& DOScaleX(Transform& t, float to, float duration);
Tweener& DOScaleY(Transform& t, float to, float duration);
Tweener& DOScaleZ(Transform& t, float to, float duration);
Tweener& DORotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tweener& DOLocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tweener& DORotateQuaternion(Transform& t, Quaternion to, float duration);
Tweener& DOLocalRotateQuaternion(Transform& t, Quaternion to, float duration);
// Through the points (the current position first), world or local, at constant speed.
Tweener& DOPath(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                PathMode mode = PathMode::Full3D, int resolution = 10);
Tweener& DOLocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                     PathMode mode = PathMode::Full3D, int resolution = 10);
// Punches (local position, scale, Euler angles) swing out towards `punch` and settle back.
Tweener& DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                         bool snapping = false);
Tweener& DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tweener& DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Shakes (local position, scale, Euler angles) jitter around the start and end on it.
Tweener& DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
Tweener& DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
Tweener& DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tweener& DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tweener& DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
Tweener& DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

// ---- colours, opacity, text (through TargetAccess)
Tweener& DOFade(Object& target, float to, float duration);
Tweener& DOColor(Object& target, Color to, float duration);
// Types `to` into the target's text over the duration, rich-text tags kept whole.
Tweener& DOText(Object& target, std::string to, float duration, bool richText = true);
Tweener& DOText(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string to,
                float duration, bool richText = true);
// A material's colour parameter; the material is held weakly (a dropped material ends the tween).
Tweener& DOColor(const std::shared_ptr<Material>& m, Color to, float duration, const std::string& property = "_Color");
Tweener& DOFade(const std::shared_ptr<Material>& m, float to, float duration, const std::string& property = "_Color");
// Fades every graphic under `root` (itself included); returns the last tween made, or null for none.
Tweener* DOFadeGraphicsUnder(GameObject& root, float to, float duration, bool includeInactive = true);

// ---- global controls (top-level tweens)
int Kill(const Object& target, bool complete = false);
int Complete(const Object& target, bool withCallbacks = false);
int Kill(const Material& material, bool complete = false);
int KillById(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object& target, bool alsoCheckIfPlaying = false);
int TotalActiveTweens();
int TotalPlayingTweens();
inline int DOKill(const Object& target, bool complete = false) { return Kill(target, complete); }
inline int DOComplete(const Object& target, bool withCallbacks = false) { return Complete(target, withCallbacks); }

}  // namespace engine::tween

#pragma once
// The behaviour of the town's orthographic camera ("town_camera", made by the story manager). One finger
// drags the map, two pinch-zoom; a released drag glides on and slows over m_smoothTime; past the border a
// drag is damped like a rubber band and springs back on release; a pinch past the zoom limits springs
// back too; the mouse wheel, the desktop's pinch, zooms by kWheelZoomStep a notch within the same limits,
// about the point under the mouse. A drag keeps the ground under the finger; the glide's speed is the
// drag's own (per kGlideFrame), so a mouse that jumps or rests, or a slow frame rate, glides as far as a
// steady finger would. Each map gives the movable rectangle and the largest zoom-out (SetMoveRect).
// Scales are factors of the initial orthographic size (larger shows more). Every zoom change raises
// SCREEN_SCAL_EVENT.
#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"
#include "engine/tween/Tween.h"

enum class TOVEL_NEW_SCROLL_STATE : int { SCROLL_TO_BORDER = 0, SCROLLING_DRAG = 1, SCROLLING_INERTIA = 2, WAIT = 3, EDGE_REBOUND = 4 };
enum class TOVEL_NEW_SCALE_STATE : int { SCALE_TO_MAX = 0, SCALE_TO_MIN = 1, SCALE_DRAG = 2, SCALE_INERTIA = 3, WAIT = 4 };

class TownCamera : public engine::Component {
 public:
  static constexpr float BOUNCE_TIME = 0.2f;
  // A wheel notch's zoom (a twelfth of the widest limits' span) and the most notches one frame counts.
  static constexpr float kWheelZoomStep = 0.05f;
  static constexpr float kWheelNotchesAtOnce = 3.0f;
  // The frame the glide's speed is counted in (a phone's 60 frames a second): `_inertiaSpeed` is the
  // movement of one such frame, however long the real frames are.
  static constexpr float kGlideFrame = 1.0f / 60.0f;
  static constexpr float kGlideFramesAtOnce = 60.0f;  // a stalled frame glides at most a second

  // The component on the town camera; when there is none yet, a detached stand-in whose operations
  // find no camera (so callers need no check).
  static TownCamera& Instance();
  // Centres the camera on entering the town (noted in Orv::CallTrace, "TownCamera.FocusToCharacter").
  static void FocusToCharacter();

  engine::Camera* m_camera() const;
  void SetMoveRect(engine::Rect rect, float scal);
  engine::Rect GetMoveRect() const { return _moveRect; }
  void SetCameraScale(float scale);  // zooms at once to 1 / scale, clamped
  void SetCameraScale();             // the largest scale
  void SetCameraScale_Story(float scale);
  float GetCameraScale() const { return _cameraScale; }
  void SetTouchVisible(bool isVisible);
  void InitTouch() { SetTouchVisible(true); }
  void MoveCamera(engine::Vector2 endPos, float multi, float time, std::function<void()> endCall);
  // Tweens the position only (z unchanged, no drag damping) with the curve when given, else the ease.
  void MoveCamera(engine::Vector2 endPos, float time, engine::tween::Ease ease, const engine::AnimationCurve* curve,
                  std::function<void()> endCall);
  void ScalCamera(float multi, float time, engine::tween::Ease ease = engine::tween::Ease::OutQuad);
  void SetCameraPos(engine::Vector2 endPos);
  void MoveCamera_always(engine::Vector3 position);
  // Springs back into the rest range and the zoom limits, as a released drag and pinch do, when a story
  // leaves the camera past them (its shots are not clamped to what the player may reach).
  void SettleIntoRange();

  void OnTouchStart(const std::vector<int>& ids, const engine::Touch& t);
  void OnTouchMoved(const std::vector<int>& ids, const engine::Touch& t);
  void OnTouchEnded(const std::vector<int>& ids, const engine::Touch& t);
  void OnTouchCancel(const std::vector<int>& ids, const engine::Touch& t);

  float m_smoothTime = 3.5f;
  engine::Rect m_mapRect{};
  float _inertiaOff = 0;
  float _inertiaScaleOff = 0.05f;
  engine::Rect _inertiaRect{};
  engine::Rect _moveRect{};
  float _maxCameraScale = 1.25f;
  float _minCameraScale = 0.625f;
  engine::Vector2 _cameraSize{};
  TOVEL_NEW_SCROLL_STATE _scrollState = TOVEL_NEW_SCROLL_STATE::WAIT;
  TOVEL_NEW_SCALE_STATE _scaleState = TOVEL_NEW_SCALE_STATE::WAIT;
  engine::Vector2 _centerPos{};
  engine::Vector2 _touchBeganPos{};
  float _cameraScale = 1;
  float _touchBeganDis = 1;
  float _touchBeganScale = 1;
  float _initCameraSize = 0;
  engine::Vector3 _lastCameraPos{};
  engine::Vector3 _inertiaSpeed{};
  float _inertiaTime = 0;
  bool _isTouchVisible = false;
  float beyond_X = 0.7f;
  float beyond_Y = 0.7f;
  float sizeScale = 2.3f;
  float orthographicSizeBase = 0;
  int focusRequests = 0;
  float _lastDragTime = 0;      // unscaled time of the last drag step (or the touch start)
  float _lastDragInterval = 0;  // unscaled seconds the last drag step took

  // Engine use: the limits after a change of rectangle, zoom or subscription.
  // Clamps the centre into its range for the current view (nothing before the map gives the camera its
  // rectangle).
  void _keepCentreInRange();
  void _updateCameraMoveRect();
  void _setCameraScale(float scale, bool isInertia, bool isStory);
  void _setCameraPosition(float x, float y, bool isInertia);

  YELVO_NO_FIELDS(TownCamera, engine::Component)

 protected:
  void Awake() override;
  // At creation: the basic-mode zoom limits, then the camera's design size.
  void InitCameraSizeMode();
  void InitCameraSize();
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void _updateTouch(const std::vector<int>& ids);
  // World units per screen pixel of the view as drawn (the ground under a finger moves with it).
  float _worldPerPixel() const;
  void _endDrag();
  // Tweens the centre into `_moveRect` over 0.4 s (EDGE_REBOUND); false, with nothing done, when it is in.
  bool _reboundIntoMoveRect();
  // Tweens the zoom to the limit `_scaleState` passed over BOUNCE_TIME; then, when asked, the centre into
  // the range of that zoom.
  void _bounceZoomToLimit(bool thenRebound);
  // The spring-back of SettleIntoRange, kept in `settle_` so the next placement of the camera stops it.
  bool _settleRebound();
  void _stopSettling();
  void _wheelZoom();
  void KillMoves();
  std::vector<engine::tween::TweenHandle> moves_;  // tweens that move the camera's transform
  std::vector<engine::tween::TweenHandle> settle_;  // the part of moves_ that is a story's spring-back
  std::vector<engine::tween::TweenHandle> zooms_;  // tweens of the zoom alone (a new touch leaves them running)
  bool attached_ = false;  // false for the stand-in, which has no object
};

#include "town/TownCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerInputModule.h"
#include "platform/SDKManager.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "sceneevents/SceneEventModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/PolygonTouchMrg.h"
#include "town/TouchManager.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
float Overflow(float limit, float value) { return std::sqrt(std::fabs(value - limit) + 1) - 1; }

// The stand-in answered before the camera exists: never attached, it finds no camera.
TownCamera& Detached() {
  // Never destroyed: at exit the object registry it would leave is already gone.
  static TownCamera* standIn = new TownCamera();
  return *standIn;
}
}  // namespace

TownCamera& TownCamera::Instance() {
  if (VxStoryManager::Exists())
    if (engine::GameObject* go = VxStoryManager::Instance().m_townCamera.Get())
      if (TownCamera* c = go->GetComponent<TownCamera>()) return *c;
  return Detached();
}

namespace {
void FocusSlot(int slotId) { TownSlotManager::Instance().FocusToSlotById(slotId, {}, true, false, -1); }

// The event way point of a restaurant area (a random one of its event points); none when the area has none.
const ITownMapPathPoint* EventPoint(int restId) {
  return TownWayPointManager::Instance().GetPointByDiningroodIdAndPointType(restId, TownWayPointManager::EventPoint);
}

engine::GameObject* ActiveCharacter(CharacterViewLogic* view, int id) {
  CharacterBase* c = view ? view->GetCharacterById(id) : nullptr;
  return c && c->gameObject().activeInHierarchy() ? &c->gameObject() : nullptr;
}
}  // namespace

void TownCamera::FocusToCharacter() {
  TownCamera& c = Instance();
  ++c.focusRequests;
  Orv::CallTrace::Record("TownCamera.FocusToCharacter");
  if (GameViewLogicData::Instance().StageData()->StageType != StageType::None) return;
  TownSlotManager& slots = TownSlotManager::Instance();
  const SceneEventModel& events = *ObjectManager::GetInstance().sceneEventModel;
  const int rest = events.userSceneEventVO.CurSceneEventRestID;
  if (rest >= 1 && NpcManager::IsCurrentMapArea(rest))
    if (const ITownMapPathPoint* p = EventPoint(rest)) {
      slots.FocusToPosition(p->Point, 0.01f, nullptr, {}, engine::tween::Ease::OutCirc);
      return;
    }
  const int map = TownMapCtrl::GetCurTownMapID();
  if (const auto areas = TownMapCtrl::GetAiAreaIDArrayByMapID(map)) {
    for (auto it = areas->rbegin(); it != areas->rend(); ++it) {
      if (events.GetSceneEventList(*it).empty()) continue;
      if (const ITownMapPathPoint* p = EventPoint(*it)) {
        slots.FocusToPosition(p->Point, 0.01f, nullptr, {}, engine::tween::Ease::OutCirc);
        return;
      }
      break;  // the last area with events decides
    }
  }
  if (map < 1) return;
  if (map == 1) {
    CharacterViewLogic* view = VxStoryManager::Exists() ? VxStoryManager::Instance().Character() : nullptr;
    engine::GameObject* target = ActiveCharacter(view, 2);
    if (!target) target = ActiveCharacter(view, 8);
    if (!target && view)
      if (CharacterBase* npc = view->GetNpcCharacterById(2)) target = &npc->gameObject();
    if (target)
      slots.FocusToTarget(target, 0.01f, {}, engine::tween::Ease::OutCirc);
    else
      FocusSlot(1012);
    return;
  }
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (!tasks) return;
  for (TownTaskVO* task : tasks->GetReceiveTaskList()) {
    if (!task || task->BuildID <= 2000) continue;
    const ITownSlotItem* slot = StoryDataManager::GetInstance().GetSlotById(task->BuildID);
    if (!slot) return;
    const ITownMapArea* area = TownMapCtrl::GetTownMapAreaByAiAreaID(slot->aiAreaID);
    const ITownMapArea* mapRow = TownMapCtrl::GetTownMapAreaByAreaID(map, 0);
    if (area && area->enterAreaPosSlotID > 0)
      FocusSlot(area->enterAreaPosSlotID);
    else if (mapRow && mapRow->enterMapPosSlotID > 0)
      FocusSlot(mapRow->enterMapPosSlotID);
    return;
  }
}

engine::Camera* TownCamera::m_camera() const {
  if (!attached_) return nullptr;
  return gameObject().GetComponent<engine::Camera>();
}

void TownCamera::Awake() {
  attached_ = true;
  InitCameraSizeMode();
  InitCameraSize();
  SetTouchVisible(true);
}

void TownCamera::InitCameraSizeMode() {
  if (SDKManager::Instance().isBasicMode()) {
    _maxCameraScale = 0.8333333f;
    _minCameraScale = 0.625f;
  }
}

void TownCamera::InitCameraSize() {
  _initCameraSize = static_cast<float>(Orv::Display::DesignHeight) * 0.5f / 100.0f;
  if (engine::Camera* cam = m_camera()) cam->orthographicSize = _initCameraSize;
  _cameraSize = {2 * _initCameraSize * static_cast<float>(Orv::Display::DesignScreenWidth) /
                     static_cast<float>(std::max(1, Orv::Display::DesignScreenHeight)),
                 2 * _initCameraSize};
}

void TownCamera::OnDestroy() {
  SetTouchVisible(false);
  KillMoves();
  for (auto& h : zooms_) h.Kill();
  zooms_.clear();
}

void TownCamera::SetMoveRect(engine::Rect rect, float scal) {
  m_mapRect = rect;
  if (scal > 0) _maxCameraScale = 1 / scal;
  _updateCameraMoveRect();
}

void TownCamera::_updateCameraMoveRect() {
  engine::Camera* cam = m_camera();
  if (!cam) return;
  if (_initCameraSize > 0) _cameraScale = cam->orthographicSize / _initCameraSize;
  const float h = cam->orthographicSize * sizeScale;
  const float w = h * static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height())) + 1.4f;
  _cameraSize = {w, h};
  _inertiaRect = {m_mapRect.x + w / 2, m_mapRect.y + h / 2, m_mapRect.width - w, m_mapRect.height - h};
  _moveRect = {_inertiaRect.x + _inertiaOff, _inertiaRect.y + _inertiaOff, _inertiaRect.width - 2 * _inertiaOff,
               _inertiaRect.height - 2 * _inertiaOff};
}

void TownCamera::_setCameraScale(float scale, bool isInertia, bool isStory) {
  if (isInertia) {
    if (scale < _minCameraScale) {
      scale = _minCameraScale - Overflow(_minCameraScale, scale);
      _scaleState = TOVEL_NEW_SCALE_STATE::SCALE_TO_MIN;
    } else if (scale > _maxCameraScale) {
      scale = _maxCameraScale + Overflow(_maxCameraScale, scale);
      _scaleState = TOVEL_NEW_SCALE_STATE::SCALE_TO_MAX;
    } else {
      _scaleState = TOVEL_NEW_SCALE_STATE::SCALE_DRAG;
    }
    scale = std::clamp(scale, _minCameraScale - _inertiaScaleOff, _maxCameraScale + _inertiaScaleOff);
  } else if (isStory) {
    scale = scale / 1.2f;
  } else {
    scale = std::clamp(scale, _minCameraScale, _maxCameraScale);
  }
  if (std::isnan(scale)) {
    engine::Debug::LogError("场景相机_cameraScale是NaN，重新设置为 1/1.2f");
    scale = 1 / 1.2f;
  }
  _cameraScale = scale;
  engine::Camera* cam = m_camera();
  if (!cam) return;
  cam->orthographicSize = _initCameraSize * _cameraScale;
  if (orthographicSizeBase == 0) orthographicSizeBase = cam->orthographicSize;
  _updateCameraMoveRect();
  _keepCentreInRange();
  if (PolygonTouchMrg::Exists()) PolygonTouchMrg::Instance().CalculteSlotIsRender();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SCREEN_SCAL_EVENT,
                                              engine::EventData(static_cast<const engine::Object*>(this)));
}

void TownCamera::SetCameraScale(float scale) { _setCameraScale(1 / scale, false, false); }
void TownCamera::SetCameraScale() { _setCameraScale(5, false, false); }
void TownCamera::SetCameraScale_Story(float scale) { _setCameraScale(scale, false, true); }

void TownCamera::SetTouchVisible(bool isVisible) {
  if (_isTouchVisible == isVisible) return;
  _isTouchVisible = isVisible;
  if (!attached_) return;
  TouchManager& touch = TouchManager::Instance();
  const Orv::TouchListener began = engine::Bind(this, &TownCamera::OnTouchStart);
  const Orv::TouchListener moved = engine::Bind(this, &TownCamera::OnTouchMoved);
  const Orv::TouchListener ended = engine::Bind(this, &TownCamera::OnTouchEnded);
  const Orv::TouchListener cancel = engine::Bind(this, &TownCamera::OnTouchCancel);
  if (isVisible) {
    TouchManager::AddListener(touch.touchBeganListener, began);
    TouchManager::AddListener(touch.touchMoveListener, moved);
    TouchManager::AddListener(touch.touchEndedListener, ended);
    TouchManager::AddListener(touch.touchCancelListener, cancel);
  } else {
    TouchManager::RemoveListener(touch.touchBeganListener, began);
    TouchManager::RemoveListener(touch.touchMoveListener, moved);
    TouchManager::RemoveListener(touch.touchEndedListener, ended);
    TouchManager::RemoveListener(touch.touchCancelListener, cancel);
  }
  _updateCameraMoveRect();
}

void TownCamera::KillMoves() {
  for (auto& h : moves_) h.Kill();
  moves_.clear();
  settle_.clear();
}

void TownCamera::_setCameraPosition(float x, float y, bool isInertia) {
  if (!attached_) return;
  engine::Transform& t = transform();
  const float z = t.position().z;
  if (isInertia) {
    bool crossed = true;
    if (x <= _moveRect.xMin())
      x = _moveRect.xMin() - Overflow(_moveRect.xMin(), x);
    else if (x >= _moveRect.xMax())
      x = _moveRect.xMax() + Overflow(_moveRect.xMax(), x);
    else if (y <= _moveRect.yMin())
      y = _moveRect.yMin() - Overflow(_moveRect.yMin(), y);
    else if (y >= _moveRect.yMax())
      y = _moveRect.yMax() + Overflow(_moveRect.yMax(), y);
    else
      crossed = false;
    _scrollState = crossed ? TOVEL_NEW_SCROLL_STATE::SCROLL_TO_BORDER : TOVEL_NEW_SCROLL_STATE::SCROLLING_DRAG;
    _inertiaSpeed = engine::Vector3{x, y, z} - _lastCameraPos;
  }
  x = std::clamp(x, _inertiaRect.xMin() - beyond_X, std::max(_inertiaRect.xMin() - beyond_X, _inertiaRect.xMax() + beyond_X));
  y = std::clamp(y, _inertiaRect.yMin() - beyond_Y, std::max(_inertiaRect.yMin() - beyond_Y, _inertiaRect.yMax() + beyond_Y));
  if (std::isnan(x) || std::isnan(y) || std::isnan(z)) return;
  t.set_position({x, y, z});
  _lastCameraPos = {x, y, z};
}

void TownCamera::_keepCentreInRange() {
  // The range of the centre follows the view: after a zoom (a slot focus's, a story shot's, the spring-back
  // of a pinch) the centre is clamped again, or a zoom out at the map's edge would show past it.
  if (!attached_ || m_mapRect.width <= 0 || m_mapRect.height <= 0) return;
  const engine::Vector3 p = transform().position();
  const engine::Vector3 last = _lastCameraPos;
  _setCameraPosition(p.x, p.y, false);
  // Only a drag step records where the drag is: the next step's glide speed is taken from it.
  _lastCameraPos = last;
}

void TownCamera::SetCameraPos(engine::Vector2 endPos) {
  _stopSettling();
  _setCameraPosition(endPos.x, endPos.y, false);
}

void TownCamera::MoveCamera_always(engine::Vector3 position) {
  _stopSettling();
  _setCameraPosition(position.x, position.y, true);
}

void TownCamera::MoveCamera(engine::Vector2 endPos, float multi, float time, std::function<void()> endCall) {
  if (!attached_) return;
  if (time <= 0.01f) {
    SetCameraPos(endPos);
    _setCameraScale(multi, false, false);
    if (endCall) endCall();
    return;
  }
  KillMoves();
  const engine::Vector3 from = transform().position();
  const float fromScale = _cameraScale;
  engine::Handle<TownCamera> self(this);
  moves_.push_back(engine::tween::DOVirtualFloat(0, 1, time, [self, from, endPos, fromScale, multi](float k) {
                     TownCamera* c = self.Get();
                     if (!c) return;
                     c->SetCameraPos({from.x + (endPos.x - from.x) * k, from.y + (endPos.y - from.y) * k});
                     c->_setCameraScale(fromScale + (multi - fromScale) * k, false, false);
                   })
                       .SetEase(engine::tween::Ease::InOutQuart)
                       .OnComplete([endCall] {
                         if (endCall) endCall();
                       }));
}

void TownCamera::MoveCamera(engine::Vector2 endPos, float time, engine::tween::Ease ease, const engine::AnimationCurve* curve,
                            std::function<void()> endCall) {
  if (!attached_) return;
  if (time <= 0.01f) {
    // A jump: what is placed against the view right after it (the staff spots' bubbles after a hire)
    // sees the camera where it lands.
    SetCameraPos(endPos);
    if (endCall) endCall();
    return;
  }
  const engine::Vector3 from = transform().position();
  engine::Handle<TownCamera> self(this);
  auto& t = engine::tween::DOVirtualFloat(0, 1, time, [self, from, endPos](float k) {
              if (TownCamera* c = self.Get()) c->SetCameraPos({from.x + (endPos.x - from.x) * k, from.y + (endPos.y - from.y) * k});
            }).OnComplete([endCall] {
    if (endCall) endCall();
  });
  if (curve)
    t.SetEase(*curve);
  else
    t.SetEase(ease);
  moves_.push_back(t);
}

void TownCamera::ScalCamera(float multi, float time, engine::tween::Ease ease) {
  if (!attached_) return;
  const float fromScale = _cameraScale;
  engine::Handle<TownCamera> self(this);
  std::erase_if(zooms_, [](const engine::tween::TweenHandle& h) { return !h.IsActive(); });
  zooms_.push_back(engine::tween::DOVirtualFloat(fromScale, multi, time, [self](float s) {
    if (TownCamera* c = self.Get()) c->_setCameraScale(s, false, false);
  }).SetEase(ease));
}

void TownCamera::_updateTouch(const std::vector<int>& ids) {
  _centerPos = TouchManager::GetCenter(ids);
  _touchBeganDis = TouchManager::GetCenterTotalLen(ids, _centerPos);
  _touchBeganScale = _cameraScale;
  const engine::Vector3 p = transform().position();
  _touchBeganPos = {p.x, p.y};
}

void TownCamera::OnTouchStart(const std::vector<int>& ids, const engine::Touch&) {
  _updateTouch(ids);
  _scrollState = TOVEL_NEW_SCROLL_STATE::WAIT;
  KillMoves();
  _lastCameraPos = {_touchBeganPos.x, _touchBeganPos.y, 0};
  _inertiaSpeed = {};
  _lastDragTime = engine::Time::unscaledTime();
  _lastDragInterval = kGlideFrame;
}

float TownCamera::_worldPerPixel() const {
  // The orthographic size is half the drawn height; the view used for the limits (`_cameraSize`) is
  // wider than what is drawn, so it would carry the ground ahead of the finger.
  const engine::Camera* cam = m_camera();
  const float size = cam ? cam->orthographicSize : _initCameraSize * _cameraScale;
  return 2 * size / static_cast<float>(std::max(1, engine::Screen::height()));
}

void TownCamera::OnTouchMoved(const std::vector<int>& ids, const engine::Touch&) {
  const engine::Vector2 c = TouchManager::GetCenter(ids);
  const float d = TouchManager::GetCenterTotalLen(ids, c);
  const float scale = _worldPerPixel();
  const float now = engine::Time::unscaledTime();
  _lastDragInterval = std::max(now - _lastDragTime, kGlideFrame);
  _lastDragTime = now;
  _setCameraPosition(_touchBeganPos.x - (c.x - _centerPos.x) * scale, _touchBeganPos.y - (c.y - _centerPos.y) * scale, true);
  // The step's movement over the time it took, as the movement of one glide frame.
  _inertiaSpeed = _inertiaSpeed * (kGlideFrame / _lastDragInterval);
  if (ids.size() > 1 && _touchBeganDis > 0 && d > 0) _setCameraScale(_touchBeganScale / (d / _touchBeganDis), true, false);
}

void TownCamera::OnTouchEnded(const std::vector<int>& ids, const engine::Touch&) {
  _updateTouch(ids);
  _endDrag();
}

void TownCamera::OnTouchCancel(const std::vector<int>& ids, const engine::Touch& t) { OnTouchEnded(ids, t); }

void TownCamera::_endDrag() {
  // A finger that rested before it lifted glides by the speed it had over the rest, not by its last step's.
  const float rest = engine::Time::unscaledTime() - _lastDragTime;
  if (rest > _lastDragInterval) _inertiaSpeed = _inertiaSpeed * (_lastDragInterval / rest);
  if (_scrollState == TOVEL_NEW_SCROLL_STATE::SCROLLING_DRAG) {
    _scrollState = TOVEL_NEW_SCROLL_STATE::SCROLLING_INERTIA;
    _inertiaTime = 0;
  } else if (_scrollState == TOVEL_NEW_SCROLL_STATE::SCROLL_TO_BORDER) {
    if (!_reboundIntoMoveRect()) _scrollState = TOVEL_NEW_SCROLL_STATE::SCROLLING_INERTIA;
    _inertiaTime = 0;
  }
  if (_scaleState == TOVEL_NEW_SCALE_STATE::SCALE_TO_MAX || _scaleState == TOVEL_NEW_SCALE_STATE::SCALE_TO_MIN) {
    _bounceZoomToLimit(false);
  } else if (_scaleState == TOVEL_NEW_SCALE_STATE::SCALE_DRAG) {
    _scaleState = TOVEL_NEW_SCALE_STATE::WAIT;
  }
}

bool TownCamera::_reboundIntoMoveRect() {
  if (!attached_) return false;
  const engine::Vector3 p = transform().position();
  const float tx = std::clamp(p.x, _moveRect.xMin(), std::max(_moveRect.xMin(), _moveRect.xMax()));
  const float ty = std::clamp(p.y, _moveRect.yMin(), std::max(_moveRect.yMin(), _moveRect.yMax()));
  if (tx == p.x && ty == p.y) return false;
  _scrollState = TOVEL_NEW_SCROLL_STATE::EDGE_REBOUND;
  KillMoves();
  moves_.push_back(engine::tween::DOMoveX(transform(), tx, 0.4f));
  moves_.push_back(engine::tween::DOMoveY(transform(), ty, 0.4f));
  return true;
}

void TownCamera::_bounceZoomToLimit(bool thenRebound) {
  const float limit = _scaleState == TOVEL_NEW_SCALE_STATE::SCALE_TO_MAX ? _maxCameraScale : _minCameraScale;
  engine::Debug::Log("=====camera size:" + engine::NumberFormat::ToString(limit) +
                     " _initCameraSize:" + engine::NumberFormat::ToString(_initCameraSize));
  engine::Handle<TownCamera> self(this);
  engine::Camera* cam = m_camera();
  if (!cam) return;
  engine::Handle<engine::Camera> camHandle(cam);
  std::erase_if(zooms_, [](const engine::tween::TweenHandle& h) { return !h.IsActive(); });
  zooms_.push_back(engine::tween::DOVirtualFloat(cam->orthographicSize, limit * _initCameraSize, BOUNCE_TIME,
                                                 [self, camHandle](float size) {
                                                   if (engine::Camera* c = camHandle.Get()) c->orthographicSize = size;
                                                   if (TownCamera* t = self.Get()) {
                                                     t->_updateCameraMoveRect();
                                                     t->_keepCentreInRange();
                                                   }
                                                 })
                       .OnComplete([self, thenRebound] {
                         TownCamera* t = self.Get();
                         if (!t) return;
                         t->_scaleState = TOVEL_NEW_SCALE_STATE::WAIT;
                         // The range is the one of the zoom reached.
                         if (thenRebound) t->_settleRebound();
                       }));
}

void TownCamera::SettleIntoRange() {
  if (!attached_) return;
  // Let go like a released drag: a story's shots place the camera as drag steps (damped past the border)
  // and zoom it past the player's limits; once the town is the player's again it springs back into both.
  if (_cameraScale < _minCameraScale || _cameraScale > _maxCameraScale) {
    _scaleState = _cameraScale > _maxCameraScale ? TOVEL_NEW_SCALE_STATE::SCALE_TO_MAX : TOVEL_NEW_SCALE_STATE::SCALE_TO_MIN;
    _scrollState = TOVEL_NEW_SCROLL_STATE::WAIT;
    _bounceZoomToLimit(true);
    return;
  }
  if (!_settleRebound() && _scrollState == TOVEL_NEW_SCROLL_STATE::SCROLL_TO_BORDER)
    _scrollState = TOVEL_NEW_SCROLL_STATE::WAIT;
}

bool TownCamera::_settleRebound() {
  if (!_reboundIntoMoveRect()) return false;
  // Whatever places the camera next (a focus, the next story's shot) takes over from the spring-back.
  settle_.assign(moves_.end() - 2, moves_.end());
  return true;
}

void TownCamera::_stopSettling() {
  for (auto& h : settle_) h.Kill();
  settle_.clear();
}

void TownCamera::_wheelZoom() {
  const float wheel = engine::Input::mouseScrollDelta();
  if (wheel == 0) return;
  // On the desktop the wheel stands in for the pinch, so it zooms where a pinch would: not under a playing
  // guide, not while the camera's touch is off (a story's shot), not over a window or button. A notch
  // turns the scale a step a player sees (a few notches go from the closest view to the widest); a
  // smooth-scrolling pad's fractions turn it by their share.
  if (GuideManager::Instance().IsPlayGuide() || !_isTouchVisible) return;
  if (TouchManager::CheckGuiRaycastObjects(engine::PointerInputModule::kMouseLeftId)) return;
  const float notches = std::clamp(wheel, -kWheelNotchesAtOnce, kWheelNotchesAtOnce);
  // The ground under the mouse stays under it, as under a pinch's fingers.
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const engine::Vector2 fromCentre{mouse.x - static_cast<float>(engine::Screen::width()) / 2,
                                   mouse.y - static_cast<float>(engine::Screen::height()) / 2};
  const float before = _worldPerPixel();
  const engine::Vector3 p = transform().position();
  _setCameraScale(_cameraScale + notches * kWheelZoomStep, false, false);
  const float after = _worldPerPixel();
  // Within the rest range (or no further out than the camera already was): a notch by the map's edge
  // does not carry the view past it.
  const auto keep = [](float v, float from, float lo, float hi) {
    return std::clamp(v, std::min(lo, from), std::max({lo, hi, from}));
  };
  SetCameraPos({keep(p.x + fromCentre.x * (before - after), p.x, _moveRect.xMin(), _moveRect.xMax()),
                keep(p.y + fromCentre.y * (before - after), p.y, _moveRect.yMin(), _moveRect.yMax())});
}

void TownCamera::LateUpdate() {
  _wheelZoom();
  if (_scrollState != TOVEL_NEW_SCROLL_STATE::SCROLLING_INERTIA) return;
  // The glide is counted in glide frames: each slows the speed by the share of the glide time gone and
  // moves by it. A longer real frame runs as many glide frames as it lasts (the last one a part), so the
  // glide takes the same path at any frame rate.
  float frames = std::min(engine::Time::smoothDeltaTime() / kGlideFrame, kGlideFramesAtOnce);
  engine::Vector3 moved{};
  while (frames > 0 && _scrollState == TOVEL_NEW_SCROLL_STATE::SCROLLING_INERTIA) {
    const float part = std::min(1.0f, frames);
    frames -= part;
    _inertiaTime += part * kGlideFrame;
    if (_inertiaTime > m_smoothTime) {
      _scrollState = TOVEL_NEW_SCROLL_STATE::WAIT;
      _inertiaTime = m_smoothTime;
    }
    _inertiaSpeed = _inertiaSpeed * std::pow(1 - _inertiaTime / m_smoothTime, part);
    moved = moved + _inertiaSpeed * part;
  }
  const engine::Vector3 p = transform().position() + moved;
  const float x = std::clamp(p.x, _moveRect.xMin(), std::max(_moveRect.xMin(), _moveRect.xMax()));
  const float y = std::clamp(p.y, _moveRect.yMin(), std::max(_moveRect.yMin(), _moveRect.yMax()));
  if (std::isnan(x) || std::isnan(y)) return;
  transform().set_position({x, y, transform().position().z});
}

#pragma once
// Places, walks and turns a figure on the tilted town map. A map point (x, y) lies at the local
// position (x, y, tan(_xRotate + 90°)·y), so points higher on the map stand deeper in the scene; the
// facing angle is the yaw of the object's local rotation (0 up the map, 90 toward +x).
//
// Walks and turns advance by fixed amounts per frame, not per second (0.03 map units and 8 degrees by
// default): the game runs at a fixed 60 frames a second. Starting and stopping switches the figure
// (the CharacterBase on the same object) between its walk and wait clips. A new walk or turn is only
// taken while the controller waits (calls in other states are ignored and never call back); the end
// callback is forgotten before it is called, so it may start the next walk at once.
#include <vector>

#include "characters/Character2DState.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class Character2DController : public engine::Component {
 public:
  bool isAI = false;  // an AI drives the figure: a walk that ends does not switch back to the wait clip
  float _moveSpeed = 0.03f;
  float _rotateSpeed = 8;
  float _rotateTime = 1;
  std::vector<engine::Vector3> _pathCache;
  float _endAngle = 0;
  Character2DState _state = Character2DState::WAIT;
  engine::Action _endCallback;
  engine::Action _endTweenCallback;
  engine::tween::Ease _ease = engine::tween::Ease::Linear;
  float _xRotate = -30;
  engine::Vector2 vec;
  engine::Vector2 toangle{0, 1};

  bool IsAI() const { return isAI; }
  void SetIsAI(bool v) { isAI = v; }
  float XRotate() const { return _xRotate; }
  void SetXRotate(float v) { _xRotate = v; }
  Character2DState GetChaState() const { return _state; }

  void SetPosition(engine::Vector2 pos);
  engine::Vector3 GetPosition() const;
  void SetAngle(float angle);
  float GetAngle() const;
  void MoveTo(engine::Vector3 endPos, const engine::Action& endCallback);
  void MoveTo(const std::vector<engine::Vector3>& path, const engine::Action& endCallback);
  void AngleTo(float angle, const engine::Action& endCallback);
  void AngleTo_Speed(float angle, float speed, const engine::Action& endCallback, Character2DState state);
  void AngleTo_Ease(float angle, float time, engine::tween::Ease ease, const engine::Action& endCallback);
  void StopMove();
  void ResetController();

  void PlayMove() { _changeState(Character2DState::MOVING); }
  void SetEase(engine::tween::Ease ease) { _ease = ease; }
  void SetSpeed(float speed) { _moveSpeed = speed; }
  void SetRotateTime(float time) { _rotateTime = time; }
  void SetRoratespeed(float speed) { _rotateSpeed = speed; }

  // The map point as a local position.
  engine::Vector3 ToLocal(engine::Vector2 pos) const;
  // Into -180 .. 180.
  static float _nomalizeAngle(float angle);
  // The facing angle of a map direction: the signed angle from it to `toangle`, into 0 .. 360.
  float FacingOf(engine::Vector2 direction) const;
  bool _checkDistance(engine::Vector3 point) const;
  float _getCosY() const;

  YELVO_FIELDS(Character2DController, engine::Component, isAI, _moveSpeed, _rotateSpeed, _rotateTime, _xRotate)

 protected:
  void Update() override;

 private:
  void _changeState(Character2DState state);
  void _nextMove();
  void _excuteEndcallback();
  void MoveStep();
  void TurnStep();
  void RateTurnStep();
  void Turn(float degrees);
};

#pragma once
// Moves its object in a straight line to a point, or after another object, in a given time and after
// an optional delay, then calls back with itself. Advances by the scaled frame time while the object is
// active; a new move replaces the one in progress.
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Transform.h"
#include "wordpuzzle/MovingType.h"

class MovingItem : public engine::Component {
 public:
  using OnMoveOver = engine::Callback<void(MovingItem*)>;

  void Move2Target(engine::Vector3 targetPosition, bool isLocal, OnMoveOver onMoveOver, float time, float delay,
                   bool delayRefreshPos);
  void Move2Target(engine::Transform* target, bool isLocal, OnMoveOver onMoveOver, float time, float delay);
  void SetMoveInfo(bool isLocal, OnMoveOver onMoveOver, float time, float delay, bool delayRefreshPos);

  float mCurTime = 0;
  float mTotalTime = 0.5f;
  bool mEnable = false;
  engine::Vector3 mOriginPosition;
  engine::Vector3 mTargetPosition;
  MovingType Type = MovingType::Line;
  OnMoveOver mCallback;
  bool IsLocal = false;
  engine::Handle<engine::Transform> mTarget;
  float mDelay = 0;
  bool mDelayRefreshPos = false;
  std::vector<engine::Vector3> mTargetList;

  YELVO_FIELDS(MovingItem, engine::Component, mTotalTime, Type, IsLocal, mDelay, mDelayRefreshPos)

 protected:
  void Update() override;

 private:
  engine::Vector3 CurrentPosition() const;
  void WritePosition(engine::Vector3 p);
  // Set while the move follows an object, so that a target destroyed mid-move is told apart from a
  // point move (the object then holds its place instead of heading for the stored point).
  bool followsTarget_ = false;
};

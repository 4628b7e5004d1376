#include "wordpuzzle/MovingItem.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

void MovingItem::Move2Target(engine::Vector3 targetPosition, bool isLocal, OnMoveOver onMoveOver, float time,
                             float delay, bool delayRefreshPos) {
  mTargetPosition = targetPosition;
  // mTarget is left as it is: a point move that replaces an object move in progress still chases that
  // object (a move's end lets its target go).
  SetMoveInfo(isLocal, std::move(onMoveOver), time, delay, delayRefreshPos);
}

void MovingItem::Move2Target(engine::Transform* target, bool isLocal, OnMoveOver onMoveOver, float time, float delay) {
  mTarget = target;
  followsTarget_ = target != nullptr;
  SetMoveInfo(isLocal, std::move(onMoveOver), time, delay, false);
}

void MovingItem::SetMoveInfo(bool isLocal, OnMoveOver onMoveOver, float time, float delay, bool delayRefreshPos) {
  mCurTime = 0;
  mEnable = true;
  IsLocal = isLocal;
  mOriginPosition = CurrentPosition();
  mCallback = std::move(onMoveOver);
  // A duration or delay that is not a number would never compare as reached: treat it as none.
  mTotalTime = std::isfinite(time) ? time : 0.0f;
  mDelay = std::isfinite(delay) ? delay : 0.0f;
  mDelayRefreshPos = delayRefreshPos;
  mTargetList.clear();
}

engine::Vector3 MovingItem::CurrentPosition() const {
  return IsLocal ? transform().localPosition() : transform().position();
}

void MovingItem::WritePosition(engine::Vector3 p) {
  if (IsLocal) {
    transform().set_localPosition(p);
  } else {
    transform().set_position(p);
  }
}

void MovingItem::Update() {
  if (!mEnable) return;
  const float dt = engine::Time::deltaTime();
  if (mDelay > 0) {
    mCurTime += dt;
    if (mCurTime >= mDelay) {
      if (mDelayRefreshPos) mOriginPosition = CurrentPosition();
      mCurTime = 0;
      mDelay = 0;
    }
    return;
  }
  if (mCurTime >= mTotalTime) {
    mTarget = nullptr;
    followsTarget_ = false;
    mEnable = false;
    mTargetList.clear();
    // A copy: the callback may start a new move (replacing mCallback) or destroy this object.
    OnMoveOver done = mCallback;
    done.TryInvoke(this);
    return;
  }
  mCurTime += dt;
  if (Type != MovingType::Line) return;
  const float t = engine::Mathf::Clamp01(mCurTime / mTotalTime);
  if (followsTarget_) {
    engine::Transform* target = mTarget.Get();
    if (!target) return;  // the target is gone: stay put until the move's time is up
    const engine::Vector3 to = IsLocal ? target->localPosition() : target->position();
    WritePosition(engine::Vector3::Lerp(CurrentPosition(), to, t));
  } else {
    WritePosition(engine::Vector3::Lerp(mOriginPosition, mTargetPosition, t));
  }
}

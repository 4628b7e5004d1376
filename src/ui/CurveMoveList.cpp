/*
 * StartMove turns the list into waiting flights in mlist. Update moves them one by one into
 * templist and advances all those in templist every frame. A new StartMove drops whatever was
 * waiting or flying before it queues its own list.
 */
#include "ui/CurveMoveList.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace Orv {

CurveMoveList& CurveMoveList::GetEntity() {
  return engine::GameObject::Create("CurveMoveList").AddComponent<CurveMoveList>();
}

void CurveMoveList::StartMove(float duration, float interval, engine::Vector3 middle, engine::Vector3 end,
                              const std::vector<engine::Transform*>& list, CurveMove::TransformAction finish,
                              CurveMove::TransformAction start, bool ignoreZ) {
  engine::Debug::Log("====StartMove:");
  mintervalTime = interval;
  tempTime = 0;
  mlist.clear();
  templist.clear();
  if (list.empty()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    engine::Transform* t = list[i];
    if (t) t->SetAsLastSibling();
    CurveMove::TransformAction onFinish = finish;
    if (i + 1 == list.size()) {
      // The caller's finish runs before the holder is destroyed, so it can still use this
      // component.
      onFinish = CurveMove::TransformAction::Owned(this, "CurveMoveList.last", [this, finish](engine::Transform* tr) {
        finish(tr);
        engine::Destroy(&gameObject());
      });
    }
    mlist.push_back(std::make_shared<CurveMove>(t, middle, end, duration, onFinish, start, ignoreZ));
  }
  move = true;
}

void CurveMoveList::Update() {
  if (!move) return;
  const float dt = engine::Time::deltaTime();
  if (!mlist.empty()) {
    tempTime += dt;
    // The timer starts at 0, so the first flight also waits out the interval. At 0.04 s per frame
    // and an interval of 0.1, one leaves every third frame (0.12 > 0.1).
    if (tempTime > mintervalTime) {
      templist.push_back(mlist.front());
      mlist.erase(mlist.begin());
      tempTime = 0;
    }
  }
  // Finish actions may start or end flights: walk a copy.
  const auto flying = templist;
  for (const auto& f : flying) f->FrameUpdate(dt);
}

}  // namespace Orv

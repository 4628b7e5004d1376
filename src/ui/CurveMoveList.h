#pragma once
// Launches a list of objects on one curve, one after another at a fixed interval, and destroys its own
// scene object once the last one has landed. Lives on an object of its own (GetEntity); every flight
// shares the duration, so the last launched lands last. Frames advance on scaled time.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/CurveMove.h"

namespace Orv {

class CurveMoveList : public engine::Component {
 public:
  // A new root object "CurveMoveList" carrying the component.
  static CurveMoveList& GetEntity();

  // Prepares one flight per transform, in list order (each drawn on top of its siblings); the last
  // one's finish also destroys the holder. An empty list starts nothing and leaves the holder.
  void StartMove(float duration, float interval, engine::Vector3 middle, engine::Vector3 end,
                 const std::vector<engine::Transform*>& list, CurveMove::TransformAction finish,
                 CurveMove::TransformAction start, bool ignoreZ);

  std::vector<std::shared_ptr<CurveMove>> mlist;
  std::vector<std::shared_ptr<CurveMove>> templist;
  bool move = false;
  float mintervalTime = 0;
  float tempTime = 0;

 protected:
  void Update() override;
};

}  // namespace Orv

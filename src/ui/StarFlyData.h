#pragma once
// What a view hands the top bar to fly stars or power points to its counters: how many icons, the
// scale they shrink to on the way, where they land and the icon template with its trail. Without a
// template nothing flies.
#include "engine/scene/Callback.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

namespace Orv {

enum class FlyType : int { Type_Star = 0, Type_Power = 1 };

struct StarFlyData {
  FlyType flyType = FlyType::Type_Star;
  int StarNum = 1;
  float Scale = 1;
  engine::Vector3 EndPos;
  // Called as each icon lands, with true for the last one.
  engine::Callback<void(bool)> OnCompleteCallback;
  // A per-icon slot that the flights never read.
  engine::Action OnOneCompleteCallback;
  engine::Handle<engine::GameObject> effect_task_star_tuowei_1;

  // On the bus as the list [flyType, StarNum, Scale, x, y, z, effect, on a landing, on the last landing]:
  // the completion callback travels as two plain actions.
  engine::EventData ToEventData() const;
  // A payload that is not such a list gives data without an effect (nothing flies).
  static StarFlyData FromEventData(const engine::EventData& data);
};

}  // namespace Orv

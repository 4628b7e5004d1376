/*
 * Extends the trigger payload with the angle and the click flag in slots 1 and 2, so slot 0 still
 * reads as an EditParam.
 */
#include "debug/editor/RotateParam.h"

engine::EventData RotateParam::ToEventData() const {
  return engine::EventData::List{TriggerData(), engine::EventData(static_cast<int>(Angle)), engine::EventData(IsClick)};
}

RotateParam RotateParam::FromEventData(const engine::EventData& data) {
  RotateParam p;
  p.TriggerValue = TriggerFrom(Entry(data, 0));
  p.Angle = Entry(data, 1).AsInt();
  p.IsClick = Entry(data, 2).AsBool();
  return p;
}

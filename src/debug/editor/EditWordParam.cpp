/*
 * Converts an edited word and its two flags to a three-entry list and back; slots carry no names,
 * so both directions must keep one order.
 */
#include "debug/editor/EditWordParam.h"

#include "debug/editor/EditParam.h"

engine::EventData EditWordParam::ToEventData() const {
  return engine::EventData::List{engine::EventData(Word), engine::EventData(IsRotate), engine::EventData(IsMove)};
}

EditWordParam EditWordParam::FromEventData(const engine::EventData& data) {
  EditWordParam p;
  p.Word = EditParam::Entry(data, 0).AsString();
  p.IsRotate = EditParam::Entry(data, 1).AsBool();
  p.IsMove = EditParam::Entry(data, 2).AsBool();
  return p;
}

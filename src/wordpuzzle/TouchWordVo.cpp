/*
 * Turns a released swipe into the nested list the event bus carries and back; both directions rely
 * on the same three positions.
 */
#include "wordpuzzle/TouchWordVo.h"

engine::EventData TouchWordVo::ToEventData() const {
  engine::EventData::List touch;
  touch.reserve(TouchList.size());
  for (int i : TouchList) touch.emplace_back(i);
  return engine::EventData::List{engine::EventData(std::move(touch)), engine::EventData(Word),
                                 engine::EventData(static_cast<const engine::HandleBase&>(Preview))};
}

TouchWordVo TouchWordVo::FromEventData(const engine::EventData& data) {
  TouchWordVo vo;
  const auto& list = data.AsList();
  if (list.size() != 3) return vo;
  for (const auto& i : list[0].AsList()) vo.TouchList.push_back(i.AsInt());
  vo.Word = list[1].AsString();
  // The cast gives null for an object of another type, so Preview is then built from a null
  // pointer.
  vo.Preview = engine::Handle<engine::GameObject>(dynamic_cast<engine::GameObject*>(list[2].AsObject()));
  return vo;
}

#include "wordpuzzle/PlayKeyFxData.h"

namespace {

using Objects = std::vector<engine::Handle<engine::GameObject>>;

engine::EventData ToList(const Objects& objects) {
  engine::EventData::List out;
  out.reserve(objects.size());
  for (const auto& h : objects) out.emplace_back(static_cast<const engine::HandleBase&>(h));
  return engine::EventData(std::move(out));
}

Objects FromList(const engine::EventData& data) {
  Objects out;
  for (const auto& e : data.AsList()) out.emplace_back(dynamic_cast<engine::GameObject*>(e.AsObject()));
  return out;
}

}  // namespace

engine::EventData PlayKeyFxData::ToEventData() const {
  return engine::EventData::List{ToList(lockFxList), ToList(lockFrameList), ToList(letters)};
}

PlayKeyFxData PlayKeyFxData::FromEventData(const engine::EventData& data) {
  PlayKeyFxData out;
  const auto& list = data.AsList();
  if (list.size() != 3) return out;
  out.lockFxList = FromList(list[0]);
  out.lockFrameList = FromList(list[1]);
  out.letters = FromList(list[2]);
  return out;
}

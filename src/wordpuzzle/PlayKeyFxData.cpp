/*
 * Packs the key effect's three object lists into one nested event payload and unpacks them on the
 * receiving side, with the order of the lists as the only contract between the two.
 */
#include "wordpuzzle/PlayKeyFxData.h"

#include "wordpuzzle/GeneralLetter.h"

namespace {

template <class T>
engine::EventData ToList(const std::vector<engine::Handle<T>>& objects) {
  engine::EventData::List out;
  out.reserve(objects.size());
  for (const auto& h : objects) out.emplace_back(static_cast<const engine::HandleBase&>(h));
  return engine::EventData(std::move(out));
}

template <class T = engine::GameObject>
std::vector<engine::Handle<T>> FromList(const engine::EventData& data) {
  std::vector<engine::Handle<T>> out;
  // An object that is gone or of another type still adds an empty handle, so positions stay
  // aligned and the lock lists can be walked side by side.
  for (const auto& e : data.AsList()) out.emplace_back(dynamic_cast<T*>(e.AsObject()));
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
  out.letters = FromList<GeneralLetter>(list[2]);
  return out;
}

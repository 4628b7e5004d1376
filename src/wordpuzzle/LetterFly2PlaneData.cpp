/*
 * Packs a word's flight into the generic event payload and unpacks it again. Both directions rely
 * on the same order: word, points as x, y, z triples, then one landing action per letter. The last
 * flight is also kept in a shared slot.
 */
#include "wordpuzzle/LetterFly2PlaneData.h"

#include "engine/text/Utf8.h"

engine::EventData LetterFly2PlaneData::ToEventData() const {
  engine::EventData::List points;
  for (const auto& p : LetterPosList)
    points.emplace_back(engine::EventData::List{engine::EventData(p.x), engine::EventData(p.y), engine::EventData(p.z)});
  engine::EventData::List landings;
  if (EveryLetterFlyOver) {
    const size_t n = engine::Utf8::Length(Word);
    // Each action carries its own index and a copy of the callback: CAT gives three, calling f
    // with 0, 1 and 2.
    for (size_t i = 0; i < n; ++i)
      landings.emplace_back(engine::Action::Forever([f = EveryLetterFlyOver, i] { f(static_cast<int>(i)); },
                                                    "LetterFly2PlaneData.EveryLetterFlyOver"));
  }
  return engine::EventData::List{engine::EventData(Word), engine::EventData(std::move(points)),
                                 engine::EventData(std::move(landings))};
}

LetterFly2PlaneData LetterFly2PlaneData::FromEventData(const engine::EventData& data) {
  LetterFly2PlaneData d;
  const auto& list = data.AsList();
  // A payload of another shape yields an empty flight.
  if (list.size() != 3) return d;
  d.Word = list[0].AsString();
  for (const auto& p : list[1].AsList()) {
    const auto& xyz = p.AsList();
    if (xyz.size() == 3) d.LetterPosList.push_back({xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()});
  }
  std::vector<engine::Action> landings;
  for (const auto& a : list[2].AsList())
    if (const engine::Action* act = a.AsAction()) landings.push_back(*act);
  // Without landing actions the callback stays unset, as it was on the sending side.
  if (!landings.empty())
    d.EveryLetterFlyOver = [landings](int i) {
      // An index outside the list is ignored.
      if (i >= 0 && static_cast<size_t>(i) < landings.size()) landings[static_cast<size_t>(i)]();
    };
  return d;
}

#include "engine/base/Singleton.h"

namespace {
struct LastFlight {
  std::shared_ptr<LetterFly2PlaneData> data;
};
}  // namespace

// Returned by reference so callers can replace it; null until one is stored.
std::shared_ptr<LetterFly2PlaneData>& LetterFly2PlaneData::Last() { return engine::Singleton<LastFlight>::Instance().data; }

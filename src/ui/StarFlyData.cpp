/*
 * Packs a flight request into a list of nine event values and unpacks it again. Both methods
 * depend on the same fixed order, so a change to one index must be made in both. The bool callback
 * cannot travel as it is: it is split into one action for false and one for true, then joined
 * again on the receiving side.
 */
#include "ui/StarFlyData.h"

namespace Orv {

engine::EventData StarFlyData::ToEventData() const {
  // The actions capture this copy by value, so they do not depend on the struct staying alive.
  const engine::Callback<void(bool)> cb = OnCompleteCallback;
  const engine::CallbackKey& key = cb.Key();
  // The suffixes give the two actions distinct keys under the same target.
  const engine::Action each(cb.Owner(), {key.target, key.key + ".each"}, [cb] { cb(false); });
  const engine::Action last(cb.Owner(), {key.target, key.key + ".last"}, [cb] { cb(true); });
  return engine::EventData::List{static_cast<int>(flyType), StarNum, Scale, EndPos.x, EndPos.y, EndPos.z,
                                 engine::EventData(engine::HandleBase(effect_task_star_tuowei_1.Get())),
                                 cb ? engine::EventData(each) : engine::EventData(),
                                 cb ? engine::EventData(last) : engine::EventData()};
}

StarFlyData StarFlyData::FromEventData(const engine::EventData& data) {
  StarFlyData out;
  const engine::EventData::List& l = data.AsList();
  // Checked before any index is read; index 8 is the highest one used.
  if (l.size() < 9) return out;
  out.flyType = static_cast<FlyType>(l[0].AsInt());
  out.StarNum = l[1].AsInt();
  out.Scale = l[2].AsFloat(1);
  out.EndPos = {l[3].AsFloat(), l[4].AsFloat(), l[5].AsFloat()};
  out.effect_task_star_tuowei_1 = engine::Handle<engine::GameObject>(l[6].As<engine::GameObject>());
  const engine::Action* each = l[7].AsAction();
  const engine::Action* last = l[8].AsAction();
  if (each || last) {
    const engine::Action e = each ? *each : engine::Action{}, z = last ? *last : engine::Action{};
    out.OnCompleteCallback = engine::Callback<void(bool)>::Forever([e, z](bool isLast) { isLast ? z() : e(); });
  }
  return out;
}

}  // namespace Orv

/*
 * Packs a back target into a two-part event list, view first and action second, and unpacks it
 * again.
 */
#include "home/TopUIViewCloseData.h"

engine::EventData TopUIViewCloseData::ToEventData() const {
  return engine::EventData(engine::EventData::List{engine::EventData(engine::HandleBase(viewLogic.Get())), engine::EventData(callBack)});
}

TopUIViewCloseData TopUIViewCloseData::FromEventData(const engine::EventData& data) {
  TopUIViewCloseData out;
  const engine::EventData::List& parts = data.AsList();
  // A part missing from the list leaves its field at the default.
  if (!parts.empty()) out.viewLogic = engine::Handle<Orv::BaseViewLogic>(parts[0].As<Orv::BaseViewLogic>());
  if (parts.size() > 1)
    if (const engine::Action* a = parts[1].AsAction()) out.callBack = *a;
  return out;
}

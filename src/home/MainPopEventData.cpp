/*
 * Turns the three flags into a positional list and back. The order of the list is the contract
 * between both functions, and a length other than three gives the defaults.
 */
#include "home/MainPopEventData.h"

engine::EventData MainPopEventData::ToEventData() const {
  return engine::EventData::List{isDelay, isUpdata, isFromSuccessView};
}

MainPopEventData MainPopEventData::FromEventData(const engine::EventData& data) {
  MainPopEventData out;
  const engine::EventData::List& list = data.AsList();
  if (list.size() != 3) return out;
  out.isDelay = list[0].AsBool();
  out.isUpdata = list[1].AsBool();
  out.isFromSuccessView = list[2].AsBool();
  return out;
}

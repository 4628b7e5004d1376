/*
 * Packs a request into the two-element list the bus carries and unpacks it again; a list of
 * another length yields the default cell, without a key.
 */
#include "home/MainUIViewSubCell.h"

engine::EventData MainUIViewSubCell::ToEventData() const {
  return engine::EventData::List{engine::EventData(static_cast<engine::HandleBase>(cKey)),
                                 static_cast<int>(visibleType)};
}

MainUIViewSubCell MainUIViewSubCell::FromEventData(const engine::EventData& data) {
  MainUIViewSubCell cell;
  const engine::EventData::List& list = data.AsList();
  if (list.size() != 2) return cell;
  cell.cKey = list[0].As<engine::GameObject>();
  // Only 0 reads as EMPTY; every other number becomes ALL.
  cell.visibleType = list[1].AsInt() == 0 ? MainUIInfoType::EMPTY : MainUIInfoType::ALL;
  return cell;
}

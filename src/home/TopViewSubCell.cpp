/*
 * Turns a top-bar request into a bus payload and back; both directions rely on the same order of
 * key, items and data, as the reader goes by position.
 */
#include "home/TopViewSubCell.h"

engine::EventData TopViewSubCell::ToEventData() const {
  engine::EventData::List items;
  for (TopUIInfoType t : uiList) items.emplace_back(static_cast<int>(t));
  engine::EventData::List data;
  for (const auto& [item, value] : uiDataDic) data.emplace_back(engine::EventData::List{item, value});
  return engine::EventData::List{engine::EventData(static_cast<engine::HandleBase>(cKey)), std::move(items),
                                 std::move(data)};
}

TopViewSubCell TopViewSubCell::FromEventData(const engine::EventData& data) {
  TopViewSubCell cell;
  const engine::EventData::List& list = data.AsList();
  // Any other length gives the empty request. A list holding items [2] and data [[4, 7]] becomes
  // uiList {COIN} and uiDataDic {(4, 7)}.
  if (list.size() != 3) return cell;
  cell.cKey = list[0].As<engine::GameObject>();
  for (const engine::EventData& item : list[1].AsList()) cell.uiList.push_back(static_cast<TopUIInfoType>(item.AsInt()));
  for (const engine::EventData& pair : list[2].AsList()) {
    const engine::EventData::List& kv = pair.AsList();
    if (kv.size() == 2) cell.uiDataDic.emplace_back(kv[0].AsInt(), kv[1].AsInt());
  }
  return cell;
}

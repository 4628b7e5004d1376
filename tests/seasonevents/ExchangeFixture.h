#pragma once
// A row of the exchange table for tests and a run of the event on it: the row goes into the loaded
// table (replacing its rows) and becomes the model's current row; the run is put in `state` with its
// start `elapsed` seconds before the game clock's now.
#include <string>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "seasonevents/ExchangeModel.h"

namespace yelvo::test {

struct ExchangeRowSpec {
  int id = 1;
  std::string time = "100|50";
  int task = 0;
  int item = 1009;
  std::string end = "1001|10";
  std::string boxes;
  std::string furniture = "0;0", doubleLeaf = "0;0", leaf = "0;0";
  std::string count = "2|4";
  // Skins of free prices at slots no player owns, so one is always affordable.
  std::string rewards = "2|9001|1|0;2|9002|1|0";
};

inline ExchangeRowSpec ExchangeRowWithItem(int item) {
  ExchangeRowSpec s;
  s.item = item;
  return s;
}

inline INoviceExchangeVO ExchangeRow(const ExchangeRowSpec& s = {}) {
  INoviceExchangeVO row;
  row.exchangeID = s.id;
  row.exchangeTime = s.time;
  row.exchangeTask = s.task;
  row.exchangeItem = s.item;
  row.exchangeEnd = s.end;
  row.StageReward = s.boxes;
  row.ExchangeA = s.furniture;
  row.ExchangeB = s.doubleLeaf;
  row.ExchangeC = s.leaf;
  row.exchangeCount = s.count;
  row.exchangeReward = s.rewards;
  return row;
}

inline void SetExchangeRows(const std::vector<INoviceExchangeVO>& rows) {
  StaticDataManager::GetInstance().ExchangeDataList.list = rows;
}

// The row as the table's only row and the current one, the run in `state` (0 leaves it unstarted).
inline ExchangeModel& RunExchange(int state, const ExchangeRowSpec& spec = {}, int64_t elapsed = 0) {
  ExchangeModel& model = *ObjectManager::GetInstance().exchangeModel;
  SetExchangeRows({ExchangeRow(spec)});
  model.mCurrentConfig = ExchangeRow(spec);
  model.exchangeVo = NoviceExchangeVO();
  model.exchangeVo.activityState = state;
  model.exchangeVo.exchangeCongifId = spec.id;
  model.exchangeVo.openTime = state == 0 ? -1 : Orv::TimeManager::GetTimeStamp(true) - elapsed;
  model.exchangeVo.exchangeIndex = state == 0 ? -1 : 0;
  return model;
}

// A run of the data pack's first row, saved as a player's records and loaded: an hour in, one trade
// made, its three offers started `now`.
inline ExchangeModel& RunPackExchange(int64_t now) {
  ExchangeModel& model = *ObjectManager::GetInstance().exchangeModel;
  model.SaveItem(model.userNoviceExchangeKey,
                 R"({"exchangeCongifId":1,"activityState":1,"openTime":)" + std::to_string(now - 3600) + R"(,"exchangeIndex":1})");
  model.SaveItem(model.userNoviceExchangeShopKey,
                 R"({"exchangeDoubleStarTime":)" + std::to_string(now) + R"(,"exchangeFurnitureStarTime":)" + std::to_string(now) +
                     R"(,"exchangeLeafStarTime":)" + std::to_string(now) + "}");
  model.InitModel();
  return model;
}

}  // namespace yelvo::test

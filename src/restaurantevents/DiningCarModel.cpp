/*
 * Keeps the dining car's slot counts and progress, saving them on change, and answers whether the
 * event may open.
 */
#include <algorithm>
#include "restaurantevents/DiningCarModel.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "platform/ABTestManager.h"
#include "seasonevents/ExchangeModel.h"
#include "engine/text/NumberFormat.h"

void DiningCarModel::SaveCurrentLocalMark() { Orv::CallTrace::Record("DiningCarModel.SaveCurrentLocalMark"); }

void DiningCarModel::UpdateLocalMarkData(bool forced) {
  Orv::CallTrace::Record("DiningCarModel.UpdateLocalMarkData(" + engine::NumberFormat::ToString(forced) + ")");
}

bool DiningCarModel::AddOwnDataByIdx(int idx, int32_t delta) {
  if (idx < 0 || idx >= static_cast<int>(ownData.size())) return false;
  // A count of 2 with a delta of -5 is stored as 0.
  ownData[idx] = std::max(0, ownData[idx] + delta);
  std::string text;
  for (int32_t n : ownData) text += (text.empty() ? "" : ",") + std::to_string(n);
  // The whole list is saved each time, for example as "[0,2,0,0,1]".
  SaveItem("DiningCarOwnData", "[" + text + "]");
  return true;
}

void DiningCarModel::SetDiningCarProgressNum(int32_t value) {
  if (!holdsActivity) return;
  progressNum = value;
  SaveItem("DiningCarProgressNum", std::to_string(value));
}

bool DiningCarModel::CheckOpen() const {
  const ExchangeModel* exchange = ObjectManager::GetInstance().exchangeModel.get();
  const int32_t state = exchange ? exchange->GetStatus() : 0;
  // Exchange states 1 and 2 block the event outside group 3. Otherwise checkOpen decides, as it
  // does without an exchange model, which counts as state 0.
  if ((state == 1 || state == 2) && ABTestManager::GetActivityTag() != 3) return false;
  return checkOpen;
}

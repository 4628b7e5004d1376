#include "skins/CosplayDataModel.h"

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "server/ServerManager.h"
#include "town/TownSlotVO.h"

void CosplayDataModel::InitModel() { Orv::CallTrace::Record("CosplayDataModel.InitModel"); }

const CosplayRewardVO* CosplayDataModel::GetCosplayRewardVOByAreaId(int areaId) const {
  for (const CosplayRewardVO& row : StaticDataManager::GetInstance().CosplayReward.list)
    if (row.areaID == areaId) return &row;
  return nullptr;
}

bool CosplayDataModel::CheckCosplayRewardComplete(int areaId, int boxIndex, const ItemVO*) const {
  return claimableBoxes.count({areaId, boxIndex}) != 0;
}

std::string CosplayDataModel::GetLastCosplayId(int slotId) const {
  auto it = ownedSkins.find(slotId);
  if (it == ownedSkins.end() || it->second.empty()) return {};
  return std::to_string(it->second.back());
}

void CosplayDataModel::SaveSlotCosplayToServer(int slotId, const TownSlotVO& vo) {
  int value = 0;
  if (vo.curCosplayId > 0)
    value = vo.curCosplayId;
  else if (vo.slotAtionCmd == SlotAtionCmd::Slot_Delete && !vo.cmdData.empty())
    value = 999 + static_cast<int>(vo.cmdData.size());
  if (value < 1) return;
  auto it = serverSlotSkins.find(slotId);
  if (it != serverSlotSkins.end() && it->second == value) return;
  serverSlotSkins[slotId] = value;
  ServerManager::Instance().UpdateDataToServer("skins", "{\"" + std::to_string(slotId) + "\":" + std::to_string(value) + "}");
}

void CosplayDataModel::SaveCosplaySlot(int slotId, int cosplayId, bool play) {
  Orv::CallTrace::Record("CosplayDataModel.SaveCosplaySlot(" + std::to_string(slotId) + "," + std::to_string(cosplayId) +
                         "," + (play ? "1" : "0") + ")");
  revealedSkins[{slotId, cosplayId}] = play;
  auto& list = ownedSkins[slotId];
  for (int id : list)
    if (id == cosplayId) return;
  list.push_back(cosplayId);
}

namespace {
void Note(const std::string& call, const std::string& value) { Orv::CallTrace::Record("CosplayDataModel." + call + "(" + value + ")"); }
}  // namespace

void CosplayDataModel::SyncCosplayServerData(const std::string& value) { Note("SyncCosplayServerData", value); }
void CosplayDataModel::DataConflictChangeSlot(const std::string& value) { Note("DataConflictChangeSlot", value); }
std::string CosplayDataModel::GetCosplayDataToServer() {
  std::string out = "{";
  for (const auto& [slot, ids] : ownedSkins) {
    if (out.size() > 1) out += ",";
    std::string joined;
    for (int id : ids) joined += (joined.empty() ? "" : ",") + std::to_string(id);
    out += "\"" + std::to_string(slot) + "\":\"" + joined + "\"";
  }
  return out + "}";
}
void CosplayDataModel::SyncTownIDServerData(const std::string& value) { Note("SyncTownIDServerData", value); }
void CosplayDataModel::DataConflictChangeTownID(const std::string& value) { Note("DataConflictChangeTownID", value); }
std::optional<std::string> CosplayDataModel::GetTownIDDataToServer() {
  if (cosplayRewardDataVO.cAreaID <= 0) return std::nullopt;
  return std::to_string(cosplayRewardDataVO.cAreaID);
}
void CosplayDataModel::SyncTownRewardServerData(const std::string& value) { Note("SyncTownRewardServerData", value); }
void CosplayDataModel::DataConflictChangeTownReward(const std::string& value) { Note("DataConflictChangeTownReward", value); }
std::optional<std::string> CosplayDataModel::GetTownRewardDataToServer() { return std::nullopt; }

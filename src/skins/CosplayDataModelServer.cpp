// The skin model's server data keys: "slots" (owned skins per slot, joined by ","), "skins" (the current
// skin of a slot, or a delete marker), "area" (the decoration area) and "rewards" (its claimed boxes).
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticInit.h"
#include "platform/UserTagModel.h"
#include "server/ServerManager.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownSlotItem.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotVO.h"

namespace {
// Rows with this specialLogic use a delete marker that names one child; for other rows the marker
// counts children from 1000 up. ApplyDeleteMarker reads and SaveSlotCosplayToServer writes by the
// same split, so the two must change together.
constexpr int kCosplayTownClearLogic = static_cast<int>(ITownSlotType::SpecialHandle_TownClear);

// The server value as a JSON value of the wanted shape; none (logged) for anything else.
std::optional<engine::json::Value> CosplayServerValue(const std::string& key, const std::string& text,
                                                      bool (engine::json::Value::*shape)() const noexcept) {
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !(v.*shape)()) {
    engine::Debug::LogWarning("CosplayDataModel: the server's \"" + key + "\" does not read (" + text +
                              "); nothing changed");
    return std::nullopt;
  }
  return v;
}

// Slot ids travel as object keys.
std::optional<int> CosplaySlotKey(const std::string& key, const std::string& dataKey) {
  int32_t slot = 0;
  if (engine::Strings::TryParse(key, slot)) return slot;
  engine::Debug::LogWarning("CosplayDataModel: the server's \"" + dataKey + "\" names slot \"" + key +
                            "\", which is no slot id; skipped");
  return std::nullopt;
}

void CosplayLogTook(const std::string& what, float started) {
  engine::Debug::Log("CosplayDataModel." + what + " took " +
                     std::to_string(static_cast<int>((engine::Time::realtimeSinceStartup() - started) * 1000)) + " ms");
}

// The object of the last server save of a data key; an empty object when there is none.
engine::json::Value CosplayLastServerSave(const std::string& key) {
  engine::json::Value v;
  const std::string text = ServerManager::Instance().GetServerDataByKey(key);
  if (text.empty() || !engine::json::TryParseQuiet(text, v) || !v.is_object()) return engine::json::Value::object();
  return v;
}

// Updates for a single slot travel as an object with one key, so slot 12 with value 3 becomes
// {"12":3}.
std::string CosplayOneSlot(int slotId, const engine::json::Value& value) {
  engine::json::Value obj = engine::json::Value::object();
  obj[std::to_string(slotId)] = value;
  return engine::json::Dump(obj);
}
}  // namespace

void CosplayDataModel::SyncCosplayServerData(const std::string& value) {
  const float started = engine::Time::realtimeSinceStartup();
  engine::Debug::Log("CosplayDataModel.SyncCosplayServerData " + value);
  if (value.empty()) return;
  const auto obj = CosplayServerValue("slots", value, &engine::json::Value::is_object);
  if (!obj) return;
  for (const auto& [key, skins] : obj->items()) {
    const std::optional<int> slot = CosplaySlotKey(key, "slots");
    if (!slot) continue;
    if (!skins.is_string()) {
      engine::Debug::LogWarning("CosplayDataModel: the server's \"slots\" of slot " + key + " is no text; skipped");
      continue;
    }
    const std::string server = skins.get<std::string>();
    // A slot unknown here takes the server's list as it stands, with only the separator changed:
    // "3,5" is stored as "3;5".
    if (!cosplayMap.contains(*slot)) {
      cosplayMap.insert_or_assign(*slot, engine::Strings::Replace(server, ",", ";"));
      continue;
    }
    // Merging keeps the local order and puts skins known only to the server behind it: local "3;1"
    // and server "1,5" give "3;1;5". Nothing owned locally is lost when the server's list is
    // shorter.
    std::vector<std::string> pieces = GetSlotCosplayIdsBySplite(*slot);
    for (const std::string& piece : engine::Strings::Split(server, ','))
      if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) pieces.push_back(piece);
    cosplayMap.insert_or_assign(*slot, engine::Strings::Join(";", pieces));
  }
  // Saving and rebuilding wait until the loop is done, so both see every merged slot and run once
  // per server value.
  SaveCosplayMapData();
  InitOwnCosplayAnimList();
  if (UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get()) tags->InitOldPlayCosplayTagBuyNum();
  CosplayLogTook("SyncCosplayServerData", started);
}

void CosplayDataModel::SyncSlotCosplayServerData(const std::string& value) {
  const float started = engine::Time::realtimeSinceStartup();
  engine::Debug::Log("CosplayDataModel.SyncSlotCosplayServerData " + value);
  if (value.empty()) return;
  const auto obj = CosplayServerValue("skins", value, &engine::json::Value::is_object);
  if (!obj) return;
  for (const auto& [key, skin] : obj->items()) {
    const std::optional<int> slot = CosplaySlotKey(key, "skins");
    if (!slot) continue;
    if (!skin.is_number_integer()) {
      engine::Debug::LogWarning("CosplayDataModel: the server's \"skins\" of slot " + key + " is no whole number; skipped");
      continue;
    }
    const int v = skin.get<int>();
    // Three ranges share this number: below 1 is ignored, 1 to 999 is a skin to show, and 1000
    // upward is a delete marker.
    if (v < 1) continue;
    if (v >= kDeleteMarker)
      ApplyDeleteMarker(*slot, v);
    else
      ApplyServerSkin(*slot, v);
  }
  CosplayLogTook("SyncSlotCosplayServerData", started);
}

void CosplayDataModel::ApplyDeleteMarker(int slotId, int value) {
  const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId);
  TownModel* town = ObjectManager::GetInstance().townModel.get();
  if (!row || !town) {
    // Without the row the children to delete are not known: the record stays as it is.
    engine::Debug::LogWarning("CosplayDataModel: the server's \"skins\" marks slot " + std::to_string(slotId) +
                              ", which has no row, for deletion; skipped");
    return;
  }
  TownSlotVO vo;
  // Working on a copy of the stored record keeps the fields not set below; a slot without a record
  // starts from a default one, which is why the id is set afterwards.
  if (const TownSlotVO* stored = town->GetSlotVOById(slotId)) vo = *stored;
  vo.id = slotId;
  vo.ClearCmdData();
  // A cleaning row stops at the marker itself, so 1003 deletes child 3 alone. Other rows count
  // down to 1000, so 1002 deletes children 2, 1 and 0.
  const int last = row->specialLogic == kCosplayTownClearLogic ? value : kDeleteMarker;
  for (int i = value; i >= last; --i)
    vo.cmdData.push_back(TownSlotPair{row->themePre + std::to_string(i - kDeleteMarker), "", SlotAtionCmd::Slot_Delete});
  town->SaveSlotByServerData(slotId, vo);
}

void CosplayDataModel::ApplyServerSkin(int slotId, int value) {
  TownModel* town = ObjectManager::GetInstance().townModel.get();
  if (!town) return;
  TownSlotVO vo;
  if (const TownSlotVO* stored = town->GetSlotVOById(slotId)) vo = *stored;
  vo.id = slotId;
  vo.BuildStatus = SlotBuildStatus::SBS_COSPLAYED;
  vo.curCosplayId = value;
  // Without a row the status and skin are still saved; only the display command is left out, since
  // its key starts with the row's themePre.
  if (const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId)) {
    std::string key = row->themePre + std::to_string(value);
    const std::string suffix = TownSlotSpecialHandle::ExecuteHandleRetT(slotId);
    if (!suffix.empty()) key += suffix;
    vo.cmdData.push_back(TownSlotPair{key, "", SlotAtionCmd::Slot_CosplayStatic});
  }
  town->SaveSlotByServerData(slotId, vo);
  // Also records the skin as owned; passing true marks its reveal as already shown, so a skin from
  // the server does not count as new.
  SaveCosplaySlot(slotId, value, true);
}

void CosplayDataModel::SyncTownIDServerData(const std::string& value) {
  const float started = engine::Time::realtimeSinceStartup();
  engine::Debug::Log("CosplayDataModel.SyncTownIDServerData " + value);
  const auto v = CosplayServerValue("area", value, &engine::json::Value::is_number_integer);
  if (!v) return;
  const int area = v->get<int>();
  if (area > 0 && area != cosplayRewardDataVO.cAreaID) {
    cosplayRewardDataVO.cAreaID = area;
    SaveCosplayRewardData();
  }
  CosplayLogTook("SyncTownIDServerData", started);
}

void CosplayDataModel::SyncTownRewardServerData(const std::string& value) {
  const float started = engine::Time::realtimeSinceStartup();
  engine::Debug::Log("CosplayDataModel.SyncTownRewardServerData " + value);
  if (value.empty()) return;
  const auto list = CosplayServerValue("rewards", value, &engine::json::Value::is_array);
  if (!list) return;
  std::vector<std::string> pieces;
  // One bad element drops the whole list: the pieces are gathered first and the claimed boxes are
  // assigned only after the loop.
  for (const auto& e : *list) {
    if (!e.is_number_integer()) {
      engine::Debug::LogWarning("CosplayDataModel: the server's \"rewards\" holds " + e.dump() +
                                ", which is no box number; nothing changed");
      return;
    }
    pieces.push_back(std::to_string(e.get<int>()));
  }
  const std::string joined = engine::Strings::Join(";", pieces);
  // The server's list replaces the local one instead of being merged: [1,3] is stored as "1;3". An
  // empty array changes nothing, so boxes claimed locally stay claimed.
  if (!joined.empty()) {
    cosplayRewardDataVO.rewardPro = joined;
    SaveCosplayRewardData();
  }
  CosplayLogTook("SyncTownRewardServerData", started);
}

std::optional<std::string> CosplayDataModel::GetCosplayDataToServer() const {
  engine::json::Value obj = engine::json::Value::object();
  for (const auto& [slot, text] : cosplayMap) obj[std::to_string(slot)] = engine::Strings::Replace(text, ";", ",");
  AnalyticInit::GetLocalDataAnalytic(2);
  return engine::json::Dump(obj);
}

std::optional<std::string> CosplayDataModel::GetTownIDDataToServer() const { return std::to_string(cosplayRewardDataVO.cAreaID); }

std::optional<std::string> CosplayDataModel::GetTownRewardDataToServer() const {
  AnalyticInit::GetLocalDataAnalytic(8);
  return engine::json::Dump(engine::json::Value(RewardNumbers()));
}

void CosplayDataModel::DataConflictChangeSlot(const std::string&) {
  // GetCosplayDataToServer gives {} for an empty map rather than none, so this test is what keeps
  // an empty object from being queued.
  if (cosplayMap.empty()) return;
  if (const auto full = GetCosplayDataToServer()) ServerManager::Instance().UpdateDataToServer("slots", *full);
}

void CosplayDataModel::DataConflictChangeTownID(const std::string&) {
  ServerManager::Instance().UpdateDataToServer("area", std::to_string(cosplayRewardDataVO.cAreaID));
}

void CosplayDataModel::DataConflictChangeTownReward(const std::string&) {
  const std::vector<int> boxes = RewardNumbers();
  // An empty list is not queued here, whereas QueueAreaAndRewards sends its list even when it is
  // empty.
  if (!boxes.empty()) ServerManager::Instance().UpdateDataToServer("rewards", engine::json::Dump(engine::json::Value(boxes)));
}

void CosplayDataModel::QueueAreaAndRewards() const {
  ServerManager& server = ServerManager::Instance();
  server.UpdateDataToServer("area", std::to_string(cosplayRewardDataVO.cAreaID));
  server.UpdateDataToServer("rewards", engine::json::Dump(engine::json::Value(RewardNumbers())));
}

// Queues just this one skin, not the slot's whole list, and nothing if the last server save
// already has it. With "3,5" saved for slot 12, skin 5 is skipped and skin 7 queues {"12":"7"}.
void CosplayDataModel::SaveCosplyToServer(int slotId, const std::string& cosplayId) {
  const engine::json::Value last = CosplayLastServerSave("slots");
  const std::string key = std::to_string(slotId);
  // The contains test must precede the lookup: last is const, and nlohmann's const operator[] has
  // undefined behaviour for a missing key.
  if (last.contains(key) && last[key].is_string()) {
    const std::vector<std::string> pieces = engine::Strings::Split(last[key].get<std::string>(), ',');
    if (std::find(pieces.begin(), pieces.end(), cosplayId) != pieces.end()) return;
  }
  ServerManager::Instance().UpdateDataToServer("slots", CosplayOneSlot(slotId, cosplayId));
}

// Derives one number from the record: the current skin if it has one, otherwise a delete marker if
// the slot is being deleted. Any other state sends nothing.
void CosplayDataModel::SaveSlotCosplayToServer(int slotId, const TownSlotVO* vo) {
  const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId);
  if (!vo || !row) return;
  int value = 0;
  if (const std::string* key = vo->GetCurCosplayValue()) {
    // The prefix goes before the cut at "_", so an underscore inside themePre does no harm: with
    // themePre "a_", "a_3_x" becomes "3_x" and then "3". Without an underscore find gives npos and
    // the whole rest is kept.
    std::string rest = engine::Strings::Replace(*key, row->themePre, "");
    rest = rest.substr(0, rest.find('_'));
    int32_t skin = 0;
    if (!engine::Strings::TryParse(rest, skin) || skin < 1) return;
    value = skin;
  } else {
    if (vo->cmdData.empty() || vo->slotAtionCmd != SlotAtionCmd::Slot_Delete) return;
    if (row->specialLogic == kCosplayTownClearLogic) {
      // Below 1 the marker would fall under 1000 and read back as a skin.
      if (vo->curCosplayId < 1) {
        engine::Debug::LogWarning("CosplayDataModel: cleaning slot " + std::to_string(slotId) + " has no skin (" +
                                  std::to_string(vo->curCosplayId) + "); no \"skins\" value is sent");
        return;
      }
      // Skin 4 gives 1004, which ApplyDeleteMarker turns back into the single child 4.
      value = vo->curCosplayId + kDeleteMarker;
    } else {
      // The marker carries the number of commands: three give 1002, which reads back as children
      // 2, 1 and 0. cmdData is not empty here, so the value is at least 1000.
      value = kDeleteMarker - 1 + static_cast<int>(vo->cmdData.size());
    }
  }
  if (!isNeedUpload(slotId, value)) return;
  ServerManager::Instance().UpdateDataToServer("skins", CosplayOneSlot(slotId, value));
}

// A slot missing from the last save, or held there as anything but a whole number, counts as
// different and is uploaded.
bool CosplayDataModel::isNeedUpload(int slotId, int value) const {
  const engine::json::Value last = CosplayLastServerSave("skins");
  const std::string key = std::to_string(slotId);
  return !(last.contains(key) && last[key].is_number_integer() && last[key].get<int>() == value);
}

// The raw number comes back, so a result of 1000 or more is a delete marker and not a skin. The
// fallback of 1 also covers a value that is no whole number.
int CosplayDataModel::GetSlotCosplayIdByServerData(int slotId) const {
  const engine::json::Value last = CosplayLastServerSave("skins");
  const std::string key = std::to_string(slotId);
  if (!last.contains(key) || !last[key].is_number_integer()) return 1;
  return last[key].get<int>();
}

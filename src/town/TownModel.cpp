/*
 * Holds the town and building-slot records in memory, reading them from local storage and writing
 * each change back. InitModel fills townVoList first and slotVOdic second; the setters then look a
 * record up, change it in place and end with SaveTownMap or SaveSlot, without which the change
 * would live only in memory. Data from the server takes the opposite path: SyncOpenAreaServerData
 * rebuilds the town list from a flat map of part names. Town switching runs behind a cloud cover
 * and hands the loading itself to TownMapCtrl.
 */
#include "town/TownModel.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "characters/AnimalMrg.h"
#include "boot/LoginVideoLogic.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/AnalyticInit.h"
#include "server/ServerManager.h"
#include "skins/CosplayDataModel.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/ITownMapArea.h"
#include "town/ITownSlotItem.h"
#include "town/TownMapCtrl.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "town/UISwitchMapSliderLogic.h"
#include "ui/ViewManager.h"

namespace {
// Condition ids for town 1: the first leads to isUnLock, the second to isCanOpen, and the map
// guide needs both.
constexpr int kTownOneUnlockCondition = 16;
constexpr int kTownOneOpenCondition = 17;

CosplayDataModel* Cosplay() { return ObjectManager::GetInstance().cosplayDataModel.get(); }
}  // namespace

// Falls back in steps: the array under TOWN_MAP_KEY, then the single record under TOWN_KEY, then a
// default TownVO. Text that does not parse to an array counts as no save, so the list always ends
// up with at least one town.
void TownModel::InitModel() {
  Orv::CallTrace::Record("TownModel.InitModel");
  const std::string saved = GetItem(std::string(TOWN_MAP_KEY)).value_or("");
  if (!saved.empty()) {
    engine::json::Value arr;
    if (engine::json::TryParse(saved, arr, TOWN_MAP_KEY) && arr.is_array()) {
      townVoList.emplace();
      for (const auto& v : arr) {
        TownVO t;
        t.FromValue(v);
        townVoList->push_back(std::move(t));
      }
    }
  }
  // A saved "[]" leaves the list present but empty, so emptiness is tested separately from the
  // missing list.
  if (!townVoList) townVoList.emplace();
  if (townVoList->empty()) {
    TownVO t;
    const std::string old = GetItem(std::string(TOWN_KEY)).value_or("");
    engine::json::Value v;
    if (!old.empty() && engine::json::TryParse(old, v, TOWN_KEY)) t.FromValue(v);
    townVoList->push_back(std::move(t));
  }
  // Town 2 gets both flags whatever the save says. Town 1 loses both when it has no mapParts at
  // all; a list that is present but empty does not count as missing.
  for (TownVO& t : *townVoList) {
    if (t.townID == 2) {
      t.isCanOpen = true;
      t.isUnLock = true;
    } else if (t.townID == 1 && !t.mapParts) {
      t.isCanOpen = false;
      t.isUnLock = false;
    }
  }
  // Has to follow the flag pass, because it reads isUnLock: a town unlocked in an earlier session
  // must not have its unlock animation pending again.
  for (TownVO& t : *townVoList)
    if (IsUnLockMapByTownID(t.townID)) t.unLockAnimFinish = true;
  InitSlotData();
  // Stores the corrected list, which also carries a record read from TOWN_KEY over to
  // TOWN_MAP_KEY; the old key stays as it is.
  SaveTownMap();
}

// Makes a record for each slot row of the story data, saved or not, so later lookups by a known
// slot id find one.
void TownModel::InitSlotData() {
  for (ITownSlotItem* row : StoryDataManager::GetInstance().GetAllTownSlot()) {
    const std::string text = GetItem(_getSlotKey(row->id)).value_or("");
    TownSlotVO vo;
    if (text.empty() || !vo.FromJsonOverwrite(text)) vo.id = row->id;
    // Set again even after a successful parse: the row's id wins over an id in the stored text,
    // which keeps the record's id equal to its dictionary key.
    vo.id = row->id;
    // Only the last command is converted, and it gives up its value afterwards; earlier commands
    // are left as loaded.
    if (!vo.cmdData.empty()) {
      vo.cmdData.back().ConvertToCmd();
      vo.cmdData.back().value.clear();
    }
    // The record goes into the dictionary before its skin is looked up, because
    // GetCurCosplayIdBySlotId reads slotVOdic. A negative id there makes it fall back to the skin
    // model's last id. From here on only "stored" may be used, since vo has been moved from.
    slotVOdic.insert_or_assign(row->id, std::move(vo));
    TownSlotVO& stored = *slotVOdic.get(row->id);
    if (stored.curCosplayId < 0) stored.curCosplayId = GetCurCosplayIdBySlotId(row->id);
    SaveSlot(row->id, true);
  }
}

void TownModel::ChangeCurSlotDataByTownID() {
  // Town ids below 2 share the slot data of town 1: ids 0 and 1 both load 1, id 2 loads 2.
  const int t = TownMapCtrl::GetCurTownMapID();
  StoryDataManager::GetInstance().LoadSlotJsonDataByTownID(t < 2 ? 1 : t);
}

// Linear search in which the first match wins. The result points into townVoList, so it goes stale
// once the list grows or is rebuilt.
const TownVO* TownModel::FindTown(int townId) const {
  if (!townVoList) return nullptr;
  for (const TownVO& t : *townVoList)
    if (t.townID == townId) return &t;
  return nullptr;
}

// Reuses the const search; casting const away is valid because this overload runs on a non-const
// model.
TownVO* TownModel::FindTown(int townId) { return const_cast<TownVO*>(std::as_const(*this).FindTown(townId)); }

// An unknown town reads as locked; the two flag queries below answer false for it in the same way.
bool TownModel::IsUnLockMapByTownID(int townId) const {
  const TownVO* t = FindTown(townId);
  return t && t->isUnLock;
}

bool TownModel::IsCanOpenMapByTownID(int townId) const {
  const TownVO* t = FindTown(townId);
  return t && t->isCanOpen;
}

bool TownModel::IsUnLockAnimFinishByTownID(int townId) const {
  const TownVO* t = FindTown(townId);
  return t && t->unLockAnimFinish;
}

void TownModel::SetUnLockAnimFinishByTownID(int townId) {
  TownVO* t = FindTown(townId);
  if (!t) return;
  t->unLockAnimFinish = true;
  SaveTownMap();
}

// Null stands both for an unknown town and for one without a part list. Edits through the pointer
// are stored only by a later SaveTownMap.
std::vector<TKV>* TownModel::GetMapPartsByTownID(int townId) {
  TownVO* t = FindTown(townId);
  return t && t->mapParts ? &*t->mapParts : nullptr;
}

// No value means the town list does not exist; an empty vector means that it exists but no town
// has a part.
std::optional<std::vector<TKV>> TownModel::GetMapPartsAllUnLock() const {
  if (!townVoList) return std::nullopt;
  std::vector<TKV> out;
  for (const TownVO& t : *townVoList)
    if (t.mapParts) out.insert(out.end(), t.mapParts->begin(), t.mapParts->end());
  return out;
}

// Judges by the parts and not by isUnLock. Apart from town 1, a town needs two parts, or one whose
// v is not 0: a single part with v 0 gives false, a single part with v 3 gives true.
bool TownModel::IsUnlock_Map(int townId) const {
  if (townId == 1) return true;
  const TownVO* t = FindTown(townId);
  if (!t || !t->mapParts) return false;
  return t->mapParts->size() > 1 || (t->mapParts->size() == 1 && t->mapParts->front().v != 0);
}

bool TownModel::AreaIsOpen(const std::string& partName) const {
  if (!townVoList) return false;
  for (const TownVO& t : *townVoList)
    if (t.mapParts)
      for (const TKV& p : *t.mapParts)
        if (p.k == partName) return true;
  return false;
}

// Sets just one flag per call: isCanOpen when open is true, isUnLock otherwise. An unknown town
// gets a new record, and an empty partName records the flag without adding a part.
void TownModel::SaveMapPartsByTownID(int townId, const std::string& partName, int areaId, bool open) {
  if (!townVoList) townVoList.emplace();
  TownVO* t = FindTown(townId);
  if (!t) {
    TownVO n;
    n.townID = townId;
    townVoList->push_back(std::move(n));
    // Taken after the push, which may move the vector's elements.
    t = &townVoList->back();
  }
  if (!t->mapParts) t->mapParts.emplace();
  if (open)
    t->isCanOpen = true;
  else
    t->isUnLock = true;
  if (!partName.empty()) {
    // A part already listed is not added twice and keeps its earlier areaId.
    bool present = false;
    for (const TKV& p : *t->mapParts) present = present || p.k == partName;
    if (!present) t->mapParts->push_back({partName, areaId});
  }
  SaveTownMap();
}

void TownModel::SaveTownMap() {
  engine::json::Value arr = engine::json::Value::array();
  // Without a list an empty array is stored, which InitModel treats like no save.
  if (townVoList)
    for (const TownVO& t : *townVoList) arr.push_back(t.ToValue());
  SaveItem(std::string(TOWN_MAP_KEY), engine::json::Dump(arr));
  SaveOpenAreaToServer();
}

// Can be called repeatedly, as the end of each story does, because a flag that is already set
// makes OpenTownMapFunByTownID return. When both conditions turn true together, the unlock runs
// first and sends event 1, then the open finds the town unlocked and sends event 3.
void TownModel::IsCanOpenTownMapFunByCondition() {
  if (ConditionCtrl::GetConditionById(kTownOneUnlockCondition)) OpenTownMapFunByTownID(1, true);
  if (ConditionCtrl::GetConditionById(kTownOneOpenCondition)) OpenTownMapFunByTownID(1, false);
}

void TownModel::OpenTownMapFunByTownID(int townId, bool unlock) {
  // Both flags are read before the save changes one of them, since the event depends on the
  // earlier state. Unlocking sends 2 if the town could already be opened and 1 if not; opening
  // sends 3 if it was already unlocked and nothing if not.
  const bool u = IsUnLockMapByTownID(townId);
  const bool c = IsCanOpenMapByTownID(townId);
  int area = 0;
  const std::string basePart =
      TownMapCtrl::GetMapPartNameByEnum(TownMapCtrl::GetMapNameByMapIDAreaID(townId, 0), area).value_or("");
  int event = 0;
  if (unlock) {
    if (u) return;
    SaveMapPartsByTownID(townId, basePart, area, false);
    event = c ? 2 : 1;
  } else {
    if (c) return;
    SaveMapPartsByTownID(townId, basePart, area, true);
    event = u ? 3 : 0;
  }
  if (event != 0) Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::Open_TownMapBtn, event);
}

void TownModel::CheckMapGuide() {
  Orv::CallTrace::Record("TownModel.CheckMapGuide");
  if (ConditionCtrl::GetConditionById(kTownOneUnlockCondition) && ConditionCtrl::GetConditionById(kTownOneOpenCondition))
    GuideManager::Instance().CheckOpenGuideByInfo(GuideStartType::NewFunction,
                                                  static_cast<int>(GuideNewFunctionType::Map));
}

// Asking for the current town runs the action at once, with no cover and no loading.
void TownModel::OpenTownMapByTownID(int townId, std::function<void()> action, SwitchMapSource source) {
  if (townId == TownMapCtrl::GetCurTownMapID()) {
    if (action) action();
    return;
  }
  // A call without a source leaves the slider's previous source in place.
  if (source != SwitchMapSource::None) UISwitchMapSliderLogic::switchMapSource = source;
  Orv::CallTrace::Record("AnimalMrg.ResetData");
  AnimalMrg::Instance().ResetData();
  // The first callback starts loading and passes on the function that lifts the cover. The second
  // captures this model, which therefore has to outlive the transition.
  UICloudFlipEffectViewLogic::Show(
      [townId](std::function<void()> uncover) { TownMapCtrl::Instance().StartLoadingMap(townId, std::move(uncover)); },
      [this, townId, action, source] {
        // For a task the action waits until the film has ended; for other sources it runs as soon
        // as the film has been started.
        if (source == SwitchMapSource::Task) {
          PlayFirstEnterMapMovie(townId, action);
        } else {
          PlayFirstEnterMapMovie(townId, {});
          if (action) action();
        }
      });
}

void TownModel::PlayFirstEnterMapMovie(int townId, std::function<void()> action) {
  const bool firstTownOne = TownMapCtrl::GetMapNameByMapIDAreaID(townId, 0) == MapPartName::R1_Part &&
                            GetItem(std::string(FIRST_ENTER_R1_MAP)).value_or("").empty();
  if (firstTownOne) {
    // Written before the film is shown, so a film that fails to open or is cut short is not tried
    // again.
    SaveItem(std::string(FIRST_ENTER_R1_MAP), std::string("1"));
    auto data = std::make_shared<LoginVideoData>();
    data->videoFilePath = "Video/video2";
    data->audioFilePath = "music_CG_R2";
    data->subtitlesList = LoginVideoLogic::CreateSubtitleCG2();
    // The town is entered either from this callback or from the lines at the end. The return after
    // a successful ShowView keeps LoadingSuccess and the action from running on both paths.
    data->endCallback = engine::Action::Forever(
        [action] {
          TownMapCtrl::Instance().LoadingSuccess(false);
          if (action) action();
        },
        "TownModel.FirstEnterMovieEnd");
    if (Orv::ViewManager::Instance().ShowView<LoginVideoLogic>(data, Orv::ViewManager::ViewLayer::POP, false)) return;
    engine::Debug::LogError("TownModel: the first-entry film of town 1 did not open; entering the town");
  }
  TownMapCtrl::Instance().LoadingSuccess(false);
  if (action) action();
}

// Null for an unknown slot. The pointer leads into slotVOdic, so changes through it need a
// SaveSlot.
TownSlotVO* TownModel::GetSlotVOById(int slotId) { return slotVOdic.get(slotId); }

std::vector<TownSlotPair>* TownModel::GetTownSlotCmdPairBySlotID(int slotId) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  return vo ? &vo->cmdData : nullptr;
}

// A record's id of 0 or more wins; otherwise the skin model's last id is parsed. The whole text
// must be a number: "12" gives 12, while "12a" and empty text give 0. "-1" comes back as -1, so
// callers must expect negative ids.
int TownModel::GetCurCosplayIdBySlotId(int slotId) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (vo && vo->curCosplayId >= 0) return vo->curCosplayId;
  const std::string last = Cosplay()->GetLastCosplayId(slotId).value_or("");
  int n = 0;
  auto r = std::from_chars(last.data(), last.data() + last.size(), n);
  if (last.empty() || r.ec != std::errc() || r.ptr != last.data() + last.size()) return 0;
  return n;
}

// Local storage is always written, the server only on request.
void TownModel::SaveSlot(int slotId, bool toServer) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return;
  SaveItem(_getSlotKey(slotId), vo->ToJson());
  if (toServer) Cosplay()->SaveSlotCosplayToServer(slotId, vo);
}

void TownModel::SaveSlot(int slotId, const TownSlotVO& vo) {
  slotVOdic.insert_or_assign(slotId, vo);
  SaveSlot(slotId, true);
}

// Same as the overload above, except that a value which came from the server is not sent back to
// it.
void TownModel::SaveSlotByServerData(int slotId, const TownSlotVO& vo) {
  slotVOdic.insert_or_assign(slotId, vo);
  SaveSlot(slotId, false);
}

void TownModel::SetSlotActionCmdAndSave(int slotId, int cosplayId, const TownSlotPair& pair, bool clear) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return;
  // Clearing comes first; after SetCmdPairValue it would remove the new command too.
  if (clear) vo->ClearCmdData();
  vo->curCosplayId = cosplayId;
  vo->SetCmdPairValue(pair);
  SaveSlot(slotId, true);
}

void TownModel::SetSlotActionCmdListAndSave(int slotId, int cosplayId, const std::vector<TownSlotPair>& list) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  // An empty list changes nothing, so the old commands stay; emptying a slot goes through
  // ClearCmdData.
  if (list.empty() || !vo) return;
  vo->ClearCmdData();
  vo->curCosplayId = cosplayId;
  vo->SetCmdListValue(list);
  SaveSlot(slotId, true);
}

void TownModel::ClearCmdData(int slotId) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return;
  vo->ClearCmdData();
  SaveSlot(slotId, true);
}

void TownModel::SetSlotVoStatus(int slotId, SlotBuildStatus status) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return;
  vo->BuildStatus = status;
  SaveSlot(slotId, true);
}

void TownModel::SetSlotVoStatusAndTaskId(int slotId, SlotBuildStatus status, int taskId) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return;
  vo->BuildStatus = status;
  vo->buildTaskId = taskId;
  SaveSlot(slotId, true);
}

// Returns the changed record so that the caller can act on the status it ended up with, as
// BuildSlotLogic does.
TownSlotVO* TownModel::StartBuildingByTask(int slotId, int taskId, bool propTimer) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return nullptr;
  vo->StartBuildingByTask(taskId, propTimer);
  SaveSlot(slotId, true);
  return vo;
}

int64_t TownModel::GetCompleteTime(int slotId) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  return vo ? vo->GetCompleteTime() : 0;
}

void TownModel::ReduceCompleteTime(int slotId, int64_t seconds) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return;
  vo->ReduceCompleteTime(seconds);
  SaveSlot(slotId, true);
}

// The status is saved before the events go out, so listeners that read the model find the building
// finished. The first event carries the timer's task id, the second the slot id.
void TownModel::CompleteBuilding(int slotId) {
  TownSlotVO* vo = GetSlotVOById(slotId);
  if (!vo) return;
  vo->BuildStatus = SlotBuildStatus::SBS_BUILDED;
  const int timerTask = vo->timerTaskId;
  SaveSlot(slotId, true);
  auto& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(CustomEvent::EventTypeVal::SLOT_BUILD_STATUS_UPDATE, timerTask);
  bus.DispatchEvent(UserEventType::AWAIT_SLOT_BUILDOVER, slotId);
}

// A slot matches if this task built it and it has commands, or if its id is the row's BuildID in
// whatever state. The first hit in dictionary order wins, so the result can be another slot than
// BuildID; CoverSlotDataFunc tests for that.
TownSlotVO* TownModel::GetUnLockSLotVoByTaskId(const ITownTaskVO& row) {
  for (auto& [id, vo] : slotVOdic)
    if ((vo.buildTaskId == row.TaskID && !vo.cmdData.empty() && vo.BuildStatus != SlotBuildStatus::SBS_UNBUILD) ||
        vo.id == row.BuildID)
      return &vo;
  return nullptr;
}

std::vector<TownSlotVO*> TownModel::GetCmdOpeSlotVoByTaskId(int taskId) {
  std::vector<TownSlotVO*> out;
  for (auto& [id, vo] : slotVOdic)
    if (vo.buildTaskId == taskId && vo.slotAtionCmd == SlotAtionCmd::Slot_Delete) out.push_back(&vo);
  return out;
}

void TownModel::SaveKitchenWindow() {
  const std::string cur = GetItem(std::string(KITCHEN_KEY_WINDOW)).value_or("");
  // Toggles between "Open" and empty text, so a missing value counts as closed.
  SaveItem(std::string(KITCHEN_KEY_WINDOW), std::string(cur.empty() ? "Open" : ""));
}

std::string TownModel::GetKitchenWindowStatus() { return GetItem(std::string(KITCHEN_KEY_WINDOW)).value_or(""); }

// A part name found in two towns keeps the value of the first, since try_emplace does not
// overwrite.
std::optional<engine::OrderedDict<std::string, int>> TownModel::GetOpenAreaData() const {
  engine::OrderedDict<std::string, int> out;
  if (townVoList)
    for (const TownVO& t : *townVoList)
      if (t.mapParts)
        for (const TKV& p : *t.mapParts) out.try_emplace(p.k, p.v);
  AnalyticInit::GetLocalDataAnalytic(9);
  if (out.empty()) return std::nullopt;
  return out;
}

std::string TownModel::OpenAreaJson() const {
  auto data = GetOpenAreaData();
  // Empty text tells SaveOpenAreaToServer that there is nothing to send.
  if (!data) return {};
  engine::json::Value obj = engine::json::Value::object();
  for (const auto& [k, v] : *data) obj[k] = v;
  return engine::json::Dump(obj);
}

void TownModel::SaveOpenAreaToServer() {
  const std::string json = OpenAreaJson();
  if (!json.empty()) ServerManager::Instance().UpdateDataToServer("openarea", json);
}

// Replaces the whole town list. The server's object holds no town ids, so each key is assigned by
// comparing it with the area and map names of each town. Empty text, or text that is no object,
// returns before the list is touched.
void TownModel::SyncOpenAreaServerData(const std::string& value) {
  const double started = engine::Time::realtimeSinceStartup();
  engine::Debug::Log("TownModel.SyncOpenAreaServerData: " + value);
  if (value.empty()) return;
  engine::json::Value obj;
  if (!engine::json::TryParse(value, obj, "openarea") || !obj.is_object()) {
    engine::Debug::LogError("TownModel: the server's openarea is no object of part names; the towns stay as they are");
    return;
  }
  if (!townVoList) townVoList.emplace();
  townVoList->clear();
  for (auto& [mapId, rows] : TownMapCtrl::GetTownMapDic()) {
    TownVO t;
    t.townID = mapId;
    t.mapParts.emplace();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      // Entries whose value is no integer are passed over.
      if (!it->is_number_integer()) continue;
      // The town's bare map name is the base part its unlock records (the old town has no other part
      // until the player first goes there); dropping it would lock that town again at every start.
      for (ITownMapArea* row : rows)
        if (row->GetAreaName() == it.key() || row->GetMapName() == it.key()) {
          t.mapParts->push_back({it.key(), it->get<int>()});
          break;
        }
    }
    // A town without a matching part gets no record, so the flag queries report it as locked.
    if (t.mapParts->empty()) continue;
    // The server's data carries no flags, so they are derived: a listed part means unlocked with
    // the animation already seen, and condition 17 decides whether the town can be opened.
    t.isCanOpen = ConditionCtrl::GetConditionById(kTownOneOpenCondition);
    t.isUnLock = true;
    t.unLockAnimFinish = true;
    townVoList->push_back(std::move(t));
  }
  SaveTownMap();
  ChangeCurSlotDataByTownID();
  engine::Debug::Log("TownModel.SyncOpenAreaServerData took " +
                     std::to_string(static_cast<int>((engine::Time::realtimeSinceStartup() - started) * 1000)) + " ms");
}

void TownModel::DataConflictChange(const std::string&) { SaveOpenAreaToServer(); }

// Positive ids are sent as they are and 0 is left out. A negative id with commands is sent as 999
// plus their number, so three commands give 1002.
engine::OrderedDict<int, int> TownModel::GetSlotCosplayDataToServer() {
  engine::OrderedDict<int, int> out;
  for (auto& [id, vo] : slotVOdic) {
    const int v = GetCurCosplayIdBySlotId(id);
    if (v > 0)
      out.insert_or_assign(id, v);
    else if (v < 0 && !vo.cmdData.empty())
      out.insert_or_assign(id, 999 + static_cast<int>(vo.cmdData.size()));
  }
  AnalyticInit::GetLocalDataAnalytic(3);
  return out;
}

void TownModel::DataConflictChangeSkin(const std::string&) {
  engine::json::Value obj = engine::json::Value::object();
  for (auto& [id, vo] : slotVOdic) {
    const int v = GetCurCosplayIdBySlotId(id);
    // Unlike in GetSlotCosplayDataToServer, an id of 0 is sent here.
    if (v == -1) {
      if (!vo.cmdData.empty()) obj[std::to_string(id)] = 999 + static_cast<int>(vo.cmdData.size());
    } else {
      obj[std::to_string(id)] = v;
    }
  }
  if (!obj.empty()) ServerManager::Instance().UpdateDataToServer("skins", engine::json::Dump(obj));
}

// Part names are listed only once the static data has loaded; the keys of static skins are added
// in either case.
std::vector<std::string> TownModel::GetPreloadResList() const {
  std::vector<std::string> out;
  if (townVoList && !townVoList->empty() && StaticDataManager::GetInstance().IsLoadFinish(false))
    for (const TownVO& t : *townVoList)
      if (t.mapParts)
        for (const TKV& p : *t.mapParts) out.push_back(p.k);
  for (const auto& [id, vo] : slotVOdic)
    for (const TownSlotPair& p : vo.cmdData)
      if (p.actionCmd == SlotAtionCmd::Slot_CosplayStatic) out.push_back(p.key);
  out.insert(out.end(), preloadResList.begin(), preloadResList.end());
  return out;
}

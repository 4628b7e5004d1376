/*
 * Registers table assets by name, parses them into rows owned by one private struct, and answers
 * lookups with pointers to those rows. Data flows one way: the constructor registers the tables,
 * loads them, builds indexes by character name, character id and town, then uses the town index to
 * decide which towns' slots and skins to load. The indexes store row addresses, not copies, so
 * each is filled only after its table has its rows. Lookups either read an index, ask a keyed
 * table by id, or scan a list when the wanted field has no index.
 */
#include "core/StoryDataManager.h"

#include "characters/IAnimal.h"
#include "characters/ICarWayInfoVo.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterAiActionItem.h"
#include "characters/ICharacterEquipItem.h"
#include "characters/ICharacterItem.h"
#include "characters/IImagineItem.h"
#include "core/IRandomStoryItemVo.h"
#include "core/IStoryAudioItem.h"
#include "core/IStoryEffectItem.h"
#include "restaurant/IFoodActionItem.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "restaurant/IOrderDialog.h"
#include "story/IDialogTypeItem.h"
#include "story/IPotraitItem.h"
#include "tasks/taskline/IAreaStoryItemVo.h"
#include "tasks/taskline/IAreaStoryVo.h"
#include "tasks/MsgStoryVO.h"
#include "town/ITownCosplayItem.h"
#include "town/ITownMapArea.h"
#include "town/ITownMapPathPoint.h"
#include "town/ITownSlotActionItem.h"
#include "town/ITownSlotItem.h"

#include <deque>

#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/text/NumberFormat.h"

StoryDataManager& StoryDataManager::GetInstance() { return engine::Singleton<StoryDataManager>::Instance(); }


// The tables themselves, held apart so that the header names the row types only.
struct StoryDataManager::TableSet {
  // A deque, because push_back leaves existing elements where they are. slotId_townSlotMap holds
  // addresses of these rows while later towns are still being appended, which a growing vector
  // would invalidate.
  std::deque<ITownSlotItem> slotRows;  // every town's slot rows, kept after the scratch table empties
  Orv::SerializableDataMap<int, ICharacterActionItem> characterActionMap{"id"};
  Orv::SerializableDataMap<int, ICharacterItem> characterMap{"id"};
  Orv::SerializableDataMap<int, IAreaStoryItemVo> areaStoryItemMap{"AreaStoryID"};
  Orv::SerializableDataMap<int, IRandomStoryItemVo> randomStoryItemMap{"ID"};
  Orv::SerializableDataMap<int, IAreaStoryVo> areaStoryMap{"id"};
  Orv::SerializableDataMap<int, IImagineItem> imagineMap{"id"};
  Orv::SerializableDataMap<int, IPotraitItem> potraitMap{"id"};
  Orv::SerializableDataList<ITownMapArea> storyTownMapList;
  Orv::SerializableDataList<IAnimal> animalList;
  Orv::SerializableDataMap<int, IDialogTypeItem> dialogTypeMap{"id"};
  Orv::SerializableDataMap<int, IStoryEffectItem> storyEffectMap{"id"};
  Orv::SerializableDataMap<int, IStoryAudioItem> storyAudioMap{"id"};
  Orv::SerializableDataMap<int, ICharacterEquipItem> characterEquipMap{"id"};
  Orv::SerializableDataMap<int, ICharacterAiActionItem> ChaAIActionMap{"id"};
  Orv::SerializableDataMap<int, ITownSlotItem> townSlotMap{"id"};
  Orv::SerializableDataMap<int, ITownSlotActionItem> townSlotActionMap{"id"};
  // Each town's list sits behind a unique_ptr, so its rows keep their addresses when the
  // dictionary grows or the pointer is moved. slotId_townCosplayMap relies on that.
  engine::OrderedDict<int, std::unique_ptr<Orv::SerializableDataList<ITownCosplayItem>>> townCosplayItemDic;
  Orv::SerializableDataMap<int, ITownMapPathPoint> townMapPointMap{"id"};
  Orv::SerializableDataMap<int, ICarWayInfoVo> carWayInfoMap{"id"};
  Orv::SerializableDataList<MsgStoryVO> MsgStoryDataList;
  Orv::SerializableDataMap<int, INpcActionItem> NpcActionMap{"id"};
  Orv::SerializableDataMap<int, IFoodActionItem> FoodActionMap{"id"};
  Orv::SerializableDataMap<int, INpcItem> NpcMap{"id"};
  Orv::SerializableDataMap<int, IOrderDialog> NpcOrderDialogMap{"id"};
};

StoryDataManager::StoryDataManager()
    : rows_(std::make_unique<TableSet>()),
      characterActionMap(rows_->characterActionMap),
      characterMap(rows_->characterMap),
      areaStoryItemMap(rows_->areaStoryItemMap),
      randomStoryItemMap(rows_->randomStoryItemMap),
      areaStoryMap(rows_->areaStoryMap),
      imagineMap(rows_->imagineMap),
      potraitMap(rows_->potraitMap),
      storyTownMapList(rows_->storyTownMapList),
      animalList(rows_->animalList),
      dialogTypeMap(rows_->dialogTypeMap),
      storyEffectMap(rows_->storyEffectMap),
      storyAudioMap(rows_->storyAudioMap),
      characterEquipMap(rows_->characterEquipMap),
      ChaAIActionMap(rows_->ChaAIActionMap),
      townSlotMap(rows_->townSlotMap),
      townSlotActionMap(rows_->townSlotActionMap),
      townCosplayItemDic(rows_->townCosplayItemDic),
      townMapPointMap(rows_->townMapPointMap),
      carWayInfoMap(rows_->carWayInfoMap),
      MsgStoryDataList(rows_->MsgStoryDataList),
      NpcActionMap(rows_->NpcActionMap),
      FoodActionMap(rows_->FoodActionMap),
      NpcMap(rows_->NpcMap),
      NpcOrderDialogMap(rows_->NpcOrderDialogMap) {
  // Registration only records the field, the asset name and a loading function; nothing is read
  // until LoadStoryStaticData walks tables_ in this order. The slot, slot action, skin and path
  // point tables are not registered here, since the town loading functions fill them by path.
  AddTable("characterActionMap", "CharacterActionList", characterActionMap);
  AddTable("characterMap", "CharacterList", characterMap);
  AddTable("areaStoryItemMap", "AreaStory", areaStoryItemMap);
  AddTable("randomStoryItemMap", "RandomStory", randomStoryItemMap);
  AddTable("areaStoryMap", "Area", areaStoryMap);
  AddTable("imagineMap", "ImagineList", imagineMap);
  AddTable("potraitMap", "PotraitList", potraitMap);
  AddTable("storyTownMapList", "TownMap", storyTownMapList);
  AddTable("animalList", "Animal", animalList);
  AddTable("dialogTypeMap", "DialogTypeList", dialogTypeMap);
  AddTable("storyEffectMap", "StoryEffect", storyEffectMap);
  AddTable("storyAudioMap", "StoryAudio", storyAudioMap);
  AddTable("characterEquipMap", "CharacterEquipList", characterEquipMap);
  AddTable("ChaAIActionMap", "ChaAIAction", ChaAIActionMap);
  AddTable("MsgStoryDataList", "MsgStory", MsgStoryDataList);
  AddTable("NpcActionMap", "NpcActionList", NpcActionMap);
  AddTable("FoodActionMap", "FoodActionList", FoodActionMap);
  AddTable("NpcMap", "NpcList", NpcMap);
  AddTable("NpcOrderDialogMap", "OrderDialog", NpcOrderDialogMap);
  // In this build the tables stay registered but unloaded and the indexes empty, so lookups take
  // their miss path.
  if (GameConst::GAME_TYPE == GameConstType::SUB) return;
  // The order of the three calls matters: the town map is built from storyTownMapList, which the
  // first call fills, and the last call loads slots and skins for the town ids the second one puts
  // in townMapDic.
  LoadStoryStaticData();
  LoadTownMapJsonData();
  LoadSlotCosplayDataHotFinish();
}

// The returned pointer refers to text inside the loaded asset, so the caller must finish parsing
// before it disposes the loader.
const std::string* StoryDataManager::ReadText(ResLoader& loader, const std::string& assetPath) {
  const engine::TextAsset* asset = loader.LoadSync<engine::TextAsset>(assetPath);
  return asset ? &asset->text() : nullptr;
}

void StoryDataManager::ReportUnreadable(const std::string& assetPath) {
  engine::Debug::LogError("StoryDataManager: the table '" + assetPath + "' is not a table text {\"list\":[…]}; its rows are kept");
}

// Loads every registered table first and indexes afterwards, because the indexes take addresses of
// elements in the table lists. Replacing or growing a list later would leave those addresses
// dangling.
void StoryDataManager::LoadStoryStaticData() {
  ResLoader loader;
  for (auto& t : tables_) t.load(*this, loader);
  // One loader serves all the tables and is disposed only after the last one is parsed, as each
  // parse reads text the loader holds.
  loader.Dispose();
  for (auto& row : potraitMap.list) {
    auto& inner = chaName_expressName_PotraitMap[row.chaName];
    // The first row wins when a character has two rows for the same expression; the later one
    // stays reachable by id or by animation name.
    inner.try_emplace(row.expressName, &row);
  }
  // A character has many actions, so rows are collected per name in table order. The next line
  // keeps a single row per name instead, the first one.
  for (auto& row : characterActionMap.list) chaName_CharacterActionMap[row.chaName].push_back(&row);
  for (auto& row : characterMap.list) chaName_CharacterMap.try_emplace(row.chaName, &row);
  for (auto& row : ChaAIActionMap.list) ChaID_ChaAIActionMap[row.ChaID].push_back(&row);
}

// Groups map rows by town and maps each AI area back to its town. Rows (id 1, aiAreaID 10) and (id
// 1, aiAreaID 11) give townMapDic[1] two areas and townMapAiDic the pairs 10 to 1 and 11 to 1. If
// two rows share an aiAreaID, the last one decides the town.
void StoryDataManager::LoadTownMapJsonData() {
  for (auto& row : storyTownMapList.list) {
    auto& areas = townMapDic[row.id];
    // The working unlock state starts from the table's default; later changes go to isUnLock, and
    // the default field stays as loaded.
    row.isUnLock = row.defalutUnLock;
    areas.push_back(&row);
    townMapAiDic.insert_or_assign(row.aiAreaID, row.id);
  }
}

// Needs townMapDic to be filled, since its keys are the towns to load. The visiting order matters
// too: when two towns list the same slot id, the first one visited supplies the row.
void StoryDataManager::LoadSlotCosplayDataHotFinish() {
  for (const auto& [townId, areas] : townMapDic) LoadSlotCosplayData(townId);
}

void StoryDataManager::LoadSlotCosplayData(int townId) {
  const std::string town = engine::NumberFormat::ToString(townId);
  // For town 3 this reads "TownSlotList3". If the asset is missing the table is left alone, and as
  // it is emptied after each town, no rows of the previous town are picked up by mistake.
  LoadStoryStaticDataByPath("TownSlotList" + town, townSlotMap);
  for (const auto& row : townSlotMap.list) {
    // The same test applies when a town is loaded again: known slots keep their existing row, so
    // pointers already handed out by GetSlotById stay valid.
    if (slotId_townSlotMap.contains(row.id)) continue;  // an earlier town keeps its slot
    rows_->slotRows.push_back(row);
    slotId_townSlotMap.try_emplace(row.id, &rows_->slotRows.back());
  }
  // InitMap has to follow the clear, otherwise the table's id index would still refer to rows that
  // are gone.
  townSlotMap.list.clear();
  townSlotMap.InitMap();

  // A reload (after a hot update) replaces the town's skin rows: the index lets go of the old rows
  // before they are freed, so no slot keeps a row twice or a row that is gone.
  if (auto* old = townCosplayItemDic.get(townId); old && *old)
    for (auto& row : (*old)->list)
      if (auto* rows = slotId_townCosplayMap.get(row.slotID)) std::erase(*rows, &row);
  // The new list is filled and indexed before it is moved into townCosplayItemDic. Moving the
  // unique_ptr does not move the rows, so the addresses taken in the loop below stay good. The
  // assignment then destroys the town's previous list, which is why its rows were taken out of the
  // index first.
  auto skins = std::make_unique<Orv::SerializableDataList<ITownCosplayItem>>();
  LoadStoryStaticDataByPath("Cosplay" + town, *skins);
  for (auto& row : skins->list) slotId_townCosplayMap[row.slotID].push_back(&row);
  townCosplayItemDic.insert_or_assign(townId, std::move(skins));

  // This asset name carries no town id, so each town's load parses the same table again. Do not
  // keep a slot action row across such a load; look it up again.
  LoadStoryStaticDataByPath("TownSlotActionList", townSlotActionMap);
}

// Path points of one town replace those of another in the same table, so rows obtained earlier
// must not be kept across this call.
void StoryDataManager::LoadSlotJsonDataByTownID(int townId) {
  LoadStoryStaticDataByPath("TownMapPoint" + engine::NumberFormat::ToString(townId), townMapPointMap);
}

// GetCharacter and GetCharacterActionList pass names through here; the portrait lookups use the
// name as given.
std::string StoryDataManager::RedirectName(const std::string& chaName) {
  // The island heroine is written with her short name in older story files.
  return chaName == "爱丽丝" ? "海岛爱丽丝" : chaName;
}

ICharacterItem* StoryDataManager::GetCharacter(const std::string& chaName) {
  // The index stores row pointers, so get yields a pointer to a pointer: the outer one is null on
  // a miss and must be tested before it is read.
  ICharacterItem* const* row = chaName_CharacterMap.get(RedirectName(chaName));
  return row ? *row : nullptr;
}

// RedirectId turns id 2 into 89 and leaves other ids alone, so asking for 2 returns the row with
// id 89.
ICharacterItem* StoryDataManager::GetCharacterById(int id) { return characterMap.GetItem(RedirectId(id)); }

const std::vector<ICharacterActionItem*>* StoryDataManager::GetCharacterActionList(const std::string& chaName) {
  return chaName_CharacterActionMap.get(RedirectName(chaName));
}

ICharacterActionItem* StoryDataManager::GetCharacterActionById(int id) {
  return characterActionMap.GetItem(RedirectId(id));
}

// Looks up the name, then the expression. Both steps use get rather than the subscript, so a miss
// does not add an empty entry to the index.
IPotraitItem* StoryDataManager::GetPotrait(const std::string& chaName, const std::string& expressName) {
  auto* inner = chaName_expressName_PotraitMap.get(chaName);
  if (!inner) return nullptr;
  IPotraitItem* const* row = inner->get(expressName);
  return row ? *row : nullptr;
}

// Returns one portrait per expression, because the index kept only the first row of each; an
// unknown name gives an empty list.
std::vector<IPotraitItem*> StoryDataManager::GetPotraitList(const std::string& chaName) {
  std::vector<IPotraitItem*> out;
  if (auto* inner = chaName_expressName_PotraitMap.get(chaName))
    for (const auto& [expr, row] : *inner) out.push_back(row);
  return out;
}

IPotraitItem* StoryDataManager::GetPotraitByName(const std::string& aniName) {
  for (auto& row : potraitMap.list)
    if (row.aniName == aniName) return &row;
  return nullptr;
}

IStoryEffectItem* StoryDataManager::GetStoryEffectByName(const std::string& effectPath) {
  for (auto& row : storyEffectMap.list)
    if (row.effectPath == effectPath) return &row;
  return nullptr;
}

// Hands out the index's own list, or null for a character without AI actions. The overload below
// builds a new list filtered by type and answers an empty one instead of null.
const std::vector<ICharacterAiActionItem*>* StoryDataManager::GetChaAiActionByChaId(int chaId) {
  return ChaID_ChaAIActionMap.get(chaId);
}

std::vector<ICharacterAiActionItem*> StoryDataManager::GetChaAiActionByChaId(int chaId, int type) {
  std::vector<ICharacterAiActionItem*> out;
  if (auto* rows = ChaID_ChaAIActionMap.get(chaId))
    for (auto* row : *rows)
      if (row->Type == type) out.push_back(row);
  return out;
}

// The table is keyed by row id, not by this pair of values, so it is scanned and the first match
// is returned.
INpcActionItem* StoryDataManager::GetINpcActionByNpcIdAndType(int npcId, int actionId) {
  for (auto& row : NpcActionMap.list)
    if (row.NpcID == npcId && row.ActionID == actionId) return &row;
  return nullptr;
}

IFoodActionItem* StoryDataManager::GetFoodActionByNpcIdAndType(int foodId, int npcId, int actionId) {
  for (auto& row : FoodActionMap.list)
    if (row.FoodID == foodId && row.NpcID == npcId && row.ActionID == actionId) return &row;
  return nullptr;
}

INpcItem* StoryDataManager::GetNpcMapItemByChaID(int chaId) {
  for (auto& row : NpcMap.list)
    if (row.CharacterID == chaId) return &row;
  return nullptr;
}

// Test for an empty list as well as for null: reloading a town removes old skin rows from a slot's
// list but leaves the slot's entry in place.
const std::vector<ITownCosplayItem*>* StoryDataManager::GetCosplayListBySlotId(int slotId) {
  return slotId_townCosplayMap.get(slotId);
}

std::optional<std::vector<ITownCosplayItem*>> StoryDataManager::GetAllCosplayList() {
  std::vector<ITownCosplayItem*> out;
  for (const auto& [slot, rows] : slotId_townCosplayMap) out.insert(out.end(), rows.begin(), rows.end());
  // Tests the collected rows rather than the index, so slots left with empty lists also count as
  // having no skins.
  if (out.empty()) return std::nullopt;
  return out;
}

// The skin id is compared only within the given slot's rows, so equal ids in different slots are
// not confused.
ITownCosplayItem* StoryDataManager::GetCosplayItemByCoplayId(int slotId, int cosplayId) {
  if (auto* rows = slotId_townCosplayMap.get(slotId))
    for (auto* row : *rows)
      if (row->id == cosplayId) return row;
  return nullptr;
}

// A row with fileName "hat" gives "hat_big"; no value means the slot has no such skin.
std::optional<std::string> StoryDataManager::GetBigCosplayNameByCosplayId(int slotId, int cosplayId) {
  ITownCosplayItem* row = GetCosplayItemByCoplayId(slotId, cosplayId);
  if (!row) return std::nullopt;
  return row->fileName + "_big";
}

// A result of 0 can mean either an unknown skin or a skin whose reward is 0.
int StoryDataManager::GetCosplayProsperityBySlotIdAndCosplayId(int slotId, int cosplayId) {
  ITownCosplayItem* row = GetCosplayItemByCoplayId(slotId, cosplayId);
  return row ? row->prosperityReward : 0;
}

std::optional<std::string> StoryDataManager::GetCosplayFileNameBySlotIdAndCosplayId(int slotId, int cosplayId) {
  ITownCosplayItem* row = GetCosplayItemByCoplayId(slotId, cosplayId);
  if (!row) return std::nullopt;
  return row->fileName;
}

ITownSlotItem* StoryDataManager::GetSlotById(int slotId) {
  ITownSlotItem* const* row = slotId_townSlotMap.get(slotId);
  return row ? *row : nullptr;
}

ITownSlotItem* StoryDataManager::GetSlotByName(const std::string& name) {
  for (const auto& [id, row] : slotId_townSlotMap)
    if (row->name == name) return row;
  return nullptr;
}

std::vector<ITownSlotItem*> StoryDataManager::GetAllTownSlot() {
  std::vector<ITownSlotItem*> out;
  for (const auto& [id, row] : slotId_townSlotMap) out.push_back(row);
  return out;
}

// Groups slots by AI area on first use and keeps the result while it is not empty, so call it
// after the towns' slots are loaded. Slots with aiAreaID 3, 0 and 3 give one group, 3, with two
// rows; ids of 0 or below are left out.
const std::vector<ITownSlotItem*>* StoryDataManager::GetCurAreaAllValidSlotByAreaID(int aiAreaId) {
  if (cosplayMapAreaIDAll.empty())
    for (ITownSlotItem* row : GetAllTownSlot())
      if (row->aiAreaID > 0) cosplayMapAreaIDAll[row->aiAreaID].push_back(row);
  return cosplayMapAreaIDAll.get(aiAreaId);
}

ITownSlotActionItem* StoryDataManager::GetSlotActionCmdByActionCmd(SlotAtionCmd cmd) {
  for (auto& row : townSlotActionMap.list)
    if (row.actionCmd == cmd) return &row;
  return nullptr;
}

// The argument is matched against the row's SlotId, not the id that keys the table, and only the
// path points loaded last are searched.
ITownMapPathPoint* StoryDataManager::GetTownMapPathPointByID(int slotId) {
  for (auto& row : townMapPointMap.list)
    if (row.SlotId == slotId) return &row;
  return nullptr;
}

std::vector<IAreaStoryItemVo*> StoryDataManager::GetAreaStoryItemVos(int areaId) {
  std::vector<IAreaStoryItemVo*> out;
  for (auto& row : areaStoryItemMap.list)
    if (row.AreaID == areaId) out.push_back(&row);
  return out;
}

// The list getters return the live table by reference, while the id getters go through the table's
// key index, which LoadInto rebuilds with InitMap after each successful parse.
const std::vector<ICharacterItem>& StoryDataManager::GetCharacterList() const { return characterMap.list; }
IImagineItem* StoryDataManager::GetImagineById(int id) { return imagineMap.GetItem(id); }
IPotraitItem* StoryDataManager::GetPotraitById(int id) { return potraitMap.GetItem(id); }
IDialogTypeItem* StoryDataManager::GetDialogType(int id) { return dialogTypeMap.GetItem(id); }
const std::vector<IStoryEffectItem>& StoryDataManager::GetStoryEffectList() const { return storyEffectMap.list; }
const std::vector<IStoryAudioItem>& StoryDataManager::GetStoryAudioList() const { return storyAudioMap.list; }
IStoryEffectItem* StoryDataManager::GetStoryEffectById(int id) { return storyEffectMap.GetItem(id); }
IStoryAudioItem* StoryDataManager::GetStoryAudioById(int id) { return storyAudioMap.GetItem(id); }
ICharacterAiActionItem* StoryDataManager::GetChaAiActionByID(int id) { return ChaAIActionMap.GetItem(id); }
ICharacterEquipItem* StoryDataManager::GetChaEquipById(int id) { return characterEquipMap.GetItem(id); }
ITownSlotActionItem* StoryDataManager::GetSlotActionCmdById(int id) { return townSlotActionMap.GetItem(id); }
const std::vector<ITownMapPathPoint>& StoryDataManager::GetTownMapPathPointList() const { return townMapPointMap.list; }
// Defined here because destroying rows_ needs the complete TableSet, which the header only
// declares.
StoryDataManager::~StoryDataManager() = default;

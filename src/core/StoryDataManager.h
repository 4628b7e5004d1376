#pragma once
// Owner of the read-only tables of the town and its stories (characters and their actions, portraits,
// thought pictures, story effects and sounds, equipment, AI actions, NPCs, map areas, building slots,
// slot actions, skins, path points, area and chat stories), with the indexes and lookups over them.
//
// Made on first use; unless this is the word-game-only build it then loads the nineteen marked tables,
// builds the indexes, the town map and every town's slots and skins. Only the path points change
// afterwards (LoadSlotJsonDataByTownID). Indexes hold the tables' own rows (slot rows, whose scratch
// table is emptied after each town, are kept here), so a change to a row (an area's isUnLock) shows in
// every lookup. Missing assets leave their tables as they were; lookups answer null (or an empty list,
// or 0) on a miss and never fail. Main thread only; the engine reset discards the instance.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "boot/res/ResLoader.h"
#include "core/IMapSerializable.h"
#include "core/SerializableDataList.h"
#include "core/SerializableDataMap.h"
#include "core/StaticStoryDataListMeta.h"
#include "engine/text/OrderedDict.h"

// The row types are declared only: each is included where its rows are read.
class IAnimal;
class ICarWayInfoVo;
class ICharacterActionItem;
class ICharacterAiActionItem;
class ICharacterEquipItem;
class ICharacterItem;
class IImagineItem;
class IRandomStoryItemVo;
class IStoryAudioItem;
class IStoryEffectItem;
class IFoodActionItem;
class INpcActionItem;
class INpcItem;
class IOrderDialog;
class IDialogTypeItem;
class IPotraitItem;
class IAreaStoryItemVo;
class IAreaStoryVo;
class MsgStoryVO;
class ITownCosplayItem;
class ITownMapArea;
class ITownMapPathPoint;
class ITownSlotActionItem;
class ITownSlotItem;
enum class SlotAtionCmd : int;

class StoryDataManager {
 private:
  struct TableSet;
  std::unique_ptr<TableSet> rows_;  // made first: the table fields below refer into it

 public:
  static StoryDataManager& GetInstance();
  static StoryDataManager& Instance() { return GetInstance(); }
  StoryDataManager();
  ~StoryDataManager();
  StoryDataManager(const StoryDataManager&) = delete;
  StoryDataManager& operator=(const StoryDataManager&) = delete;

  // The tables, in declared order.
  Orv::SerializableDataMap<int, ICharacterActionItem>& characterActionMap;
  Orv::SerializableDataMap<int, ICharacterItem>& characterMap;
  Orv::SerializableDataMap<int, IAreaStoryItemVo>& areaStoryItemMap;
  Orv::SerializableDataMap<int, IRandomStoryItemVo>& randomStoryItemMap;
  Orv::SerializableDataMap<int, IAreaStoryVo>& areaStoryMap;
  Orv::SerializableDataMap<int, IImagineItem>& imagineMap;
  Orv::SerializableDataMap<int, IPotraitItem>& potraitMap;
  Orv::SerializableDataList<ITownMapArea>& storyTownMapList;
  Orv::SerializableDataList<IAnimal>& animalList;
  Orv::SerializableDataMap<int, IDialogTypeItem>& dialogTypeMap;
  Orv::SerializableDataMap<int, IStoryEffectItem>& storyEffectMap;
  Orv::SerializableDataMap<int, IStoryAudioItem>& storyAudioMap;
  Orv::SerializableDataMap<int, ICharacterEquipItem>& characterEquipMap;
  Orv::SerializableDataMap<int, ICharacterAiActionItem>& ChaAIActionMap;
  Orv::SerializableDataMap<int, ITownSlotItem>& townSlotMap;  // scratch, emptied after each town
  Orv::SerializableDataMap<int, ITownSlotActionItem>& townSlotActionMap;
  engine::OrderedDict<int, std::unique_ptr<Orv::SerializableDataList<ITownCosplayItem>>>& townCosplayItemDic;
  Orv::SerializableDataMap<int, ITownMapPathPoint>& townMapPointMap;  // the current town only
  Orv::SerializableDataMap<int, ICarWayInfoVo>& carWayInfoMap;        // no asset fills it
  Orv::SerializableDataList<MsgStoryVO>& MsgStoryDataList;
  Orv::SerializableDataMap<int, INpcActionItem>& NpcActionMap;
  Orv::SerializableDataMap<int, IFoodActionItem>& FoodActionMap;  // its rows have no id: scanned only
  Orv::SerializableDataMap<int, INpcItem>& NpcMap;
  Orv::SerializableDataMap<int, IOrderDialog>& NpcOrderDialogMap;

  // Indexes.
  engine::OrderedDict<std::string, engine::OrderedDict<std::string, IPotraitItem*>> chaName_expressName_PotraitMap;
  engine::OrderedDict<std::string, std::vector<ICharacterActionItem*>> chaName_CharacterActionMap;
  engine::OrderedDict<std::string, ICharacterItem*> chaName_CharacterMap;
  engine::OrderedDict<int, std::vector<ICharacterAiActionItem*>> ChaID_ChaAIActionMap;
  engine::OrderedDict<int, std::vector<ITownMapArea*>> townMapDic;
  engine::OrderedDict<int, int> townMapAiDic;
  engine::OrderedDict<int, ITownSlotItem*> slotId_townSlotMap;
  engine::OrderedDict<int, std::vector<ITownCosplayItem*>> slotId_townCosplayMap;
  engine::OrderedDict<int, std::vector<ITownSlotItem*>> cosplayMapAreaIDAll;

  // A marked table: its field name, its marker and how to fill it.
  struct TableField {
    std::string field;
    StaticStoryDataListMeta meta;
    std::function<void(StoryDataManager&, ResLoader&)> load;
  };
  const std::vector<TableField>& Tables() const { return tables_; }

  // One JSON table asset into one table, through a loader of its own.
  template <class Table>
  void LoadStoryStaticDataByPath(const std::string& assetPath, Table& table) {
    ResLoader loader;
    LoadInto(loader, assetPath, table);
    loader.Dispose();
  }
  // The path points of a town ("TownMapPoint" + town id); a town without them keeps the previous ones.
  void LoadSlotJsonDataByTownID(int townId);

  const std::vector<ICharacterItem>& GetCharacterList() const;
  ICharacterItem* GetCharacter(const std::string& chaName);
  ICharacterItem* GetCharacterById(int id);
  const std::vector<ICharacterActionItem*>* GetCharacterActionList(const std::string& chaName);
  ICharacterActionItem* GetCharacterActionById(int id);
  IImagineItem* GetImagineById(int id);
  IPotraitItem* GetPotrait(const std::string& chaName, const std::string& expressName);
  IPotraitItem* GetPortraitItem(const std::string& chaName, const std::string& expressName) {
    return GetPotrait(chaName, expressName);
  }
  std::vector<IPotraitItem*> GetPotraitList(const std::string& chaName);
  IPotraitItem* GetPotraitById(int id);
  IPotraitItem* GetPotraitByName(const std::string& aniName);
  IDialogTypeItem* GetDialogType(int id);
  const std::vector<IStoryEffectItem>& GetStoryEffectList() const;
  const std::vector<IStoryAudioItem>& GetStoryAudioList() const;
  IStoryEffectItem* GetStoryEffectById(int id);
  IStoryAudioItem* GetStoryAudioById(int id);
  IStoryEffectItem* GetStoryEffectByName(const std::string& effectPath);
  ICharacterAiActionItem* GetChaAiActionByID(int id);
  const std::vector<ICharacterAiActionItem*>* GetChaAiActionByChaId(int chaId);
  std::vector<ICharacterAiActionItem*> GetChaAiActionByChaId(int chaId, int type);
  INpcActionItem* GetINpcActionByNpcIdAndType(int npcId, int actionId);
  IFoodActionItem* GetFoodActionByNpcIdAndType(int foodId, int npcId, int actionId);
  INpcItem* GetNpcMapItemByChaID(int chaId);
  ICharacterEquipItem* GetChaEquipById(int id);
  const std::vector<ITownCosplayItem*>* GetCosplayListBySlotId(int slotId);
  // Every skin row, slot after slot; none when no slot has skins.
  std::optional<std::vector<ITownCosplayItem*>> GetAllCosplayList();
  ITownCosplayItem* GetCosplayItemByCoplayId(int slotId, int cosplayId);
  std::optional<std::string> GetBigCosplayNameByCosplayId(int slotId, int cosplayId);
  int GetCosplayProsperityBySlotIdAndCosplayId(int slotId, int cosplayId);
  std::optional<std::string> GetCosplayFileNameBySlotIdAndCosplayId(int slotId, int cosplayId);
  ITownSlotItem* GetSlotById(int slotId);
  ITownSlotItem* GetSlotByName(const std::string& name);
  std::vector<ITownSlotItem*> GetAllTownSlot();
  const std::vector<ITownSlotItem*>* GetCurAreaAllValidSlotByAreaID(int aiAreaId);
  ITownSlotActionItem* GetSlotActionCmdById(int id);
  ITownSlotActionItem* GetSlotActionCmdByActionCmd(SlotAtionCmd cmd);
  const std::vector<ITownMapPathPoint>& GetTownMapPathPointList() const;
  ITownMapPathPoint* GetTownMapPathPointByID(int slotId);
  std::vector<IAreaStoryItemVo*> GetAreaStoryItemVos(int areaId);

  void LoadStoryStaticData();
  void LoadTownMapJsonData();
  void LoadSlotCosplayDataHotFinish();
  void LoadSlotCosplayData(int townId);

 private:
  template <class Table>
  void LoadInto(ResLoader& loader, const std::string& assetPath, Table& table) {
    const std::string* text = ReadText(loader, assetPath);  // the loaded asset's own text, not a copy
    if (!text) return;
    if (!table.FromJsonOverwrite(*text, assetPath)) {
      ReportUnreadable(assetPath);
      return;
    }
    if constexpr (std::is_base_of_v<Orv::IMapSerializable, Table>) table.InitMap();
  }
  template <class Table>
  void AddTable(std::string field, std::string asset, Table& table) {
    Table* t = &table;
    std::string a = asset;
    tables_.push_back({std::move(field), StaticStoryDataListMeta(std::move(asset)),
                       [t, a](StoryDataManager& m, ResLoader& l) { m.LoadInto(l, a, *t); }});
  }
  // The text of the table asset, held by the loader; null when missing.
  static const std::string* ReadText(ResLoader& loader, const std::string& assetPath);
  static void ReportUnreadable(const std::string& assetPath);
  static std::string RedirectName(const std::string& chaName);
  static int RedirectId(int id) { return id == 2 ? 89 : id; }

  std::vector<TableField> tables_;
};

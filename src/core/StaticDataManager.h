#pragma once
// Owner of every configuration table (one field per table asset, marked with the asset that fills it)
// and of the configuration constants. LoadAllStaticData loads them all in the first loading step
// through the manager's own resource loader, indexes the keyed tables and merges the constants; each
// subsystem then reads its own table fields directly. Tables are plain JSON {"list":[rows]}; a table
// whose asset is missing keeps its rows (empty at start; the language and name tables log it), one
// that does not parse logs an error and keeps its rows too.
//
// Constants (getConfigConstant): the shipped "ConfigConstant" rows for this build type, with the
// remote configuration's pairs on top (merged once per run at the first lookup after they arrived,
// and saved); a player's segment variant (key + "_ut_" + tag) is tried before the plain key. A miss
// logs an error, reports "g_configConstant" and answers the caller's default.
//
// One instance for the run (GetInstance()); main thread only; the engine reset discards it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/scene/Callback.h"
#include "core/IMapSerializable.h"
#include "core/SerializableDataList.h"
#include "core/SerializableDataMap.h"
#include "core/StaticDataListMeta.h"
#include "core/UserConfigModel.h"

// The row types are declared only: each is included where its rows are read.
class IMailVO;
class IChallengeRewardVO;
class IConfigConstant;
class IItemVO;
class ILangVO;
class ILimitNameVO;
class INameLanguageVO;
class IShareUrlVO;
class IStoryItem;
class IStorySlotActionVO;
class MainPopAutoBoardOrderVO;
class RichmanMapVO;
class RichmanRewardVO;
class SlotMachineProbVO;
class SlotMachineRewardVO;
class IUserTagNoVideo;
class INpcAiLangVO;
class ICookBookVO;
class INPCEmployShopVO;
class INPCEmploySlotVO;
class ActivityNPCNameVO;
class IIcecreamVO;
class PizzaNpcNameVO;
class IStarBoxVO;
class INPCStoryAnswerVO;
class INPCStoryDialogueVO;
class INPCStoryGreetVO;
class ISceneEventVO;
class ISceneSubEventVO;
class INoviceExchangeVO;
class IPuzzlePassVO;
class ISignInRewardVO;
class ISignInVO;
class IPiggyBankVO;
class IShopItem;
class IShopRankVO;
class ClothConfigVO;
class CosplayRewardVO;
class IClothViewConfig;
class IDressupCharacterConfig;
class MoneyForSkinVO;
class IAlbumCharacterVO;
class IAlbumPhotoVO;
class ITaskGiftItem;
class ITownTaskVO;
class IAreaComplete;
class ItemVO;

class StaticDataManager {
 public:
  static StaticDataManager& GetInstance();
  static StaticDataManager& Instance() { return GetInstance(); }
  StaticDataManager();
  ~StaticDataManager();
  StaticDataManager(const StaticDataManager&) = delete;
  StaticDataManager& operator=(const StaticDataManager&) = delete;

 private:
  struct TableSet;
  std::unique_ptr<TableSet> rows_;  // made first: the table fields below refer into it
  ResLoader _resLoader;

 public:
  // The tables, in declared (and load) order.
  Orv::SerializableDataMap<std::string, ILangVO>& UILangMap;
  Orv::SerializableDataMap<std::string, ILangVO>& LanguageStory;
  Orv::SerializableDataMap<int, INpcAiLangVO>& NpcAiLangMap;
  Orv::SerializableDataList<IConfigConstant>& configConstant;
  Orv::SerializableDataMap<int, ITownTaskVO>& TaskMap;
  Orv::SerializableDataMap<int, IStorySlotActionVO>& StorySlotAction;
  Orv::SerializableDataMap<int, IStoryItem>& storyMap;
  Orv::SerializableDataMap<int, ITaskGiftItem>& TaskGiftMap;
  Orv::SerializableDataList<CosplayRewardVO>& CosplayReward;
  Orv::SerializableDataMap<int, ICookBookVO>& CookBookMap;
  Orv::SerializableDataMap<int, IItemVO>& ItemMap;
  Orv::SerializableDataMap<int, IAlbumPhotoVO>& AlbumPhotoMap;
  Orv::SerializableDataMap<int, IAlbumCharacterVO>& AlbumCharacterMap;
  Orv::SerializableDataList<ILimitNameVO>& NickNameLimitList;
  Orv::SerializableDataList<ISignInVO>& SignInList;
  Orv::SerializableDataMap<int, ISignInRewardVO>& SignInRewardMap;
  Orv::SerializableDataMap<int, IStarBoxVO>& StarBoxMap;
  Orv::SerializableDataMap<int, IShareUrlVO>& ShareUrlMap;
  Orv::SerializableDataList<IShopItem>& ShopList;
  Orv::SerializableDataList<IShopItem>& CheckShopList;
  Orv::SerializableDataList<IPiggyBankVO>& PiggyBankList;
  Orv::SerializableDataList<IMailVO>& MailVOList;
  Orv::SerializableDataList<INoviceExchangeVO>& ExchangeDataList;
  Orv::SerializableDataList<IIcecreamVO>& IcecreamDataList;
  Orv::SerializableDataList<IPuzzlePassVO>& PuzzlePassList;
  Orv::SerializableDataList<INPCStoryDialogueVO>& NPCStoryDislogueList;
  Orv::SerializableDataList<INPCStoryAnswerVO>& NPCStoryAnswerList;
  Orv::SerializableDataList<INPCStoryGreetVO>& NPCStoryGreetList;
  Orv::SerializableDataMap<int, INPCEmploySlotVO>& NPCEmploySlotList;
  Orv::SerializableDataList<INPCEmployShopVO>& NPCEmployShopList;
  std::unique_ptr<Orv::SerializableDataMap<int, INameLanguageVO>> CharacterNameMap;  // absent until first used
  std::unique_ptr<Orv::SerializableDataMap<int, INameLanguageVO>> PetNameMap;  // absent until first used
  Orv::SerializableDataList<ActivityNPCNameVO>& ActivityNPCNameList;
  Orv::SerializableDataMap<int, ISceneEventVO>& SenceEventMap;
  Orv::SerializableDataMap<int, ISceneSubEventVO>& SenceSubEventMap;
  Orv::SerializableDataList<IUserTagNoVideo>& UserTagNoVideoList;
  Orv::SerializableDataList<MainPopAutoBoardOrderVO>& autoBoardOrderList;
  Orv::SerializableDataList<ClothConfigVO>& ClothConfigMap;
  Orv::SerializableDataMap<int, IClothViewConfig>& ClothViewConfigMap;
  Orv::SerializableDataMap<int, IDressupCharacterConfig>& DressupCharacterMap;
  Orv::SerializableDataList<IShopRankVO>& shopRankList;
  Orv::SerializableDataMap<int, IAreaComplete>& areaCompleteMap;
  Orv::SerializableDataMap<int, IChallengeRewardVO>& challengeRewardMap;
  Orv::SerializableDataList<MoneyForSkinVO>& MoneyForSkinDataList;
  Orv::SerializableDataList<PizzaNpcNameVO>& PizzaNpcNameList;
  Orv::SerializableDataMap<int, SlotMachineRewardVO>& SlotMachineRewardMap;
  Orv::SerializableDataList<SlotMachineProbVO>& SlotMachineProbList;
  Orv::SerializableDataList<RichmanMapVO>& RichmanMapDataList;
  Orv::SerializableDataList<RichmanRewardVO>& RichmanRewardDataList;

  std::unique_ptr<UserConfigModel> userConfigModel;
  bool isServerConfigUpdate = false;
  std::optional<std::vector<std::string>> buildOutList;
  bool needCheck = true;
  bool isLoadFinish = true;

  // A marked table field: its name, its marker and how to fill it from a table text.
  struct TableField {
    std::string field;
    std::unique_ptr<StaticDataListMeta> meta;
    std::function<void(StaticDataManager&, const std::string& assetName)> load;
  };
  const std::vector<TableField>& Tables() const { return tables_; }

  // Every marked table, then the constants and the dynamic stage settings; releases the loaded texts.
  void LoadAllStaticData();
  // One asset into one table: the rows of the text replace the table's rows and a keyed table is
  // indexed again; a missing asset leaves the table as it was.
  template <class Table>
  void LoadStaticList(const std::string& assetName, Table& table) {
    const std::string* text = ReadTableText(assetName);  // the loaded asset's own text, not a copy
    if (!text) return;
    if (!table.FromJsonOverwrite(*text, assetName)) {
      ReportUnreadable(assetName);
      return;
    }
    if constexpr (std::is_base_of_v<Orv::IMapSerializable, Table>) table.InitMap();
  }
  // After a language switch: the language tables only, and the name tables on their next use.
  void ReloadLanguage();
  // Run at the end of ReloadLanguage; the player subsystem sets it at registration (the language model
  // sets its UI texts again). Unset, nothing runs.
  static engine::Callback<void()> onLanguageReloaded;

  IItemVO* GetIItemVOByItemId(int itemId);
  // The "CookBook" row of that id, or null: every reader tests for none.
  ICookBookVO* GetICookBookVOByCookBookId(int cookBookId);
  IAlbumPhotoVO* GetPhotoVoByName(const std::string& picName);
  IAlbumCharacterVO* GetAlbumCharacterVoById(int characterId);
  std::vector<ITownTaskVO*> GetAreaTask(int area);
  INPCEmploySlotVO* GetNpcItemSlotData(int npcId);
  bool IsDressupChaId(int chaId);
  // The item row's price; without a row the built-in prices of the four boosters, else 0.
  int GetPriceByGameItem(int itemId);
  // A random name different from the current one when it can be (kind 1: a pet name; any other kind
  // a player name, the second of a pair for a female player or in 39 of 100 draws).
  std::string GetUserNameByRandom(bool isFemale, int kind);
  // True when the nickname, without " ,._-" and in lower case, contains a blacklisted word.
  bool CheckNameLimit(const std::string& nickname);
  // Whether every file the base package leaves to the download is in the persistent data folder.
  bool IsLoadFinish(bool force = false);
  void ResetLoadCheck() { needCheck = true; }

  std::optional<std::string> getConfigConstant(const std::string& key);
  std::string getConfigConstant(const std::string& key, const std::string& defaultValue);
  // The same look-up without the miss's error and analytics event, for a constant whose absence is a
  // setting of its own (the rule it drives stays off).
  std::optional<std::string> FindConfigConstant(const std::string& key);
  // The tier of "ExtraWordReward" ("width,_,id;count|…") for a reward count; "" without the constant.
  std::string GetExtraWordConfig(int rewardCount);
  std::vector<ItemVO> GetExtraWordReward(int rewardCount);
  void InitConfigConstant();
  void InitDynamicStageData();

 private:
  template <class Table>
  void AddTable(std::string field, std::unique_ptr<StaticDataListMeta> meta, Table& table) {
    Table* t = &table;
    tables_.push_back({std::move(field), std::move(meta),
                       [t](StaticDataManager& m, const std::string& asset) { m.LoadStaticList(asset, *t); }});
  }
  // The text of the table asset, held by the manager's loader until it is disposed; null when missing.
  const std::string* ReadTableText(const std::string& assetName);
  void ReportUnreadable(const std::string& assetName);
  Orv::SerializableDataMap<int, INameLanguageVO>& NameTable(bool pet);
  std::optional<std::string> LookUpConstant(const std::string& key);
  void MergeRemoteConfig();

  std::vector<TableField> tables_;
};

/*
 * Loads the configuration tables from text assets into typed lists and maps and answers lookups
 * over them. The constructor pairs tables with markers that give their asset names;
 * LoadAllStaticData then reads them, fills the constant store and derives the dynamic stage
 * settings, in that order, because each step reads what the one before left. Constants are served
 * from one store in the user config model, where shipped values, remembered remote values and
 * fresh server values meet. Language tables can be reloaded on their own, and the random-name
 * tables are read on first use.
 */
#include "core/StaticDataManager.h"

#include "activities/IMailVO.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/IConfigConstant.h"
#include "core/IItemVO.h"
#include "core/ILangVO.h"
#include "core/ILimitNameVO.h"
#include "core/INameLanguageVO.h"
#include "core/IShareUrlVO.h"
#include "core/IStoryItem.h"
#include "core/IStorySlotActionVO.h"
#include "home/MainPopAutoBoardOrderVO.h"
#include "minigames/diceboard/RichmanMapVO.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "platform/IUserTagNoVideo.h"
#include "player/INpcAiLangVO.h"
#include "player/UserDataModel.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/INPCEmployShopVO.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurantevents/diningcar/ActivityNPCNameVO.h"
#include "restaurantevents/diningcar/IIcecreamVO.h"
#include "restaurantevents/pizza/PizzaNpcNameVO.h"
#include "results/IStarBoxVO.h"
#include "sceneevents/INPCStoryAnswerVO.h"
#include "sceneevents/INPCStoryDialogueVO.h"
#include "sceneevents/INPCStoryGreetVO.h"
#include "sceneevents/ISceneEventVO.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "seasonevents/INoviceExchangeVO.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/ISignInRewardVO.h"
#include "seasonevents/ISignInVO.h"
#include "shop/IPiggyBankVO.h"
#include "shop/IShopItem.h"
#include "shop/IShopRankVO.h"
#include "skins/ClothConfigVO.h"
#include "skins/CosplayRewardVO.h"
#include "skins/IClothViewConfig.h"
#include "skins/IDressupCharacterConfig.h"
#include "skins/MoneyForSkinVO.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "tasks/taskline/ITaskGiftItem.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/IAreaComplete.h"
#include "player/ItemVO.h"

#include <nlohmann/json.hpp>

#include "boot/PackConfigCheckVO.h"
#include "core/GameConst.h"
#include "wordpuzzle/DynamicStageData.h"
#include "core/ObjectManager.h"
#include "core/StaticDataListMetaLanguage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/app/Screen.h"
#include "engine/base/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "player/UserDataModel.h"


// The tables themselves, held apart so that the header names the row types only.
struct StaticDataManager::TableSet {
  // The text given to a map names the row field that serves as its key; the lists have no key and
  // are searched row by row.
  Orv::SerializableDataMap<std::string, ILangVO> UILangMap{"key"};
  Orv::SerializableDataMap<std::string, ILangVO> LanguageStory{"key"};
  Orv::SerializableDataMap<int, INpcAiLangVO> NpcAiLangMap{"id"};
  Orv::SerializableDataList<IConfigConstant> configConstant;
  Orv::SerializableDataMap<int, ITownTaskVO> TaskMap{"TaskID"};
  Orv::SerializableDataMap<int, IStorySlotActionVO> StorySlotAction{"id"};
  Orv::SerializableDataMap<int, IStoryItem> storyMap{"id"};
  Orv::SerializableDataMap<int, ITaskGiftItem> TaskGiftMap{"RewardId"};
  Orv::SerializableDataList<CosplayRewardVO> CosplayReward;
  Orv::SerializableDataMap<int, ICookBookVO> CookBookMap{"ID"};
  Orv::SerializableDataMap<int, IItemVO> ItemMap{"id"};
  Orv::SerializableDataMap<int, IAlbumPhotoVO> AlbumPhotoMap{"PhotoID"};
  Orv::SerializableDataMap<int, IAlbumCharacterVO> AlbumCharacterMap{"CharacterID"};
  Orv::SerializableDataList<ILimitNameVO> NickNameLimitList;
  Orv::SerializableDataList<ISignInVO> SignInList;
  Orv::SerializableDataMap<int, ISignInRewardVO> SignInRewardMap{"ID"};
  Orv::SerializableDataMap<int, IStarBoxVO> StarBoxMap{"id"};
  Orv::SerializableDataMap<int, IShareUrlVO> ShareUrlMap{"id"};
  Orv::SerializableDataList<IShopItem> ShopList;
  // Same row type as ShopList but filled from an asset of its own, so the two can differ in
  // content.
  Orv::SerializableDataList<IShopItem> CheckShopList;
  Orv::SerializableDataList<IPiggyBankVO> PiggyBankList;
  Orv::SerializableDataList<IMailVO> MailVOList;
  Orv::SerializableDataList<INoviceExchangeVO> ExchangeDataList;
  Orv::SerializableDataList<IIcecreamVO> IcecreamDataList;
  Orv::SerializableDataList<IPuzzlePassVO> PuzzlePassList;
  Orv::SerializableDataList<INPCStoryDialogueVO> NPCStoryDislogueList;
  Orv::SerializableDataList<INPCStoryAnswerVO> NPCStoryAnswerList;
  Orv::SerializableDataList<INPCStoryGreetVO> NPCStoryGreetList;
  // A map in spite of its name, keyed by the slot's Id. GetNpcItemSlotData looks for a different
  // field and therefore scans the rows.
  Orv::SerializableDataMap<int, INPCEmploySlotVO> NPCEmploySlotList{"Id"};
  Orv::SerializableDataList<INPCEmployShopVO> NPCEmployShopList;
  Orv::SerializableDataList<ActivityNPCNameVO> ActivityNPCNameList;
  Orv::SerializableDataMap<int, ISceneEventVO> SenceEventMap{"id"};
  Orv::SerializableDataMap<int, ISceneSubEventVO> SenceSubEventMap{"type"};
  Orv::SerializableDataList<IUserTagNoVideo> UserTagNoVideoList;
  Orv::SerializableDataList<MainPopAutoBoardOrderVO> autoBoardOrderList;
  // A plain list in spite of its name, so there is no lookup by key here.
  Orv::SerializableDataList<ClothConfigVO> ClothConfigMap;
  Orv::SerializableDataMap<int, IClothViewConfig> ClothViewConfigMap{"characterID"};
  Orv::SerializableDataMap<int, IDressupCharacterConfig> DressupCharacterMap{"id"};
  Orv::SerializableDataList<IShopRankVO> shopRankList;
  Orv::SerializableDataMap<int, IAreaComplete> areaCompleteMap{"taskId"};
  Orv::SerializableDataMap<int, IChallengeRewardVO> challengeRewardMap{"id"};
  Orv::SerializableDataList<MoneyForSkinVO> MoneyForSkinDataList;
  Orv::SerializableDataList<PizzaNpcNameVO> PizzaNpcNameList;
  Orv::SerializableDataMap<int, SlotMachineRewardVO> SlotMachineRewardMap{"id"};
  Orv::SerializableDataList<SlotMachineProbVO> SlotMachineProbList;
  Orv::SerializableDataList<RichmanMapVO> RichmanMapDataList;
  Orv::SerializableDataList<RichmanRewardVO> RichmanRewardDataList;
};

namespace {
// The player's name or the pet's, from the profile.
std::string CurrentName(bool pet) {
  // Without a profile the current name is empty, and GetUserNameByRandom then accepts the first
  // non-empty name it draws.
  const UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  if (!user) return {};
  return pet ? user->PetName() : user->UserName();
}
// A string shorter than the head compares as different, so short asset names need no length check.
bool StartsWith(const std::string& s, std::string_view head) { return s.compare(0, head.size(), head) == 0; }
}  // namespace

StaticDataManager& StaticDataManager::GetInstance() { return engine::Singleton<StaticDataManager>::Instance(); }

// The table members are references into the TableSet that rows_ owns. Members are initialised in
// the order the class declares them, not in the order written here, so rows_ has to be declared
// ahead of the references or they would bind through an unset pointer. A new table needs a field
// in TableSet, a reference bound here and an AddTable call below to be filled by the general load.
StaticDataManager::StaticDataManager()
    : rows_(std::make_unique<TableSet>()),
      UILangMap(rows_->UILangMap),
      LanguageStory(rows_->LanguageStory),
      NpcAiLangMap(rows_->NpcAiLangMap),
      configConstant(rows_->configConstant),
      TaskMap(rows_->TaskMap),
      StorySlotAction(rows_->StorySlotAction),
      storyMap(rows_->storyMap),
      TaskGiftMap(rows_->TaskGiftMap),
      CosplayReward(rows_->CosplayReward),
      CookBookMap(rows_->CookBookMap),
      ItemMap(rows_->ItemMap),
      AlbumPhotoMap(rows_->AlbumPhotoMap),
      AlbumCharacterMap(rows_->AlbumCharacterMap),
      NickNameLimitList(rows_->NickNameLimitList),
      SignInList(rows_->SignInList),
      SignInRewardMap(rows_->SignInRewardMap),
      StarBoxMap(rows_->StarBoxMap),
      ShareUrlMap(rows_->ShareUrlMap),
      ShopList(rows_->ShopList),
      CheckShopList(rows_->CheckShopList),
      PiggyBankList(rows_->PiggyBankList),
      MailVOList(rows_->MailVOList),
      ExchangeDataList(rows_->ExchangeDataList),
      IcecreamDataList(rows_->IcecreamDataList),
      PuzzlePassList(rows_->PuzzlePassList),
      NPCStoryDislogueList(rows_->NPCStoryDislogueList),
      NPCStoryAnswerList(rows_->NPCStoryAnswerList),
      NPCStoryGreetList(rows_->NPCStoryGreetList),
      NPCEmploySlotList(rows_->NPCEmploySlotList),
      NPCEmployShopList(rows_->NPCEmployShopList),
      ActivityNPCNameList(rows_->ActivityNPCNameList),
      SenceEventMap(rows_->SenceEventMap),
      SenceSubEventMap(rows_->SenceSubEventMap),
      UserTagNoVideoList(rows_->UserTagNoVideoList),
      autoBoardOrderList(rows_->autoBoardOrderList),
      ClothConfigMap(rows_->ClothConfigMap),
      ClothViewConfigMap(rows_->ClothViewConfigMap),
      DressupCharacterMap(rows_->DressupCharacterMap),
      shopRankList(rows_->shopRankList),
      areaCompleteMap(rows_->areaCompleteMap),
      challengeRewardMap(rows_->challengeRewardMap),
      MoneyForSkinDataList(rows_->MoneyForSkinDataList),
      PizzaNpcNameList(rows_->PizzaNpcNameList),
      SlotMachineRewardMap(rows_->SlotMachineRewardMap),
      SlotMachineProbList(rows_->SlotMachineProbList),
      RichmanMapDataList(rows_->RichmanMapDataList),
      RichmanRewardDataList(rows_->RichmanRewardDataList),
      userConfigModel(std::make_unique<UserConfigModel>()) {
  // The three language tables carry a marker that appends the language when the path is asked for:
  // with German set, this one loads "Lang_UI_de". The language is therefore read at load time, not
  // at registration, which is what lets ReloadLanguage use the same entries again.
  AddTable("UILangMap", std::make_unique<StaticDataListMetaLanguage>("Lang_UI_"), UILangMap);
  AddTable("LanguageStory", std::make_unique<StaticDataListMetaLanguage>("Language_Story_"), LanguageStory);
  AddTable("NpcAiLangMap", std::make_unique<StaticDataListMetaLanguage>("AI_Language_"), NpcAiLangMap);
  // From here on the asset name is used exactly as written.
  AddTable("configConstant", std::make_unique<StaticDataListMeta>("ConfigConstant"), configConstant);
  AddTable("TaskMap", std::make_unique<StaticDataListMeta>("Task"), TaskMap);
  AddTable("StorySlotAction", std::make_unique<StaticDataListMeta>("StorySlotAction"), StorySlotAction);
  AddTable("storyMap", std::make_unique<StaticDataListMeta>("StoryList"), storyMap);
  AddTable("TaskGiftMap", std::make_unique<StaticDataListMeta>("TaskGiftList"), TaskGiftMap);
  AddTable("CosplayReward", std::make_unique<StaticDataListMeta>("CosplayReward"), CosplayReward);
  AddTable("CookBookMap", std::make_unique<StaticDataListMeta>("CookBook"), CookBookMap);
  AddTable("ItemMap", std::make_unique<StaticDataListMeta>("Item"), ItemMap);
  AddTable("AlbumPhotoMap", std::make_unique<StaticDataListMeta>("AlbumPhoto"), AlbumPhotoMap);
  AddTable("AlbumCharacterMap", std::make_unique<StaticDataListMeta>("AlbumCharacter"), AlbumCharacterMap);
  AddTable("NickNameLimitList", std::make_unique<StaticDataListMeta>("NickNameLimit"), NickNameLimitList);
  AddTable("SignInList", std::make_unique<StaticDataListMeta>("EveryDaySign"), SignInList);
  AddTable("SignInRewardMap", std::make_unique<StaticDataListMeta>("SignInReward"), SignInRewardMap);
  // Member and asset names are independent: StarBoxMap is filled from "CoinBox", as SignInList is
  // from "EveryDaySign". Renaming a member does not change which asset is loaded.
  AddTable("StarBoxMap", std::make_unique<StaticDataListMeta>("CoinBox"), StarBoxMap);
  AddTable("ShopList", std::make_unique<StaticDataListMeta>("shop"), ShopList);
  AddTable("CheckShopList", std::make_unique<StaticDataListMeta>("CheckShop"), CheckShopList);
  AddTable("PiggyBankList", std::make_unique<StaticDataListMeta>("PiggyBank"), PiggyBankList);
  AddTable("MailVOList", std::make_unique<StaticDataListMeta>("Mail"), MailVOList);
  AddTable("ExchangeDataList", std::make_unique<StaticDataListMeta>("exchange1"), ExchangeDataList);
  AddTable("IcecreamDataList", std::make_unique<StaticDataListMeta>("Icecream"), IcecreamDataList);
  AddTable("PuzzlePassList", std::make_unique<StaticDataListMeta>("PuzzlePass"), PuzzlePassList);
  AddTable("NPCStoryDislogueList", std::make_unique<StaticDataListMeta>("NpcStory"), NPCStoryDislogueList);
  AddTable("NPCStoryAnswerList", std::make_unique<StaticDataListMeta>("QuestionBank"), NPCStoryAnswerList);
  AddTable("NPCStoryGreetList", std::make_unique<StaticDataListMeta>("NpcGreet"), NPCStoryGreetList);
  AddTable("NPCEmploySlotList", std::make_unique<StaticDataListMeta>("NpcSlot"), NPCEmploySlotList);
  AddTable("NPCEmployShopList", std::make_unique<StaticDataListMeta>("NpcShop"), NPCEmployShopList);
  AddTable("ActivityNPCNameList", std::make_unique<StaticDataListMeta>("ActivityNPCName"), ActivityNPCNameList);
  AddTable("SenceEventMap", std::make_unique<StaticDataListMeta>("SceneEvent"), SenceEventMap);
  AddTable("SenceSubEventMap", std::make_unique<StaticDataListMeta>("SceneSubEvent"), SenceSubEventMap);
  AddTable("UserTagNoVideoList", std::make_unique<StaticDataListMeta>("UserTagNoVideo"), UserTagNoVideoList);
  AddTable("autoBoardOrderList", std::make_unique<StaticDataListMeta>("AutoBoardOrder"), autoBoardOrderList);
  AddTable("ClothConfigMap", std::make_unique<StaticDataListMeta>("ClothConfig"), ClothConfigMap);
  AddTable("ClothViewConfigMap", std::make_unique<StaticDataListMeta>("ClothViewConfig"), ClothViewConfigMap);
  AddTable("DressupCharacterMap", std::make_unique<StaticDataListMeta>("DressupList"), DressupCharacterMap);
  AddTable("shopRankList", std::make_unique<StaticDataListMeta>("ShopRank"), shopRankList);
  AddTable("areaCompleteMap", std::make_unique<StaticDataListMeta>("AreaComplete"), areaCompleteMap);
  AddTable("challengeRewardMap", std::make_unique<StaticDataListMeta>("ChallengeRewardList"), challengeRewardMap);
  AddTable("MoneyForSkinDataList", std::make_unique<StaticDataListMeta>("MoneyForSkin"), MoneyForSkinDataList);
  AddTable("PizzaNpcNameList", std::make_unique<StaticDataListMeta>("PizzaNpcName"), PizzaNpcNameList);
  AddTable("SlotMachineRewardMap", std::make_unique<StaticDataListMeta>("SlotReward"), SlotMachineRewardMap);
  AddTable("SlotMachineProbList", std::make_unique<StaticDataListMeta>("SlotMachine"), SlotMachineProbList);
  AddTable("RichmanMapDataList", std::make_unique<StaticDataListMeta>("RichmanMap"), RichmanMapDataList);
  AddTable("RichmanRewardDataList", std::make_unique<StaticDataListMeta>("RichmanReward"), RichmanRewardDataList);
}

// Defaulted here and not in the header, because destroying rows_ needs the complete TableSet,
// which only this source file defines.
StaticDataManager::~StaticDataManager() = default;

engine::Callback<void()> StaticDataManager::onLanguageReloaded;

// Answers a pointer into the loaded asset, not a copy, so the caller must be done with the text
// before the asset is released. Null means the asset could not be loaded.
const std::string* StaticDataManager::ReadTableText(const std::string& assetName) {
  const engine::TextAsset* asset = _resLoader.LoadSync<engine::TextAsset>(assetName);
  if (!asset) {
    // Only these three families of language assets are logged when missing; for any other name the
    // null result is the sole sign.
    if (StartsWith(assetName, "Lang_UI_") || StartsWith(assetName, "Language_Story_") ||
        StartsWith(assetName, "CharacterName_"))
      engine::Debug::LogError("qvo--这是日志:未配多语言表:<color=#ff0000>[" + assetName + "]</color>");
    return nullptr;
  }
  return &asset->text();
}

void StaticDataManager::ReportUnreadable(const std::string& assetName) {
  engine::Debug::LogError("StaticDataManager: the table '" + assetName + "' is not a table text {\"list\":[…]}; its rows are kept");
}

// Fills everything once at start. The order matters: the user config model is set up before
// constants are put into its store, the ConfigConstant rows must be loaded before
// InitConfigConstant reads them, and InitDynamicStageData looks its value up in the finished
// store. The loader is disposed of last, when the table texts are no longer needed.
void StaticDataManager::LoadAllStaticData() {
  userConfigModel->InitModel();
  for (auto& t : tables_) t.load(*this, t.meta->filePath());
  InitConfigConstant();
  InitDynamicStageData();
  _resLoader.Dispose();
}

// Call it after the game language has been changed, since the markers ask for the current language
// as they build their paths. Tables without a language marker keep their rows.
void StaticDataManager::ReloadLanguage() {
  for (auto& t : tables_)
    if (dynamic_cast<const StaticDataListMetaLanguage*>(t.meta.get())) t.load(*this, t.meta->filePath());
  // Dropped rather than reloaded: NameTable builds them again in the new language when a name is
  // next wanted. References it handed out earlier end here.
  CharacterNameMap.reset();
  PetNameMap.reset();
  // Told last, so that listeners already read the new texts.
  onLanguageReloaded();
}

IItemVO* StaticDataManager::GetIItemVOByItemId(int itemId) { return ItemMap.GetItem(itemId); }

ICookBookVO* StaticDataManager::GetICookBookVOByCookBookId(int cookBookId) { return CookBookMap.GetItem(cookBookId); }

// Scans by picture name because the map is keyed by PhotoID. The first match wins, and null means
// there is none.
IAlbumPhotoVO* StaticDataManager::GetPhotoVoByName(const std::string& picName) {
  for (auto& row : AlbumPhotoMap.list)
    if (row.PicName == picName) return &row;
  return nullptr;
}

IAlbumCharacterVO* StaticDataManager::GetAlbumCharacterVoById(int characterId) {
  for (auto& row : AlbumCharacterMap.list)
    if (row.CharacterID == characterId) return &row;
  return nullptr;
}

// Collects the tasks of one area in table order; an unknown area gives an empty vector. The
// pointers refer to the table's own rows, so a change made through one is seen by everybody, and
// they must not be kept across a reload of TaskMap.
std::vector<ITownTaskVO*> StaticDataManager::GetAreaTask(int area) {
  std::vector<ITownTaskVO*> out;
  for (auto& row : TaskMap.list)
    if (row.Area == area) out.push_back(&row);
  return out;
}

// Finds the slot by the NPC it holds by default, not by the slot's own Id. If several slots name
// the same NPC, the first in table order is returned.
INPCEmploySlotVO* StaticDataManager::GetNpcItemSlotData(int npcId) {
  for (auto& row : NPCEmploySlotList.list)
    if (row.DefaultNpcId == npcId) return &row;
  return nullptr;
}

// Compares ChaId, which is a different field from the id the map is keyed by, hence the scan.
bool StaticDataManager::IsDressupChaId(int chaId) {
  for (const auto& row : DressupCharacterMap.list)
    if (row.ChaId == chaId) return true;
  return false;
}

// The item table decides whenever it has a row, even one with price 0. The fixed prices below
// apply only to items without a row, and an unlisted item costs 0.
int StaticDataManager::GetPriceByGameItem(int itemId) {
  if (IItemVO* row = GetIItemVOByItemId(itemId)) return row->price;
  switch (itemId) {
    case 2000: return 100;  // Combo
    case 2001: return 120;  // Lightning
    case 2002: return 80;   // Hint
    case 2003: return 100;  // Finger
    default: return 0;
  }
}

// Gives the pet or the character name table for the current language, reading it on the first call
// and keeping it until ReloadLanguage drops it. The test is for the table object, not for its
// rows, so a table that came out empty is not read again before then.
Orv::SerializableDataMap<int, INameLanguageVO>& StaticDataManager::NameTable(bool pet) {
  auto& table = pet ? PetNameMap : CharacterNameMap;
  if (!table) {
    table = std::make_unique<Orv::SerializableDataMap<int, INameLanguageVO>>("id");
    const std::string asset =
        std::string(pet ? "PetName_" : "CharacterName_") + GameConst::LanguageName(GameConst::GetLanguage());
    LoadStaticList(asset, *table);
    // The rows now live in the table, so the asset text can go at once.
    _resLoader.ReleaseRes(asset);
  }
  return *table;
}

// Draws a random name that differs from the current one where it can. Kind 1 draws from the pet
// names, any other kind from the character names, and isFemale matters only for the latter.
std::string StaticDataManager::GetUserNameByRandom(bool isFemale, int kind) {
  const bool pet = kind == 1;
  auto& table = NameTable(pet);
  const std::string current = CurrentName(pet);
  // Tested before drawing, because an empty list has no row for the random index to reach.
  if (table.list.empty()) {
    engine::Debug::LogError("获取角色随机名字列表失败");
    return {};
  }
  // A row holding a male and a female form ("Jonah|Juniper") is told from the current name by the form it
  // gives, so the row that holds the current name can still give the other form.
  const auto form = [pet, isFemale](const std::string& value) {
    if (pet) return value;
    const auto parts = engine::Strings::Split(value, '|');
    // A value without exactly two forms is used whole, whatever the sex asked for.
    if (parts.size() != 2) return value;
    if (isFemale) return parts[1];
    // The upper bound is exclusive, as the row draw below also relies on, so draws of 61 to 99
    // pick the second form: 39 in 100. The other 61 pick the first.
    return engine::Random::Range(0, 100) > 60 ? parts[1] : parts[0];
  };
  // Starting from the current name makes the loop run at least once. It stops at the first
  // different name or after 11 draws, so a table whose only name is the current one ends with that
  // name returned instead of looping for ever.
  std::string name = current;
  for (int draws = 0; name == current && draws < 11; ++draws)
    name = form(table.list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(table.list.size())))].value);
  return name;
}

// True means the nickname is blocked. Spaces and simple separators are dropped and case is
// ignored, so "B-a_D" is tested as "bad".
bool StaticDataManager::CheckNameLimit(const std::string& nickname) {
  std::string cleaned;
  // Going byte by byte does not harm UTF-8 text: the dropped characters are ASCII, and bytes of
  // multi-byte characters all lie above that range.
  for (char c : nickname)
    if (c != ' ' && c != ',' && c != '.' && c != '_' && c != '-') cleaned.push_back(c);
  cleaned = engine::Utf8::ToLower(cleaned);
  for (const auto& row : NickNameLimitList.list) {
    // An empty blacklist entry would match every name; it blocks nothing.
    if (row.words.empty()) continue;
    // A hit anywhere inside the name counts, so a listed "bad" blocks "badger" too.
    if (cleaned.find(engine::Utf8::ToLower(row.words)) != std::string::npos) return true;
  }
  return false;
}

// Tells whether the files listed for the main pack are present in the persistent data folder. The
// answer is remembered: files are looked at again only when force is set or needCheck has been
// raised, and one such pass lowers needCheck.
bool StaticDataManager::IsLoadFinish(bool force) {
  if (!force && !needCheck) return isLoadFinish;
  needCheck = false;
  // Assumed complete until a file is found missing, so the early returns below also leave true as
  // the remembered answer.
  isLoadFinish = true;
  if (GameConst::RES_TYPE == ResConstType::FULL) return true;
  // The list is kept once found, so later passes skip loading the pack configuration. While none
  // is found, each pass that gets this far loads it again.
  if (!buildOutList) {
    PackConfigCheckVO check = PackConfigCheckVO::Load();
    // Only the main game takes a list from the pack configuration; for another game type none is
    // set here and the check answers true. The first unit whose type is "main" in any letter case
    // supplies the list.
    if (GameConst::GAME_TYPE == GameConstType::MAIN) {
      for (const auto& unit : check.PackList) {
        if (engine::Utf8::ToLower(unit.pack_type) == "main") {
          buildOutList = unit.build_out;
          break;
        }
      }
    }
    if (!buildOutList) return true;
  }
  const std::string folder = engine::Paths::PersistentDataPath();
  std::vector<std::string> missing;
  for (const std::string& name : *buildOutList) {
    const std::string lower = engine::Utf8::ToLower(name);
    // The listed names are lower-cased before the lookup, so files have to be stored under
    // lower-case names to be found.
    if (engine::Files::Exists(folder + "/" + lower)) continue;
    isLoadFinish = false;
    missing.push_back(lower);
    engine::Debug::Log("未加载完成：" + folder + "/" + lower);
  }
  // One event carries all missing names of the pass, rather than one event for each file.
  if (!missing.empty()) {
    engine::json::Value params = engine::json::Value::object();
    params["g_update_outFile"] = missing;
    AnalyticInit::OnEvent("g_update_check", engine::json::Dump(params));
  }
  return isLoadFinish;
}

// Takes over the server's constants once per run. FindConfigConstant calls it on each lookup, so
// values that arrive late are picked up by the next lookup after them.
void StaticDataManager::MergeRemoteConfig() {
  // Asking whether the SDK manager exists first keeps a constant lookup from creating it.
  if (isServerConfigUpdate || !engine::Singleton<SDKManager>::Exists()) return;
  const auto& remote = SDKManager::Instance().gameConfig;
  // Leaves the flag unset while nothing has arrived, so the next lookup tries again.
  if (remote.empty()) return;
  engine::json::Value shown = engine::json::Value::object();
  for (const auto& [k, v] : remote) shown[k] = v;
  engine::Debug::Log("<color=#ff0000>获取到服务器最新的ConfigConstant内容：</color>" + engine::json::Dump(shown));
  isServerConfigUpdate = true;
  for (const auto& [k, v] : remote) {
    // Written to both stores: the first serves lookups from now on, the second remembers which
    // pairs came from the server so that InitConfigConstant can lay them over the shipped table
    // again.
    userConfigModel->userConstantConfig.insert_or_assign(k, v);
    userConfigModel->remoteConstantConfig.insert_or_assign(k, v);
  }
  userConfigModel->SaveUserConstantConfigData();
}

// Looks a constant up without reporting a miss. A player with a user tag other than "natural"
// first gets the tagged variant: key "ExtraWordReward" with tag "x" is tried as
// "ExtraWordReward_ut_x". If that is absent, or there is no tag data yet, the plain key decides.
std::optional<std::string> StaticDataManager::FindConfigConstant(const std::string& key) {
  MergeRemoteConfig();
  const auto& store = userConfigModel->userConstantConfig;
  if (engine::Singleton<ObjectManager>::Exists()) {
    UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get();
    if (tags && tags->userTagVO) {
      const std::string tag = tags->GetUserTag();
      if (tag != "natural")
        if (const std::string* v = store.get(key + "_ut_" + tag)) return *v;
    }
  }
  if (const std::string* v = store.get(key)) return *v;
  return std::nullopt;
}

// Adds reporting to the search: a key found under neither name is logged and sent as an analytics
// event on each such call.
std::optional<std::string> StaticDataManager::LookUpConstant(const std::string& key) {
  if (std::optional<std::string> found = FindConfigConstant(key)) return found;
  engine::Debug::LogError("常量配置表缺失字段[ " + key + " ]");
  engine::json::Value params = engine::json::Value::object();
  params["g_configConstant_key"] = key;
  AnalyticInit::OnEvent("g_configConstant", engine::json::Dump(params));
  return std::nullopt;
}

std::optional<std::string> StaticDataManager::getConfigConstant(const std::string& key) { return LookUpConstant(key); }

// The default replaces only a missing key; a stored empty text is returned as it is. A miss is
// still logged and reported, default or not.
std::string StaticDataManager::getConfigConstant(const std::string& key, const std::string& defaultValue) {
  auto v = LookUpConstant(key);
  return v ? *v : defaultValue;
}

// Fills the constant store in rising order of precedence: shipped rows first, then the remembered
// server pairs. Shipped rows never replace a key the store already has, while server pairs do.
void StaticDataManager::InitConfigConstant() {
  const bool ios = engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer;
  const bool main = GameConst::GAME_TYPE == GameConstType::MAIN;
  auto& store = userConfigModel->userConstantConfig;
  for (const auto& row : configConstant.list) {
    // Version type 0 applies to every game type, 1 to the main game and 2 to the others.
    const bool applies = row.versionType == 0 || (main ? row.versionType == 1 : row.versionType == 2);
    if (!applies) continue;
    // Only the iPhone player takes the ios column; all other platforms use the android one.
    store.try_emplace(row.key, ios ? row.ios : row.android);  // the first applicable row of a name wins
  }
  // The remote pairs of earlier runs stand over the shipped table.
  for (const auto& [k, v] : userConfigModel->remoteConstantConfig) store.insert_or_assign(k, v);
  // Set after both merges, so that neither a shipped nor a remembered value for this key outlasts
  // start-up.
  store.insert_or_assign("checkShopVersion", std::string());
}

// Splits one constant into the shared stage settings. The five fields are separated by '|' and
// their parts by ';': "10;50|A|1;2|B;C|D" opens at level 10, closes at 50, has default stage A,
// jump ranges 1 and 2, stage names B and C, and the single gameplay name D.
void StaticDataManager::InitDynamicStageData() {
  const auto value = getConfigConstant("DynamicDiffultLevel");
  engine::Debug::Log("InitDynamicStageData:" + value.value_or(""));
  if (!value) return;
  const auto fields = engine::Strings::Split(*value, '|');
  // With any other number of fields the previous settings stay untouched, since nothing has been
  // written yet.
  if (fields.size() != 5) return;
  DynamicStageData& d = GameConst::DynaticStageData;
  const auto levels = engine::Strings::Split(fields[0], ';');
  d.Open_Level = engine::Strings::ToInt(levels[0]);
  // The closing level is optional and becomes 0 when only the opening one is given.
  d.Close_Level = levels.size() > 1 ? engine::Strings::ToInt(levels[1]) : 0;
  d.Default_Stage = fields[1];
  // The settings object is global, so without clearing, a second load would append to the lists of
  // the first.
  d.StageJumpRangeList.clear();
  d.StageNameList.clear();
  d.GamePlayNameList.clear();
  for (const auto& p : engine::Strings::Split(fields[2], ';')) d.StageJumpRangeList.push_back(engine::Strings::ToInt(p));
  for (const auto& p : engine::Strings::Split(fields[3], ';')) d.StageNameList.push_back(p);
  for (const auto& p : engine::Strings::Split(fields[4], ';')) d.GamePlayNameList.push_back(p);
}

// Picks the tier a player is in after rewardCount rewards. Tiers are separated by '|', and the
// first number of each is how many rewards it lasts. With "5,…|10,…" the running sums are 5 and
// 15: counts 0 to 4 give the first tier, 5 to 14 the second.
std::string StaticDataManager::GetExtraWordConfig(int rewardCount) {
  const auto value = getConfigConstant("ExtraWordReward");
  if (!value || value->empty()) return {};
  const auto tiers = engine::Strings::Split(*value, '|');
  int sum = 0;
  for (const auto& tier : tiers) {
    sum += engine::Strings::ToInt(engine::Strings::Split(tier, ',')[0]);
    if (sum > rewardCount) return tier;
  }
  // Past the last sum the final tier goes on without end, so 15 or more in that example still
  // gives the second.
  return tiers.back();
}

// Reads the reward from the tier's third field, written as item id and amount: "5,0,2002;1" gives
// one of item 2002. A missing constant or a tier with too few parts gives no reward, and parts
// after the second are ignored.
std::vector<ItemVO> StaticDataManager::GetExtraWordReward(int rewardCount) {
  const auto fields = engine::Strings::Split(GetExtraWordConfig(rewardCount), ',');
  if (fields.size() < 3) return {};
  const auto parts = engine::Strings::Split(fields[2], ';');
  if (parts.size() < 2) return {};
  return {ItemVO(engine::Strings::ToInt(parts[0]), engine::Strings::ToInt(parts[1]))};
}

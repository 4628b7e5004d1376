/*
 * Chooses the game language, switches it while running and answers text look-ups in it.
 * SetDefaultLanguage fills the shared pack state and GameConst::GAME_LANGUAGE at boot.
 * ChangeLanguage does its checks first, then stores the choice, reloads the tables, moves the
 * main-line progress and only then notifies. SyncLanguage passes a language stored on the server
 * through that same switch. UI texts come from a dictionary copied out of the table, while story
 * and NPC texts are read from the static tables at each call.
 */
#include "player/LanguageModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "boot/PackConfigVO.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "server/ServerManager.h"
#include "core/ILangVO.h"
#include "player/INpcAiLangVO.h"

namespace {

// Pack language and its offered languages, shared by the static methods; both are empty until
// SetDefaultLanguage has run.
struct PackLanguages {
  std::string config;
  std::vector<std::string> list;
};

PackLanguages& Pack() { return engine::Singleton<PackLanguages>::Instance(); }

bool Listed(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A language name of LANGUAGE_ENUM, or "en" (with a warning naming where it came from).
LANGUAGE_ENUM ParseOrEnglish(const std::string& name, const char* what) {
  if (auto lang = GameConst::ParseLanguage(name)) return *lang;
  engine::Debug::LogWarning(std::string("LanguageModel: the ") + what + " language \"" + name +
                            "\" is not a language of the game; using en");
  return LANGUAGE_ENUM::en;
}

}  // namespace

LanguageModel::LanguageModel() { InitModel(); }

void LanguageModel::InitModel() { SetUILang(); }

LanguageModel* LanguageModel::Current() { return LocalizedLang::GetLangModel(); }

// The dictionary holds copies, so a reloaded UI table shows in GetUIValueByKey only after this has
// run again.
void LanguageModel::SetUILang() {
  uiLangDic.clear();
  for (const ILangVO& row : StaticDataManager::GetInstance().UILangMap.list) {
    // insert_or_assign would overwrite, so this test is what lets the first row of a repeated key
    // win.
    if (uiLangDic.contains(row.key)) {
      engine::Debug::LogError("LanguageModel: the UI text key \"" + row.key + "\" is in the table twice; the first text is kept");
      continue;
    }
    uiLangDic.insert_or_assign(row.key, row.value);
  }
}

std::string LanguageModel::GetUIValueByKey(const std::string& key) const {
  const std::string* v = uiLangDic.get(key);
  return v ? *v : key;
}

std::string LanguageModel::GetStoryValueByKey(const std::string& key) const {
  if (const ILangVO* row = StaticDataManager::GetInstance().LanguageStory.GetItem(key)) return row->value;
  engine::Debug::LogWarning("LanguageModel: no story text for the key " + key);
  return key;
}

const INpcAiLangVO* LanguageModel::GetNpcAiLangVoById(int id) const {
  return StaticDataManager::GetInstance().NpcAiLangMap.GetItem(id);
}

// nullopt means there is no usable list (no config text, bad JSON, unknown pack language); a list
// without any strings gives an empty vector instead. Entries that are not strings are skipped.
std::optional<std::vector<std::string>> LanguageModel::OfferedLanguages(const std::string& packLanguage) {
  const std::string text = GameConst::GetPackageConfigJson();
  engine::json::Value v;
  if (text.empty() || !engine::json::TryParse(text, v, "PackageConfig") || !v.is_object()) return std::nullopt;
  auto it = v.find(packLanguage);
  if (it == v.end() || !it->is_object()) return std::nullopt;
  auto list = it->find("language");
  if (list == it->end() || !list->is_array()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& item : *list)
    if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

std::string LanguageModel::PackageLanguageConfig() { return Pack().config; }
std::vector<std::string> LanguageModel::PackageLanguageList() { return Pack().list; }

std::string LanguageModel::GetGameLan(const std::string& code) {
  if (code == "in") return "idn";
  if (code == "nb") return "no";
  return code;
}

void LanguageModel::SetDefaultLanguage(const PackConfigVO& config) {
  Orv::CallTrace::Record("LanguageModel.SetDefaultLanguage(" + config.Language + ")");
  PackLanguages& pack = Pack();
  pack.config = config.Language.empty() ? "en" : config.Language;
  pack.list = OfferedLanguages(pack.config).value_or(std::vector<std::string>{});
  std::string name;
  // Only the "en" pack reads or writes the locally stored choice; any other pack takes its
  // configured language at each start.
  if (config.Language == "en") {
    name = engine::PlayerPrefs::GetString(LanguageKey_Local, "");
    if (name.empty()) {
      name = "en";
      // The device language counts only when neither a choice nor "USER_DATA" is stored. A device
      // reporting "nb" becomes "no", which is taken if the "en" pack lists it; otherwise the name
      // stays "en".
      if (!engine::PlayerPrefs::HasKey("USER_DATA")) {
        const std::string device = GetGameLan(SDKManager::Instance().nativeManager->GetSystemLanguage());
        engine::Debug::Log("LanguageModel: device language " + device);
        if (Listed(OfferedLanguages("en").value_or(std::vector<std::string>{}), device)) name = device;
      }
      // Stored at once, so later starts take this name and no longer ask the device.
      engine::PlayerPrefs::SetString(LanguageKey_Local, name);
    }
  } else {
    name = config.Language;
  }
  // A pack without a language counts as the English pack (its offered list is "en"'s as well).
  LANGUAGE_ENUM lang = name.empty() ? LANGUAGE_ENUM::en : ParseOrEnglish(name, "start");
  if (GameConst::GAME_MODE == GameConstMode::DEBUG && lang == LANGUAGE_ENUM::all) lang = LANGUAGE_ENUM::en;
  GameConst::GAME_LANGUAGE = lang;
}

// Everything that can refuse the switch is tested before the first write, so a false return leaves
// language, store and progress as they were.
bool LanguageModel::ChangeLanguage(const std::string& name) {
  const PackConfigVO config = PackConfigVO::Load();
  const auto offered = OfferedLanguages(config.Language);
  const auto parsed = GameConst::ParseLanguage(name);
  if (!offered || !Listed(*offered, name) || !parsed) {
    engine::Debug::LogWarning("ChangeLanguage: the pack does not offer " + name);
    return false;
  }
  const LANGUAGE_ENUM lang = *parsed;
  if (GameDataModel::GetMaxStage(lang) < 1) {
    engine::Debug::LogWarning("ChangeLanguage: " + name + " has no levels");
    return false;
  }
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  Orv::GameDataVO* record = progress ? progress->GetGameDataVO(GameCSVType::MainLine) : nullptr;

  // Set before the reload, the level look-up and the events below, since none of them is handed
  // the language as an argument.
  GameConst::GAME_LANGUAGE = lang;
  engine::PlayerPrefs::SetString(LanguageKey_Local, name);
  StaticDataManager::GetInstance().ReloadLanguage();

  // Without a game data model or a main-line record only the progress step is skipped; the
  // language still changes.
  if (record) {
    const int maxLevel = GameDataModel::GetMaxLevelID(lang);
    const int current = record->level_id;
    // Example: the record is at level 500 and the new language ends at level 300, whose row has
    // stage 280. The record moves to stage 281 while level id 500 is kept. If the row of level 300
    // is not found, the stage stays as it is.
    if (maxLevel < current) {
      // Past the end of the new level set: the stage after its last level, keeping the level id.
      if (auto row = LoadTargetLevel(maxLevel)) {
        record->stage = row->stage + 1;
        progress->GotoStageLogic(record->stage, current, true, GameCSVType::MainLine);
      }
      Orv::EventManager::Instance().DispatchEvent(UserEventType::STAGE_UPDATE);
    } else if (auto row = LoadTargetLevel(current)) {
      progress->GotoStageLogic(row->stage, row->level_id, true, GameCSVType::MainLine);
    } else {
      engine::Debug::LogError("targetLevelConfig null: " + engine::NumberFormat::ToString(current) +
                              " language:" + name);
    }
  }
  // Sent after the progress has moved, so listeners that read the stage see the one that belongs
  // to the new language.
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SET_LOCALIZATION);
  AnalyticInit::OnUserSet("g_user_language", GameConst::LanguageName(GameConst::GetLanguage(true)));
  if (auto* challenge = ObjectManager::GetInstance().challengeLevelModel.get()) challenge->ReloadChallenge();
  ServerManager::Instance().SaveServerItem(LanguageKey_Server, name);
  return true;
}

// Pages are chosen by stage, but only a level id is known. The first try therefore uses the id as
// if it were a stage, and the page's last row then corrects the guess once. If the second page
// lacks the level too, the result is null.
std::shared_ptr<GameCsvData> LanguageModel::LoadTargetLevel(int levelId) {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  if (!progress) return nullptr;
  auto tableOf = [&](int page) {
    CsvDataCached::LoadGamePlayData(page);
    return CsvDataCached::GetCsvFileDatas<GameCsvData>(progress->stageFileName() + "_" +
                                                       engine::NumberFormat::ToString(page) + "_" +
                                                       CsvDataCached::LanguageName(LANGUAGE_ENUM::all));
  };
  CsvTable<GameCsvData> table = tableOf(GameDataModel::PageOf(levelId));
  if (table.empty()) return nullptr;
  std::shared_ptr<GameCsvData> last;
  // Keeps the final row in table order; the empty test above guarantees that last is set before it
  // is read.
  for (const auto& [key, row] : table) last = row;
  if (last->level_id < levelId) {
    // One level id per stage on from the page's last row.
    const int estimate = last->stage + (levelId - last->level_id);
    table = tableOf(GameDataModel::PageOf(estimate));
  }
  for (const auto& [key, row] : table)
    if (row->level_id == levelId && row->stage != 0) return row;
  return nullptr;
}

void LanguageModel::SyncLanguage(bool useLocal) {
  const PackConfigVO config = PackConfigVO::Load();
  if (config.Language != "en") return;
  if (useLocal) {
    const std::string name = GameConst::LanguageName(GameConst::GetLanguage(true));
    AnalyticInit::OnUserSet("g_user_language", name);
    ServerManager::Instance().SaveServerItem(LanguageKey_Server, name);
    return;
  }
  // When the server has no entry the name falls back to the pack language, which is "en" at this
  // point.
  const std::string name = ServerManager::Instance().GetServerItem(LanguageKey_Server).value_or(config.Language);
  // The server's value is checked before it is used: an unknown or unoffered language is ignored.
  const auto offered = OfferedLanguages(config.Language).value_or(std::vector<std::string>{});
  if (!GameConst::ParseLanguage(name) || !Listed(offered, name)) {
    engine::Debug::LogWarning("SyncLanguage: the server's language \"" + name + "\" is not offered; ignored");
    return;
  }
  // Runs the whole switch, including the write back to the local store and the server, even when
  // the name is already the current language.
  ChangeLanguage(name);
}

/*
 * Keeps the typed level tables in one shared cache and answers the questions that need more than
 * one row or file. The cache, and the folder used by the level-design tool, live in a singleton
 * behind Files and State. Lookups here find only what was cached before, so LoadGamePlayData first
 * caches a page and then reads the current stage's row from it. The tool methods compare cached
 * tables, but edit the project's own gameplay file through CsvLoader.
 */
#include "player/CsvDataCached.h"

#include <algorithm>
#include <set>

#include "core/ObjectManager.h"
#include "engine/base/Singleton.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/GamePlayCsvData.h"

namespace {

struct CsvCacheState {
  // Each key holds a map by row type, with the tables stored as untyped pointers; Find casts one
  // back only under the type it was stored with.
  engine::OrderedDict<std::string, std::map<std::type_index, std::shared_ptr<void>>> files;
  std::string projectStageFolder;
};

CsvCacheState& State() { return engine::Singleton<CsvCacheState>::Instance(); }

// Fifty stages to a page, counted from 1: stages 1 to 50 give page 1 (50 / 50 + 0) and stage 51
// gives page 2 (1 + 1). Stage 0 gives page 0.
int32_t PageOf(int32_t stage) { return stage / 50 + std::min(stage % 50, 1); }

}  // namespace

engine::OrderedDict<std::string, CsvDataCached::TypeMap>& CsvDataCached::Files() { return State().files; }

std::string CsvDataCached::LanguageName(LANGUAGE_ENUM lang) {
  return GameConst::LanguageName(lang == LANGUAGE_ENUM::all ? GameConst::GAME_LANGUAGE : lang);
}

std::string CsvDataCached::CacheKey(const std::string& filePath, LANGUAGE_ENUM lang) {
  const size_t slash = filePath.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
  // The language goes on before ".csv" is removed: "stage_3.csv" becomes "stage_3.csv_de" and then
  // "stage_3_de".
  return engine::Strings::Replace(name + "_" + LanguageName(lang), ".csv", "");
}

void CsvDataCached::LoadGamePlayData(int32_t page) {
  GameDataModel* model = ObjectManager::GetInstance().gameDataModel.get();
  const std::string stageName = model->stageFileName();
  const std::string gameplayName = model->gameplayFileName();
  const std::string n = engine::NumberFormat::ToString(page);
  CachedCsvFile<GameCsvData>(stageName + "_" + n);
  CachedCsvFile<GamePlayCsvData>(gameplayName + "_" + n);
  if (!model->gameDataVO) return;
  auto row = GetCsvLineData<GameCsvData>(stageName + "_" + n, model->gameDataVO->stage);
  // The lookup does not load, so the row is null when the player's stage lies on another page, and
  // no extra pages are cached.
  if (!row) return;
  for (int32_t extra : row->extraStageList) {
    const std::string p = engine::NumberFormat::ToString(PageOf(extra));
    CachedCsvFile<GameCsvData>(stageName + "_" + p);
    CachedCsvFile<GamePlayCsvData>(gameplayName + "_" + p);
  }
}

std::vector<std::shared_ptr<GameCsvData>> CsvDataCached::GetChallengeCSVDataList(const std::string& fileName,
                                                                                  int32_t session) {
  std::vector<std::shared_ptr<GameCsvData>> out;
  const CsvTable<GameCsvData>* t = Find<GameCsvData>(fileName + "_" + LanguageName(LANGUAGE_ENUM::all));
  if (!t) return out;
  for (const auto& [key, row] : *t)
    if (row->stage > 99999 && row->session == session) out.push_back(row);
  return out;
}

void CsvDataCached::RemoveCsvFile(const std::string& key) {
  // The text must be the exact key, such as "stage_3_de"; a path with folders is not found and
  // nothing is dropped.
  if (!Files().contains(key)) return;
  engine::Debug::Log("RemoveCsvFile filePath:" + key);
  const size_t slash = key.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
  Files().erase(engine::Strings::Replace(name, ".csv", ""));
}

std::string CsvDataCached::projectStageFolder() {
  const std::string& dir = State().projectStageFolder;
  return dir.empty() ? engine::Paths::DataDir() + "/Config/ConfigStageFolder" : dir;
}

void CsvDataCached::SetProjectStageFolder(const std::string& dir) { State().projectStageFolder = dir; }

void CsvDataCached::RemoveAllUnusedGamePlayCell() {
  for (const char* suffix : {"", "_easy", "_hard"}) RemoveUnusedGamePlayCell(suffix);
}

void CsvDataCached::RemoveUnusedGamePlayCell(const std::string& suffix) {
  CachedCsvFile<GameCsvData>("stage" + suffix);
  CachedCsvFile<GamePlayCsvData>("gameplay" + suffix);
  // GetCsvFileDatas takes a complete key, while GetCsvLineData adds the language itself; hence the
  // CacheKey call here.
  const auto stages = GetCsvFileDatas<GameCsvData>(CacheKey("stage" + suffix, LANGUAGE_ENUM::all));
  const auto gameplays = GetCsvFileDatas<GamePlayCsvData>(CacheKey("gameplay" + suffix, LANGUAGE_ENUM::all));
  std::set<int32_t> used;
  for (const auto& [key, row] : stages)
    for (int32_t id : row->getGameplayIdList()) used.insert(id);
  std::vector<int32_t> unused;
  for (const auto& [key, row] : gameplays)
    if (!used.contains(key)) unused.push_back(key);

  const std::string path = projectStageFolder() + "/gameplay" + suffix + ".csv";
  std::string text;
  if (!engine::Files::ReadAllText(path, text)) {
    engine::Debug::LogWarning("RemoveUnusedGamePlayCell: no project file " + path);
    return;
  }
  CsvLoader::RawRows rows = CsvLoader::ParseCsvText(path, text);
  engine::Debug::Log("unused gameplay change before:" + engine::NumberFormat::ToString(rows.size()) +
                     " id count:" + engine::NumberFormat::ToString(unused.size()));
  for (int32_t id : unused) {
    // The ids come from the cached table and may be absent from the project's file; only rows
    // really removed are logged.
    if (rows.erase(id) == 0) continue;
    engine::Debug::Log("unused gameplay id:" + engine::NumberFormat::ToString(id));
  }
  engine::Debug::Log("unused gameplay change after:" + engine::NumberFormat::ToString(rows.size()));
  // The file name contains "gameplay", so the writer puts back the header lines that ParseCsvText
  // kept from this same file above.
  CsvLoader::WriteCsvFile(path, rows);
}

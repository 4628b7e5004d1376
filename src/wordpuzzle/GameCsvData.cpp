#include "wordpuzzle/GameCsvData.h"

#include <algorithm>

#include "engine/json/Json.h"
#include "player/CsvDataCached.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

void GameCsvData::Analysis() {
  wordPoolList.clear();
  for (const auto& part : engine::Strings::Split(wordPool, '|')) wordPoolList.push_back(engine::Strings::Split(part, ';'));
  extraPoolList = engine::Strings::Split(extraPool, ';');
  extraStageList.clear();
  for (const auto& item : engine::Strings::Split(engine::Strings::Trim(extraStage), ';')) {
    int32_t v = 0;
    if (engine::Strings::TryParse(item, v) && v != 0) extraStageList.push_back(v);
  }
}

std::vector<int32_t> GameCsvData::getGameplayIdList() const {
  std::vector<int32_t> out;
  for (const auto& item : engine::Strings::Split(gameplay_id, ';', engine::Strings::SplitOptions::RemoveEmptyEntries))
    out.push_back(engine::Strings::ToInt(item));
  return out;
}

namespace {

// The stage row's JSON followed by the JSON of each of its sub-level rows, in gameplay id order.
std::string Fingerprint(const std::string& stageFile, const std::string& gameplayFile, int stage) {
  auto row = CsvDataCached::GetCsvLineData<GameCsvData>(stageFile, stage);
  if (!row) {
    CsvDataCached::CachedCsvFile<GameCsvData>(stageFile);
    CsvDataCached::CachedCsvFile<GamePlayCsvData>(gameplayFile);
    row = CsvDataCached::GetCsvLineData<GameCsvData>(stageFile, stage);
  }
  if (!row) return {};
  std::string out = engine::json::ToJson(*row);
  for (int32_t id : row->getGameplayIdList())
    if (auto sub = CsvDataCached::GetCsvLineData<GamePlayCsvData>(gameplayFile, id)) out += engine::json::ToJson(*sub);
  return out;
}

}  // namespace

std::string GameCsvData::GetStageJsonData(const std::string& stageFile, const std::string& gameplayFile, int stage) {
  const std::string page = engine::NumberFormat::ToString(stage / 50 + std::min(stage % 50, 1));
  return Fingerprint(stageFile + "_" + page, gameplayFile + "_" + page, stage);
}

std::string GameCsvData::GetChallengeJsonData(const std::string& challengeFile, int stage) {
  return Fingerprint(challengeFile, engine::Strings::Replace(challengeFile, "stage", "gameplay"), stage);
}

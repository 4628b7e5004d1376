#include "wordpuzzle/GameCsvData.h"

#include "core/CallTrace.h"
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

std::string GameCsvData::GetStageJsonData(const std::string& stageFile, const std::string& gameplayFile, int stage) {
  Orv::CallTrace::Record("GameCsvData.GetStageJsonData(" + stageFile + "," + gameplayFile + "," +
                         engine::NumberFormat::ToString(stage) + ")");
  return {};
}

std::string GameCsvData::GetChallengeJsonData(const std::string& challengeFile, int stage) {
  Orv::CallTrace::Record("GameCsvData.GetChallengeJsonData(" + challengeFile + "," +
                         engine::NumberFormat::ToString(stage) + ")");
  return {};
}

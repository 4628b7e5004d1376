#pragma once
// Fixture for the word puzzle: the player fixture with a level page of its own (stage and gameplay
// rows of every play type), the level progress started on stage 1 of the main line.
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "player/CsvDataCached.h"
#include "player/PlayerTest.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {

class WordPuzzleTest : public PlayerTest {
 protected:
  static constexpr const char* kStageHeader =
      "stage rows\nstage,level_id,reward,star,word,width,height,wordPool,extraPool,extraStage,gameplay_id,passTime,"
      "easyTime,hardTime,isHardLevel,session,unlockStep,step,time,score,robot_score\ntypes\n";
  static constexpr const char* kGameplayHeader =
      "gameplay rows\ngameplay_Id,gameplay_type,word_element,condition,combo_star\ntypes\n";

  // Stage rows (one a line, without the header) and gameplay rows for page 1 of the main line.
  void Levels(const std::string& stages, const std::string& gameplays) {
    Write("Config/ConfigStageFolder/stage_1_en.csv", std::string(kStageHeader) + "0,1,,5,,0,0,,,,,0,0,0,0,0,0,0,0,,\n" + stages);
    Write("Config/ConfigStageFolder/gameplay_1_en.csv", std::string(kGameplayHeader) + gameplays);
  }
  void Start() {
    LoadTables();
    Progress().InitModel();
    Progress().InitGameVO();
    CsvDataCached::CachedCsvFile<GameCsvData>("stage_1");
    CsvDataCached::CachedCsvFile<GamePlayCsvData>("gameplay_1");
  }
  static std::shared_ptr<GameCsvData> Row(int stage) { return CsvDataCached::GetCsvLineData<GameCsvData>("stage_1", stage); }
  static std::shared_ptr<GamePlayCsvData> Play(int id) {
    return CsvDataCached::GetCsvLineData<GamePlayCsvData>("gameplay_1", id);
  }
  // A gameplay row made from its cells, as the spreadsheet reader makes it.
  static GamePlayCsvData Gameplay(int type, const std::string& element, const std::string& condition,
                                  const std::string& comboStar = "") {
    GamePlayCsvData g;
    g.gameplay_Id = 900;
    g.gameplay_type = type;
    g.word_element = element;
    g.condition = condition;
    g.combo_star = comboStar;
    g.Analysis();
    g.AnalysisCollectItems();
    g.RejustCSVData();
    return g;
  }
  static Orv::GameDataVO& Main() { return *Progress().gameDataVO; }
  static StageLogicData& Level() { return *GameViewLogicData::m_Instance().m_stageData; }
};

// Collects the error lines logged while it lives.
class ErrorLines {
 public:
  ErrorLines() {
    id_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Error) lines.push_back(m);
    });
  }
  ~ErrorLines() { engine::Debug::RemoveListener(id_); }
  bool Any(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  ExpectErrors quiet_;

 private:
  uint64_t id_ = 0;
};

// Records the tags raised on the bus.
class EventLog {
 public:
  explicit EventLog(std::vector<int> tags) : tags_(std::move(tags)) {
    for (int t : tags_)
      Orv::EventManager::Instance().AddEventListener(
          t, Orv::EventListener::Forever([this](int tag, const engine::EventData&) { seen.push_back(tag); },
                                         "log" + std::to_string(t)));
  }
  std::vector<int> seen;

 private:
  std::vector<int> tags_;
};

}  // namespace yelvo::test

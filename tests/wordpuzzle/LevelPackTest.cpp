// The shipped level pack: every set of the main line and the challenge files, level by level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/store/Files.h"
#include "player/CsvDataCached.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GamePlayType.h"
#include "wordpuzzle/StageType.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

constexpr int kStages = 350;
constexpr int kHandMade = 8;  // the first levels of every set are drawn by hand, not generated
// The hand-made multi-board levels of every set: first stage, its other boards, the board kind.
struct MultiBoardLevel {
  int first;
  std::vector<int> others;
  GamePlayType type;
  StageType stageType;
};
const MultiBoardLevel kMultiBoard[] = {
    {42, {43, 44}, GamePlayType::GPT_MULTI_LEVEL_CUBE, StageType::Multiple_Cube},
    {45, {46, 47}, GamePlayType::GPT_MULTI_LEVEL_Fan, StageType::Multiple_Fan},
    {48, {49, 50}, GamePlayType::GPT_MULTI_LEVEL_Tile, StageType::Multiple_Tile},
};
const MultiBoardLevel* MultiBoardOf(int stage) {
  for (const auto& m : kMultiBoard)
    if (m.first == stage || std::find(m.others.begin(), m.others.end(), stage) != m.others.end()) return &m;
  return nullptr;
}
const char* const kSets[] = {"", "easy", "hard"};

using Square = std::pair<int, int>;  // column, row

std::multiset<char> Letters(const std::string& w) { return {w.begin(), w.end()}; }

bool MadeOf(const std::string& word, const std::string& wheel) {
  const auto have = Letters(wheel);
  const auto need = Letters(word);
  return std::includes(have.begin(), have.end(), need.begin(), need.end());
}

std::set<std::string> OffensiveWords() {
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/tools/levelgen/offensive-words.txt", text));
  std::set<std::string> words;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("#")) continue;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.insert({w, w + "s", w + "es"});
  }
  return words;
}

// Checks the solved layout as a crossword: one letter a square, every run of two or more letters in a
// line is exactly one word of the pool (so words touch only where they cross), all words joined.
void ExpectCrossword(const GameCsvData& row) {
  std::map<Square, char> cells;
  std::map<std::pair<Square, bool>, std::string> starts;  // (first square, across) -> word
  for (const auto& e : row.wordPoolList) {
    ASSERT_EQ(e.size(), 4u);
    const int c = std::stoi(e[0]), r = std::stoi(e[1]);
    const bool across = e[2] != "V";
    starts[{{c, r}, across}] = e[3];
    for (size_t i = 0; i < e[3].size(); ++i) {
      const Square sq = across ? Square{c + int(i), r} : Square{c, r + int(i)};
      auto [it, fresh] = cells.emplace(sq, e[3][i]);
      EXPECT_EQ(it->second, e[3][i]) << e[3] << " disagrees with a crossing word at " << sq.first << "," << sq.second;
    }
  }
  size_t runs = 0;
  for (bool across : {true, false})
    for (const auto& [sq, ch] : cells) {
      const Square before = across ? Square{sq.first - 1, sq.second} : Square{sq.first, sq.second - 1};
      if (cells.contains(before)) continue;
      std::string run;
      for (Square p = sq; cells.contains(p); p = across ? Square{p.first + 1, p.second} : Square{p.first, p.second + 1})
        run += cells[p];
      if (run.size() < 2) continue;
      ++runs;
      auto it = starts.find({sq, across});
      EXPECT_TRUE(it != starts.end() && it->second == run)
          << "\"" << run << "\" at " << sq.first << "," << sq.second << " is no word of the pool";
    }
  EXPECT_EQ(runs, row.wordPoolList.size()) << "a word lies inside a longer run of letters";
  std::set<Square> seen{cells.begin()->first};
  std::vector<Square> todo{cells.begin()->first};
  while (!todo.empty()) {
    const Square p = todo.back();
    todo.pop_back();
    for (Square n : {Square{p.first + 1, p.second}, Square{p.first - 1, p.second}, Square{p.first, p.second + 1},
                     Square{p.first, p.second - 1}})
      if (cells.contains(n) && seen.insert(n).second) todo.push_back(n);
  }
  EXPECT_EQ(seen.size(), cells.size()) << "the crossword falls apart";
}

// What every level of the pack keeps, hand-made or generated.
void ExpectLevel(GameCsvData& row, const std::set<std::string>& offensive) {
  EXPECT_GE(row.word.size(), 3u);
  EXPECT_LE(row.word.size(), 7u);
  ASSERT_FALSE(row.wordPoolList.empty());
  std::set<std::string> board;
  for (const auto& e : row.wordPoolList) {
    const std::string& w = e[3];
    board.insert(w);
    EXPECT_TRUE(MadeOf(w, row.word)) << w << " is not made of " << row.word;
    EXPECT_FALSE(offensive.contains(w)) << w;
  }
  for (const std::string& w : row.extraPools) {
    if (w.empty()) continue;
    EXPECT_TRUE(MadeOf(w, row.word)) << "extra word " << w;
    // The wheel drops a swipe of fewer than three letters: a shorter extra word could never be found.
    EXPECT_GE(w.size(), 3u) << "extra word " << w;
    EXPECT_FALSE(board.contains(w)) << "extra word " << w << " is on the board";
    EXPECT_FALSE(offensive.contains(w)) << w;
  }
  // The layout after the moving and rotating letters took their start squares: on the board, one
  // letter a square.
  const int errors = engine::Debug::ErrorCount();
  row.RejustCSVData(true);
  EXPECT_EQ(engine::Debug::ErrorCount(), errors) << engine::Debug::LastError();
  std::set<Square> squares;
  for (const auto* cells : {&row.InitWordPools, &row.WordPoolsConfig})
    for (const LetterConfigData& d : *cells) {
      const bool start = cells == &row.InitWordPools;
      EXPECT_TRUE(d.Column >= 0 && d.Column < row.width && d.Row >= 0 && d.Row < row.height)
          << d.Letter << " at " << d.Column << "," << d.Row << " is off the " << row.width << "x" << row.height << " board";
      if (start) {
        EXPECT_TRUE(squares.insert({d.Column, d.Row}).second) << "two letters start on one square";
      }
    }
}

class LevelPackTest : public BoardTest {
 protected:
  // The main line's progress on this stage of this set, so that its gameplay page is the one read.
  std::shared_ptr<GameCsvData> Row(const std::string& set, int stage) {
    GameDataModel& model = *ObjectManager::GetInstance().gameDataModel;
    model.set_StageDifficulty(set);
    model.gameDataVO->stage = stage;
    const std::string file = model.stageFileName() + "_" + std::to_string(GameDataModel::GetStageFileID());
    CsvDataCached::CachedCsvFile<GameCsvData>(file);
    auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, stage);
    if (row) row->InitGamePlayList();
    return row;
  }
  // The rows of the level that opens at this stage: one, or a multi-board level's boards, first first.
  std::vector<std::shared_ptr<GameCsvData>> LevelRows(const std::string& set, int stage) {
    std::vector<std::shared_ptr<GameCsvData>> rows{Row(set, stage)};
    if (const MultiBoardLevel* m = MultiBoardOf(stage))
      for (int s : m->others) rows.push_back(Row(set, s));
    return rows;
  }
  void TearDown() override {
    ObjectManager::GetInstance().gameDataModel->set_StageDifficulty("");
    BoardTest::TearDown();
  }
};

TEST_F(LevelPackTest, EveryLevelOfEverySetIsACrosswordOfItsWheel) {
  const auto offensive = OffensiveWords();
  ASSERT_FALSE(offensive.empty());
  EXPECT_EQ(GameDataModel::GetMaxStage(), kStages);
  for (const std::string set : kSets) {
    int moving = 0, rotating = 0;
    std::vector<double> letters(kStages / 50 + 1), words(kStages / 50 + 1);
    int levelId = 0, firstBoardId = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
      SCOPED_TRACE(set + " " + std::to_string(stage));
      auto row = Row(set, stage);
      ASSERT_NE(row, nullptr);
      // Level ids count levels: the boards of a multi-board level share the id of its first row.
      const MultiBoardLevel* multi = MultiBoardOf(stage);
      if (multi && multi->first != stage) {
        EXPECT_EQ(row->level_id, firstBoardId);
        EXPECT_TRUE(row->extraStageList.empty()) << "a board lists boards of its own";
        EXPECT_EQ(row->GetMultiLevelGamePlayCsvData(), nullptr);
      } else {
        EXPECT_EQ(row->level_id, ++levelId);
        firstBoardId = levelId;
        if (multi) {
          EXPECT_EQ(row->extraStageList, multi->others);
          auto g = row->GetMultiLevelGamePlayCsvData();
          ASSERT_NE(g, nullptr);
          EXPECT_TRUE(g->judgePlayType(multi->type)) << g->gameplay_type;
          std::vector<int> boards{multi->first};
          boards.insert(boards.end(), multi->others.begin(), multi->others.end());
          std::vector<int> listed(g->LevelList.rbegin(), g->LevelList.rend());
          EXPECT_EQ(listed, boards) << "the gameplay row lists the level's boards in order";
        } else {
          EXPECT_TRUE(row->extraStageList.empty());
          EXPECT_EQ(row->GetMultiLevelGamePlayCsvData(), nullptr);
        }
      }
      ExpectLevel(*row, offensive);
      ExpectCrossword(*row);
      const int page = GameDataModel::GetStageFileID();
      letters[page] += row->word.size();
      words[page] += row->wordPoolList.size();
      std::set<std::string> locked;
      // The solved squares, with the words through each.
      std::map<Square, std::set<std::string>> through;
      for (const auto& e : row->wordPoolList)
        for (size_t i = 0; i < e[3].size(); ++i)
          through[e[2] != "V" ? Square{std::stoi(e[0]) + int(i), std::stoi(e[1])}
                              : Square{std::stoi(e[0]), std::stoi(e[1]) + int(i)}].insert(e[3]);
      for (const auto& g : row->GamePlayList) {
        moving += static_cast<int>(g->MoveWords.size());
        rotating += static_cast<int>(g->RotateWords.size());
        // A rotating word turns about the square where it crosses another word, so it lands on a crossword.
        for (const auto& [w, cells] : g->RotateWords)
          for (const auto& c : cells) {
            const auto& words = through[{c.CenterColumn, c.CenterRow}];
            EXPECT_TRUE(words.contains(w) && words.size() > 1)
                << w << " turns about " << c.CenterColumn << "," << c.CenterRow << ", no crossing of it";
          }
        for (const auto& [w, trigger] : g->Words2Triggers) {
          locked.insert(w);
          EXPECT_NE(std::find(row->RightWordsList.begin(), row->RightWordsList.end(), trigger), row->RightWordsList.end())
              << "trigger " << trigger << " is not on the board";
        }
      }
      for (const auto& g : row->GamePlayList)
        for (const auto& [w, trigger] : g->Words2Triggers) EXPECT_FALSE(locked.contains(trigger)) << trigger << " waits for itself";
      // A combo bar fills at target + 1 right words in a row: the board must hold that many.
      if (row->comboPlayData && row->comboPlayData->judgePlayType(GamePlayType::GPT_COMBO_NORMAL)) {
        EXPECT_GE(static_cast<int>(row->RightWordsList.size()), std::stoi(row->comboPlayData->condition) + 1)
            << "the combo bar can never fill";
      }
      // What a combo pays reaches the player's purse and the results list it: combo stars only fill the
      // star boxes of the word-game-only build, and the results drop them.
      if (const auto reward = row->comboPlayData ? row->comboPlayData->GetComboReward() : std::nullopt) {
        EXPECT_NE(reward->Type, static_cast<int>(EItemID::ComboStar)) << "the combo pays combo stars";
      }
    }
    // Pages grow harder: more letters and more words, never fewer.
    for (int page = 2; page <= kStages / 50; ++page) {
      EXPECT_GE(letters[page], letters[page - 1]) << set << " page " << page;
      EXPECT_GE(words[page], words[page - 1]) << set << " page " << page;
    }
    EXPECT_GT(words[kStages / 50], words[1] + 100) << set;
    EXPECT_GE(moving, 30) << set;
    EXPECT_GE(rotating, 20) << set;
    EXPECT_EQ(levelId, kStages - 6) << set << ": three levels of three boards";
  }
}

// One page of one set a case: the board's effects and records pile up over a run, so each page starts
// afresh (and the cases run side by side under ctest).
class LevelPackWinTest : public LevelPackTest, public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(LevelPackWinTest, EveryLevelCanBeWonByFillingItsWords) {
  const auto& [set, page] = GetParam();
  for (int stage = (page - 1) * 50 + 1; stage <= page * 50; ++stage) {
    SCOPED_TRACE(set + " " + std::to_string(stage));
    const MultiBoardLevel* multi = MultiBoardOf(stage);
    if (multi && multi->first != stage) continue;  // played with its first board
    const auto rows = LevelRows(set, stage);
    for (const auto& row : rows) ASSERT_NE(row, nullptr);
    const auto boards = Enter(rows, multi ? multi->stageType : StageType::Single);
    ASSERT_EQ(boards.size(), rows.size());
    // The boards of a multi-board level are played one after the other, the first first.
    for (size_t b = 0; b < boards.size(); ++b) {
      SCOPED_TRACE("board " + std::to_string(rows[b]->stage));
      Plane* p = boards[b];
      ASSERT_NE(p, nullptr);
      std::vector<std::string> words;
      for (const auto& [w, cells] : p->GetPlaneLogicData()->WordList) words.push_back(w);
      ASSERT_EQ(words.size(), rows[b]->RightWordsList.size());
      for (const auto& w : words) {
        p->FillWord(w);
        LandFlight();
      }
      ASSERT_TRUE(p->GetPlaneLogicData()->IsWin());
      for (const auto& h : p->GridObject)
        if (GeneralLetter* c = h.Get()) {
          EXPECT_TRUE(c->IsFill) << c->gameObject().name();
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, LevelPackWinTest,
                         ::testing::Combine(::testing::Values("", "easy", "hard"), ::testing::Range(1, kStages / 50 + 1)),
                         [](const auto& info) {
                           const std::string set = std::get<0>(info.param);
                           return (set.empty() ? std::string("main") : set) + "_" + std::to_string(std::get<1>(info.param));
                         });

// The ice cream event counts the vowels of the squares a player uncovers from stage 3 on (its unlock
// condition, id 15 of Config/Condition.json), and any customer it draws may want three pieces of any
// vowel at the first band's cost (Config/Icecream.json, stages 1 to 20: A 2, E 1, I 1, O 2, U 2). The
// first twelve levels it runs over give enough of every vowel for that, in every set (the difficulty
// may switch from level 10 on), or a new player's first orders could never be finished.
TEST_F(LevelPackTest, TheIceCreamEventsFirstLevelsHoldEnoughOfEveryVowelForAnyOrder) {
  constexpr int kEventFrom = 3, kEventLevels = 12, kMostPieces = 3;
  const std::map<char, int> cost{{'a', 2}, {'e', 1}, {'i', 1}, {'o', 2}, {'u', 2}};
  for (const std::string set : kSets) {
    SCOPED_TRACE(set.empty() ? std::string("main") : set);
    std::map<char, int> found;
    for (int stage = kEventFrom; stage < kEventFrom + kEventLevels; ++stage) {
      auto row = Row(set, stage);
      ASSERT_NE(row, nullptr) << stage;
      std::map<Square, char> squares;  // a square two words share is uncovered once
      for (const auto& e : row->wordPoolList) {
        ASSERT_EQ(e.size(), 4u);
        for (size_t i = 0; i < e[3].size(); ++i)
          squares[e[2] != "V" ? Square{std::stoi(e[0]) + int(i), std::stoi(e[1])}
                              : Square{std::stoi(e[0]), std::stoi(e[1]) + int(i)}] = e[3][i];
      }
      for (const auto& [sq, ch] : squares) ++found[ch];
    }
    for (const auto& [vowel, letters] : cost)
      EXPECT_GE(found[vowel], kMostPieces * letters) << "vowel " << vowel << " in stages " << kEventFrom << " to "
                                                     << kEventFrom + kEventLevels - 1;
  }
}

// The challenge levels of both files, entered as the challenge line enters them and won by filling
// every board word.
TEST_F(LevelPackTest, EveryChallengeLevelCanBeWonByFillingItsWords) {
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  for (int version : {1, 2}) {
    const std::string file = "stage_challenge_" + std::to_string(version);
    CsvDataCached::CachedCsvFile<GameCsvData>(file);
    CsvDataCached::CachedCsvFile<GamePlayCsvData>("gameplay_challenge_" + std::to_string(version));
    for (const auto& row : CsvDataCached::GetChallengeCSVDataList(file, version)) {
      SCOPED_TRACE(file + " " + std::to_string(row->stage));
      const auto boards = Enter({row}, StageType::Single);
      ASSERT_EQ(boards.size(), 1u);
      Plane* p = boards[0];
      ASSERT_NE(p, nullptr);
      std::vector<std::string> words;
      for (const auto& [w, cells] : p->GetPlaneLogicData()->WordList) words.push_back(w);
      ASSERT_EQ(words.size(), row->RightWordsList.size());
      for (const auto& w : words) {
        p->FillWord(w);
        LandFlight();
      }
      EXPECT_TRUE(p->GetPlaneLogicData()->IsWin());
    }
  }
}

TEST_F(LevelPackTest, ChallengeFilesCarryTheirScoresAndLevels) {
  const auto offensive = OffensiveWords();
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
  for (int version : {1, 2}) {
    SCOPED_TRACE(version);
    const std::string file = "stage_challenge_" + std::to_string(version);
    CsvDataCached::CachedCsvFile<GameCsvData>(file);
    auto scores = CsvDataCached::GetCsvLineData<GameCsvData>(file, 1);
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->GetMedalScoreConfig().size(), version == 1 ? 5u : 6u);
    const auto levels = CsvDataCached::GetChallengeCSVDataList(file, version);
    ASSERT_GE(levels.size(), 20u);
    EXPECT_EQ(scores->level_id, levels.back()->level_id) << "row 1 names the last challenge level";
    EXPECT_TRUE(CsvDataCached::GetChallengeCSVDataList(file, 3 - version).empty());
    CsvDataCached::CachedCsvFile<GamePlayCsvData>("gameplay_challenge_" + std::to_string(version));
    // The maps show hard levels (four medals) and a last step shorter than a full page of ten.
    std::map<int, int> perStep;
    int hard = 0;
    for (const auto& row : levels) {
      ++perStep[row->unlockStep];
      hard += row->GetMedalScoreConfig().size() == 4u;
    }
    EXPECT_GE(hard, 2);
    ASSERT_FALSE(perStep.empty());
    EXPECT_LT(perStep.rbegin()->second, 10) << "a short step";
    for (const auto& [step, n] : perStep) EXPECT_LE(n, 10) << "step " << step;
    for (const auto& row : levels) {
      SCOPED_TRACE(row->stage);
      EXPECT_GE(row->GetMedalScoreConfig().size(), 3u);
      EXPECT_EQ(row->GetRobotScoreSection().size(), 3u);
      EXPECT_GT(row->step, 0);
      ExpectLevel(*row, offensive);
      ExpectCrossword(*row);
      const auto ids = row->getGameplayIdList();
      ASSERT_EQ(ids.size(), 1u);
      auto g = CsvDataCached::GetCsvLineData<GamePlayCsvData>("gameplay_challenge_" + std::to_string(version), ids[0]);
      ASSERT_NE(g, nullptr);
      EXPECT_TRUE(g->judgePlayType(GamePlayType::GPT_CHALLENGE_COLLECTION));
    }
  }
}

}  // namespace
}  // namespace yelvo::test

/*
 * Turns the text columns of a stage row into the data a level is played with. Analysis splits the
 * simple lists and InitGamePlayList collects the gameplay rows. RejustCSVData then builds the
 * letter cells, swaps moving and rotating letters to their start squares and adds the exchange
 * items, so it needs InitGamePlayList to have run first. InitWordPools holds the cells as they lie
 * at the start, while WordPoolsConfig keeps the solved layout. The file also gives medal and robot
 * scores and a JSON fingerprint of a stage.
 */
#include "wordpuzzle/GameCsvData.h"

#include <algorithm>

#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "player/CsvDataCached.h"
#include "player/EItemID.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "seasonevents/ExchangeModel.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterGridRecordVO.h"

namespace Str = engine::Strings;
using engine::NumberFormat;

namespace {

GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }

std::vector<int32_t> IntList(const std::string& text) {
  std::vector<int32_t> out;
  for (const auto& f : Str::Split(text, ';')) out.push_back(Str::ToInt(Str::Trim(f)));
  return out;
}

}  // namespace

std::string GameCsvData::Name() const { return "stage " + NumberFormat::ToString(stage); }

void GameCsvData::Analysis() {
  // A row without words (the challenge file's coefficient row) keeps empty tables.
  if (wordPool.empty()) return;
  wordPoolList.clear();
  // Each word entry is kept as its raw fields here; AnalysisWordsPool checks them and turns them
  // into cells.
  for (const auto& part : Str::Split(wordPool, '|')) wordPoolList.push_back(Str::Split(part, ';'));
  extraPools = Str::Split(extraPool, ';');
  extraStageList.clear();
  if (!extraStage.empty())
    for (const auto& item : Str::Split(Str::Trim(extraStage), ';')) {
      int32_t v = 0;
      // Zero and text that is not a number are left out.
      if (Str::TryParse(Str::Trim(item), v) && v != 0) extraStageList.push_back(v);
    }
  RewardList.clear();
  if (star > 0) RewardList.emplace_back(static_cast<int32_t>(EItemID::Star), star);
}

// Expects "item id;count" and ignores further fields. Fewer than two fields count as no reward and
// are not logged; an unknown item or a count of zero or less is logged. All these cases return
// nullopt.
std::optional<ItemVO> GameCsvData::GetStageReward() const {
  const std::vector<std::string> fields = Str::Split(Str::Trim(reward), ';');
  if (fields.size() < 2) return std::nullopt;
  int32_t id = 0, count = 0;
  if (!Str::TryParse(Str::Trim(fields[0]), id) || !Str::TryParse(Str::Trim(fields[1]), count) || !IsEItemID(id) ||
      count <= 0) {
    engine::Debug::LogError(Name() + ": the reward is not an item and a count: " + reward);
    return std::nullopt;
  }
  return ItemVO(id, count);
}

// Keeps the order and any duplicates of the column; a piece that is not a number is logged and
// left out.
std::vector<int32_t> GameCsvData::getGameplayIdList() const {
  std::vector<int32_t> out;
  for (const auto& item : Str::Split(gameplay_id, ';', Str::SplitOptions::RemoveEmptyEntries)) {
    int32_t id = 0;
    if (Str::TryParse(Str::Trim(item), id))
      out.push_back(id);
    else
      engine::Debug::LogError(Name() + ": gameplay id is not a number: " + item);
  }
  return out;
}

std::vector<std::string> GameCsvData::getWordStr() const {
  std::vector<std::string> out;
  // Counts and cuts by UTF-8 characters, because a byte-wise split would break accented letters
  // and kana apart.
  const size_t n = engine::Utf8::Length(word);
  for (size_t i = 0; i < n; ++i) out.emplace_back(engine::Utf8::At(word, i));
  return out;
}

void GameCsvData::InitGamePlayList() {
  GamePlayList.clear();
  collectItem2PassStageConfig.reset();
  hasExchangeConfig = false;
  // The file name depends on the line being played. The main line adds the stage file id to the
  // gameplay name; the challenge line swaps "stage" for "gameplay" in its own file name. Other
  // lines keep an empty name and therefore an empty list.
  const GameCSVType line = GameViewLogicData::m_Instance().m_gameCsvType;
  std::string file;
  if (line == GameCSVType::MainLine)
    file = Progress().gameplayFileName() + "_" + NumberFormat::ToString(GameDataModel::GetStageFileID());
  else if (line == GameCSVType::Challenge)
    file = Str::Replace(Progress().ChallengeFileName(), "stage", "gameplay");
  if (file.empty()) return;
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(file);
  for (int32_t id : getGameplayIdList()) {
    auto row = CsvDataCached::GetCsvLineData<GamePlayCsvData>(file, id);
    // An id without a row is passed over, so GamePlayList can be shorter than the id list.
    if (!row) continue;
    GamePlayList.push_back(row);
    // Keeps a direct pointer to the rows that other code asks for by role. If two rows share a
    // role, the later one wins.
    switch (static_cast<GamePlayType>(row->gameplay_type)) {
      case GamePlayType::GPT_COMBO_NORMAL:
      case GamePlayType::GPT_COMBO_WORD:
      case GamePlayType::GPT_COMBO_LETTER: comboPlayData = row; break;
      case GamePlayType::GPT_ELEMENT_LETTER: collectItem2PassStageConfig = row; break;
      case GamePlayType::GPT_ELEMENT_WORD: collectItemHideInLetterConfig = row; break;
      case GamePlayType::GPT_CHALLENGE_COLLECTION: challengeGamePlayConfig = row; break;
      case GamePlayType::GPT_CHALLENGE_COOKBOOK: challengeGamePlayCookbookConfig = row; break;
      case GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK: challengeJumpCookbookConfig = row; break;
      default: break;
    }
    const int t = row->gameplay_type;
    if (t == 1 || t == 2 || t == 11 || t == 12 || t == 13) row->AnalysisCollectItems(this);
  }
}

// The first matching row in gameplay id order, or null.
std::shared_ptr<GamePlayCsvData> GameCsvData::GetGamePlayCsvData(GamePlayType type) const {
  for (const auto& row : GamePlayList)
    if (row->judgePlayType(type)) return row;
  return nullptr;
}

std::shared_ptr<GamePlayCsvData> GameCsvData::GetMultiLevelGamePlayCsvData() const {
  for (const auto& row : GamePlayList)
    if (row->gameplay_type >= 7 && row->gameplay_type <= 9) return row;
  return nullptr;
}

// LevelList and IndexList run in parallel: the place of this stage in the first picks the limit
// from the second. With levels 10 and 20 and limits 3 and 5, stage 20 has pits while gameIndex is
// below 5; from 5 on the answer is false.
bool GameCsvData::LetterIsPit(const LetterConfigData& cell, int32_t stageId) const {
  auto tile = GetGamePlayCsvData(GamePlayType::GPT_MULTI_LEVEL_Tile);
  if (!tile) return false;
  auto it = std::find(tile->LevelList.begin(), tile->LevelList.end(), stage);
  if (it == tile->LevelList.end()) return false;
  const size_t pos = static_cast<size_t>(it - tile->LevelList.begin());
  if (pos >= tile->IndexList.size()) return false;
  const GameCSVType line = GameViewLogicData::m_Instance().m_gameCsvType;
  // Halloween and Challenge have records of their own; any other line is judged by the main-line
  // record.
  const Orv::GameDataVO* record = Progress().GetGameDataVO(
      line == GameCSVType::Halloween || line == GameCSVType::Challenge ? line : GameCSVType::MainLine);
  if (!record || record->gameIndex >= tile->IndexList[pos]) return false;
  return tile->LetterIsPit(cell, stageId);
}

const std::vector<int32_t>& GameCsvData::GetMedalScoreConfig() {
  // Parsed on first use and then kept, so a later change of the score text has no effect while the
  // list is filled.
  if (EveryMedalScoreList.empty() && !score.empty()) EveryMedalScoreList = IntList(score);
  return EveryMedalScoreList;
}

int32_t GameCsvData::GetMedalCount(int32_t value) {
  const auto& list = GetMedalScoreConfig();
  // Searches from the highest threshold down, which needs the thresholds in ascending order. With
  // "10;20;30" a value of 25 gives 2 medals, 30 gives 3 and 5 gives 0.
  for (size_t i = list.size(); i-- > 0;)
    if (value >= list[i]) return static_cast<int32_t>(i) + 1;
  return 0;
}

int32_t GameCsvData::GetScoreIncrement() const {
  if (robot_score.empty()) return 0;
  const auto f = Str::Split(robot_score, ';');
  // The fourth field of robot_score is the increment, the first three are the section:
  // "10;20;30;4" gives 4 here and 10, 20, 30 in GetRobotScoreSection. A shorter text gives 0.
  return f.size() < 4 ? 0 : Str::ToInt(Str::Trim(f[3]));
}

const std::vector<int32_t>& GameCsvData::GetRobotScoreSection() {
  if (ScoreASectionList.empty() && !robot_score.empty()) {
    auto all = IntList(robot_score);
    if (all.size() > 3) all.resize(3);
    ScoreASectionList = std::move(all);
  }
  return ScoreASectionList;
}

// ---- word-pool layout

bool GameCsvData::OnBoard(int32_t column, int32_t row) const {
  // Squares count from 0, with columns checked against width and rows against height.
  return column >= 0 && row >= 0 && column < width && row < height;
}

// Rebuilds the cells from entries of the form "column;row;direction;word", joined by "|".
// "2;0;V;cat" puts c, a and t in column 2 on rows 0, 1 and 2. Any direction other than V runs
// across.
void GameCsvData::AnalysisWordsPool() {
  InitWordPools.clear();
  WordPoolsConfig.clear();
  RightWordsList.clear();
  if (wordPool.empty()) return;
  for (const auto& entry : Str::Split(wordPool, '|')) {
    const auto f = Str::Split(entry, ';');
    int32_t column = 0, row = 0;
    if (f.size() < 4 || !Str::TryParse(Str::Trim(f[0]), column) || !Str::TryParse(Str::Trim(f[1]), row) ||
        f[3].empty()) {
      engine::Debug::LogError(Name() + ": word-pool entry skipped: " + entry);
      continue;
    }
    const std::string& w = f[3];
    const bool down = f[2] == "V";
    const int32_t n = static_cast<int32_t>(engine::Utf8::Length(w));
    // A word is straight, so checking its first and last square covers all between. Three letters
    // across from column 2 end at column 4 and need a width of at least 5.
    if (!OnBoard(column, row) || !OnBoard(down ? column : column + n - 1, down ? row + n - 1 : row)) {
      engine::Debug::LogError(Name() + ": word " + w + " leaves the " + NumberFormat::ToString(width) + "x" +
                              NumberFormat::ToString(height) + " board");
      continue;
    }
    for (int32_t i = 0; i < n; ++i) {
      const std::string letter(engine::Utf8::At(w, static_cast<size_t>(i)));
      if (down)
        TryAddLetter(row + i, column, letter, i, w);
      else
        TryAddLetter(row, column + i, letter, i, w);
    }
    // True means across. The first entry of a word decides its direction.
    if (!WordLayourTab.contains(w)) WordLayourTab[w] = !down;
  }
  // The second list must be made of separate copies: ReInitWordsPool moves the cells of
  // InitWordPools later, and IsTriggerWordSuccess still needs the home squares.
  for (const auto& cell : InitWordPools) {
    LetterConfigData copy = cell.DeepCopy();
    copy.RightColumn = cell.RightColumn;
    copy.RightRow = cell.RightRow;
    WordPoolsConfig.push_back(std::move(copy));
  }
}

void GameCsvData::TryAddLetter(int32_t row, int32_t column, const std::string& letter, int32_t letterIndex,
                               const std::string& w) {
  // Words that cross share one cell, which then lists each word with its own letter index. If cat
  // and car both start on one square, its table holds cat 0 and car 0.
  if (LetterConfigData* cell = FindLetter(InitWordPools, row, column)) {
    if (cell->WordIndexTab.contains(w))
      engine::Debug::LogError(Name() + ": word " + w + " passes twice through one square");
    else
      cell->WordIndexTab[w] = letterIndex;
  } else {
    engine::OrderedDict<std::string, int32_t> tab;
    tab[w] = letterIndex;
    LetterConfigData c(row, column, letter, tab);
    // RightColumn and RightRow keep the home square, while Column and Row may change when the
    // letter is swapped to a start square.
    c.RightColumn = column;
    c.RightRow = row;
    InitWordPools.push_back(std::move(c));
  }
  // This runs once per letter, so the check is what keeps each word in the list once.
  if (std::find(RightWordsList.begin(), RightWordsList.end(), w) == RightWordsList.end()) RightWordsList.push_back(w);
}

// The pointer goes into the vector and is good until the list grows or is rebuilt.
LetterConfigData* GameCsvData::FindLetter(std::vector<LetterConfigData>& list, int32_t row, int32_t column) {
  for (auto& c : list)
    if (c.Row == row && c.Column == column) return &c;
  return nullptr;
}

namespace {
// Finds a cell by word and letter index instead of by square, so it still works after cells have
// been swapped.
LetterConfigData* FindByWord(std::vector<LetterConfigData>& list, const std::string& word, int32_t index) {
  for (auto& c : list)
    if (const int32_t* i = c.WordIndexTab.get(word); i && *i == index) return &c;
  return nullptr;
}
}  // namespace

LetterConfigData* GameCsvData::FindInitWordsItem(const std::string& w, int32_t index) {
  return FindByWord(InitWordPools, w, index);
}

LetterConfigData* GameCsvData::FindWordPoolConfigItem(const std::string& w, int32_t index) {
  return FindByWord(WordPoolsConfig, w, index);
}

// Tells whether the trigger word set for this word has all its letters solved. A word without a
// trigger gives false.
bool GameCsvData::IsTriggerWordSuccess(const GamePlayCsvData& gameplay, const std::string& w) {
  const std::string* trigger = gameplay.Words2Triggers.get(w);
  if (!trigger) return false;
  const int32_t n = static_cast<int32_t>(engine::Utf8::Length(*trigger));
  for (int32_t i = 0; i < n; ++i) {
    const LetterConfigData* cell = FindWordPoolConfigItem(*trigger, i);
    if (!cell) {
      engine::Debug::Log("====find letter:letterConfig null----- " + *trigger + "===i:" + NumberFormat::ToString(i));
      continue;
    }
    // Squares are numbered row by row: column 2 on row 1 of a board 5 wide is 7. The column and
    // row are those of the solved layout.
    if (!Progress().IsLetterSuccess(cell->Column + cell->Row * width)) return false;
  }
  return true;
}

// A record counts as solved when it has the index and a letter that is not empty.
bool GameCsvData::IsLetterSuccess(const std::vector<LetterGridRecordVO>& records, int32_t index) {
  for (const auto& r : records)
    if (r.index == index && !r.letterValue.empty()) return true;
  return false;
}

namespace {

// Swaps a configured letter with the board cell it belongs to, unless the letter is already in place.
template <class Cell>
void PlaceAtStart(GameCsvData& row, const GamePlayCsvData& gameplay, const std::string& word,
                  std::vector<Cell>& cells, bool moving) {
  for (auto& conf : cells) {
    const int32_t* index = conf.WordIndexTab.get(word);
    LetterConfigData* board = index ? row.FindInitWordsItem(word, *index) : nullptr;
    if (!board) {
      engine::Debug::LogError("Error Rotate Config Letter Index:" + NumberFormat::ToString(index ? *index : -1) +
                              " word:" + word + " letter:" + conf.Letter);
      continue;
    }
    // A letter already solved on its home square, or a word whose trigger word is solved, stays at
    // home. The test uses the home square because Column and Row may already have been changed by
    // an earlier swap.
    if (Progress().IsLetterSuccess(board->RightColumn + board->RightRow * row.width) ||
        row.IsTriggerWordSuccess(gameplay, word))
      continue;
    // The start square is saved first, since the lines below overwrite it before the board cell
    // takes it. With a start at column 4 and home at column 1, the board cell ends at 4 and the
    // configured letter at 1.
    const LetterPoint start(conf.Column, conf.Row);
    auto startTrace = conf.MoveTrace;
    conf.Column = board->Column;
    conf.Row = board->Row;
    // The configured letter takes over the whole table of the cell, so it also knows the words
    // that cross there.
    conf.WordIndexTab = board->WordIndexTab;
    board->Column = start.Column;
    board->Row = start.Row;
    if (moving) board->MoveTrace = std::move(startTrace);
  }
}

}  // namespace

void GameCsvData::ReInitWordsPool(const GamePlayCsvData& gameplay,
                                  engine::OrderedDict<std::string, std::vector<LetterConfigData>>& moveWords,
                                  engine::OrderedDict<std::string, std::vector<RotateLetterConfigData>>& rotateWords) {
  // Rotating words are placed before moving ones. The order counts when both use a cell, because
  // the second swap starts from where the first left it.
  for (auto& [w, cells] : rotateWords) PlaceAtStart(*this, gameplay, w, cells, false);
  for (auto& [w, cells] : moveWords) PlaceAtStart(*this, gameplay, w, cells, true);
}

// Removes a moving or rotating word as a whole if any square of it is off the board: each point of
// a move trace, or the start and centre of a rotation. It has to run before ReInitWordsPool, which
// would place cells on those squares.
void GameCsvData::DropOffBoardWords(GamePlayCsvData& gameplay) {
  auto refuse = [&](const std::string& w, const char* what) {
    engine::Debug::LogError(Name() + ": " + what + " word " + w + " refused, a square is off the " +
                            NumberFormat::ToString(width) + "x" + NumberFormat::ToString(height) + " board");
  };
  for (const auto& w : gameplay.MoveWords.Keys()) {
    bool ok = true;
    for (const auto& c : *gameplay.MoveWords.get(w))
      for (const auto& p : c.MoveTrace) ok = ok && OnBoard(p.Column, p.Row);
    if (!ok) {
      refuse(w, "move");
      gameplay.MoveWords.erase(w);
    }
  }
  for (const auto& w : gameplay.RotateWords.Keys()) {
    bool ok = true;
    for (const auto& c : *gameplay.RotateWords.get(w))
      ok = ok && OnBoard(c.Column, c.Row) && OnBoard(c.CenterColumn, c.CenterRow);
    if (!ok) {
      refuse(w, "rotate");
      gameplay.RotateWords.erase(w);
    }
  }
}

void GameCsvData::RejustCSVData(bool isMainStage) {
  // Must come first: it resets the cells to their home squares, and the swaps below then start
  // from there.
  AnalysisWordsPool();
  for (const auto& gameplay : GamePlayList) {
    if (!gameplay->judgePlayType(GamePlayType::GPT_MOVE) && !gameplay->judgePlayType(GamePlayType::GPT_ROTATE))
      continue;
    gameplay->RejustCSVData();
    DropOffBoardWords(*gameplay);
    ReInitWordsPool(*gameplay, gameplay->MoveWords, gameplay->RotateWords);
  }
  // The exchange items were added by an earlier call, so adding them again would double them. At
  // most their row is put back into the list.
  if (hasExchangeConfig) {
    if (collectItem2PassStageConfig &&
        std::find(GamePlayList.begin(), GamePlayList.end(), collectItem2PassStageConfig) == GamePlayList.end())
      GamePlayList.push_back(collectItem2PassStageConfig);
    return;
  }
  if (!isMainStage) return;
  GameDataModel& progress = Progress();
  std::string text = progress.GetItem(GameDataModel::ExchangeItemConfigKey).value_or("");
  int32_t itemId = 0, minCount = 0, maxCount = 0;
  ObjectManager::GetInstance().exchangeModel->GetGameParams(itemId, minCount, maxCount);
  // A count of zero at either end means that no exchange is running.
  const bool running = minCount != 0 && maxCount != 0;
  Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine);
  if (running && text.empty()) {
    // With nothing saved, new items are drawn unless the record says the collect panel has been
    // shown.
    if (!main || !main->HasShowCollectPanel) text = CreateExchangeConfig(itemId, minCount, maxCount);
  } else if (running && !text.empty()) {
    // Saved items belong to the board they were drawn for. If any of their words is not on this
    // board, the items are drawn anew and the panel may show again.
    bool foreign = false;
    for (const auto& piece : Str::Split(text, '|', Str::SplitOptions::RemoveEmptyEntries)) {
      const auto f = Str::Split(piece, ';');
      if (!f[0].empty() && std::find(RightWordsList.begin(), RightWordsList.end(), f[0]) == RightWordsList.end())
        foreign = true;
    }
    if (foreign) {
      text = CreateExchangeConfig(itemId, minCount, maxCount);
      if (main) main->HasShowCollectPanel = false;
    }
  }
  if (text.empty()) return;
  std::vector<ElementInfoVo> elements;
  for (const auto& piece : Str::Split(text, '|', Str::SplitOptions::RemoveEmptyEntries)) {
    const auto f = Str::Split(piece, ';');
    if (f.size() < 4) continue;
    // A piece reads "word;letter index;item id;count"; pieces with fewer fields are passed over.
    // With index 1, the item sits on the a of cat.
    ElementInfoVo e(f[0], Str::ToInt(f[1]), Str::ToInt(f[2]), Str::ToInt(f[3]));
    e.GPT = GamePlayType::GPT_ELEMENT_LETTER;
    elements.push_back(e);
  }
  if (elements.empty()) return;
  hasExchangeConfig = true;
  // Items join the level's own collect row when there is one; otherwise they get a new row, which
  // is entered in both places so that searches of GamePlayList find it too.
  if (collectItem2PassStageConfig) {
    for (auto& e : elements) collectItem2PassStageConfig->collectItems.push_back(e);
  } else {
    auto row = std::make_shared<GamePlayCsvData>();
    row->collectItems = std::move(elements);
    GamePlayList.push_back(row);
    collectItem2PassStageConfig = row;
  }
}

// Draws letters at random for the exchange item, saves them as text and returns that text in the
// form RejustCSVData reads.
std::string GameCsvData::CreateExchangeConfig(int32_t itemId, int32_t minCount, int32_t maxCount) {
  std::vector<const LetterConfigData*> candidates;
  for (const auto& cell : InitWordPools) {
    bool has = false;
    // Letters that already carry an item, move or rotate are left out, so no square gets two
    // roles.
    for (const auto& g : GamePlayList) has = has || IsLetterHasItem(cell, g.get());
    if (!has) candidates.push_back(&cell);
  }
  const int32_t n = maxCount > minCount ? engine::Random::Range(minCount, maxCount) : minCount;
  std::string text;
  // Stops early when the candidates run out. Each pick is erased, so no square is drawn twice.
  for (int32_t picked = 0; picked < n && !candidates.empty(); ++picked) {
    // The upper bound must be exclusive, as the result is used directly as an index.
    const int32_t at = engine::Random::Range(0, static_cast<int32_t>(candidates.size()));
    const LetterConfigData* cell = candidates[static_cast<size_t>(at)];
    candidates.erase(candidates.begin() + at);
    for (const auto& [w, index] : cell->WordIndexTab) {
      text += w + ";" + NumberFormat::ToString(index) + ";" + NumberFormat::ToString(itemId) + ";1|";
      // A crossing square belongs to several words, but one is enough to name it; without the
      // break it would get an item for each word.
      break;
    }
  }
  Progress().SaveItem(std::string(GameDataModel::ExchangeItemConfigKey), text);
  return text;
}

bool GameCsvData::IsLetterHasItem(const LetterConfigData& cell, const GamePlayCsvData* gameplay) {
  if (!gameplay) return false;
  for (const auto& e : gameplay->collectItems) {
    const int32_t* index = cell.WordIndexTab.get(e.BelongWord);
    // For GPT_ELEMENT_WORD any letter of the word counts as taken; for other types the letter
    // index must match as well.
    if (index && (e.GPT == GamePlayType::GPT_ELEMENT_WORD || *index == e.Index)) return true;
  }
  // Two cells are the same letter when they show the same character and share at least one word at
  // the same index. Squares are not compared, since a moving or rotating letter may be set to
  // another one.
  auto sameLetter = [&](const LetterConfigData& conf) {
    if (conf.Letter != cell.Letter) return false;
    for (const auto& [w, i] : conf.WordIndexTab)
      if (const int32_t* own = cell.WordIndexTab.get(w); own && *own == i) return true;
    return false;
  };
  for (const auto& [w, cells] : gameplay->MoveWords)
    for (const auto& c : cells)
      if (sameLetter(c)) return true;
  for (const auto& [w, cells] : gameplay->RotateWords)
    for (const auto& c : cells)
      if (sameLetter(c)) return true;
  return false;
}

// ---- fingerprints

namespace {

// The stage row's JSON followed by the JSON of each of its gameplay rows, in gameplay id order (the
// JSON null for an id without a row). A main-line row not yet cached is looked up again after loading
// its stage and gameplay files; a challenge row is looked up once.
std::string Fingerprint(const std::string& stageFile, const std::string& gameplayFile, int stage, bool loadMissing) {
  auto row = CsvDataCached::GetCsvLineData<GameCsvData>(stageFile, stage);
  if (!row && loadMissing) {
    CsvDataCached::CachedCsvFile<GameCsvData>(stageFile);
    CsvDataCached::CachedCsvFile<GamePlayCsvData>(gameplayFile);
    row = CsvDataCached::GetCsvLineData<GameCsvData>(stageFile, stage);
  }
  // Empty text tells the caller that the stage has no row, even after the load.
  if (!row) return {};
  std::string out = engine::json::ToJson(*row);
  for (int32_t id : row->getGameplayIdList()) {
    auto sub = CsvDataCached::GetCsvLineData<GamePlayCsvData>(gameplayFile, id);
    // The null holds the place of a missing row, so its absence changes the fingerprint.
    out += sub ? engine::json::ToJson(*sub) : std::string("null");
  }
  return out;
}

}  // namespace

std::string GameCsvData::GetStageJsonData(const std::string& stageFile, const std::string& gameplayFile, int stage) {
  // Main-line files are split into pages, and both names take the same page number: on page 3 they
  // end in "_3".
  const std::string page = NumberFormat::ToString(GameDataModel::PageOf(stage));
  return Fingerprint(stageFile + "_" + page, gameplayFile + "_" + page, stage, true);
}

std::string GameCsvData::GetChallengeJsonData(const std::string& challengeFile, int stage) {
  // Challenge files have no pages, and the gameplay file name is derived from the stage file name
  // as in InitGamePlayList.
  return Fingerprint(challengeFile, Str::Replace(challengeFile, "stage", "gameplay"), stage, false);
}

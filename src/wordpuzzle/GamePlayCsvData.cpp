/*
 * Turns the packed text columns of one gameplay row into tables and answers queries on them. The
 * same columns hold a different layout for each play type, so the type decides which parser may
 * read them. Board lists, tile words and combo rewards come from the general analysis, moving and
 * rotating words from the readjusting step, and collectable elements from a separate call; queries
 * on a table need its parser to have run. Parsers clear the tables they fill, so running one again
 * does not pile up entries. Malformed text is mostly logged and left out, while the rest of the
 * row stays usable.
 */
#include "wordpuzzle/GamePlayCsvData.h"

#include <algorithm>

#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "player/EItemID.h"

namespace Str = engine::Strings;

namespace {

// Removes braces wherever they stand, not just the outer pair.
std::string StripBraces(std::string s) {
  std::erase(s, '{');
  std::erase(s, '}');
  return s;
}

// Tolerates surrounding spaces and writes 0 on failure, so callers that ignore the result work
// with 0: " 7 " gives 7, "x" gives 0.
bool ParseInt(std::string_view s, int32_t& out) {
  if (Str::TryParse(Str::Trim(s), out)) return true;
  out = 0;
  return false;
}

// "[3.1]" or "3.1" -> (column 3, row 1).
bool ParsePoint(std::string text, LetterPoint& p) {
  std::erase(text, '[');
  std::erase(text, ']');
  const auto f = Str::Split(text, '.');
  return f.size() == 2 && ParseInt(f[0], p.Column) && ParseInt(f[1], p.Row);
}

}  // namespace

std::string GamePlayCsvData::Name() const { return "gameplay " + engine::NumberFormat::ToString(gameplay_Id); }

// Only the multi-level types read word_element as a board list, and only the tile type reads
// condition as tile words. The combo step runs for every type and checks for itself what applies.
void GamePlayCsvData::Analysis() {
  const auto t = static_cast<GamePlayType>(gameplay_type);
  if (t == GamePlayType::GPT_MULTI_LEVEL_CUBE || t == GamePlayType::GPT_MULTI_LEVEL_Tile ||
      t == GamePlayType::GPT_MULTI_LEVEL_Fan) {
    AnalysisLevelList();
    if (t == GamePlayType::GPT_MULTI_LEVEL_Tile) AnalysisTileWords();
  }
  AnalysisComboStar();
}

// Entries are "level;index" and are read last to first, so both lists come out in reverse text
// order. Duplicates are dropped from each list on its own, so positions in the two lists do not
// correspond: "3;1|5;2|3;4" gives levels 3, 5 and indices 4, 2, 1.
void GamePlayCsvData::AnalysisLevelList() {
  LevelList.clear();
  IndexList.clear();
  const auto entries = Str::Split(word_element, '|');
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const auto f = Str::Split(*it, ';');
    if (f.size() < 2) {
      engine::Debug::LogError(Name() + ": board entry without index: " + *it);
      continue;
    }
    int32_t level = 0, index = 0;
    ParseInt(f[0], level);
    ParseInt(f[1], index);
    // Level 0 also covers text that is not a number. The index of such an entry is still looked at
    // below.
    if (level == 0)
      engine::Debug::LogError("analysis level error ! level:" + f[0]);
    else if (std::find(LevelList.begin(), LevelList.end(), level) == LevelList.end())
      LevelList.push_back(level);
    if (index == -1)
      engine::Debug::LogError("analysis cube error ! index:-1");
    else if (std::find(IndexList.begin(), IndexList.end(), index) == IndexList.end())
      IndexList.push_back(index);
  }
}

// An entry is "fill&pit", each half being "word;stage;letter#index@letter#index". For
// "CAT;2;A#1&DOG;1;O#1" both words go into TileWordsData, and TileWordsMap leads from the key of
// CAT to the key of DOG.
void GamePlayCsvData::AnalysisTileWords() {
  TileWordsMap.clear();
  TileWordsData.clear();
  auto parseHalf = [&](const std::string& half, bool isPit, TileWord& out) {
    const auto f = Str::Split(half, ';');
    if (f.size() < 3) return false;
    out.Word = f[0];
    out.IsPit = isPit;
    if (!ParseInt(f[1], out.Stage)) return false;
    for (const auto& l : Str::Split(f[2], '@', Str::SplitOptions::RemoveEmptyEntries)) {
      const auto lf = Str::Split(l, '#');
      TileLetter letter;
      // Empty pieces were removed by the split, so there is a first field to read before the count
      // is checked.
      letter.Letter = lf[0];
      if (lf.size() != 2 || !ParseInt(lf[1], letter.LetterIndex)) return false;
      out.Letters.push_back(letter);
    }
    return true;
  };
  for (const auto& entry : Str::Split(condition, '|')) {
    const auto halves = Str::Split(entry, '&');
    // An entry without exactly two halves ends the parsing; pairs stored before it remain. A bad
    // half, further down, costs only its own entry.
    if (halves.size() != 2) {
      engine::Debug::LogError("PaseTileStageInfo Error!" + entry);
      return;
    }
    TileWord pit, fill;
    if (!parseHalf(halves[1], true, pit) || !parseHalf(halves[0], false, fill)) {
      engine::Debug::LogError(Name() + ": tile entry skipped: " + entry);
      continue;
    }
    // A repeat is reported, yet the later entry replaces the earlier one.
    if (TileWordsData.contains(pit.GetWordKey()) || TileWordsData.contains(fill.GetWordKey()))
      engine::Debug::LogError(Name() + ": tile word listed twice: " + entry);
    TileWordsData.insert_or_assign(pit.GetWordKey(), pit);
    TileWordsData.insert_or_assign(fill.GetWordKey(), fill);
    TileWordsMap.insert_or_assign(fill.GetWordKey(), pit.GetWordKey());
  }
}

// Fills the table from combo count to reward item. With the SUB game type it reads
// "combo;id;count" entries from combo_star; otherwise only combo-word rows get an entry, one
// ComboExtraWord item keyed by the number in condition.
void GamePlayCsvData::AnalysisComboStar() {
  ComboStarTab.clear();
  if (GameConst::GAME_TYPE == GameConstType::SUB) {
    for (const auto& entry : Str::Split(combo_star, '|')) {
      const auto f = Str::Split(entry, ';');
      if (f.size() != 3) continue;
      int32_t combo = 0, id = 0, count = 0;
      ParseInt(f[0], combo);
      ParseInt(f[1], id);
      ParseInt(f[2], count);
      // Here the first entry wins, unlike in the word tables: "3;11;2|3;12;1" keeps item 11 with
      // count 2.
      if (ComboStarTab.contains(combo)) {
        engine::Debug::LogError("gameplay 表 combo_star 字段报错。(gameplay_Id : " +
                                engine::NumberFormat::ToString(gameplay_Id) + ")");
        continue;
      }
      ComboStarTab.emplace(combo, ItemVO(id, count));
    }
    return;
  }
  if (judgePlayType(GamePlayType::GPT_COMBO_WORD)) {
    int32_t target = 0;
    if (!ParseInt(condition, target)) engine::Debug::LogError(Name() + ": combo target is not a number: " + condition);
    ComboStarTab.emplace(target, ItemVO(static_cast<int32_t>(EItemID::ComboExtraWord), 1));
  }
}

bool GamePlayCsvData::judgeAppendGoldPlayType() const {
  int32_t n = 0;
  return judgePlayType(GamePlayType::GPT_ELEMENT_WORD) && Str::TryParse(condition, n) && n > 0;
}

// Needs the combo table from Analysis. In the SUB case the value (0, 0) only signals that a reward
// exists, the items themselves being in ComboStarTab. Otherwise word_element must be exactly two
// fields with the first filled, or there is no reward.
std::optional<ComboRewardVo> GamePlayCsvData::GetComboReward() const {
  if (GameConst::GAME_TYPE == GameConstType::SUB && judgePlayType(GamePlayType::GPT_COMBO_NORMAL) &&
      !ComboStarTab.empty())
    return ComboRewardVo(0, 0);
  const auto f = Str::Split(word_element, ';');
  if (f.size() != 2 || f[0].empty()) return std::nullopt;
  return ComboRewardVo(Str::ToInt(f[0]), Str::ToInt(f[1]));
}

// Reads number pairs and passes over malformed ones without a log: "7;3|;2|8;1" gives (7, 3) and
// (8, 1). Other play types get an empty list.
std::vector<ElementConditionVo> GamePlayCsvData::GetElementCollectCondition() const {
  std::vector<ElementConditionVo> out;
  if (!judgePlayType(GamePlayType::GPT_ELEMENT_LETTER)) return out;
  const auto entries = Str::Split(condition, '|');
  if (entries.empty() || entries[0].empty()) return out;
  for (const auto& entry : entries) {
    const auto f = Str::Split(entry, ';');
    if (f.size() != 2 || f[0].empty()) continue;
    out.emplace_back(Str::ToInt(f[0]), Str::ToInt(f[1]));
  }
  return out;
}

// Letter rows use "word;{index:id:count};{index:id:count}" and yield one element per group. Word
// rows use "word;id;count" and yield one element for each letter, so "CAT;5;2" becomes three
// elements at indices 0, 1 and 2, each with id 5 and count 2.
void GamePlayCsvData::AnalysisCollectItems(const GameCsvData*) {
  collectItems.clear();
  const auto entries = Str::Split(word_element, '|');
  if (entries.empty() || entries[0].empty()) return;
  if (judgePlayType(GamePlayType::GPT_ELEMENT_LETTER)) {
    for (const auto& entry : entries) {
      const auto f = Str::Split(entry, ';');
      for (size_t i = 1; i < f.size(); ++i) {
        if (f[i].empty()) continue;
        engine::Debug::Log("解析元素收集配置：" + f[i]);
        const auto g = Str::Split(StripBraces(f[i]), ':');
        int32_t index = 0, id = 0, count = 0;
        // A bad group is skipped alone; the word's other groups still count.
        if (g.size() != 3 || !ParseInt(g[0], index) || !ParseInt(g[1], id) || !ParseInt(g[2], count) || index < 0) {
          engine::Debug::LogError(Name() + ": element group skipped: " + f[i]);
          continue;
        }
        ElementInfoVo e(f[0], index, id, count);
        e.GPT = GamePlayType::GPT_ELEMENT_LETTER;
        collectItems.push_back(e);
      }
    }
  } else if (judgePlayType(GamePlayType::GPT_ELEMENT_WORD)) {
    for (const auto& entry : entries) {
      const auto f = Str::Split(entry, ';');
      if (f.size() != 3 || f[0].empty()) continue;
      const int32_t id = Str::ToInt(f[1]), count = Str::ToInt(f[2]);
      // Counted in UTF-8 characters, not bytes, so an accented letter does not produce extra
      // indices.
      const int32_t n = static_cast<int32_t>(engine::Utf8::Length(f[0]));
      for (int32_t i = 0; i < n; ++i) {
        ElementInfoVo e(f[0], i, id, count);
        e.GPT = GamePlayType::GPT_ELEMENT_WORD;
        collectItems.push_back(e);
      }
    }
  }
}

// The part of word_element before "$" holds moving words and the part after it rotating words. The
// triggers in condition serve both.
void GamePlayCsvData::RejustCSVData() {
  if (!judgePlayType(GamePlayType::GPT_MOVE) && !judgePlayType(GamePlayType::GPT_ROTATE)) return;
  const auto parts = Str::Split(word_element, '$');
  AnalysisMoveWords(parts.empty() ? std::string() : parts[0]);
  if (parts.size() > 1) AnalysisRotateWords(parts[1]);
  AnalysisTriggerWords();
}

// Each letter is "{path:unused here:letter:index}", the path being points joined by "/". For
// "CAT;{[1.1]/[3.1]:0:C:0}" the letter C gets its cell at the last point, column 3, row 1,
// together with the whole trace.
void GamePlayCsvData::AnalysisMoveWords(const std::string& part) {
  MoveWords.clear();
  engine::Debug::Log("moveWords:" + part);
  for (const auto& entry : Str::Split(part, '|')) {
    // An entry without a semicolon ends the list; nothing after it is read.
    if (entry.find(';') == std::string::npos) break;
    const auto f = Str::Split(entry, ';');
    const std::string& word = f[0];
    std::vector<LetterConfigData> cells;
    bool ok = true;
    for (size_t i = 1; i < f.size() && ok; ++i) {
      if (f[i].empty()) continue;
      const auto g = Str::Split(StripBraces(f[i]), ':');
      std::vector<LetterPoint> trace;
      int32_t index = 0;
      ok = g.size() == 4 && ParseInt(g[3], index) && index >= 0;
      for (const auto& pt : ok ? Str::Split(g[0], '/', Str::SplitOptions::RemoveEmptyEntries)
                               : std::vector<std::string>{}) {
        LetterPoint p;
        if (!ParsePoint(pt, p) || p.Column < 0 || p.Row < 0) ok = false;
        trace.push_back(p);
      }
      // The motion walks from point to point; one point has no way to go.
      if (ok && trace.size() < 2) ok = false;
      if (!ok) {
        engine::Debug::LogError(Name() + ": move word " + word + " refused, bad letter: " + f[i]);
        break;
      }
      engine::OrderedDict<std::string, int32_t> tab;
      tab[word] = index;
      cells.emplace_back(trace.back().Row, trace.back().Column, g[2], tab, &trace);
    }
    // One bad letter refuses the whole word, so no word is stored with part of its letters.
    if (ok) MoveWords.insert_or_assign(word, std::move(cells));
  }
}

// The last field, "{angle:direction:column:row}", applies to all letters before it, which are
// "{column:row:letter:index}". "CAT;{1:2:C:0};{2:2:A:1};{90:0:2:2}" gives two cells that share
// angle 90 and the point column 2, row 2. Angles must lie strictly between -360 and 360.
void GamePlayCsvData::AnalysisRotateWords(const std::string& part) {
  RotateWords.clear();
  for (const auto& entry : Str::Split(Str::Trim(part), '|')) {
    if (entry.find(';') == std::string::npos) break;
    const auto f = Str::Split(entry, ';');
    const std::string& word = f[0];
    std::vector<RotateLetterConfigData> cells;
    // Too short for a letter plus a rotation field: the word is stored with no cells, so it is
    // found in the table but has nothing to turn.
    if (f.size() < 3) {
      RotateWords.insert_or_assign(word, std::move(cells));
      continue;
    }
    const auto r = Str::Split(StripBraces(f.back()), ':');
    int32_t angle = 0, dir = 0, cc = 0, cr = 0;
    bool ok = r.size() == 4 && ParseInt(r[0], angle) && ParseInt(r[1], dir) && ParseInt(r[2], cc) &&
              ParseInt(r[3], cr) && angle > -360 && angle < 360 && cc >= 0 && cr >= 0;
    // Stops one short of the end, because the last field is the rotation and not a letter.
    for (size_t i = 1; ok && i + 1 < f.size(); ++i) {
      const auto g = Str::Split(StripBraces(f[i]), ':');
      int32_t column = 0, row = 0, index = 0;
      ok = g.size() == 4 && ParseInt(g[0], column) && ParseInt(g[1], row) && ParseInt(g[3], index) && column >= 0 &&
           row >= 0 && index >= 0;
      if (!ok) break;
      engine::OrderedDict<std::string, int32_t> tab;
      // FindFilledAnimationData matches cells through this word-to-index entry.
      tab[word] = index;
      cells.emplace_back(row, column, g[2], tab, static_cast<float>(angle), dir == 0, cc, cr);
    }
    if (!ok) {
      engine::Debug::LogError(Name() + ": rotate word " + word + " refused: " + entry);
      continue;
    }
    RotateWords.insert_or_assign(word, std::move(cells));
  }
  for (const auto& [word, cells] : RotateWords)
    for (const auto& c : cells)
      engine::Debug::Log("rotate " + word + " " + c.Letter + " " + engine::NumberFormat::ToString(c.Column) + ":" +
                         engine::NumberFormat::ToString(c.Row));
}

// Maps each affected word to the word that triggers it. Several words may share one trigger, which
// is why the table is keyed by the affected word; if that is listed twice, the later trigger
// stays.
void GamePlayCsvData::AnalysisTriggerWords() {
  Words2Triggers.clear();
  for (const auto& entry : Str::Split(condition, '|')) {
    const auto f = Str::Split(entry, ';');
    if (f.size() != 2) {
      engine::Debug::LogError("AnalysisTriggerWords error:" + entry);
      continue;
    }
    if (Words2Triggers.contains(f[0])) engine::Debug::LogError(Name() + ": trigger listed twice for " + f[0]);
    Words2Triggers.insert_or_assign(f[0], f[1]);
  }
}

// Searches the table backwards, by trigger: with "CAT;DOG|SUN;DOG" the word DOG returns both CAT
// and SUN.
std::vector<std::string> GamePlayCsvData::GetMoveWord(const std::string& triggerWord) const {
  std::vector<std::string> out;
  for (const auto& [word, trigger] : Words2Triggers)
    if (trigger == triggerWord) out.push_back(word);
  return out;
}

// Rotating words are searched before moving ones, so a word in both tables gives its rotating cell
// if the index matches. The pointer leads into the table and must not be kept across another
// parse.
const LetterConfigData* GamePlayCsvData::FindFilledAnimationData(const std::string& word, int32_t index) const {
  auto match = [&](const LetterConfigData& c) {
    const int32_t* i = c.WordIndexTab.get(word);
    return i && *i == index;
  };
  if (const auto* cells = RotateWords.get(word))
    for (const auto& c : *cells)
      if (match(c)) return &c;
  if (const auto* cells = MoveWords.get(word))
    for (const auto& c : *cells)
      if (match(c)) return &c;
  return nullptr;
}

// A cell can belong to several words, so each is tried with its own index. The key "word|stage"
// has to match what GetWordKey produces. With the pit half "DOG;1;O#1", the cell O at index 1 of
// DOG is a pit on stage 1, but not on stage 2, and D at index 0 is not.
bool GamePlayCsvData::LetterIsPit(const LetterConfigData& cell, int32_t stageId) const {
  for (const auto& [word, index] : cell.WordIndexTab) {
    const std::string key = word + "|" + engine::NumberFormat::ToString(stageId);
    bool isPitKey = false;
    // TileWordsData holds fill words as well, so the key must first appear as a pit in the map.
    for (const auto& [fill, pit] : TileWordsMap) isPitKey = isPitKey || pit == key;
    if (!isPitKey) continue;
    if (const TileWord* pit = TileWordsData.get(key))
      for (const auto& l : pit->Letters)
        if (l.Letter == cell.Letter && l.LetterIndex == index) return true;
  }
  return false;
}

// Despite the name, returns copies of the fill words of this stage, without the pits.
std::vector<TileWord> GamePlayCsvData::GetFillPitLetter(int32_t stageId) const {
  std::vector<TileWord> out;
  for (const auto& [key, w] : TileWordsData)
    if (!w.IsPit && w.Stage == stageId) out.push_back(w);
  return out;
}

// The sum covers fill and pit letters alike, hence the halving: two fill letters for two pits
// count as 2. An odd total rounds down.
int32_t GamePlayCsvData::GetActionLetters() const {
  size_t n = 0;
  for (const auto& [key, w] : TileWordsData) n += w.Letters.size();
  return static_cast<int32_t>(n / 2);
}

// The first match in list order wins and null rows are passed over. The result points to a row
// owned elsewhere, or is null if none fits.
const GamePlayCsvData* GamePlayCsvData::GetGamePlayCsvData(const std::vector<const GamePlayCsvData*>& rows,
                                                           GamePlayType type) {
  for (const auto* r : rows)
    if (r && r->judgePlayType(type)) return r;
  return nullptr;
}

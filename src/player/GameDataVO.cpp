/*
 * Resets, updates and serialises the running state of one progress record. Found words are kept in
 * semicolon-separated strings, while timings are kept in maps grouped by stage id. Those maps have
 * text twins holding JSON: SaveMapsToText refreshes the twins from the maps, and LoadMapsFromText
 * rebuilds the maps from the twins. Changing a map leaves its twin stale until SaveMapsToText
 * runs, so that call has to come before the text is stored.
 */
#include "player/GameDataVO.h"

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "results/IStarBoxVO.h"

namespace Orv {

namespace {

// Appends a word unless an equal entry exists. Each word brings its own leading separator, so an
// empty record becomes ";cat" and then ";cat;dog". A word must not contain ';', or it would be
// read back as several entries.
void AddEntry(std::string& record, const std::string& word) {
  for (const auto& entry : engine::Strings::Split(record, ';'))
    if (entry == word) return;
  record += ";" + word;
}

// Dropping empty entries removes the blank piece before the leading separator: ";cat;dog" gives
// "cat" and "dog".
std::vector<std::string> Entries(const std::string& record) {
  return engine::Strings::Split(record, ';', engine::Strings::SplitOptions::RemoveEmptyEntries);
}

template <class K>
std::string KeyText(const K& k) {
  if constexpr (std::is_same_v<K, std::string>) {
    return k;
  } else {
    return engine::NumberFormat::ToString(k);
  }
}

// Returns false when a numeric key does not parse, which lets the loader skip that entry.
template <class K>
bool KeyFrom(const std::string& text, K& out) {
  if constexpr (std::is_same_v<K, std::string>) {
    out = text;
    return true;
  } else {
    return engine::Strings::TryParse(text, out);
  }
}

template <class K>
engine::json::Value FloatMapValue(const engine::OrderedDict<K, float>& map) {
  engine::json::Value o = engine::json::Value::object();
  for (const auto& [k, v] : map) o[KeyText(k)] = engine::json::FloatNumber(v);
  return o;
}

// Tolerates damaged input: a non-object gives an empty map, and an entry with an unparsable key or
// a non-number value is skipped while the rest are kept.
template <class K>
engine::OrderedDict<K, float> FloatMapFrom(const engine::json::Value& o) {
  engine::OrderedDict<K, float> map;
  if (!o.is_object()) return map;
  for (auto it = o.begin(); it != o.end(); ++it) {
    K key{};
    if (!KeyFrom(it.key(), key) || !it.value().is_number()) continue;
    map.insert_or_assign(key, it.value().template get<float>());
  }
  return map;
}

// The contents of out are meaningful only when this returns true.
bool ParseObject(const std::string& text, engine::json::Value& out) {
  if (text.empty()) return false;
  return engine::json::TryParseQuiet(text, out) && out.is_object();
}

}  // namespace

float GameDataVO::Now() { return engine::Time::timeSinceLevelLoad(); }

void GameDataVO::restCacheData() {
  gameIndex = 0;
  HasShowCollectPanel = false;
  welcomeFinish = false;
  openWordBox = false;
  comboRewardCount = 0;
  commboCount = 0;
  comboCountCache = 0;
  comboFinsh = false;
  comboRewardWord.clear();
  comboRewardLetterIndex = -1;
  letterGridRecord.clear();
  extraRecord.clear();
  dictionaryRecord.clear();
  ItemChip = 0;
  FoodCount = 0;
  ExchangeCount = 0;
  newStage = true;
  passTime = 0;
  // Together with the zeroed passTime, this makes elapsed play time start again from zero.
  beginTime = Now();
  biggestCombo = 0;
  completeNormalCombo = false;
  everyWordTimeTab.clear();
  everyGamePlayFinishTime.clear();
  everyStarFinishTime.clear();
  wrongWordTimes = 0;
  flipWordTimes = 0;
  collectItemsCount = 0;
  CurGetWords = 0;
}

// Clears only what belongs to a single board. Extra words, dictionary words, combo counts and
// timings carry over to the next board of the level.
void GameDataVO::NextGameIndex() {
  ++gameIndex;
  comboRewardWord.clear();
  comboRewardLetterIndex = -1;
  letterGridRecord.clear();
}

// Zero means that no box is chosen yet. With an empty table the id stays zero, so a later call can
// still pick the first box.
void GameDataVO::InitStarBoxID() {
  if (StarBoxId != 0) return;
  const auto& boxes = StaticDataManager::GetInstance().StarBoxMap.list;
  if (!boxes.empty()) StarBoxId = boxes.front().id;
}

void GameDataVO::addExtraWord(const std::string& word) { AddEntry(extraRecord, word); }
std::vector<std::string> GameDataVO::getExtraWordList() const { return Entries(extraRecord); }
void GameDataVO::AddDictionaryWord(const std::string& word) { AddEntry(dictionaryRecord, word); }
std::vector<std::string> GameDataVO::GetDictionaryList() const { return Entries(dictionaryRecord); }

void GameDataVO::AddGamePlayFinishTime(int32_t stageId, int32_t playType) {
  constexpr int32_t kComboNormal = 3, kComboWord = 4;  // the combo play types count for the main stage
  if (playType == kComboNormal || playType == kComboWord) {
    // Without a loaded main stage, the stage id passed in is kept.
    const auto& level = GameViewLogicData::m_Instance().m_stageData;
    if (level && level->m_mainStage) stageId = level->m_mainStage->stage;
  }
  // Time since beginTime is added to the time already in passTime: begun at 10, finished at 25
  // with 40 carried over gives 55. Finishing the same play type again overwrites the earlier
  // value.
  everyGamePlayFinishTime[stageId].insert_or_assign(playType, Now() - beginTime + passTime);
  ObjectManager::GetInstance().gameDataModel->SaveGameData(GameCSVType::None);
}

void GameDataVO::AddWordFlipTime(int32_t stageId, const std::string& word) {
  const float now = Now();
  auto& words = everyWordTimeTab[stageId];
  // Only the first time for a word is kept. With the last word at 12 and this one at 15, 3 is
  // stored; a repeat at 20 leaves that 3 but still moves the mark, so the next word is measured
  // from 20.
  if (!words.contains(word)) words.insert_or_assign(word, now - lastRightWordTime);
  lastRightWordTime = now;
}

void GameDataVO::SaveMapsToText() {
  everyStarFinishTimeStr = engine::json::Dump(FloatMapValue(everyStarFinishTime));
  engine::json::Value words = engine::json::Value::object();
  for (const auto& [s, map] : everyWordTimeTab) words[KeyText(s)] = FloatMapValue(map);
  everyWordTimeStr = engine::json::Dump(words);
  engine::json::Value plays = engine::json::Value::object();
  for (const auto& [s, map] : everyGamePlayFinishTime) plays[KeyText(s)] = FloatMapValue(map);
  everyGamePlayFinishTimeStr = engine::json::Dump(plays);
}

// The maps are emptied first, so missing or malformed text leaves its map empty instead of keeping
// old entries. Each text is parsed separately, and one bad text does not stop the others from
// loading.
void GameDataVO::LoadMapsFromText() {
  everyStarFinishTime.clear();
  everyWordTimeTab.clear();
  everyGamePlayFinishTime.clear();
  engine::json::Value v;
  if (ParseObject(everyStarFinishTimeStr, v)) everyStarFinishTime = FloatMapFrom<int32_t>(v);
  if (ParseObject(everyWordTimeStr, v)) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      int32_t s = 0;
      if (engine::Strings::TryParse(it.key(), s)) everyWordTimeTab.insert_or_assign(s, FloatMapFrom<std::string>(it.value()));
    }
  }
  if (ParseObject(everyGamePlayFinishTimeStr, v)) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      int32_t s = 0;
      if (engine::Strings::TryParse(it.key(), s))
        everyGamePlayFinishTime.insert_or_assign(s, FloatMapFrom<int32_t>(it.value()));
    }
  }
}

}  // namespace Orv

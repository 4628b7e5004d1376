/*
 * Keeps the rules and tallies of one board apart from its view: words filled, length of the combo,
 * items collected and whether the level is won. State starts from the saved record of the line
 * being played, and SaveRecord writes the combo part back. The combo can be driven in two ways:
 * Plane sets the counters itself, while AddCombo and BreakCombo apply the rules here without a
 * view. Plane's completion pass feeds words in through AddFillWord and ends in JudgeWinLogic,
 * which announces the win once. UploadGameOverData gathers the record into the level-end report.
 */
#include "results/ExtraWordAwardViewLogic.h"
#include "engine/json/Json.h"
#include "wordpuzzle/PlaneLogicData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "challenge/ChallengeLevelModel.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/CallTrace.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/AnalyticInit.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "debug/robot/RobotPassLevelController.h"
#include "story/VxStoryManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

using Ev = CustomEvent::EventTypeVal;

namespace {

void Raise(Ev tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }

GameCSVType Line() { return GameViewLogicData::m_Instance().m_gameCsvType; }

// The running level must already be set in GameViewLogicData, since the pointer is dereferenced
// unchecked; the constructor below depends on this too.
StageLogicData& Level() { return *GameViewLogicData::m_Instance().m_stageData; }

std::string F1(float v) { return engine::NumberFormat::Format(v, "F1"); }

}  // namespace

// Star times are restored only if the record belongs to this board's stage. The combo counters are
// taken from the record whatever its stage, because they run across the whole level.
PlaneLogicData::PlaneLogicData(std::shared_ptr<GameCsvData> config, int index) : m_stage(std::move(config)) {
  curGameVO = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(Line());
  if (curGameVO && m_stage && curGameVO->stage == m_stage->stage)
    for (const auto& [k, t] : curGameVO->everyStarFinishTime) EveryStarFinishTime[k] = t;
  m_comboTipsAnim.clear();
  const auto& main = Level().m_mainStage;
  if (main && main->comboPlayData) {
    const auto& combo = *main->comboPlayData;
    // The goal comes from the main stage, not from this board. With star steps 3, 5 and 8 the last
    // key, 8, becomes m_maxCombo, and the combo finishes at a count of 9.
    if (combo.ComboStarTab.empty())
      m_maxCombo = engine::Strings::ToInt(combo.condition);
    else
      m_maxCombo = combo.ComboStarTab.rbegin()->first;
  }
  CurStarCombo = 0;
  if (!curGameVO) return;
  if (Level().StageType == StageType::Single || curGameVO->gameIndex == index)
    CurStarCombo = curGameVO->biggestCombo - 1;
  ExchangeCount = curGameVO->ExchangeCount;
  m_comboCount = curGameVO->commboCount;
  m_comboFinsh = curGameVO->comboFinsh;
  OpenComboBox = curGameVO->openWordBox;
  BiggestCombo = curGameVO->biggestCombo;
  ItemChip = curGameVO->ItemChip;
  FoodCount = curGameVO->FoodCount;
  NormalComboComplete = curGameVO->completeNormalCombo;
  // m_collectItems starts empty in a new object, so a combo reward earned before a resume is put
  // back here, and only on the main stage's board.
  if (m_stage && m_stage->comboPlayData && curGameVO->completeNormalCombo && m_stage == main)
    if (auto reward = m_stage->comboPlayData->GetComboReward()) AddNormalComboReward(reward->Type, reward->Count);
}

// Unlike Plane::setComboCount, this neither touches the record nor saves; AddCombo does both
// afterwards through SaveRecord.
void PlaneLogicData::SetComboCount(int value) {
  m_comboCount = value;
  if (value >= 2) Raise(Ev::UPDATE_COMBOBTN, false);
}

// The dictionary update and its event come before the duplicate check, so they also happen for a
// word already filled. The check keeps m_fillWordList unique, which the size comparison in
// JudgeWinLogic depends on.
void PlaneLogicData::AddFillWord(const std::string& word) {
  Level().m_wordDictionary.insert(word);
  if (curGameVO) curGameVO->AddDictionaryWord(word);
  Raise(Ev::SHOWWordDictionary);
  if (std::find(m_fillWordList.begin(), m_fillWordList.end(), word) != m_fillWordList.end()) return;
  if (curGameVO) ++curGameVO->CurGetWords;
  m_fillWordList.push_back(word);
  AddFillWordList.push_back(word);
}

// A board is won by filling all its words or, earlier, by meeting the collection goals; only the
// first way raises LockUI. m_isWin is set before LevelWin, so a further call returns at once.
void PlaneLogicData::JudgeWinLogic() {
  if (m_isWin) return;
  if (m_fillWordList.size() < WordList.size()) {
    m_isWin = CheckItemFinishCollection();
    if (!m_isWin) return;
  } else {
    Raise(Ev::LockUI);
    m_isWin = true;
  }
  auto& user = *ObjectManager::GetInstance().userDataModel;
  if (user.userDataVo.isPlayFirstStory) {
    if (VxStoryManager::Exists())
      if (auto* cam = VxStoryManager::Instance().m_townCamera.Get()) cam->SetActive(true);
    user.SetIsPlayFirstStory(false);
  }
  Raise(Ev::LevelWin);
}

// Every goal must be met: needing 3 of one item and 2 of another, 3 and 1 is not enough. A stage
// without goals returns false, or it would be won on the first fill.
bool PlaneLogicData::CheckItemFinishCollection() const {
  if (!m_stage || !m_stage->collectItem2PassStageConfig) return false;
  const auto goals = m_stage->collectItem2PassStageConfig->GetElementCollectCondition();
  if (goals.empty()) return false;
  for (const auto& g : goals) {
    const int* have = m_collectItems.get(g.Type);
    if (!have || *have < g.Count) return false;
  }
  return true;
}

void PlaneLogicData::AddElementItem(const GameLetterElement& element) {
  if (element.Data.GPT == GamePlayType::GPT_COMBO_WORD) {
    if (GoldWordCounted) return;
    GoldWordCounted = true;
  }
  AddNormalComboReward(element.Data.Type, element.Data.Count);
}

void PlaneLogicData::AddNormalComboReward(int type, int count) { m_collectItems[type] += count; }

// Amounts keep their sign, so two uses of -1 leave -2 in m_itemUsedTab. A change of 0 also lands
// there.
void PlaneLogicData::ChangeItemNum(int itemID, int nOriginalChgNum, EItemChgReason) {
  auto& tab = nOriginalChgNum >= 1 ? m_itemGetTab : m_itemUsedTab;
  tab[itemID] += nOriginalChgNum;
}

void PlaneLogicData::TryAddReward(engine::OrderedDict<int, ItemVO>& tab, int itemid, int itemCount) {
  if (ItemVO* item = tab.get(itemid))
    item->num += itemCount;
  else
    tab.insert_or_assign(itemid, ItemVO(itemid, itemCount));
}

// Of the gains in m_itemGetTab only combo stars are added. Amounts for the same id are summed, so
// 1 star collected and 2 gained give 3.
engine::OrderedDict<int, ItemVO> PlaneLogicData::GetRewardInGame() const {
  engine::OrderedDict<int, ItemVO> out;
  for (const auto& [id, n] : m_collectItems) TryAddReward(out, id, n);
  if (const int* stars = m_itemGetTab.get(static_cast<int>(EItemID::ComboStar)))
    TryAddReward(out, static_cast<int>(EItemID::ComboStar), *stars);
  return out;
}

// Plane::FillWord calls this after the main record's extra word count has gone up, so the award
// check sees the new word.
void PlaneLogicData::GetExtraWordAward() {
  const Orv::GameDataVO* main = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  if (main) ExtraWordAwardViewLogic::TryOpen(*main);
}

// Releases one tip per call, oldest first. It is removed before the event is raised, so a handler
// that calls back in gets the next one.
void PlaneLogicData::PlayComboTips() {
  if (m_comboTipsAnim.empty()) return;
  const int first = m_comboTipsAnim.front();
  m_comboTipsAnim.erase(m_comboTipsAnim.begin());
  Raise(Ev::UPDATE_COMBO_TIPS, first);
}

// Carries the level-wide combo state over from another board. Filled words, collected items, star
// times and queued tips stay with their own board.
void PlaneLogicData::RefreshComboData(const PlaneLogicData& last) {
  m_comboCount = last.m_comboCount;
  m_comboFinsh = last.m_comboFinsh;
  OpenComboBox = last.OpenComboBox;
  BiggestCombo = last.BiggestCombo;
  ItemChip = last.ItemChip;
  FoodCount = last.FoodCount;
  NormalComboComplete = last.NormalComboComplete;
  m_maxCombo = last.m_maxCombo;
  ExchangeCount = last.ExchangeCount;
}

// A count below 2 leaves comboCountCache alone, so the length of a broken run can still be
// restored.
void PlaneLogicData::SaveRecord() {
  if (!curGameVO) return;
  curGameVO->commboCount = m_comboCount;
  if (m_comboCount >= 2) curGameVO->comboCountCache = m_comboCount;
  curGameVO->comboFinsh = m_comboFinsh;
  curGameVO->biggestCombo = BiggestCombo;
  ObjectManager::GetInstance().gameDataModel->SaveGameData(GameCSVType::None);
}

// With m_maxCombo 5 and a count of 4, two words give 6, which meets the goal, and stars at steps
// up to 5 not yet earned are paid in the same call. SaveRecord comes last so that the new count,
// best and finish flag reach the record together.
void PlaneLogicData::AddCombo(int words) {
  if (words <= 0) return;
  const int value = m_comboCount + words;
  AddComboTips(value);
  SetComboCount(value);
  if (value > BiggestCombo) BiggestCombo = value;
  const auto& main = Level().m_mainStage;
  if (!m_comboFinsh && main && main->comboPlayData && value >= m_maxCombo + 1) {
    m_comboFinsh = true;
    Raise(Ev::COMBO_FINISH, main->comboPlayData->gameplay_Id);
  }
  // The star steps come from this board's own configuration, whereas the goal above belongs to the
  // main stage.
  if (m_stage && m_stage->comboPlayData && curGameVO) {
    for (const auto& [k, item] : m_stage->comboPlayData->ComboStarTab) {
      if (item.id != static_cast<int>(EItemID::ComboStar) || value - 1 < k || curGameVO->everyStarFinishTime.contains(k))
        continue;
      const float t = Orv::GameDataVO::Now() - curGameVO->beginTime + curGameVO->passTime;
      EveryStarFinishTime[k] = t;
      curGameVO->everyStarFinishTime[k] = t;
      ObjectManager::GetInstance().itemDataModel->ChangeItemNum(static_cast<int>(EItemID::ComboStar), 1,
                                                                EItemChgReason::None, true);
    }
  }
  if (Line() == GameCSVType::Challenge && !Level().IsResumeCombo) Level().RefreshChallengeScore(false);
  SaveRecord();
}

void PlaneLogicData::BreakCombo() {
  const int ended = m_comboCount;
  if (ended >= 2 && !m_comboFinsh && BiggestCombo - 1 < m_maxCombo) Raise(Ev::ClearComboBar);
  m_comboCount = 0;
  if (Line() == GameCSVType::Challenge) {
    if (ended >= 2) Raise(Ev::UPDATE_COMBOBTN, true);
    if (!Level().IsResumeCombo) Level().RefreshChallengeScore(false);
  }
  SaveRecord();
}

void PlaneLogicData::UploadGameOverData(bool isSuccess) {
  auto& om = ObjectManager::GetInstance();
  StageLogicData& level = Level();
  const GameCSVType line = Line();
  const bool challenge = line == GameCSVType::Challenge;
  // For a won challenge the final score has to be updated first, because the medal, score and dish
  // fields below read it.
  if (!isSuccess)
    om.wheelModel->LastShowGameWheelBtnTime = Orv::TimeManager::GetTimeStamp(true);
  else if (challenge)
    level.UpdateGameOverScore();
  // Stands in when there is no record, so the report is still sent with default values.
  Orv::GameDataVO empty;
  Orv::GameDataVO& record = curGameVO ? *curGameVO : empty;
  const float T = std::abs(record.passTime) + std::abs(Orv::GameDataVO::Now() - record.beginTime);
  const std::string L = F1(T);

  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  // The type is text for a challenge and a number for the main line; on other lines the field is
  // left out.
  if (challenge)
    p["g_level_type"] = "3";
  else if (line == GameCSVType::MainLine)
    p["g_level_type"] = level.StageType != StageType::Single ? 1 : 0;
  p["g_level_id"] = record.stage;
  p["g_diamond_num"] = om.itemDataModel->GetItemNum(static_cast<int>(EItemID::Money), false);
  nlohmann::ordered_json stageIds = nlohmann::ordered_json::array();
  // One text for all boards; a board without finish times adds nothing (rather than wiping the
  // boards before it and leaving an unbalanced closing brace).
  std::string M = "{", D = "{";
  for (const auto& row : level.GetAllGamCsvData()) {
    stageIds.push_back(engine::NumberFormat::ToString(row->stage));
    for (const auto& g : row->GamePlayList) {
      // This is the record's own table, so play modes without a finish time are entered in it, not
      // just in the report.
      auto& tab = record.everyGamePlayFinishTime[row->stage];
      if (tab.contains(g->gameplay_type)) continue;
      float t = 0;
      // A combo word mode that met its condition gets the whole level time, parsed back from L so
      // that it equals the rounded g_level_time. Other modes without a time get 0.
      if (g->judgePlayType(GamePlayType::GPT_COMBO_WORD) &&
          record.biggestCombo >= engine::Strings::ToInt(g->condition))
        t = engine::Strings::ToFloat(L);
      tab[g->gameplay_type] = t;
    }
    const auto* tab = record.everyGamePlayFinishTime.get(row->stage);
    if (!tab || tab->empty()) continue;
    // Types 4 and 7 with times 12.5 and 0 add "4;7;" to M and "4:12.5;7:0.0;" to D.
    for (const auto& [type, t] : *tab) {
      M += engine::NumberFormat::ToString(type) + ";";
      D += engine::NumberFormat::ToString(type) + ":" + F1(t) + ";";
    }
  }
  p["g_stage_id"] = stageIds;
  p["g_mode"] = M + "}";
  p["g_mode_complete_time"] = D + "}";
  if (GameConst::GAME_TYPE == GameConstType::SUB && !record.everyStarFinishTime.empty()) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array(), durs = nlohmann::ordered_json::array();
    for (const auto& [k, t] : record.everyStarFinishTime) {
      keys.push_back(k);
      durs.push_back(F1(t));
    }
    p["g_levelstar_num"] = keys;
    p["g_levelstar_dur"] = durs;
  } else {
    p["g_levelstar_num"] = "";
    p["g_levelstar_dur"] = "";
  }
  p["g_level_result"] = isSuccess ? "Success" : "Close";
  p["g_swipe_times"] = record.flipWordTimes;
  p["g_swipe_wrong_times"] = record.wrongWordTimes;
  nlohmann::ordered_json words = nlohmann::ordered_json::array(), gaps = nlohmann::ordered_json::array();
  // The two arrays run in parallel: the interval at an index belongs to the word at the same
  // index.
  for (const auto& [stageId, tab] : record.everyWordTimeTab)
    for (const auto& [w, t] : tab) {
      words.push_back(w);
      gaps.push_back(F1(t));
    }
  p["g_swipe_right_step"] = words;
  p["g_swipe_right_interval"] = gaps;
  const auto extras = record.getExtraWordList();
  p["g_extra"] = extras;
  p["g_extra_num"] = extras.size();
  // The reported combo is one less than the count, held at 0 so that a level without any filled
  // word does not send -1.
  p["g_max_combo"] = std::max(BiggestCombo - 1, 0);
  p["g_level_time"] = L;
  p["g_level_version"] = om.gameDataModel->StageVerson;
  p["g_star_num"] = record.everyStarFinishTime.size();
  p["g_current_coin_num"] = om.itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin), false);
  if (challenge) {
    p["g_challenge_medal_num"] = isSuccess ? level.GetMedalCount() : 0;
    if (isSuccess) {
      nlohmann::ordered_json parts = nlohmann::ordered_json::object();
      for (const auto& [type, points] : level.ScoreAddMap) parts[engine::NumberFormat::ToString(type)] = points;
      // The score parts are sent as JSON text inside a string, not as a nested object.
      p["g_challenge_scoreType"] = engine::json::Dump(parts);
    } else {
      p["g_challenge_scoreType"] = "";
    }
    p["g_challenge_Score"] = isSuccess ? level.ChallengeScore() : 0;
    p["g_challenge_dish"] = isSuccess ? level.ChallengeDish() : 0;
  }
  AnalyticInit::OnEvent("g_level_end", engine::json::Dump(p));
  if (!isSuccess) om.gameDataModel->SaveGameData(GameCSVType::None);
}

/*
 * Holds the state of the level in play. Init builds a board for each stage row and picks the
 * current one, which RefreshCurStage later swaps. The reward methods gather what the boards and
 * the main row pay into new dictionaries, and GrantWinReward moves the win share into the
 * inventory. In challenge levels InitChallengeScoreConfig loads the weights first; word, dish and
 * end-of-game scoring then add to m_challengeScore and ScoreAddMap together. Changes are announced
 * through the event manager, after the state has been updated.
 */
#include "wordpuzzle/StageLogicData.h"

#include <cmath>

#include "challenge/ChallengeLevelModel.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/ABTestManager.h"
#include "player/CsvDataCached.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/ScoreType.h"

using Ev = CustomEvent::EventTypeVal;

namespace {

void Raise(Ev tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }

// Keys 1 to 5 are the ScoreType values; each starts at zero so that a reader finds every part even
// if it never scored. A new ScoreType value needs a higher bound here.
void ResetScoreMap(engine::OrderedDict<int, int>& map) {
  map.clear();
  for (int t = 1; t <= 5; ++t) map[t] = 0;
}

}  // namespace

StageLogicData::StageLogicData() { ResetScoreMap(ScoreAddMap); }

void StageLogicData::Init(const std::vector<std::shared_ptr<GameCsvData>>& stageList,
                          const std::shared_ptr<GameCsvData>& curStage, const std::shared_ptr<GameCsvData>& mainStage) {
  m_planeDataList.clear();
  // Cleared for each level, otherwise GrantWinReward would pay nothing after the first win.
  m_winRewardGranted = false;
  m_mainStage = mainStage;
  for (size_t i = 0; i < stageList.size(); ++i)
    m_planeDataList.insert_or_assign(stageList[i]->stage,
                                     std::make_shared<PlaneLogicData>(stageList[i], static_cast<int>(i)));
  // Looked up only once the list is filled, so the current board is the same object as the list's
  // entry; GetCurStageIndex relies on that identity.
  m_NowPlaneData = curStage ? GetPlaneLogicData(curStage->stage) : nullptr;
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  // The game type must already be set in GameViewLogicData: it selects whose progress supplies the
  // known words and whether challenge scoring is set up. The extra words come from main line
  // progress whatever the type.
  const Orv::GameDataVO* played = progress.GetGameDataVO(GameViewLogicData::m_Instance().m_gameCsvType);
  const Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine);
  m_extraWordsPool = main ? main->getExtraWordList() : std::vector<std::string>{};
  m_wordDictionary.clear();
  if (played)
    for (const auto& [stageId, words] : played->everyWordTimeTab)
      for (const auto& [w, t] : words) m_wordDictionary.insert(w);
  for (const auto& w : m_extraWordsPool) m_wordDictionary.insert(w);
  if (GameViewLogicData::m_Instance().m_gameCsvType == GameCSVType::Challenge) InitChallengeScoreConfig();
}

// The board list and m_mainStage stay until the next Init, so lookups by stage still answer after
// this call.
void StageLogicData::Clear() {
  m_NowPlaneData.reset();
  StageType = ::StageType::None;
  m_FanAnchorPos = {};
  m_extraWordsPool.clear();
}

// An unknown stage changes nothing and raises no event. Otherwise the new board takes over combo
// data from the previous one before SwitchPlane goes out, so listeners already see the new board
// with its combo.
void StageLogicData::RefreshCurStage(int32_t stage) {
  auto next = GetPlaneLogicData(stage);
  if (!next) return;
  auto last = m_NowPlaneData;
  m_NowPlaneData = next;
  if (last) next->RefreshComboData(*last);
  Raise(Ev::SwitchPlane);
}

std::shared_ptr<PlaneLogicData> StageLogicData::GetPlaneLogicData(int32_t stage) const {
  const auto* p = m_planeDataList.get(stage);
  return p ? *p : nullptr;
}

std::shared_ptr<PlaneLogicData> StageLogicData::GetMainPlaneData() const {
  return m_mainStage ? GetPlaneLogicData(m_mainStage->stage) : nullptr;
}

std::shared_ptr<GameCsvData> StageLogicData::GetStageConfig(int32_t stage) const {
  auto p = GetPlaneLogicData(stage);
  return p ? p->m_stage : nullptr;
}

// The index is the position in m_planeDataList, not the stage id; -1 means the stage has no board.
int StageLogicData::GetPlaneIndex(int32_t stage) const {
  int i = 0;
  for (const auto& [id, plane] : m_planeDataList) {
    if (id == stage) return i;
    ++i;
  }
  return -1;
}

int StageLogicData::GetCurStageIndex() const {
  int i = 0;
  for (const auto& [id, plane] : m_planeDataList) {
    if (plane == m_NowPlaneData) return i;
    ++i;
  }
  return -1;
}

std::vector<std::shared_ptr<GameCsvData>> StageLogicData::GetAllGamCsvData() const {
  std::vector<std::shared_ptr<GameCsvData>> out;
  for (const auto& [id, plane] : m_planeDataList) out.push_back(plane->m_stage);
  return out;
}

std::optional<ComboRewardWordVo> StageLogicData::GetComboRewardVo() const {
  for (const auto& [id, plane] : m_planeDataList)
    if (plane->m_comboRewardWord) return plane->m_comboRewardWord;
  return std::nullopt;
}

// Returns the first word in WordList order that is not filled in yet, or nothing when there is no
// board or it is won.
std::optional<std::string> StageLogicData::GetOneRestWord() const {
  if (!m_NowPlaneData || m_NowPlaneData->IsWin()) return std::nullopt;
  const auto& filled = m_NowPlaneData->GetFillWords();
  for (const auto& [w, cells] : m_NowPlaneData->WordList)
    if (std::find(filled.begin(), filled.end(), w) == filled.end()) return w;
  return std::nullopt;
}

bool StageLogicData::LetterIsPit(const LetterConfigData& cell, int32_t stage) const {
  return m_mainStage && m_mainStage->LetterIsPit(cell, stage);
}

engine::OrderedDict<int, ItemVO> StageLogicData::GetWinReward() const {
  engine::OrderedDict<int, ItemVO> out;
  if (!m_mainStage) return out;
  // The row's extra reward (the coins a milestone level pays), then its stars.
  if (const std::optional<ItemVO> extra = m_mainStage->GetStageReward())
    PlaneLogicData::TryAddReward(out, extra->id, extra->num);
  for (const auto& item : m_mainStage->RewardList) PlaneLogicData::TryAddReward(out, item.id, item.num);
  return out;
}

void StageLogicData::GrantWinReward() {
  if (m_winRewardGranted) return;
  // Set before the inventory changes, so a call arriving while items are being added cannot pay
  // twice.
  m_winRewardGranted = true;
  auto& items = *ObjectManager::GetInstance().itemDataModel;
  // An item is held back for the results only if the inventory accepted it, that is, returned no
  // negative number.
  for (const auto& [id, item] : GetWinReward())
    if (items.ChangeItemNum(id, item.num, EItemChgReason::RewardGameOver, false) >= 0) HoldForResults(id, item.num);
}

void StageLogicData::HoldForResults(int itemId, int num) {
  const bool flown = itemId == static_cast<int>(EItemID::Coin) || itemId == static_cast<int>(EItemID::Star) ||
                     itemId == static_cast<int>(EItemID::Money);
  // Amounts add up per item: 20 coins and then 30 leave 50 held. Other item kinds and amounts of
  // zero or less are not held.
  if (flown && num > 0) m_heldForResults[itemId] += num;
}

void StageLogicData::ReleaseForResults(int itemId) {
  if (itemId == 0)
    m_heldForResults.clear();
  else
    m_heldForResults.erase(itemId);
}

int StageLogicData::HeldForResults(int itemId) const {
  const auto it = m_heldForResults.find(itemId);
  return it == m_heldForResults.end() ? 0 : it->second;
}

engine::OrderedDict<int, ItemVO> StageLogicData::GetInGameReward() const {
  engine::OrderedDict<int, ItemVO> out;
  for (const auto& [id, plane] : m_planeDataList)
    for (const auto& [itemId, item] : plane->GetRewardInGame()) PlaneLogicData::TryAddReward(out, itemId, item.num);
  return out;
}

int StageLogicData::InLevelCoins() const {
  const auto won = GetInGameReward();
  const ItemVO* coins = won.get(static_cast<int>(EItemID::Coin));
  return coins ? coins->num : 0;
}

engine::OrderedDict<int, ItemVO> StageLogicData::GetTotalReward() const {
  auto out = GetInGameReward();
  // The coins go before the win reward is merged in, so only those paid in play are dropped. With
  // 30 won on the boards and 50 for the win, the total shows 50.
  out.erase(static_cast<int>(EItemID::Coin));
  for (const auto& [id, item] : GetWinReward()) PlaneLogicData::TryAddReward(out, id, item.num);
  return out;
}

// The pointer refers into the caller's list and holds only while that list lives and is not
// resized; null means the id is absent.
const ItemVO* StageLogicData::GetItemVOByList(const std::vector<ItemVO>& list, int itemId) {
  for (const auto& item : list)
    if (item.id == itemId) return &item;
  return nullptr;
}

// ---- challenge scoring

void StageLogicData::InitChallengeScoreConfig() {
  // Everything is zeroed first, so a missing row or a short list leaves the weights at zero
  // instead of those of the previous level.
  lastScoreCombo = m_medalCount = m_challengeItem_AddTime = m_challengeItem_AddStep = 0;
  WordScoreConfig = ExtraWordScoreConfig = CookbookScoreConfig = 0;
  ComboRateConfig = RestStepRateConfig = RestTimeRateConfig = 0;
  m_challenge_dish = m_challengeScore = 0;
  ResetScoreMap(ScoreAddMap);
  auto& om = ObjectManager::GetInstance();
  const std::string file = om.gameDataModel->ChallengeFileName();
  CsvDataCached::CachedCsvFile<GameCsvData>(file);
  if (auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, 1)) {
    const auto& c = row->GetMedalScoreConfig();
    const bool v1 = om.challengeLevelModel->challengeLevelVo.challengeVersion == 1;
    // Version 1 needs five numbers, other versions a sixth for the cookbook score. A list of five
    // is therefore accepted for version 1 and rejected otherwise.
    if (c.size() < 5 || (!v1 && c.size() <= 5)) {
      engine::Debug::LogError("InitChallengeScoreConfig Error:" + row->score);
    } else {
      WordScoreConfig = c[0];
      ExtraWordScoreConfig = c[1];
      ComboRateConfig = static_cast<float>(c[2]);
      RestStepRateConfig = static_cast<float>(c[3]);
      RestTimeRateConfig = static_cast<float>(c[4]);
      if (!v1) CookbookScoreConfig = c[5];
      engine::Debug::Log("InitChallengeScoreConfig:" + row->score);
    }
  } else {
    engine::Debug::LogError("InitChallengeScoreConfig Error:");
  }
  if (!m_mainStage) return;
  // The gameplay file's name is derived from the stage file's, so the two must differ only in that
  // word.
  const std::string gameplayFile = engine::Strings::Replace(file, "stage", "gameplay");
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(gameplayFile);
  for (int32_t id : m_mainStage->getGameplayIdList()) {
    auto g = CsvDataCached::GetCsvLineData<GamePlayCsvData>(gameplayFile, id);
    // Only collection rows matter here; if several match, the last one sets the item and its
    // count.
    if (!g || !g->judgePlayType(GamePlayType::GPT_CHALLENGE_COLLECTION)) continue;
    m_challengeItemCount = engine::Strings::ToInt(g->condition);
    m_challengeItemID = engine::Strings::ToInt(g->word_element);
    if (const IItemVO* item = StaticDataManager::GetInstance().GetIItemVOByItemId(m_challengeItemID)) {
      m_challengeItem_AddTime = item->relatedID;
      m_challengeItem_AddStep = static_cast<int>(item->lifetime);
    }
  }
}

void StageLogicData::SetChallengeRestStep(int value) {
  // Clamped at zero, so listeners never receive a negative count. The event is raised even if the
  // value stays the same.
  m_challengeRestStep = std::max(0, value);
  Raise(Ev::UpdateChallengeStep, m_challengeRestStep);
}

bool StageLogicData::IsTimeLimitChallenge() { return ABTestManager::ChallengeABTestTag() == 2; }

bool StageLogicData::TakeChallengeStep() {
  if (IsTimeLimitChallenge()) return false;
  SetChallengeRestStep(m_challengeRestStep - 1);
  // Going from 1 to 0 returns true, and so does a further call at 0, because the count is clamped.
  return m_challengeRestStep == 0;
}

void StageLogicData::RefreshChallengeScore(bool isExtraWord) {
  const int before = m_challengeScore;
  if (isExtraWord) {
    ScoreAddMap[static_cast<int>(ScoreType::ExtraWord)] += ExtraWordScoreConfig;
    m_challengeScore += ExtraWordScoreConfig;
  } else {
    const int c = m_NowPlaneData ? m_NowPlaneData->ComboCount() : 0;
    if (lastScoreCombo < c) {
      // Pays for each combo step since the last scoring. With a word score of 10, lastScoreCombo 1
      // and a combo of 3, steps 2 and 3 add 20 and 30: the score grows by 50, Normal by 20 and
      // Combo by 30.
      for (int i = lastScoreCombo + 1; i <= c; ++i) {
        m_challengeScore += i * WordScoreConfig;
        ScoreAddMap[static_cast<int>(ScoreType::Normal)] += WordScoreConfig;
        ScoreAddMap[static_cast<int>(ScoreType::Combo)] += WordScoreConfig * (i - 1);
      }
      lastScoreCombo = c;
    } else {
      // The combo did not grow, so the mark follows it down and later steps can score again. A
      // combo of 0 earns nothing; otherwise the word earns its plain score.
      lastScoreCombo = c;
      if (c < 1) return;
      m_challengeScore += WordScoreConfig;
      ScoreAddMap[static_cast<int>(ScoreType::Normal)] += WordScoreConfig;
    }
  }
  if (m_challengeScore - before > 0) Raise(Ev::UpdateChallengeScore, m_challengeScore);
}

int StageLogicData::CountMedals() const { return m_mainStage ? m_mainStage->GetMedalCount(m_challengeScore) : 0; }

// Adds the bonus for what is left, so a second call would count it again. The fraction is cut off:
// 12.5 of time left at a rate of 3 gives 37.
void StageLogicData::UpdateGameOverScore() {
  const double bonus = IsTimeLimitChallenge() ? static_cast<double>(ChallengeRestTime) * RestTimeRateConfig
                                              : static_cast<double>(RestStepRateConfig) * m_challengeRestStep;
  const int points = static_cast<int>(std::trunc(bonus));
  ScoreAddMap[static_cast<int>(ScoreType::GameOver)] += points;
  m_challengeScore += points;
  // Counted after the bonus is in, since the bonus can lift the score to another medal.
  m_medalCount = CountMedals();
  if (!m_mainStage) return;
  auto& challenge = *ObjectManager::GetInstance().challengeLevelModel;
  challenge.SetChallengeStar(m_mainStage->level_id, m_medalCount);
  challenge.SetChallengeScore(m_mainStage->level_id, m_challengeScore);
}

void StageLogicData::CollectCookbookScore() {
  ScoreAddMap[static_cast<int>(ScoreType::Cookbook)] += CookbookScoreConfig;
  m_challengeScore += CookbookScoreConfig;
  ++m_challenge_dish;
  Raise(Ev::UpdateChallengeScore, m_challengeScore);
  // Until the board is won only the running score changes. A dish collected after the win also
  // rewrites the recorded score, and the star record if the medal count changed.
  if (!CurrentBoardWon() || !m_mainStage) return;
  auto& challenge = *ObjectManager::GetInstance().challengeLevelModel;
  const int medals = CountMedals();
  if (medals != m_medalCount) {
    m_medalCount = medals;
    challenge.SetChallengeStar(m_mainStage->level_id, m_medalCount);
  }
  challenge.SetChallengeScore(m_mainStage->level_id, m_challengeScore);
}

void StageLogicData::RequestChallengeItem(ElementInfoVo element) {
  // Stored before the event, because CreateChallengeItem is raised without data and listeners have
  // to read the element from here.
  m_requestedChallengeItem = std::move(element);
  Raise(Ev::CreateChallengeItem);
}

void StageLogicData::OnCollectChallengeItem(const ElementInfoVo&) {
  if (IsTimeLimitChallenge())
    ChallengeRestTime += static_cast<float>(m_challengeItem_AddTime);
  else
    SetChallengeRestStep(m_challengeRestStep + m_challengeItem_AddStep);
  // With 3 items to collect, the first two collections each request another and the third brings
  // the count to 0 and stops. The time or step bonus above is given even on a won board.
  --m_challengeItemCount;
  if (CurrentBoardWon() || m_challengeItemCount < 1) return;
  ElementInfoVo e("", 0, m_challengeItemID, 1);
  e.GPT = GamePlayType::GPT_CHALLENGE_COLLECTION;
  RequestChallengeItem(e);
}

void StageLogicData::CollectDish(bool jumping) {
  if (m_mainStage) {
    const auto& row = jumping ? m_mainStage->challengeJumpCookbookConfig : m_mainStage->challengeGamePlayCookbookConfig;
    // Empties the list in the row that m_mainStage refers to, not in a copy, and does so even when
    // the won board then stops a new request.
    if (row) row->collectItems.clear();
  }
  if (CurrentBoardWon()) return;
  ElementInfoVo e("", 0, static_cast<int>(EItemID::ChallengeDishes),
                  ObjectManager::GetInstance().itemDataModel->GetChallengeItemRandom());
  e.GPT = jumping ? GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK : GamePlayType::GPT_CHALLENGE_COOKBOOK;
  RequestChallengeItem(e);
}

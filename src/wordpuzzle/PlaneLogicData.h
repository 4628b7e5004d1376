#pragma once
// The logic state of one board of the running level: its words and their cells, the words filled, the
// level-wide combo counters (carried from board to board), the items collected on it, the tallies of
// item changes made while it is current, the gold word and the win flag. No view objects.
//
// Made by StageLogicData::Init, one per stage row, from the saved record of the line being played;
// board construction fills WordList, PlaneSize and LocalScale. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"
#include "engine/text/OrderedDict.h"
#include "player/EItemChgReason.h"
#include "player/ItemVO.h"
#include "wordpuzzle/ComboRewardWordVo.h"
#include "wordpuzzle/ElementInfoVo.h"

class GameCsvData;
class GameLetterElement;
namespace Orv {
class GameDataVO;
}

class PlaneLogicData {
 public:
  PlaneLogicData() = default;
  PlaneLogicData(std::shared_ptr<GameCsvData> config, int index);

  engine::OrderedDict<int, int> m_itemGetTab;   // item id -> gains while this board is current
  engine::OrderedDict<int, int> m_itemUsedTab;  // item id -> uses (changes below 1)
  engine::OrderedDict<int, int> m_collectItems;
  std::vector<std::string> m_fillWordList;
  int m_comboCount = 0;
  bool m_comboFinsh = false;
  int m_maxCombo = 0;
  int ItemChip = 0;
  int FoodCount = 0;
  int ExchangeCount = 0;
  std::optional<ComboRewardWordVo> m_comboRewardWord;
  engine::Vector3 LocalScale{1, 1, 1};
  engine::Vector2 PlaneSize{};
  engine::OrderedDict<std::string, std::vector<int>> WordList;
  std::vector<std::string> AddFillWordList;
  std::vector<int> m_comboTipsAnim;
  engine::OrderedDict<int, float> EveryStarFinishTime;
  std::shared_ptr<GameCsvData> m_stage;
  bool m_isWin = false;
  int CurStarCombo = 0;
  bool OpenComboBox = false;
  int BiggestCombo = 0;
  bool NormalComboComplete = false;
  bool GoldWordCounted = false;  // the gold word's reward is among the collected items
  Orv::GameDataVO* curGameVO = nullptr;  // owned by the level progress model

  int ComboCount() const { return m_comboCount; }
  // Whenever the combo is set to 2 or more the combo booster button hides (UPDATE_COMBOBTN false).
  void SetComboCount(int value);
  bool ComboFinsh() const { return m_comboFinsh; }
  int MaxCombo() const { return m_maxCombo; }
  bool IsWin() const { return m_isWin; }
  const std::shared_ptr<GameCsvData>& StageConfig() const { return m_stage; }

  void AddFillWord(const std::string& word);
  const std::vector<std::string>& GetFillWords() const { return m_fillWordList; }
  void JudgeWinLogic();
  bool CheckItemFinishCollection() const;
  // Adds the element's Data.Count of item Data.Type to the collected items. The gold word's elements
  // each carry the whole combo reward, which the level screen pays once for the word: only the first
  // of them counts.
  void AddElementItem(const GameLetterElement& element);
  void AddNormalComboReward(int type, int count);
  void ChangeItemNum(int itemID, int nOriginalChgNum, EItemChgReason vReason);
  engine::OrderedDict<int, ItemVO> GetRewardInGame() const;
  static void TryAddReward(engine::OrderedDict<int, ItemVO>& tab, int itemid, int itemCount);
  void GetExtraWordAward();
  void AddComboTips(int combo) { m_comboTipsAnim.push_back(combo); }
  void PlayComboTips();
  void RefreshComboData(const PlaneLogicData& last);
  // The level-end report "g_level_end"; a quit also saves the record.
  void UploadGameOverData(bool isSuccess);

  // Combo rules as the board drives them: a fill that completed `words` board words.
  void AddCombo(int words);
  // A swipe that was neither a board word nor an extra word.
  void BreakCombo();

 private:
  void SaveRecord();
};

#pragma once
// One gameplay row of a level spreadsheet: the special rule it adds to a board (collectable items,
// a combo reward, moving or rotating words, the boards of a multi-board level, challenge items) and
// the tables parsed from its texts.
//
// Analysis runs once after loading (board lists, tile words, combo ladder); AnalysisCollectItems and
// RejustCSVData rebuild their tables each time a level that uses the row is entered. Level data can
// arrive by asset update, so a move trace of fewer than two points, a turn of 360 degrees or more and a
// negative square are refused here with an error naming the row; the stage row refuses squares past
// its board.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/text/OrderedDict.h"
#include "player/ItemVO.h"
#include "wordpuzzle/ComboRewardVo.h"
#include "wordpuzzle/ElementConditionVo.h"
#include "wordpuzzle/ElementInfoVo.h"
#include "wordpuzzle/GamePlayType.h"
#include "wordpuzzle/ICSV.h"
#include "wordpuzzle/LetterConfigData.h"
#include "wordpuzzle/RotateLetterConfigData.h"
#include "wordpuzzle/TileWord.h"

class GameCsvData;

class GamePlayCsvData : public ICSV {
 public:
  int32_t gameplay_Id = 0;
  int32_t gameplay_type = 0;
  std::string word_element;
  std::string condition;
  std::string combo_star;

  std::map<int32_t, ItemVO> ComboStarTab;  // combo count -> reward, ascending
  std::vector<ElementInfoVo> collectItems;
  engine::OrderedDict<std::string, std::string> Words2Triggers;
  engine::OrderedDict<std::string, std::vector<LetterConfigData>> MoveWords;
  engine::OrderedDict<std::string, std::vector<RotateLetterConfigData>> RotateWords;
  std::vector<int32_t> LevelList;
  std::vector<int32_t> IndexList;
  engine::OrderedDict<std::string, std::string> TileWordsMap;  // filling word key -> pit word key
  engine::OrderedDict<std::string, TileWord> TileWordsData;

  void Analysis() override;
  void AnalysisCollectItems(const GameCsvData* stage = nullptr);
  void RejustCSVData();

  bool judgePlayType(GamePlayType type) const { return gameplay_type == static_cast<int>(type); }
  bool judgeComboPlayType() const { return gameplay_type >= 3 && gameplay_type <= 5; }
  bool judgeAppendGoldPlayType() const;
  std::optional<ComboRewardVo> GetComboReward() const;
  std::vector<ElementConditionVo> GetElementCollectCondition() const;
  std::vector<std::string> GetMoveWord(const std::string& triggerWord) const;
  // The configured square of that letter: rotating words first, then moving words.
  const LetterConfigData* FindFilledAnimationData(const std::string& word, int32_t index) const;
  bool LetterIsPit(const LetterConfigData& cell, int32_t stageId) const;
  std::vector<TileWord> GetFillPitLetter(int32_t stageId) const;
  int32_t GetActionLetters() const;
  const std::vector<ElementInfoVo>& GetCollectItems() const { return collectItems; }
  static const GamePlayCsvData* GetGamePlayCsvData(const std::vector<const GamePlayCsvData*>& rows,
                                                   GamePlayType type);

  YELVO_RECORD(GamePlayCsvData, gameplay_Id, gameplay_type, word_element, condition, combo_star)

 private:
  void AnalysisLevelList();
  void AnalysisTileWords();
  void AnalysisComboStar();
  void AnalysisMoveWords(const std::string& part);
  void AnalysisRotateWords(const std::string& part);
  void AnalysisTriggerWords();
  std::string Name() const;
};

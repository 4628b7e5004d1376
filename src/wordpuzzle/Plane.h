#pragma once
// One board of the running level: the grid of letter cells of one stage row, its placement, the
// resume from the saved cells, filling swiped words (the four outcomes, combos, stars, extra words) and
// the entry and exit animations.
//
// Pooled: the level screen takes it from ResCacheManager (layout "Plane", child "Letter"), names it
// "Plane_" + stage id, parents it under a UI rectangle and calls Init. Cell index = column + row x
// width; cell 0 is the top-left, at a pitch of 100 layout units around the board's origin. Timers are
// owned by the board. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/res/ResBase.h"
#include "core/TimeManager.h"
#include "engine/text/OrderedDict.h"
#include "engine/ui/Canvas.h"
#include "wordpuzzle/BaseGamePlay.h"
#include "wordpuzzle/CollectNumberInfo.h"
#include "wordpuzzle/ElementInfoVo.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/RotateAroundItem.h"

class GameCsvData;
class PlaneLogicData;
class StageLogicData;
namespace Orv {
class GameDataVO;
}

class Plane : public ResBase {
 public:
  using Done = std::function<void()>;

  std::vector<engine::Handle<GeneralLetter>> GridObject;
  bool hasGrid = false;
  std::vector<engine::Handle<GeneralLetter>> m_totalGridLetters;
  engine::Handle<engine::Transform> m_letterTrans;
  engine::Vector2 size{};
  engine::Vector3 beginVec{};
  std::vector<std::shared_ptr<BaseGamePlay>> m_GamePlayList;
  std::shared_ptr<StageLogicData> m_stageData;
  std::shared_ptr<PlaneLogicData> m_logicData;
  engine::OrderedDict<int, std::shared_ptr<LetterElementList>> m_Elements;
  Orv::GameDataVO* m_curGameVO = nullptr;
  std::deque<CollectNumberInfo> m_CollectScoreQueue;
  std::optional<std::string> lastFillWord;
  static int ContinueErrorTimes;
  static int PropContinueErrorTimes;
  std::optional<std::string> lastRandomLightWord;
  engine::Vector3 m_gridPos{};
  bool triggerHideWord = false;
  bool m_isCoinUp = true;

  Plane();

  // ---- construction
  void initView() override;
  void Init(std::shared_ptr<PlaneLogicData> logicData, int index);
  int Stage() const;
  const std::shared_ptr<PlaneLogicData>& GetPlaneLogicData() const { return m_logicData; }
  engine::Vector3 GetGridPosition(int index);
  // The cell in grid slot `index`; null outside the grid or for an empty slot.
  GeneralLetter* CellAt(int index) const;
  void InitLetterByRecord();
  void InitCommboByRecord();
  void CleanUp();
  void ResetPosition(int index);

  // ---- filling
  bool FillWord(const std::string& word);
  void FilledLettersAnim(const std::string& word, const std::vector<GeneralLetter*>& cells);
  bool ShakeLetters(const std::vector<GeneralLetter*>& cells);
  void AddExtraPoolLogic(const std::string& word);
  void fillFinishLogic(bool isMoveItem);
  void UpdateFillWordList(bool isAlreadyRecord);
  void conditionPlayModeLogic(const std::vector<std::string>& added);
  void ComboLogic(const std::vector<std::string>& added);
  void setComboCount(int count);
  void RecordCollectStar(int comboCount);
  void ContinueCombo();

  // ---- cells by letter, empty cells, opacity (the parts the fill and the boosters share)
  GeneralLetter* FindLetter(const std::string& letter, int letterIndex, const std::string& word) const;
  std::vector<GeneralLetter*> FindWordLetters(const std::string& word) const;
  std::vector<GeneralLetter*> GetEmptyLetters(int letterNum, bool findShortestWordLetter);
  void SetLetterAlpha(GeneralLetter& cell);

  // ---- elements (collecting what the filled cells carry)
  GameLetterElement* createElementByInfoVo(const ElementInfoVo& info);
  // Collects the elements on the cell of `key` (RightColumn + RightRow x width): kinds 1, 2, 11, 12, 13
  // always, the others only for a reward word. With notice each raises ELEMENTCOLLECTION and leaves the
  // cell; without, it returns to the pool at once.
  // `letter`, when given, also gives up the collected elements it holds.
  void CheckIsElement(int key, bool needNotice, bool isRewardWord, GeneralLetter* letter = nullptr);
  std::vector<GeneralLetter*> getElementGridList() const;

  // ---- hints, boosters, gold word, hidden cells and challenge scores (PlaneHints.cpp, PlaneElements.cpp)
  using GoldPair = std::pair<engine::Handle<GameLetterElement>, engine::Handle<GeneralLetter>>;
  std::vector<GoldPair> seqRewardSeqList;  // gold elements and their cells, in letter order
  std::vector<std::string> GetUnDoneWordList() const;
  // A booster fill: the cells become filled (glyphs hidden with `hide`), their elements are collected and
  // the completion pass runs as for a swipe.
  void FillLetter(const std::vector<GeneralLetter*>& cells, bool hide, bool needFly, bool needTileFill);
  void FillLetter(const std::string& word, int letterIndex, bool needFly, bool hide);
  // Restarts the last-word hint: the first tick 5 s from now, then every 5 s.
  void CheckLastWord();
  void PlayLastWordAnim(float elapsed);
  GameLetterElement* GetCollectElement(int key, GamePlayType gpt) const;
  // Reveals the hidden cells once `filledCount` reaches the hidden-element row's condition.
  void AppendGoldLogic(const std::vector<std::string>& words, int filledCount);
  void CreatComboRewardWord();
  void OpenComboRewardBox(float x, float y, float z, bool fly2Letter,
                          const std::vector<engine::Handle<engine::GameObject>>& coins);
  void AlphaComboWord(const std::vector<GameLetterElement*>& elements);
  void PlayComboWordAnim(float elapsed);
  void ComboRewardWordLogic(const std::vector<std::string>& added);
  void PlayChallengeScoreFly();

  // ---- animations
  void PlayLevelEnterAnim(Done callback);
  void PlayLevelEndAnim(Done callback);
  // Turns the board about the level's fan anchor (a world point) with its RotateAroundItem.
  void FanToNext(float angle, float time, bool isClock, RotateAroundItem::OnOver onOver);
  void LettersFlyToPosition(float time, engine::Vector3 target);

  YELVO_NO_FIELDS(Plane, ResBase)

 protected:
  void OnDestroy() override;

 private:
  int Width() const;
  int Height() const;
  const std::shared_ptr<GameCsvData>& Config() const;
  std::vector<GeneralLetter*> Cells() const;
  void initChache();
  void CreateGrid();
  void RecoveryElement();
  void CreateGridLetters();
  void CreateElements();
  void CreateAppendGoldTrap();
  std::string CellName(const LetterConfigData& d) const;
  void LandLetter(const std::string& word, bool jump, int letterIndex);
  std::vector<GeneralLetter*> GetShortestWordLetter(const std::vector<GeneralLetter*>& cells, int n);
  std::vector<GeneralLetter*> FindShortesWord(const std::vector<GeneralLetter*>& cells, int n);
  std::vector<GeneralLetter*> CellsOfWordInOrder(const std::vector<GeneralLetter*>& cells, const std::string& word,
                                                 int n) const;
  void SaveProgress();
  // While its squares rise in or fall out, the board sorts in front of the level screen.
  void SortInFront(bool inFront);
  engine::Handle<engine::Canvas> m_passCanvas;  // the canvas SortInFront added, while it stands
  // ---- hints and elements (PlaneHints.cpp, PlaneElements.cpp)
  Orv::ScheduleAction LastWordTimer();
  Orv::ScheduleAction ComboWordCycleTimer();
  // A one-shot scheduler timer owned by `owner`.
  static void After(engine::Object* owner, float seconds, const std::string& key, std::function<void()> fn);
  // The word's cells letter by letter (null where a letter has none).
  std::vector<GeneralLetter*> WordCells(const std::string& word) const;
  bool HasGoldPair(const GoldPair& pair) const;
  void ComboWordPairStep(const GoldPair& pair, bool circle, const std::shared_ptr<int>& completed, int pairs);
};

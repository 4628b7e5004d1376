#pragma once
// The locked words of one moving (6) or rotating (10) gameplay row on one board. Each locked word waits
// on its start squares, with a lock on every square where one of its letters belongs and a small key
// on each letter of its trigger word. Completing the trigger raises PlayKeyFx (the level screen flies
// the keys into the locks) and, 1.9 s later, starts the letters: a moving letter walks its trace one
// square per step (a new MovingItem per step), a rotating letter orbits its centre cell. The board's
// grid, its word table and the saved cells follow the letters as they start; when the last letter of
// a word arrives the word glares and the row's finish time is saved.
//
// Every release keeps its own word, trigger and letter count, so two releases of one kind that start
// within 1.9 s of each other both travel. Listeners and timers are owned by the board (skipped once it
// is gone) and removed by RemoveListeners. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "engine/text/OrderedDict.h"
#include "wordpuzzle/BaseGamePlay.h"
#include "wordpuzzle/PlayKeyFxData.h"

class LetterConfigData;
class MovingItem;
class RotateLetterConfigData;

class RotateAndMoveGamePlay : public BaseGamePlay {
 public:
  using FxList = std::vector<engine::Handle<engine::GameObject>>;

  // The walk of a moving letter takes this long, whatever the number of squares on its trace.
  static constexpr float kWalkTime = 0.7f;
  // From the trigger's completion to the start of the travel (the key effect runs meanwhile).
  static constexpr float kStartDelay = 1.9f;
  static constexpr float kGlareStep = 0.15f;
  // How long each letter's glare shows.
  static constexpr float kGlareTime = 0.3f;

  RotateAndMoveGamePlay(std::shared_ptr<GamePlayCsvData> gamePlayConfig, std::shared_ptr<GameCsvData> stageConfig,
                        Plane& plane);
  ~RotateAndMoveGamePlay() override;

  bool CanOpenBox(const std::string& word) override;
  bool ResetWordAlpha(GeneralLetter& letter) override;
  void AddListeners() override;
  void RemoveListeners() override;

  void SwitchPlane(int tag, const engine::EventData& data);
  void OnAddWordToPlane(int tag, const engine::EventData& data);
  void CheckWordAnimation(const std::string& triggerWord, const std::vector<GeneralLetter*>& letters);
  // Starts the letters of `word`; true when at least one started.
  bool CheckRotateAndMove(const std::string& word, const std::vector<GeneralLetter*>& letters, Plane& board,
                          bool isRotate);
  void GlareAndAlphasLetter(const std::string& word);
  std::string GetLetterName(const LetterConfigData& data) const;

  // Letters of `word` that have started and not arrived yet.
  int TravellingLetters(const std::string& word) const;
  // A released word waits for its start or has letters on their way.
  bool Busy() const { return pendingStarts_ > 0 || m_moveCount > 0 || m_rotateCount > 0; }
  // Busy, or an arrived word still glares: the board is not yet what the player is to see last.
  bool Settling() const { return Busy() || glaring_ > 0; }
  // The trigger words whose locks still wait: their completion releases a locked word.
  std::vector<std::string> WaitingTriggers() const;

  Plane* plane = nullptr;
  engine::OrderedDict<std::string, FxList> lockFxList;     // trigger word -> lock effects
  engine::OrderedDict<std::string, FxList> lockFrameList;  // trigger word -> lock frames, same order
  std::vector<std::string> fillWordList;                   // the locked words
  bool m_initFx = false;
  std::string m_moveWord;    // the moving word released last
  std::string m_rotateWord;  // the rotating word released last
  int m_moveCount = 0;       // moving letters on their way, over every released word
  int m_rotateCount = 0;     // rotating letters on their way, over every released word

 private:
  bool IsMoving(const std::string& word) const;
  bool IsRotating(const std::string& word) const;
  const std::string* TriggerOf(const std::string& word) const;
  void Release(const std::string& word, const std::string& trigger, const std::vector<GeneralLetter*>& letters,
               bool isRotate);
  void StartMove(GeneralLetter& cell, const LetterConfigData& a, const std::string& word, int n, int i);
  bool StartRotate(GeneralLetter& cell, const RotateLetterConfigData& a, const std::string& word, int n, int i);
  void MoveCellTo(GeneralLetter& cell, const LetterConfigData& a, const std::string& word, int n);
  void OnMoveOver(const std::string& word, GeneralLetter& cell);
  void OnRotateOver(const std::string& word, GeneralLetter& cell);
  void Arrive(const std::string& word, GeneralLetter& cell, int playType);
  void RecycleLocks(const std::string& trigger, bool withLockFx);
  void After(float seconds, const std::string& key, std::function<void()> fn);

  std::map<std::string, int> travelling_;  // word -> letters on their way
  // Arrivals are called back by the cells, which outlive a board's play types in the pool.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  int timerSeq_ = 0;
  int pendingStarts_ = 0;  // releases whose start delay runs
  int glaring_ = 0;        // arrived words whose glare still runs
};

#pragma once
// The board view of the level being played (layout "GameView", opened on the background layer by the
// level progress with the stage boxed in its data). It opens the level screen over itself, builds one
// board (Plane) per sub-level of the stage, runs the level state machine (welcome, drawing words,
// transition, ending), turns the level screen's in-level events into operations on the current board
// and saves the level progress every 5 s. It closes on CLOSE_GAME.
//
// Its listeners are registered before the level screen opens, so on an id both handle the level
// screen's listener runs first (the bus calls the last registered first). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/StateMachine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "ui/GameMusicController.h"
#include "ui/PrefabPath.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/StageLogicData.h"

class GameViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Game/GameView")

 public:
  GameViewLogic();
  ~GameViewLogic() override;

  // ---- set in the layout
  engine::Handle<engine::Image> BackBG;
  engine::Handle<engine::RectTransform> Cube;
  engine::Handle<engine::RectTransform> FanAnchor;
  engine::Handle<engine::Transform> HorizontalTileParent;
  engine::Handle<engine::Transform> VerticleTileParent;
  engine::Handle<engine::Transform> ViewTrans;

  int stage = 0;  // from the view data; 0 without one
  engine::Handle<engine::RectTransform> m_Parent;
  std::vector<engine::Handle<Plane>> m_planeList;
  engine::Handle<Plane> nowPlane;
  std::unique_ptr<StateMachine> m_stateMachine;
  std::shared_ptr<GameCsvData> csvData;
  std::unique_ptr<Orv::GameMusicController> m_musicController;
  std::shared_ptr<StageLogicData> m_stageData;

  static constexpr float kSaveInterval = 5;

  void OnEnter() override;
  void OnExit() override;
  void Update() override;

  void InitViewLogic(int tag = 0, const engine::EventData& resData = {});
  void InitStateMachine(int gameplayType);
  void CreatePlanes(const std::shared_ptr<GameCsvData>& config);
  void CreateOnePlane(const std::shared_ptr<PlaneLogicData>& logicData, int index);
  // The robot's lightning: the empty cells of waiting trigger words first (only those while any is
  // left), none while released words travel; then the first letters, by cell name, as the booster does.
  static std::vector<GeneralLetter*> RobotLightningCells(Plane& plane, int n);
  Plane* GetNowPlane() const { return nowPlane.Get(); }
  Plane* FindPlane(int stageId) const;
  GeneralLetter* FindLetter(int stageId, const std::string& letter, const std::string& word, int letterIndex) const;
  void PlanesFanToNext(float angle, float time, bool isClock, const RotateAroundItem::OnOver& onOver);
  void PlanesTileToNext(float time, bool gotoRight, float delay);

  // ---- in-level events
  void FillWord(int tag, const engine::EventData& data);
  void OnClickCombo(int tag, const engine::EventData& data);
  void OnCloseGame(int tag, const engine::EventData& data);
  void SwitchPlane(int tag, const engine::EventData& data);
  void SwitchGameState(int tag, const engine::EventData& data);
  void LettersMove2Game(int tag, const engine::EventData& data);
  void UnScheduleLastWord(int tag, const engine::EventData& data);
  void CheckHidePlane(int tag, const engine::EventData& data);
  // Boosters: the hint fills one cell of the shortest unfinished word, the lightning n cells hidden (then
  // ShowLaserFx with the cells' objects), the finger opens its picker over every empty cell.
  void FillLetterAtShortestWord(int tag, const engine::EventData& data);
  void FillLetter(int tag, const engine::EventData& data);
  void DoFinger(int tag, const engine::EventData& data);
  // Payload: a list of cell objects (the finger's pick); they are filled hidden.
  void FillGroupLetters(int tag, const engine::EventData& data);
  void FlyCollectItemToLetter(int tag, const engine::EventData& data);
  // Payload: the list of coin effects flying from the combo box to the gold word.
  void BoxFlyItem2Letter(int tag, const engine::EventData& data);
  // Payload: the picked cell (its object or the cell), or its index on the current board.
  void LetterPlayRocketFx(int tag, const engine::EventData& data);
  void RefreshLetterAlpha(int tag, const engine::EventData& data);
  void CheckCreateComboWord(int tag, const engine::EventData& data);
  void OnChallengeScoreFly(int tag, const engine::EventData& data);
  void FillLetters(const std::vector<GeneralLetter*>& letters, bool isHide, bool needFly);
  // ---- challenge collectables on the board (GameViewLogicChallengeItems.cpp)
  // First placement on a challenge level: one item per challenge gameplay row of the main stage.
  void CreateChallengeCollection();
  // Places the item last requested (StageLogicData::m_requestedChallengeItem); tag -1 is the first
  // placement, which reveals no letter.
  void CreateChallengeItem(int tag, const engine::EventData& data);
  void PlaceChallengeItem(ElementInfoVo item, bool viaEvent);
  void OnChallengeItemFly2Letter(int tag, const engine::EventData& data);
  void OnChallengeJump2Letter(int tag, const engine::EventData& data);
  // The free cell the jumping dish moves to along its word, or null.
  GeneralLetter* GetNextJumpLetter(const ElementInfoVo& element) const;
  // Lights and fills the cell of `word`'s first letter when it is free (empty, without elements).
  void RevealFirstLetter(const std::string& word);
  void SaveTick(float elapsed);

  YELVO_FIELDS(GameViewLogic, Orv::BaseViewLogic, BackBG, Cube, FanAnchor, HorizontalTileParent, VerticleTileParent,
               ViewTrans)

 private:
  void AddListeners();
  void RemoveListeners();
  std::vector<int> listened_;
  engine::Handle<engine::GameObject> levelScreen_;
};

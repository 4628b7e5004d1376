#pragma once
// The per-board rule object of a special gameplay row. The board asks GamePlayFactory for one per
// gameplay row of its stage row when it is built, keeps those it gets, consults them for a cell's
// opacity and for the combo reward word, and cleans them up with itself. Only the moving and rotating
// words have one (RotateAndMoveGamePlay); the other kinds live in the board, the level flow and the fan
// map.
//
// Both rows are the level definition's own; a play type never changes them. Listeners are registered
// by the factory once the object is fully built (a constructor cannot reach the derived slots), so
// AddListeners of the derived class runs before the object is handed to the board.
#include <memory>
#include <string>
#include <vector>

class GamePlayCsvData;
class GameCsvData;
class GeneralLetter;
class Plane;

class BaseGamePlay {
 public:
  BaseGamePlay(std::shared_ptr<GamePlayCsvData> gamePlayConfig, std::shared_ptr<GameCsvData> stageConfig)
      : m_gamePlayConfig(std::move(gamePlayConfig)), m_stageConfig(std::move(stageConfig)) {}
  virtual ~BaseGamePlay() = default;
  BaseGamePlay(const BaseGamePlay&) = delete;
  BaseGamePlay& operator=(const BaseGamePlay&) = delete;

  // Whether the word may carry the combo reward box; a word is a candidate only when every play type
  // of the board agrees.
  virtual bool CanOpenBox(const std::string& word) {
    (void)word;
    return true;
  }
  // True when the play type has set the cell's opacity itself; the board then does nothing more.
  virtual bool ResetWordAlpha(GeneralLetter& letter) {
    (void)letter;
    return false;
  }
  virtual void InitLetters(const std::vector<GeneralLetter*>& letters) { (void)letters; }
  virtual void AddListeners() {}
  virtual void RemoveListeners() {}
  virtual void CleanUp() { RemoveListeners(); }

  const std::shared_ptr<GamePlayCsvData>& GamePlayConfig() const { return m_gamePlayConfig; }
  const std::shared_ptr<GameCsvData>& StageConfig() const { return m_stageConfig; }

 protected:
  std::shared_ptr<GamePlayCsvData> m_gamePlayConfig;
  std::shared_ptr<GameCsvData> m_stageConfig;
};

class GamePlayFactory {
 public:
  // A RotateAndMoveGamePlay for a moving (6) or rotating (10) row, listening already; null otherwise.
  static std::shared_ptr<BaseGamePlay> CreateGamePlay(const std::shared_ptr<GamePlayCsvData>& gamePlayConfig,
                                                      const std::shared_ptr<GameCsvData>& stageConfig, Plane& plane);
};

class GameViewLogic;

// The cube level's rule object: nothing of its own yet, and nothing makes one (the cube is driven by
// the level flow).
class MultipleLevelCubeLogic : public BaseGamePlay {
 public:
  MultipleLevelCubeLogic(std::shared_ptr<GamePlayCsvData> gamePlayConfig, std::shared_ptr<GameCsvData> stageConfig,
                         GameViewLogic* gameView)
      : BaseGamePlay(std::move(gamePlayConfig), std::move(stageConfig)) {
    (void)gameView;
  }
};

#pragma once
// The per-board rule object of a special gameplay row (moving and rotating words, the multi-board
// kinds). The board keeps one per row that has a rule and offers it its cells; the rules themselves
// come with the play types, so for now no row makes one (GamePlayFactory answers null).
#include <memory>
#include <string>

class GamePlayCsvData;
class GameCsvData;
class GeneralLetter;
class Plane;

class BaseGamePlay {
 public:
  virtual ~BaseGamePlay() = default;
  // True when the play type has set the cell's opacity itself.
  virtual bool ResetWordAlpha(GeneralLetter& cell) {
    (void)cell;
    return false;
  }
  virtual void CleanUp() {}
  // Whether the word may carry the combo reward box (the gold word).
  virtual bool CanOpenBox(const std::string& word) {
    (void)word;
    return true;
  }
};

class GamePlayFactory {
 public:
  static std::shared_ptr<BaseGamePlay> CreateGamePlay(const std::shared_ptr<GamePlayCsvData>& row,
                                                      const std::shared_ptr<GameCsvData>& stage, Plane& plane) {
    (void)row, (void)stage, (void)plane;
    return nullptr;
  }
};

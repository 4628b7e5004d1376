#pragma once
// What the first-run tour holds the game's payments against: the inventory's counts after every frame,
// each reward panel as a player reads it while it is open (the shared reward screen's cells by their
// pictures and labels, the results' cells by their items and labels) and, at each of the tour's quiet
// points (nothing paying on screen), the items gained since the point before set against what the
// panels in between listed (the pieces an event sets as a new period of it starts, the dice board's start
// dice, are where its counting starts, not a gain). Findings, each named by the stops in between:
//  - "reward panel": an item paid that no panel listed, a listing that nothing paid, a count other than
//    the gain, a picture of no item;
//  - "coin change": coins or gems that changed by another amount than a panel listed (a spend too, which
//    the checks of the stop it happens at name when it is shown).
#include <map>
#include <string>
#include <vector>

#include "e2e/ScreenChecks.h"

namespace engine {
class GameObject;
}

namespace yelvo::test {

class TourLedger {
 public:
  using Counts = std::map<int, long>;
  // One cell of a panel: its item (0 for a picture of no item), its count and where it was read.
  struct Listed {
    int item = 0;
    long count = 0;
    std::string picture;
    std::string panel;
  };

  // Every item of the item table the player holds (the boosters with their timed stacks); empty before
  // the inventory is made.
  static Counts InventoryNow();
  // The period each event that keeps its own pieces runs now, by piece (the dice board's dice, the pizza
  // delivery's pizzas): a new period sets its pieces as it starts (the board's start dice), which is no
  // payment.
  static std::map<int, std::string> PeriodsNow();
  // The cells of every reward panel open now, by panel (its object's address).
  static std::map<const void*, std::vector<Listed>> PanelsNow();

  // What a screen shows a later payment will bring (a pizza order's rewards as it is sent): an item
  // paid in a later window that no panel there lists is this payment when the counts agree.
  void Promise(const std::vector<Listed>& cells);
  // What a screen shows its next action pays now (a mail's reward cells before its claim): at the next
  // accounting each must have been paid in the window.
  void Expect(const std::vector<Listed>& cells);
  // The open mail's reward cells (its skins aside).
  static std::vector<Listed> MailCells();
  // The reward cells under `root` as a player reads them: each child's picture and the count beside it.
  static std::vector<Listed> CellsUnder(const engine::GameObject& root, const std::string& panel);

  // After every frame: the counts' changes and the open panels' cells (the last reading of each).
  void Frame();
  // The window since the last call: its findings (kind "reward panel" or "coin change", at `where`).
  std::vector<ScreenFinding> Account(const std::string& where);
  // Starts a window afresh from the counts now, what came before not looked at (a new process's
  // inventory).
  void Restart();
  const Counts& Last() const { return last_; }
  // Every change of coins or gems so far, one line each ("where: coins +200 (381 -> 581)").
  const std::vector<std::string>& CoinLog() const { return coinLog_; }
  std::string where;  // the stop the tour is at, for the coin log

 private:
  Counts last_;
  std::map<int, std::string> periods_;  // the events' periods at the last frame, by piece
  Counts gained_, spent_;  // in this window, frame by frame
  bool started_ = false;
  std::map<const void*, std::vector<Listed>> panels_;          // the open panels' last readings
  std::vector<std::vector<Listed>> closed_;                     // those that closed in this window
  std::vector<std::string> coinLog_;
  std::vector<Listed> promised_, expected_;
};

}  // namespace yelvo::test

#pragma once
// The automatic level-passing robot of the debug tools. While it runs, the level screen presses the
// free lightning booster until the board is won and the results screen continues by itself (their
// hooks read IsAutoPassLevel); for every level of the window [StartLevelID, EndLevelID] this class
// checks the level's data and appends what is wrong to "<persistent data>/AutoPassLevel/<level file>.txt".
// The switches are class-wide and never saved: every start begins with the defaults.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/GameCSVType.h"
#include "engine/text/OrderedDict.h"

class GameCsvData;
namespace Orv {
class GameDataVO;
}

class RobotPassLevelController {
 public:
  // Findings of one check, each keyed by a board's stage in the order first added.
  using Table = engine::OrderedDict<int32_t, std::vector<std::string>>;
  struct Findings {
    Table unfinishedGameplays;  // gameplay row ids
    Table foreignExtraWords;    // extra-pool entries with a letter off the wheel
    Table unfilledWords;        // right words the board's logic did not fill
    Table foreignWords;         // right words with a letter off the wheel
    bool Empty() const {
      return unfinishedGameplays.empty() && foreignExtraWords.empty() && unfilledWords.empty() && foreignWords.empty();
    }
  };
  // What the check needs of the running game, so that it can be tested on its own.
  // Cube (7), tile (8) and fan (9) rows: the walk over a level's boards.
  static bool IsMultiBoardGameplay(int32_t type) { return type == 7 || type == 8 || type == 9; }
  struct Sources {
    std::function<std::vector<std::string>(int32_t stage)> filledWords;
    std::function<bool(int32_t gameplayId)> gameplayRowExists;
  };

  static inline GameCSVType LevelType = GameCSVType::MainLine;
  static inline bool IsAutoPassLevel = false;
  static inline int32_t StartLevelID = 2;
  static inline int32_t EndLevelID = 0;
  // Levels checked and levels with findings since the robot was last switched on; a report write that
  // failed counts as a finding (the command line's exit status reads these).
  static inline int32_t CheckedLevels = 0;
  static inline int32_t ProblemLevels = 0;

  // The owner of the robot's timer.
  static RobotPassLevelController& Instance();

  static void TryToWritePassLevelResult(const std::vector<std::shared_ptr<GameCsvData>>& stages,
                                        const Orv::GameDataVO* record);
  // Appends one block; false (logged) when the file cannot be written.
  static bool WriteFile(const Table& unfinishedGameplays, const Table& foreignExtraWords, const Table& unfilledWords,
                        const Table& foreignWords);
  static void ChangeToNextLevel();

  // The check proper (steps 5 to 9): no side effects.
  static Findings Check(const std::vector<std::shared_ptr<GameCsvData>>& stages, const Orv::GameDataVO* record,
                        GameCSVType line, const Sources& sources);
  // The report block's lines for level `levelId`, without line breaks.
  static std::vector<std::string> ReportLines(int32_t levelId, const std::string& when, const Findings& f);
  static std::string ReportFolder();
  static std::string ReportPath();
  // Switches the robot on for [from, to] of the main line and resets the counters.
  static void SwitchOn(int32_t from, int32_t to);

  static void ResetStatics();

 private:
  static int32_t PlayedLevelId();
  static void LeaveBrokenLevel();
};

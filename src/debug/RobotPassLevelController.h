#pragma once
// The automatic level-passing robot of the debug tools. For now only its running flag exists (off) and
// the pass-result hook of a won level, which notes itself in Orv::CallTrace
// ("RobotPassLevelController.TryToWritePassLevelResult(<stage>)") until the robot comes.
#include <memory>
#include <vector>

class GameCsvData;
namespace Orv {
class GameDataVO;
}

class RobotPassLevelController {
 public:
  static inline bool IsAutoPassLevel = false;
  static void TryToWritePassLevelResult(const std::vector<std::shared_ptr<GameCsvData>>& stages,
                                        const Orv::GameDataVO* record);
};

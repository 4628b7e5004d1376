#include "wordpuzzle/RegisterWordPuzzle.h"

#include "debug/RobotPassLevelController.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/ABTestManager.h"
#include "wordpuzzle/StaticItem.h"

namespace Orv {

void RegisterWordPuzzle() {
  engine::RegisterComponent<StaticItem>("StaticItem");
  // Class-level switches the level reads; back to their start values with every engine reset.
  engine::AddEngineResetHook("wordpuzzle", [] {
    ABTestManager::SetChallengeABTestTag(1);
    RobotPassLevelController::IsAutoPassLevel = false;
  });
}

}  // namespace Orv

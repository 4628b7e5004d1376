/*
 * Ties each word puzzle component class to a name in the engine's component registry and adds one
 * reset hook for switches that live outside any component.
 */
#include "wordpuzzle/RegisterWordPuzzle.h"

#include "debug/robot/RobotPassLevelController.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/ABTestManager.h"
#include "wordpuzzle/LineImage.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/RotateAroundItem.h"
#include "wordpuzzle/RotateModel.h"
#include "wordpuzzle/RotatingItem.h"
#include "wordpuzzle/CoinImageTool.h"
#include "wordpuzzle/CubeAnimation.h"
#include "wordpuzzle/FanMap.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/ReverseLetterAlpha.h"
#include "wordpuzzle/StaticItem.h"

namespace Orv {

void RegisterWordPuzzle() {
  // Each string is spelled like its class; a renamed class needs its string considered separately,
  // since the compiler does not link the two.
  engine::RegisterComponent<StaticItem>("StaticItem");
  engine::RegisterComponent<MovingItem>("MovingItem");
  engine::RegisterComponent<RotateAroundItem>("RotateAroundItem");
  engine::RegisterComponent<RotatingItem>("RotatingItem");
  engine::RegisterComponent<RotateModel>("RotateModel");
  engine::RegisterComponent<LineImage>("LineImage");
  // Class-level switches the level reads; back to their start values with every engine reset.
  engine::AddEngineResetHook("wordpuzzle", [] {
    // Both values are class-level, so no object's destruction would restore them.
    ABTestManager::SetChallengeABTestTag(0);
    RobotPassLevelController::ResetStatics();
  });
  // LetterBase, like FanLevelGamePlay below, has no include of its own name here; its declaration
  // arrives through another header, so an include that seems unneeded may be required.
  engine::RegisterComponent<LetterBase>("LetterBase");
  engine::RegisterComponent<GeneralLetter>("GeneralLetter");
  engine::RegisterComponent<GameLetterElement>("GameLetterElement");
  engine::RegisterComponent<CoinImageTool>("CoinImageTool");
  engine::RegisterComponent<ReverseLetterAlpha>("ReverseLetterAlpha");
  engine::RegisterComponent<CubeAnimation>("CubeAnimation");
  engine::RegisterComponent<FanMap>("FanMap");
  engine::RegisterComponent<FanLevelGamePlay>("FanLevelGamePlay");
}

}  // namespace Orv

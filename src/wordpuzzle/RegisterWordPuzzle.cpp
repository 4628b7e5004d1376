#include "wordpuzzle/RegisterWordPuzzle.h"

#include "engine/scene/ComponentRegistry.h"
#include "wordpuzzle/CoinImageTool.h"
#include "wordpuzzle/CubeAnimation.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/ReverseLetterAlpha.h"
#include "wordpuzzle/StaticItem.h"

namespace Orv {

void RegisterWordPuzzle() {
  engine::RegisterComponent<StaticItem>("StaticItem");
  engine::RegisterComponent<LetterBase>("LetterBase");
  engine::RegisterComponent<GeneralLetter>("GeneralLetter");
  engine::RegisterComponent<GameLetterElement>("GameLetterElement");
  engine::RegisterComponent<CoinImageTool>("CoinImageTool");
  engine::RegisterComponent<ReverseLetterAlpha>("ReverseLetterAlpha");
  engine::RegisterComponent<CubeAnimation>("CubeAnimation");
}

}  // namespace Orv

#include "wordpuzzle/RegisterWordPuzzle.h"

#include "engine/scene/ComponentRegistry.h"
#include "wordpuzzle/LineImage.h"
#include "wordpuzzle/StaticItem.h"

namespace Orv {

void RegisterWordPuzzle() {
  engine::RegisterComponent<StaticItem>("StaticItem");
  engine::RegisterComponent<LineImage>("LineImage");
}

}  // namespace Orv

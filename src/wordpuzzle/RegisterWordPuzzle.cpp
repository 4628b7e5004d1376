#include "wordpuzzle/RegisterWordPuzzle.h"

#include "engine/scene/ComponentRegistry.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/RotateAroundItem.h"
#include "wordpuzzle/RotateModel.h"
#include "wordpuzzle/RotatingItem.h"

namespace Orv {

void RegisterWordPuzzle() {
  engine::RegisterComponent<MovingItem>("MovingItem");
  engine::RegisterComponent<RotateAroundItem>("RotateAroundItem");
  engine::RegisterComponent<RotatingItem>("RotatingItem");
  engine::RegisterComponent<RotateModel>("RotateModel");
}

}  // namespace Orv

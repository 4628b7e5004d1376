#include "story/RegisterStory.h"

#include "engine/scene/ComponentRegistry.h"
#include "story/VxStoryEngine.h"

namespace Orv {

void RegisterStory() { engine::RegisterComponent<VxStoryEngine>("VxStoryEngine"); }

}  // namespace Orv

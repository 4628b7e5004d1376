#include "story/RegisterStory.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ViewRegistry.h"
#include "story/VxStoryEngine.h"
#include "story/commands/GuideFlowCmds.h"
#include "story/commands/GuideOverlayCmds.h"
#include "story/tutorial/BanOperationLogic.h"
#include "story/tutorial/GuideOverlays.h"

namespace Orv {

void RegisterStory() {
  engine::RegisterComponent<VxStoryEngine>("VxStoryEngine");
  engine::RegisterComponent<GuideViewLogic>("GuideViewLogic");
  engine::RegisterComponent<SpotlightViewLogic>("SpotlightViewLogic");
  engine::RegisterComponent<HighlightViewLogic>("HighlightViewLogic");
  engine::RegisterComponent<FingerViewLogic>("FingerViewLogic");
  engine::RegisterComponent<DialogueViewLogic>("DialogueViewLogic");
  engine::RegisterComponent<InterceptViewLogic>("InterceptViewLogic");
  RegisterView<BanOperationLogic>("BanOperationLogic");
  // The command factory goes with every engine reset: the tutorial's commands come back after it.
  RegisterGuideFlowCmds();
  RegisterGuideOverlayCmds();
  engine::AddEngineResetHook("guide-commands", [] {
    RegisterGuideFlowCmds();
    RegisterGuideOverlayCmds();
  });
}

}  // namespace Orv

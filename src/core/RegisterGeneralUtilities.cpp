#include "core/RegisterGeneralUtilities.h"

#include "core/EventPenetration.h"
#include "core/EventTriggerListener.h"
#include "core/UIOutPath.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orv {

void RegisterGeneralUtilities() {
  engine::RegisterComponent<EventTriggerListener>("EventTriggerListener");
  engine::RegisterComponent<EventPenetration>("EventPenetration");
  engine::RegisterComponent<UIOutPath>("UIOutPath");
  // The grey look of disabled buttons is drawn with the game's own UI shader.
  engine::Shader::Register("UI/UIGray");
}

}  // namespace Orv

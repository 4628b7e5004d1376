#pragma once
// What a click on a blocker would have reached without it: the nearest hit beneath the blocker at the
// pointer, and the first object from there upwards that takes clicks; null when nothing does.
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace Orv {
engine::GameObject* ClickHandlerBeneath(const engine::GameObject& blocker, engine::PointerEventData& eventData);
// The same beneath every hit that `over` names (the blockers, and what stands on them unseen).
engine::GameObject* ClickHandlerBeneath(engine::PointerEventData& eventData,
                                        const std::function<bool(const engine::GameObject&)>& over);
}  // namespace Orv

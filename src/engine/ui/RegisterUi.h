#pragma once

namespace engine {
// Registers the UI toolkit and the render components by name, installs the UI's frame hooks
// ("ui-input" among the services: canvases, then pointer events; "ui-layout" among the tweens:
// transitions and the layout pass) and its reset. Called once by RegisterEngine().
void RegisterUiComponents();
}  // namespace engine

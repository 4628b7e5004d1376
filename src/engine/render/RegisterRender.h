#pragma once

namespace engine {
// Registers cameras, renderers and sorting groups by name, resolves layer names in layouts and installs
// the render facility's reset. Called by RegisterUiComponents().
void RegisterRenderComponents();
}  // namespace engine

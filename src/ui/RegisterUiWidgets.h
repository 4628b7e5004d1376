#pragma once
namespace Orv {
// Paged lists, paged sliders, progress bars, curve flights and the effect pool's component.
void RegisterUiWidgets();
}  // namespace Orv

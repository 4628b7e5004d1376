#pragma once

namespace Orv {
// Registers the view and component types of the home screen and the shared reward views.
void RegisterHome();
}  // namespace Orv

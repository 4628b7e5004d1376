#pragma once

namespace Orv {
// Registers the task panel, its rows and reward icons, and the album's components.
void RegisterTasks();
}  // namespace Orv

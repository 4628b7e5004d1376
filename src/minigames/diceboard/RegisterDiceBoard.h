#pragma once

namespace Orv {

// The dice board's views, cells and home icon, by the names the layouts use.
void RegisterDiceBoard();

}  // namespace Orv

#pragma once

namespace Orv {

// The slot machine's views, cells and home icon, by the names the layouts use.
void RegisterSlotMachine();

}  // namespace Orv

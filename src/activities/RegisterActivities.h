#pragma once
namespace Orv {
// The gift offers' views, icons and reward cells.
void RegisterActivities();
}  // namespace Orv

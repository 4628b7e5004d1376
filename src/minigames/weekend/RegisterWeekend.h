#pragma once
namespace Orv {
// The weekend event's views and icon by name, with their bound methods.
void RegisterWeekend();
}  // namespace Orv

#pragma once
namespace Orv {
// The restaurant events' screens, pop-ups, cells and home icons.
void RegisterRestaurantEvents();
}  // namespace Orv

#pragma once

namespace Orv {

// The restaurant's views, cells and the methods their layouts bind.
void RegisterRestaurant();

}  // namespace Orv

#pragma once
namespace Orv {
// The shop's views and cells.
void RegisterShop();
}  // namespace Orv

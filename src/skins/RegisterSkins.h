#pragma once

namespace Orv {
// The views and components of the slot skins.
void RegisterSkins();
}  // namespace Orv

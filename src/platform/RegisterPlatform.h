#pragma once
namespace Orv {
// The platform services' scene components (the native message receiver, the user managers).
void RegisterPlatform();
}  // namespace Orv

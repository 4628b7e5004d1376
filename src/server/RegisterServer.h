#pragma once
namespace Orv {
// The views of server sync.
void RegisterServer();
}  // namespace Orv

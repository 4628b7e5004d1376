#pragma once

namespace Orv {
// Registers the start-up and resource services: the resource manager's and the pool's component types,
// the sprite look-up through the asset tables, and their engine-reset work. Called by RegisterGame.
void RegisterBoot();
}  // namespace Orv

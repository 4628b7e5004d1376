#pragma once
namespace Orv {
// The challenge mode's pop-ups, icons and scene parts.
void RegisterChallenge();
}  // namespace Orv

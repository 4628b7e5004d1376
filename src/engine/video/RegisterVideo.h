#pragma once

namespace engine {
// Installs the video frame hook and reset, and registers the VideoPlayer component type.
void RegisterVideo();
}  // namespace engine

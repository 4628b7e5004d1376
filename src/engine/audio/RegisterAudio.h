#pragma once

namespace engine {
// Installs the audio frame hook and reset, and registers the AudioSource component type.
void RegisterAudio();
}  // namespace engine

/*
 * Connects audio to the engine in one call: it registers the component type, the per-frame step,
 * the reset and the loader for .ogg and .wav assets.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudio() {
  RegisterComponent<AudioSource>("AudioSource")
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
  Application::Get().AddHook(FrameSlot::Audio, "audio", [](float dt) { AudioSystem::Step(dt); });
  AddEngineResetHook("audio", [] { AudioSystem::Reset(); });
  Assets::RegisterLoader<AudioClip>("audio", {".ogg", ".wav"}, [](const AssetSource& src) {
    // The first argument is the last part of the path: "sfx/hit.wav" gives "hit.wav", and a path
    // without a slash is passed whole.
    size_t slash = src.path.find_last_of('/');
    return AudioClip::FromBytes(slash == std::string::npos ? src.path : src.path.substr(slash + 1), src.bytes, src.path);
  });
}

}  // namespace engine

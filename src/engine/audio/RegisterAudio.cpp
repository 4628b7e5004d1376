#include "engine/audio/RegisterAudio.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudio() {
  RegisterComponent<AudioSource>("AudioSource")
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
  Application::Get().AddHook(Application::Phase::Services, "audio", [](float dt) { AudioSystem::Step(dt); });
  AddEngineResetHook("audio", [] { AudioSystem::Reset(); });
}

}  // namespace engine

/*
 * Connects video to the engine: the component type with the methods that can be called by name,
 * the step run in each frame, the reset, and the loader that turns a .json definition into a
 * VideoClip.
 */
#include "engine/video/RegisterVideo.h"

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSystem.h"

namespace engine {

void RegisterVideo() {
  RegisterComponent<VideoPlayer>("VideoPlayer")
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Method("Prepare", &VideoPlayer::Prepare);
  Application::Get().AddHook(FrameSlot::Video, "video", [](float dt) { VideoSystem::Step(dt); });
  AddEngineResetHook("video", [] { VideoSystem::Reset(); });
  Assets::RegisterLoader<VideoClip>("video", {".json"}, [](const AssetSource& src) {
    // The clip's name is the last part of the path: "a/b" gives "b".
    size_t slash = src.path.find_last_of('/');
    return VideoClip::FromJson(slash == std::string::npos ? src.path : src.path.substr(slash + 1), src.bytes, src.path);
  });
}

}  // namespace engine

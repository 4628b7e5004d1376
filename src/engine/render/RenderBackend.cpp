#include "engine/render/RenderBackend.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {
RenderBackend* installed = nullptr;       // the one window renderer; it clears this when it goes
std::weak_ptr<RenderTexture> readTarget;  // weak: a released target reads as the screen
}  // namespace

RenderBackend* RenderBackend::current() { return installed; }
void RenderBackend::set_current(RenderBackend* backend) { installed = backend; }

std::shared_ptr<RenderTexture> RenderBackend::activeTarget() { return readTarget.lock(); }
void RenderBackend::set_activeTarget(std::shared_ptr<RenderTexture> target) { readTarget = target; }

}  // namespace engine

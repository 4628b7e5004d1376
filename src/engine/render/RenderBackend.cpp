#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
RenderBackend* installed = nullptr;  // the one window renderer; it clears this when it goes
}  // namespace

RenderBackend* RenderBackend::current() { return installed; }
void RenderBackend::set_current(RenderBackend* backend) { installed = backend; }

}  // namespace engine

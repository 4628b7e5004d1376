#include "engine/render/RenderTexture.h"

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
RenderTexture* activeTarget = nullptr;  // cleared by the texture's destructor, so it never dangles
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : Texture(width, height), depth_(depth) {}

RenderTexture::~RenderTexture() {
  if (activeTarget == this) activeTarget = nullptr;
}

void RenderTexture::Release() {
  if (RenderBackend* b = RenderBackend::current()) b->Forget(id());
}

RenderTexture* RenderTexture::active() { return activeTarget; }
void RenderTexture::set_active(RenderTexture* rt) { activeTarget = rt; }

}  // namespace engine

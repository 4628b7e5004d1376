#include "engine/render/Texture.h"

#include <atomic>

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};  // ids only grow, so a cached GPU copy is never mistaken for another
}  // namespace

Texture::Texture(int w, int h) : width_(w > 0 ? w : 0), height_(h > 0 ? h : 0), id_(nextId++) {}

Texture::~Texture() {
  if (RenderBackend* b = RenderBackend::current()) b->Forget(id_);
}

}  // namespace engine

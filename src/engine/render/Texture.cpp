/*
 * Accepts new pixels when the byte count matches exactly (2 x 3 needs 24), otherwise changing
 * nothing.
 */
#include "engine/render/Texture.h"

#include <cstring>

namespace engine {

bool Texture::SetPixels(const uint8_t* rgba, size_t bytes) {
  if (width <= 0 || height <= 0 || bytes != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
  pixels.assign(rgba, rgba + bytes);
  ++version;
  return true;
}

}  // namespace engine

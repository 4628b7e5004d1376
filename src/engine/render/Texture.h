#pragma once
// Pictures shared between the scene and the renderer: a size, a name and, when something produced them
// (a video frame, a capture, a loaded picture), RGBA pixels. `version` grows with every pixel change so a
// renderer knows when to upload again. Held by std::shared_ptr; a RenderTexture is a camera target.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  Texture() = default;
  Texture(int w, int h, std::string n = {}) : name(std::move(n)), width(w), height(h) {}
  virtual ~Texture() = default;

  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes, rows from the top, or empty
  uint64_t version = 0;

  // Replaces the pixels (RGBA, rows from the top); false when the size does not match.
  bool SetPixels(const uint8_t* rgba, size_t bytes);
  void Apply() { ++version; }
};

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, R8 = 16 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// A camera target. The renderer keeps its pixels as RGBA whatever the format; a single-channel (R8)
// target is read by its coverage, which the renderer keeps in the alpha of what it draws there.
class RenderTexture : public Texture {
 public:
  RenderTexture(int w, int h, int depthBits = 0) : Texture(w, h), depth(depthBits) {}
  int depth = 0;
  RenderTextureFormat format = RenderTextureFormat::ARGB32;
  bool useMipMap = false;
  bool autoGenerateMips = true;
  bool useDynamicScale = false;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;
  int anisoLevel = 1;
};

}  // namespace engine

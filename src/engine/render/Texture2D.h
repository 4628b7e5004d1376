#pragma once
// A picture kept in memory (8-bit RGBA, rows from the top as Texture holds them), with pixel
// coordinates as the game expects them: (0, 0) is the bottom-left pixel. Loaded from PNG (or JPEG)
// files or bytes, made empty and filled, read back from what the renderer drew (ReadPixels),
// written out as PNG. Call Apply() after changing pixels so the renderer uploads them again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/MathTypes.h"

namespace engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture2D : public Texture {
 public:
  // Cleared to transparent black.
  Texture2D(int width, int height, std::string name = {});

  // Built-in picture by path without extension (data/<path>.png); null and a warning when missing.
  static std::shared_ptr<Texture2D> Load(const std::string& path);
  static bool Exists(const std::string& path);
  // Decodes PNG or JPEG bytes; null and an error when they are not a picture.
  static std::shared_ptr<Texture2D> FromBytes(const std::string& bytes, const std::string& name = {});
  static std::shared_ptr<Texture2D> FromFile(const std::string& file);

  Color32 GetPixel32(int x, int y) const;  // outside: transparent black
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  void SetPixel(int x, int y, Color32 c);
  void SetPixel(int x, int y, const Color& c) { SetPixel(x, y, Color32::From(c)); }
  void Fill(Color32 c);

  // Copies the rectangle `source` (x, y from the bottom-left, in pixels) of the renderer's active
  // target (RenderBackend::activeTarget(), else the screen) to (destX, destY) of this picture.
  // Without a renderer the pixels are left as they are and a warning is logged.
  void ReadPixels(const Rect& source, int destX, int destY);

  // Packs the pictures into this one, `padding` pixels apart, on shelves from the bottom-left corner in
  // the order given: this picture is cleared to transparent black and enlarged (its edges doubled, up to
  // `maximumAtlasSize`) until all fit. Returns each picture's rectangle in this one, normalised to 0..1
  // (a null picture takes an empty rectangle at 0, 0); empty, with an error, when they do not fit.
  std::vector<Rect> PackTextures(const std::vector<const Texture2D*>& textures, int padding, int maximumAtlasSize = 2048);

  // PNG bytes of any picture with pixels; empty on failure.
  static std::string EncodeToPNG(const Texture& t);
  std::string EncodeToPNG() const { return EncodeToPNG(*this); }
  static bool SavePNG(const Texture& t, const std::string& file);
};

}  // namespace engine

#pragma once
// Draws UI texts for the SDL renderer: each run of a text's layout is rasterised with SDL_ttf (the
// font file FontLibrary names, at the run's size in screen pixels) into a white picture, which the
// run's quads of the text's mesh show tinted by their vertex colours, so mesh effects (shadows,
// outlines) tint copies of the same picture. Pictures are cached by text, size and face, and
// dropped when unused for a few seconds of frames.
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/scene/MathTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Text;
class VertexHelper;

class SdlTextPainter {
 public:
  // Local point of the text to target pixels (top-left origin).
  using Project = std::function<Vector2(Vector3 local)>;

  explicit SdlTextPainter(::SDL_Renderer* renderer);
  ~SdlTextPainter();
  SdlTextPainter(const SdlTextPainter&) = delete;
  SdlTextPainter& operator=(const SdlTextPainter&) = delete;

  // `grey`: the grey UI shader's look, each vertex colour in its luminance.
  void Draw(const Text& text, const VertexHelper& mesh, const Project& project, Color tint, bool grey = false);
  // One line rasterised at `pixels` high, centred on `centre` (target pixels).
  void DrawLine(const std::string& fontFile, const std::string& line, int pixels, Vector2 centre, Color color);
  // Ages the cache; pictures unused for a while are freed.
  void EndFrame();
  size_t CachedCount() const { return runs_.size(); }

 private:
  struct Picture {
    ::SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };
  using RunKey = std::tuple<std::string, std::string, int>;  // font file, text, pixel size
  void* FontFor(const std::string& file, int pixels);
  const Picture* PictureFor(const std::string& file, const std::string& text, int pixels);

  ::SDL_Renderer* renderer_;
  bool ttf_ = false;
  bool warned_ = false;
  int64_t frame_ = 0;
  std::map<std::pair<std::string, int>, void*> fonts_;
  std::map<RunKey, Picture> runs_;
};

}  // namespace engine

/*
 * Draws text by looking up a white picture for each run and colouring it while drawing. Draw and
 * DrawLine both get pictures through PictureFor, which opens fonts through FontFor and stamps each
 * picture with the current frame number; EndFrame advances that number and drops the stale ones.
 * Failed fonts and pictures are cached as null too. The renderer is borrowed and the destructor
 * frees textures made with it, so the painter must be destroyed before the renderer.
 */
#include "engine/render/SdlTextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/SdlGeometry.h"
#include "engine/render/UiShaders.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
namespace {
// Counted in EndFrame calls: about five seconds at 60 frames a second.
constexpr int64_t kKeepFrames = 300;
// Caps the rasterised size, and so the texture size. In Draw larger text is stretched over its
// quads; DrawLine shows the picture at its own size, so there the cap also limits the drawn
// height.
constexpr int kMaxPixels = 400;

// The negated test sends NaN to 0 together with negatives, so lround only sees values between 0
// and 1.
uint8_t Byte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

// A failed start is not fatal: FontFor then yields null and texts are skipped.
SdlTextPainter::SdlTextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  ttf_ = TTF_Init() == 0;
  if (!ttf_) Debug::LogError(std::string("Text: SDL_ttf does not start: ") + TTF_GetError());
}

SdlTextPainter::~SdlTextPainter() {
  for (auto& [k, p] : runs_) SDL_DestroyTexture(p.texture);
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
  if (ttf_) TTF_Quit();
}

// A null result is stored as well, so a missing file is not opened again for every text. The error
// is logged once for the painter's lifetime, whichever font fails first.
void* SdlTextPainter::FontFor(const std::string& file, int pixels) {
  auto key = std::make_pair(file, pixels);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = ttf_ ? TTF_OpenFont(file.c_str(), pixels) : nullptr;
  if (!f && !warned_) {
    warned_ = true;
    Debug::LogError("Text: cannot open the font '" + file + "'; texts are not drawn");
  }
  fonts_[key] = f;
  return f;
}

// The pointer stays good until EndFrame drops the entry, as adding to a std::map does not move the
// others. A run that could not be rasterised returns null and is not retried while it keeps being
// asked for.
const SdlTextPainter::Picture* SdlTextPainter::PictureFor(const std::string& file, const std::string& text, int pixels) {
  RunKey key{file, text, pixels};
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    Picture p;
    if (auto* font = static_cast<TTF_Font*>(FontFor(file, pixels))) {
      // White, because modulation multiplies: white times the tint is the tint, so one picture
      // serves every colour.
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        p.texture = SDL_CreateTextureFromSurface(renderer_, s);
        p.width = s->w;
        p.height = s->h;
        SDL_FreeSurface(s);
        if (p.texture) {
          SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        }
      }
    }
    it = runs_.emplace(key, p).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void SdlTextPainter::DrawLine(const std::string& fontFile, const std::string& line, int pixels, Vector2 centre,
                              Color color) {
  if (line.empty() || pixels < 1) return;
  const Picture* pic = PictureFor(fontFile, line, std::clamp(pixels, 1, kMaxPixels));
  if (!pic || !pic->texture) return;
  const float w = static_cast<float>(pic->width), h = static_cast<float>(pic->height);
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  SDL_SetTextureColorMod(pic->texture, static_cast<Uint8>(std::clamp(color.r, 0.f, 1.f) * 255),
                         static_cast<Uint8>(std::clamp(color.g, 0.f, 1.f) * 255),
                         static_cast<Uint8>(std::clamp(color.b, 0.f, 1.f) * 255));
  SDL_SetTextureAlphaMod(pic->texture, static_cast<Uint8>(std::clamp(color.a, 0.f, 1.f) * 255));
  SDL_RenderCopyF(renderer_, pic->texture, nullptr, &dst);
  // The picture stays in the cache for later use, so its modulation goes back to neutral.
  SDL_SetTextureColorMod(pic->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(pic->texture, 255);
}

void SdlTextPainter::Draw(const Text& text, const VertexHelper& mesh, const Project& project, Color tint, bool grey) {
  const TextLayout& layout = text.GetLayout();
  if (layout.runs.empty()) return;
  // Rasterise at the size the text has on screen, so it is sharp whatever the canvas scale.
  Vector2 o = project({0, 0, 0}), up = project({0, 1, 0});
  // Length in pixels of one local unit upwards, which also holds for rotated text. Zero, as for
  // text scaled to nothing, or NaN ends the drawing here.
  float pxPerUnit = std::hypot(up.x - o.x, up.y - o.y);
  if (!(pxPerUnit > 0)) return;

  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  SDL_Texture* batch = nullptr;
  // Draws what has gathered under the current texture. Batches break only where the texture
  // changes, so triangles keep the mesh's order and shadows placed before their text stay behind
  // it.
  auto flush = [&] {
    if (batch && !idx.empty())
      RenderTexturedGeometry(renderer_, batch, verts, idx);
    verts.clear();
    idx.clear();
  };
  std::vector<Vector2> projected(mesh.verts.size());
  for (size_t i = 0; i < mesh.verts.size(); ++i) projected[i] = project(mesh.verts[i].position);

  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    int first = mesh.indices[t];
    if (first < 0 || static_cast<size_t>(first) >= mesh.verts.size()) continue;
    // The mesh carries the run's index in uv1.x; the first vertex decides for the whole triangle.
    auto runIndex = static_cast<size_t>(mesh.verts[static_cast<size_t>(first)].uv1.x);
    if (runIndex >= layout.runs.size()) continue;
    const TextRun& run = layout.runs[runIndex];
    if (run.text.empty()) continue;
    // A font size of 20 at 1.5 pixels per unit is rasterised at 30; 300 at 2 would be 600 and is
    // held at 400.
    int pixels = std::clamp(static_cast<int>(std::lround(run.fontSize * pxPerUnit)), 1, kMaxPixels);
    const Picture* pic = PictureFor(FontLibrary::FilePath(text.font, run.bold, run.italic), run.text, pixels);
    if (!pic) continue;
    if (pic->texture != batch) {
      flush();
      batch = pic->texture;
    }
    for (int k = 0; k < 3; ++k) {
      int vi = mesh.indices[t + static_cast<size_t>(k)];
      if (vi < 0 || static_cast<size_t>(vi) >= mesh.verts.size()) continue;
      const UIVertex& v = mesh.verts[static_cast<size_t>(vi)];
      Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
      // Greyed after tinting, so the tint's own hue goes too.
      if (grey) c = uishader::Grey(c);
      SDL_Vertex sv;
      sv.position = {projected[static_cast<size_t>(vi)].x, projected[static_cast<size_t>(vi)].y};
      sv.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
      // The mesh's v runs upwards and the picture's rows downwards, so the top, v 1, reads row 0.
      sv.tex_coord = {v.uv0.x, 1 - v.uv0.y};
      idx.push_back(static_cast<int>(verts.size()));
      verts.push_back(sv);
    }
  }
  // The last batch has no texture change after it to trigger its drawing.
  flush();
}

// Each call counts as one frame. A picture last used in frame 10 survives until the counter
// reaches 311. Fonts are not aged and stay open until the destructor.
void SdlTextPainter::EndFrame() {
  ++frame_;
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine

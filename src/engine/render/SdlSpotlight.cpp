/*
 * Draws a graphic with one of the three spotlight shaders as a flat-coloured rectangle around a
 * rectangular or round hole. DrawSpotlight brings the graphic's corners into the root canvas's
 * local space, where the hole is given, and Darkening gathers quads around the hole, turning each
 * corner into target pixels as it is added. One draw call then shows them all, after the clip is
 * narrowed to the graphic; that clip is still set on return.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpotlightShader.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Clamps before scaling, since a value outside 0..1 would wrap in the cast; 0.5 gives 127.5,
// rounded to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

struct Box {
  float x0, y0, x1, y1;
  // The negated comparisons make a NaN edge count as empty, along with zero-sized and reversed
  // boxes.
  bool Empty() const { return !(x1 > x0) || !(y1 > y0); }
};

// Builds the darkened area in the root canvas's local space and maps it onto the target.
class Darkening {
 public:
  Darkening(const Matrix4x4& canvasToWorld, const Camera* camera, int targetHeight, Color c)
      : toWorld_(canvasToWorld), camera_(camera), height_(targetHeight) {
    color_ = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  }
  // Corners go in order around the quad, which is split along a–c. Indices start at the vertices
  // already held, so the second quad adds 4, 5, 6, 6, 7, 4.
  void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const int base = static_cast<int>(verts_.size());
    for (Vector2 p : {a, b, c, d}) verts_.push_back(Vertex(p));
    idx_.insert(idx_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  void Rect(Box b) {
    if (!b.Empty()) Quad({b.x0, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}, {b.x1, b.y0});
  }
  // `outer` without `hole` (clipped to outer): up to four bands.
  void Around(Box outer, Box hole) {
    // A hole wholly outside collapses onto an edge: with outer x 0..100, a hole at 120..140
    // becomes 100..100, counts as empty, and the whole rectangle is filled.
    hole = {std::clamp(hole.x0, outer.x0, outer.x1), std::clamp(hole.y0, outer.y0, outer.y1),
            std::clamp(hole.x1, outer.x0, outer.x1), std::clamp(hole.y1, outer.y0, outer.y1)};
    if (hole.Empty()) {
      Rect(outer);
      return;
    }
    // Bottom and top bands take the full width and the side bands only the hole's height, so no
    // two overlap and a translucent colour is not blended twice. A 100 × 100 box with a 20 × 20
    // hole in the middle gives two bands of 100 × 40 and two of 40 × 20.
    Rect({outer.x0, outer.y0, outer.x1, hole.y0});
    Rect({outer.x0, hole.y1, outer.x1, outer.y1});
    Rect({outer.x0, hole.y0, hole.x0, hole.y1});
    Rect({hole.x1, hole.y0, outer.x1, hole.y1});
  }
  // The square around a circle less the circle: strips from the rim out to the square, with the
  // square's corners among the angles so no sliver is left open.
  void SquareLessCircle(Vector2 c, float r) {
    constexpr int kSteps = 96;
    constexpr float kPi = 3.14159265358979f;
    std::vector<float> angles;
    for (int i = 0; i <= kSteps; ++i) angles.push_back(2 * kPi * static_cast<float>(i) / kSteps);
    for (int k = 0; k < 4; ++k) angles.push_back(kPi / 4 + kPi / 2 * static_cast<float>(k));
    std::sort(angles.begin(), angles.end());
    auto rim = [&](float a) { return Vector2{c.x + r * std::cos(a), c.y + r * std::sin(a)}; };
    // Stretches the direction until its larger component equals r, which lands on the square. At
    // 45 degrees k is about 1.414 r, giving the corner (c.x + r, c.y + r); at 0 degrees k is r and
    // the strip has no width there.
    auto edge = [&](float a) {
      const float cx = std::cos(a), cy = std::sin(a);
      const float k = r / std::max(std::fabs(cx), std::fabs(cy));
      return Vector2{c.x + k * cx, c.y + k * cy};
    };
    // The list holds both 0 and 2π, so the last strip closes the ring without wrapping the index.
    for (size_t i = 0; i + 1 < angles.size(); ++i)
      Quad(rim(angles[i]), edge(angles[i]), edge(angles[i + 1]), rim(angles[i + 1]));
  }
  void Draw(SDL_Renderer* renderer) {
    if (!verts_.empty())
      SDL_RenderGeometry(renderer, nullptr, verts_.data(), static_cast<int>(verts_.size()), idx_.data(),
                         static_cast<int>(idx_.size()));
  }

 private:
  // Without a camera the world position is already in screen pixels. Screen y grows upwards and
  // SDL's downwards, hence the flip: at height 600, y 100 becomes 500.
  SDL_Vertex Vertex(Vector2 local) const {
    const Vector3 w = toWorld_.MultiplyPoint({local.x, local.y, 0});
    const Vector3 s = camera_ ? camera_->WorldToScreenPoint(w) : w;
    SDL_Vertex v;
    v.position = {s.x, static_cast<float>(height_) - s.y};
    v.color = color_;
    v.tex_coord = {0, 0};
    return v;
  }
  Matrix4x4 toWorld_;
  const Camera* camera_;
  int height_;
  SDL_Color color_{};
  std::vector<SDL_Vertex> verts_;
  std::vector<int> idx_;
};

}  // namespace

bool SdlRenderer::DrawSpotlight(const Graphic& g, const Camera* camera, Target& target, Color color) {
  // False leaves the graphic to the caller's usual drawing. Once the shader is known to be a
  // spotlight, every exit returns true, even when there is nothing to draw.
  if (!g.HasCustomMaterial() || !g.material()) return false;
  const Material& m = *g.material();
  const std::string& shader = m.shader().name();
  const bool circle = shader == spotlight::kCircleShader;
  const bool iris = shader == spotlight::kIrisShader;
  if (!circle && !iris && shader != spotlight::kRectShader) return false;
  const RectTransform* rt = g.rectTransform();
  if (!rt) return true;
  // The hole's parameters are in the root canvas's local units; so is the darkened rectangle here.
  const Canvas* canvas = g.canvas();
  // A graphic without a canvas or root canvas uses its own local space instead.
  const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const Transform& space = root ? root->transform() : g.transform();
  const Matrix4x4 canvasToWorld = space.localToWorldMatrix();
  const Matrix4x4 worldToCanvas = space.worldToLocalMatrix();
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  // Starts inside out so that the first corner sets all four sides. For a graphic rotated against
  // the canvas this is the enclosing upright box, larger than the graphic itself.
  Box outer{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vector3& w : corners) {
    const Vector3 p = worldToCanvas.MultiplyPoint(w);
    outer = {std::min(outer.x0, p.x), std::min(outer.y0, p.y), std::max(outer.x1, p.x), std::max(outer.y1, p.y)};
  }
  if (outer.Empty()) return true;

  const spotlight::Hole hole = spotlight::HoleOf(m);
  Darkening dark(canvasToWorld, camera, target.height, color);
  if (hole.round) {
    const float r = hole.radius;
    const Vector2 center = hole.center;
    // The bands leave out the square around the circle and the strips then fill its corners. A
    // zero or negative radius makes that square empty, so the bands cover the whole rectangle and
    // no strips are added.
    dark.Around(outer, {center.x - r, center.y - r, center.x + r, center.y + r});
    if (r > 0) dark.SquareLessCircle(center, r);
  } else {
    const Vector2 center = hole.center;
    dark.Around(outer, {center.x - hole.half.x, center.y - hole.half.y, center.x + hole.half.x,
                        center.y + hole.half.y});
  }
  // The circle's strips may reach past the rectangle: clip to it on screen, within any mask's clip.
  SDL_Rect clip;
  {
    // Bounds of the graphic in target pixels, rounded outwards so that partly covered pixels stay
    // in. The width is measured from the floored edge: 10.4 to 20.2 gives x 10 and width 11,
    // reaching 21.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& w : corners) {
      const Vector3 s = camera ? camera->WorldToScreenPoint(w) : w;
      const float y = static_cast<float>(target.height) - s.y;
      x0 = std::min(x0, s.x);
      x1 = std::max(x1, s.x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
    clip = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1 - std::floor(x0))), static_cast<int>(std::ceil(y1 - std::floor(y0)))};
  }
  SDL_Rect current;
  SDL_RenderGetClipRect(renderer_, &current);
  // Intersects only when clipping is on, because SDL reports an empty rectangle when it is off and
  // the intersection would then hide everything.
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_IntersectRect(&current, &clip, &clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  dark.Draw(renderer_);
  return true;
}

}  // namespace engine

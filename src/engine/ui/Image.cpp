/*
 * Turns a sprite, or a plain colour without one, into quads and triangles for the canvas, and
 * reports the sizes layout asks for. PopulateMesh picks the shape from the type and hands the
 * rectangle to one of three builders, which append to the VertexHelper. Texture coordinates run
 * from 0 to 1 over the whole picture. Sizes in sprite pixels are turned into canvas units by
 * dividing by pixelsPerUnit, so layout sizes, native size and sliced borders agree.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// A point's position as a fraction of the rectangle; a side of zero length gives 0 instead of a
// division by zero.
Vector2 UvOf(Vector2 p, Rect r) {
  return {r.width != 0 ? (p.x - r.x) / r.width : 0.0f, r.height != 0 ? (p.y - r.y) / r.height : 0.0f};
}

// Where a ray from `c` (inside or on the edge of r) at `deg` degrees leaves the rectangle.
Vector2 ExitPoint(Vector2 c, float deg, Rect r) {
  float dx = std::cos(deg * Mathf::Deg2Rad), dy = std::sin(deg * Mathf::Deg2Rad);
  // Takes the shortest distance to the edges the ray heads for. From the centre of a 100 by 100
  // rectangle at 0 degrees, the right edge is 50 away. Directions almost parallel to an edge skip
  // it, as the division would blow up, and a result that is negative or still huge leaves the
  // point at c.
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
  if (t > 1e29f || t < 0) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

bool Image::hasBorder() const {
  // Border components are sprite pixels in the order left, bottom, right, top, as AddSliced reads
  // them.
  Vector4 b = activeSprite().border();
  return b.x + b.y + b.z + b.w > 0;
}

float Image::pixelsPerUnit() const {
  float ref = 100;
  if (!Canvas::AllDefaultReferencePixels())
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit > 0 ? c->referencePixelsPerUnit : 100.0f;
  // A sprite with 200 pixels per unit on a canvas reference of 100 gives 2, so a picture 64 pixels
  // wide takes 32 units. The reference is above zero here, because other canvas values were
  // replaced by 100.
  return activeSprite().pixelsPerUnit() / ref;
}

float Image::preferredWidth() const {
  const Sprite& s = activeSprite();
  if (!s) return 0;
  // A sliced or tiled image asks for no more than its two borders: 10 pixels on each side at a
  // ratio of 1 prefer a width of 20.
  if (type == Type::Sliced || type == Type::Tiled) {
    Vector4 b = s.border();
    return (b.x + b.z) / pixelsPerUnit();
  }
  return s.size().x / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const Sprite& s = activeSprite();
  if (!s) return 0;
  if (type == Type::Sliced || type == Type::Tiled) {
    Vector4 b = s.border();
    return (b.y + b.w) / pixelsPerUnit();
  }
  return s.size().y / pixelsPerUnit();
}

void Image::AddLayoutInputs(LayoutFingerprint& out) const {
  // Without a sprite the sizes are constants. A sprite's size is read, not its name: the catalog may
  // learn it later (a resolver, a search folder).
  if (!activeSprite()) {
    out.Add(layoutPriority());
    return;
  }
  ILayoutElement::AddLayoutInputs(out);
}

const std::shared_ptr<Texture2D>& Image::DrawnPicture() const {
  const SpriteInfo* info = activeSprite().info();
  // The holder is mutable so that this const call can switch to another picture when the active
  // sprite changes.
  return picture_.For(info ? info->texture : std::string());
}

void Image::SetNativeSize() {
  const Sprite& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s.IsKnown() || !rt) return;
  float ppu = pixelsPerUnit();
  // With both anchors at one point, sizeDelta is the whole size and not an addition to a stretched
  // span.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({s.size().x / ppu, s.size().y / ppu});
}

void Image::PopulateMesh(VertexHelper& vh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (!activeSprite()) {
    // A flat colour still honours its fill: a bar without a picture shows its value.
    if (type == Type::Filled) {
      AddFilled(vh, r);
    } else {
      AddRectQuad(vh, r, color, {0, 0, 1, 1});
    }
    return;
  }
  switch (type) {
    case Type::Sliced:
      if (hasBorder()) {
        AddSliced(vh, r);
      } else {
        AddSimple(vh, r);
      }
      break;
    case Type::Filled: AddFilled(vh, r); break;
    case Type::Simple:
    case Type::Tiled: AddSimple(vh, r); break;
  }
}

void Image::AddSimple(VertexHelper& vh, Rect r) const {
  Vector2 size = activeSprite().size();
  // Shrinks one side of the local rectangle to the sprite's ratio and places the rest by the
  // pivot. A 200 by 100 sprite in a 100 by 100 rectangle becomes 50 high, moved up 25 with the
  // pivot at 0.5. The size checks keep both ratios free of division by zero.
  if (preserveAspect && size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
    Vector2 pivot = rectTransform()->pivot();
    float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
      float h = r.width / spriteRatio;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      float w = r.height * spriteRatio;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  }
  AddRectQuad(vh, r, color, {0, 0, 1, 1});
}

void Image::AddSliced(VertexHelper& vh, Rect r) const {
  const Sprite& s = activeSprite();
  Vector2 px = s.size();
  Vector4 b = s.border();
  float ppu = pixelsPerUnit();
  float l = b.x / ppu, bo = b.y / ppu, rr = b.z / ppu, t = b.w / ppu;
  // Borders larger than the rectangle shrink together.
  if (l + rr > r.width && l + rr > 0) {
    // Borders of 60 and 60 in a width of 90 are scaled by 0.75 to 45 each, which leaves no middle.
    float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (bo + t > r.height && bo + t > 0) {
    float k = r.height / (bo + t);
    bo *= k;
    t *= k;
  }
  float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
  // Texture cuts come from the unscaled pixel borders, so a squeezed corner still shows its whole
  // corner of the picture. A border of 16 in 64 pixels cuts at 0.25 and 0.75.
  float us[4] = {0, px.x > 0 ? b.x / px.x : 0, px.x > 0 ? 1 - b.z / px.x : 1, 1};
  float vs[4] = {0, px.y > 0 ? b.y / px.y : 0, px.y > 0 ? 1 - b.w / px.y : 1, 1};
  for (int ix = 0; ix < 3; ++ix) {
    for (int iy = 0; iy < 3; ++iy) {
      if (!fillCenter && ix == 1 && iy == 1) continue;
      // Parts without area, such as a side with no border or a middle squeezed away, add no quad.
      if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
      AddRectQuad(vh, {xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]}, color,
                  {us[ix], vs[iy], us[ix + 1] - us[ix], vs[iy + 1] - vs[iy]});
    }
  }
}

void Image::AddFilled(VertexHelper& vh, Rect r) const {
  float f = fillAmount_;
  if (f <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      // The fill uncovers the picture instead of squashing it: 200 wide at 0.25 from the right
      // gives a strip starting at 150, with texture coordinates from 0.75 to 1.
      part.width = r.width * f;
      if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * f;
      if (fillOrigin == static_cast<int>(OriginVertical::Top)) part.y = r.yMax() - part.height;
    }
    Vector2 uv0 = UvOf(part.min(), r), uv1 = UvOf(part.max(), r);
    AddRectQuad(vh, part, color, {uv0.x, uv0.y, uv1.x - uv0.x, uv1.y - uv0.y});
    return;
  }
  // Radial fills: the part of the rectangle inside the sector swept from the origin's start direction
  // (clockwise: towards decreasing angles), as a fan of triangles around the sector's centre.
  Vector2 c = r.center();
  // These defaults serve Radial360, which keeps the centre of the rectangle; the other two methods
  // replace the sweep and move the centre to a corner or the middle of an edge.
  float sweepMax = 360, cwStart = -90;
  // Keeps the index within the four-entry tables below whatever number fillOrigin holds.
  int o = fillOrigin & 3;
  if (fillMethod == FillMethod::Radial90) {
    sweepMax = 90;
    const Vector2 centres[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const float starts[4] = {90, 0, -90, 180};
    c = centres[o];
    cwStart = starts[o];
  } else if (fillMethod == FillMethod::Radial180) {
    sweepMax = 180;
    const Vector2 centres[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
    const float starts[4] = {180, 90, 0, -90};
    c = centres[o];
    cwStart = starts[o];
  } else {
    const float starts[4] = {-90, 0, 90, 180};
    cwStart = starts[o];
  }
  if (f >= 1) {
    AddRectQuad(vh, r, color, {0, 0, 1, 1});
    return;
  }
  float sweep = sweepMax * f;
  // As an anticlockwise range [lo, hi].
  float lo = fillClockwise ? cwStart - sweep : cwStart - sweepMax;
  // Radial90 from the bottom left at half fill starts at 90 and sweeps 45: clockwise covers 45 to
  // 90, anticlockwise 0 to 45.
  float hi = fillClockwise ? cwStart : cwStart - sweepMax + sweep;
  std::vector<std::pair<float, Vector2>> boundary;
  boundary.push_back({lo, ExitPoint(c, lo, r)});
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (Vector2 k : corners) {
    Vector2 d = k - c;
    // In a Radial90 fill one corner is the centre itself and has no direction.
    if (d.Magnitude() < 1e-5f) continue;
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    while (a < lo) a += 360;
    while (a >= lo + 360) a -= 360;
    // Corners inside the sector become rim points so the fan follows the rectangle's outline. The
    // margin leaves out corners that the sector's ends already touch, which would add triangles
    // without area.
    if (a > lo + 1e-3f && a < hi - 1e-3f) boundary.push_back({a, k});
  }
  boundary.push_back({hi, ExitPoint(c, hi, r)});
  // The two ends stay in place and just the corners between them are put in order of angle, as the
  // fan joins neighbours.
  std::sort(boundary.begin() + 1, boundary.end() - 1,
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Read before adding, so the indices count from this fan's centre even when the helper already
  // holds vertices. Rim points follow at base + 1 onwards, and n of them make n - 1 triangles.
  int base = vh.currentVertCount();
  vh.AddVert({c.x, c.y, 0}, color, UvOf(c, r));
  for (auto& [a, p] : boundary) vh.AddVert({p.x, p.y, 0}, color, UvOf(p, r));
  for (int i = 0; i + 1 < static_cast<int>(boundary.size()); ++i) vh.AddTriangle(base, base + 1 + i, base + 2 + i);
}

}  // namespace engine

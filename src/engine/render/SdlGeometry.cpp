#include "engine/render/SdlGeometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kTexelAreaLimit = 1 << 29;  // a quarter of the wrap, for the rasterizer's rounding

int PiecesPerSide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int tw, int th) {
  const double area = 4.0 * std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                       static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
  double texel = 1;
  for (const SDL_Vertex* v : {&a, &b, &c})
    texel = std::max({texel, std::fabs(double{v->tex_coord.x}) * tw + 1, std::fabs(double{v->tex_coord.y}) * th + 1});
  const double product = area * texel;
  if (!(product > kTexelAreaLimit)) return 1;
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(product / kTexelAreaLimit))), 1, 256);
}

SDL_Vertex Between(const SDL_Vertex& p, const SDL_Vertex& q, int k, int n) {
  const float t = static_cast<float>(k) / static_cast<float>(n);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  auto mix8 = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); };
  SDL_Vertex out;
  out.position = {mix(p.position.x, q.position.x), mix(p.position.y, q.position.y)};
  out.color = {mix8(p.color.r, q.color.r), mix8(p.color.g, q.color.g), mix8(p.color.b, q.color.b), mix8(p.color.a, q.color.a)};
  out.tex_coord = {mix(p.tex_coord.x, q.tex_coord.x), mix(p.tex_coord.y, q.tex_coord.y)};
  return out;
}
}  // namespace

void RenderTexturedGeometry(SDL_Renderer* renderer, SDL_Texture* tex, const std::vector<SDL_Vertex>& verts,
                            const std::vector<int>& idx) {
  int tw = 0, th = 0;
  if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  const int count = static_cast<int>(verts.size());
  int n = 1;
  for (size_t t = 0; tex && t + 2 < idx.size(); t += 3) {
    const int a = idx[t], b = idx[t + 1], c = idx[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) return;
    n = std::max(n, PiecesPerSide(verts[a], verts[b], verts[c], tw, th));
  }
  if (n == 1) {
    SDL_RenderGeometry(renderer, tex, verts.data(), count, idx.data(), static_cast<int>(idx.size()));
    return;
  }
  std::vector<SDL_Vertex> out;
  std::vector<int> outIdx;
  auto edge = [&](int p, int q, int k) { return p < q ? Between(verts[p], verts[q], k, n) : Between(verts[q], verts[p], n - k, n); };
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const int a = idx[t], b = idx[t + 1], c = idx[t + 2];
    // Corner (i, j): i n-ths of the way from a to b and j n-ths from a to c.
    const int base = static_cast<int>(out.size());
    std::vector<int> row(n + 2);
    for (int j = 0, at = 0; j <= n; ++j) {
      row[j] = at;
      at += n - j + 1;
    }
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i + j <= n; ++i) {
        if (j == 0) out.push_back(edge(a, b, i));
        else if (i == 0) out.push_back(edge(a, c, j));
        else if (i + j == n) out.push_back(edge(b, c, j));
        else out.push_back(Between(edge(a, b, i + j), edge(a, c, i + j), j, i + j));
      }
    auto at = [&](int i, int j) { return base + row[j] + i; };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i + j < n; ++i) {
        outIdx.insert(outIdx.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
        if (i + j + 1 < n) outIdx.insert(outIdx.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
      }
  }
  SDL_RenderGeometry(renderer, tex, out.data(), static_cast<int>(out.size()), outIdx.data(), static_cast<int>(outIdx.size()));
}

}  // namespace engine

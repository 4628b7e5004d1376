#pragma once
// Textured triangles handed to SDL's 2D renderer.
//
// SDL's software rasterizer (SDL_triangle.c, SDL 2.26) works out each pixel's texel from the texel of a
// triangle's third corner times the triangle's area in its fixed point (corners in half pixels), a
// product it keeps in 32 bits. Past 2^31 the product wraps and the triangle shows its picture shifted or
// memory outside the texture: a screen-sized background from a picture a thousand texels across loses
// one of its two triangles. Triangles whose product would come near that are cut into n × n alike
// pieces before they go to SDL; the points along an edge are worked out from its corners in one order,
// so neighbouring triangles meet without gaps.
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// SDL_RenderGeometry of `verts` by `idx` with `tex`, each triangle cut into pieces as above.
void RenderTexturedGeometry(SDL_Renderer* renderer, SDL_Texture* tex, const std::vector<SDL_Vertex>& verts,
                            const std::vector<int>& idx);

}  // namespace engine

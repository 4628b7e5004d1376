/*
 * Rebuilds the mesh as a tinted, shifted copy followed by the unchanged original; triangles draw
 * in index order, so the copy lies beneath.
 */
#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::AddCopy(VertexHelper& vh, const VertexHelper& src, float x, float y) const {
  // Indices in src count from its own first vertex, so they are moved past those already present:
  // with 4 there, index 2 becomes 6.
  int base = vh.currentVertCount();
  for (UIVertex v : src.verts) {
    v.position.x += x;
    v.position.y += y;
    Color c = effectColor;
    if (useGraphicAlpha) c.a *= v.color.a;
    v.color = c;
    vh.verts.push_back(v);
  }
  for (int i : src.indices) vh.indices.push_back(base + i);
}

void Shadow::ModifyMesh(VertexHelper& vh) const {
  // Copied before Clear, which would otherwise discard the source of both passes.
  VertexHelper original = vh;
  vh.Clear();
  AddCopy(vh, original, effectDistance.x, effectDistance.y);
  int base = vh.currentVertCount();
  for (const UIVertex& v : original.verts) vh.verts.push_back(v);
  for (int i : original.indices) vh.indices.push_back(base + i);
}

}  // namespace engine

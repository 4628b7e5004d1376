/*
 * Rebuilds a mesh as four offset copies followed by the original geometry, so that the original is
 * drawn last, over them.
 */
#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) const {
  VertexHelper original = vh;
  vh.Clear();
  float x = effectDistance.x, y = effectDistance.y;
  AddCopy(vh, original, x, y);
  AddCopy(vh, original, x, -y);
  AddCopy(vh, original, -x, y);
  AddCopy(vh, original, -x, -y);
  // The original's indices count from its own first vertex, so they are shifted past the copies.
  int base = vh.currentVertCount();
  for (const UIVertex& v : original.verts) vh.verts.push_back(v);
  for (int i : original.indices) vh.indices.push_back(base + i);
}

}  // namespace engine

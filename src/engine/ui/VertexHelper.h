#pragma once
// The mesh of a UI graphic, in the graphic's local space (pivot at the origin): vertices with colour
// and texture coordinates, and triangles as vertex indices. Graphics fill it (Graphic::PopulateMesh)
// and mesh effects (Shadow, Outline, gradients) change it; the window renderer draws the triangles.
//   uv0: for images, 0..1 across the sprite's own rectangle (the renderer maps it into the picture);
//        for text, 0..1 across the picture of one text run.
//   uv1.x: for text, the index of the run in Text::GetLayout().runs; unused elsewhere.
#include <vector>

#include "engine/scene/MathTypes.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv0;
  Vector2 uv1;
};

class VertexHelper {
 public:
  void Clear() {
    verts.clear();
    indices.clear();
  }
  int currentVertCount() const { return static_cast<int>(verts.size()); }
  int currentIndexCount() const { return static_cast<int>(indices.size()); }
  void AddVert(const UIVertex& v) { verts.push_back(v); }
  void AddVert(Vector3 p, Color c, Vector2 uv) { verts.push_back({p, c, uv, {}}); }
  void AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // A quad from its four corners in order (bottom-left, top-left, top-right, bottom-right).
  void AddQuad(const UIVertex (&q)[4]) {
    int s = currentVertCount();
    for (const UIVertex& v : q) verts.push_back(v);
    AddTriangle(s, s + 1, s + 2);
    AddTriangle(s + 2, s + 3, s);
  }

  std::vector<UIVertex> verts;
  std::vector<int> indices;
};

}  // namespace engine

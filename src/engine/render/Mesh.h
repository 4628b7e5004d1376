#pragma once
// Meshes as the window renderer draws them: a mesh is a list of sub-meshes, each a picture of a size
// standing on a bone (a transform below the renderer). A sub-mesh lies in its bone's x-y plane, centred
// on `offset`, and is drawn as the view its model faces: the yaw (the angle of the forward direction in
// the world's x-z plane; 0 along +z, away from the cameras, 90 along +x) of the model's root (the nearest
// object above the bone, itself included, that carries an Animation; else the bone) picks the back picture
// (yaw within 45 degrees of 0), the front picture (of 180) or the side picture (of 90 and 270), so a
// figure turns as one whatever its clips do to single bones.
// The side picture is drawn in the bone's z-y plane, so it is seen from the side and mirrors itself when
// the bone faces the other way; the front and back pictures read as drawn. A view without a picture of
// its own shows the front one. Layouts declare meshes inline on their renderers:
//   {"type": "MeshRenderer", "fields": {"mesh": {"name": "Hat", "subMeshes": [
//     {"name": "Hat", "sprite": "hat_front", "backSprite": "hat_back", "sideSprite": "hat_side",
//      "size": [0.4, 0.2], "offset": [0, 0.1, 0], "bone": "Head"}]}}}
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Transform;

enum class MeshView { Front = 0, Back = 1, Side = 2 };

struct SubMesh {
  std::string name;
  Sprite sprite;      // the front view
  Sprite backSprite;  // none: the front picture
  Sprite sideSprite;  // none: the front picture
  Vector2 size{1, 1}; // world units, before the bone's scale
  Vector3 offset;     // the picture's centre in the bone's space
  std::string bone;   // the bone's path below the renderer (a skinned renderer: a bone name); "": the renderer's own
  // A skinned renderer's bone by its place in the renderer's `bones` (a combined mesh binds its
  // sub-meshes so); -1: by `bone`.
  int boneIndex = -1;

  // The picture for a view.
  const Sprite& SpriteFor(MeshView view) const;
  YELVO_RECORD(SubMesh, name, sprite, backSprite, sideSprite, size, offset, bone, boneIndex)
};

struct Mesh {
  std::string name;
  std::vector<SubMesh> subMeshes;
  // Its sub-meshes are one group, drawn with the renderer's first material (CombineMeshes merged them).
  bool mergedSubMeshes = false;

  // The material index of a sub-mesh.
  size_t MaterialIndexOf(size_t subMesh) const { return mergedSubMeshes ? 0 : subMesh; }
  bool empty() const { return subMeshes.empty(); }
  YELVO_RECORD(Mesh, name, subMeshes)
};

// One source of a combined mesh: a sub-mesh of a mesh and the names of the bones of the renderer that
// drew it, in that renderer's order.
struct CombineInstance {
  const Mesh* mesh = nullptr;
  int subMeshIndex = 0;
  std::vector<std::string> bones;
};
// Joins the sources into one mesh, a sub-mesh per source in order (the source's sub-mesh copied), each
// bound by index into the joint bone list: the bone lists of the sources one after another, so a source's
// bone k is entry (bones of the sources before it) + k. A sub-mesh whose bone is not in its source's list
// keeps its bone name. Merged (`mergeSubMeshes`), the sub-meshes form one group that a renderer draws with
// its first material. Sources without a mesh or with a sub-mesh index out of range add nothing but
// still take their place in the bone list.
Mesh CombineMeshes(const std::vector<CombineInstance>& sources, bool mergeSubMeshes);

// The view a bone of that yaw (degrees, any range) shows.
MeshView MeshViewForYaw(float yaw);
// The yaw of a transform: the angle of its forward direction in the world's x-z plane, in [0, 360).
float MeshYaw(const Transform& bone);

// One sub-mesh placed in the world: its corners (bottom-left, top-left, top-right, bottom-right as the
// picture reads), its centre and the picture it shows.
struct MeshQuad {
  Vector3 corners[4];
  Vector3 centre;
  const Sprite* sprite = nullptr;
  MeshView view = MeshView::Front;
  size_t materialIndex = 0;  // the renderer's material it is drawn with
};
// The transform whose yaw decides the view of pictures on that bone: the nearest one above it (itself
// included) whose object carries an Animation, else the bone.
const Transform& MeshViewRoot(const Transform& bone);
// Places a sub-mesh on its bone, in the view of its view root (or the given view).
MeshQuad PlaceSubMesh(const SubMesh& sub, const Transform& bone);
MeshQuad PlaceSubMesh(const SubMesh& sub, const Transform& bone, MeshView view);

}  // namespace engine

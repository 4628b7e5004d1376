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

  // The picture for a view.
  const Sprite& SpriteFor(MeshView view) const;
  YELVO_RECORD(SubMesh, name, sprite, backSprite, sideSprite, size, offset, bone)
};

struct Mesh {
  std::string name;
  std::vector<SubMesh> subMeshes;

  bool empty() const { return subMeshes.empty(); }
  YELVO_RECORD(Mesh, name, subMeshes)
};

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
};
// The transform whose yaw decides the view of pictures on that bone: the nearest one above it (itself
// included) whose object carries an Animation, else the bone.
const Transform& MeshViewRoot(const Transform& bone);
// Places a sub-mesh on its bone, in the view of its view root (or the given view).
MeshQuad PlaceSubMesh(const SubMesh& sub, const Transform& bone);
MeshQuad PlaceSubMesh(const SubMesh& sub, const Transform& bone, MeshView view);

}  // namespace engine

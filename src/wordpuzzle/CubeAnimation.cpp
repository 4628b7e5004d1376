/*
 * Shows the state of the cube by swapping the shared materials of its faces, where a face is an
 * index into Cube_Planes.
 */
#include "wordpuzzle/CubeAnimation.h"

void CubeAnimation::Awake() {
  Rotations.clear();
  Rotations[0] = {0, 0, 0};
  Rotations[1] = {0, 90, 0};
  Rotations[2] = {0, 180, 0};
  Rotations[3] = {0, -90, 0};
  Rotations[4] = {90, 0, 0};
  Rotations[5] = {-90, 0, 0};
}

void CubeAnimation::SetFace(int dir, const std::shared_ptr<engine::Material>& m) {
  // An index without a face, or a face whose renderer is gone, is ignored.
  if (dir < 0 || dir >= static_cast<int>(Cube_Planes.size())) return;
  if (engine::Renderer* r = Cube_Planes[static_cast<size_t>(dir)].Get()) r->sharedMaterial = m;
}

void CubeAnimation::ResetMaterials() {
  for (int i = 0; i < static_cast<int>(Cube_Planes.size()); ++i) SetFace(i, NormalMaterial);
}

void CubeAnimation::SetTarget(int dir) { SetFace(dir, TargetMaterial); }

void CubeAnimation::SetCurTarget(int dir) {
  // The old selection is found by its material, not by a stored index. It must go back to the
  // target look before the new face is set, or the new face would lose its selection at once.
  for (int i = 0; i < static_cast<int>(Cube_Planes.size()); ++i) {
    engine::Renderer* r = Cube_Planes[static_cast<size_t>(i)].Get();
    if (r && SelectedMaterial && r->sharedMaterial == SelectedMaterial) r->sharedMaterial = TargetMaterial;
  }
  SetFace(dir, SelectedMaterial);
}

#pragma once
// Frustum tests of renderers for culling passes that ask hundreds of them a frame.
#include "engine/render/Geometry.h"

namespace engine {

class Renderer;

// The answer of GeometryUtility::TestPlanesAABB(planes, r.bounds()), found without placing the mesh
// kinds' sub-meshes where it can: a box around each sub-mesh in every view it can show (its bone's
// matrix only) holds the placed bounds, so a box outside a plane or inside all of them settles the test;
// only a renderer whose box meets a plane, or whose sub-meshes hang on bones named by path, is placed.
bool TestPlanesRendererBounds(const Plane planes[6], const Renderer& r);

}  // namespace engine

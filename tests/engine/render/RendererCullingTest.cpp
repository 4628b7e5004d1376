#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererCulling.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;
using yelvo::test::EngineTest;

class RendererCullingTest : public EngineTest {
 protected:
  // The box x, y in [-4, 4], z in [0, 20], its six planes facing in.
  void SetUp() override {
    EngineTest::SetUp();
    planes_[0] = Plane({1, 0, 0}, Vector3{-4, 0, 0});
    planes_[1] = Plane({-1, 0, 0}, Vector3{4, 0, 0});
    planes_[2] = Plane({0, 1, 0}, Vector3{0, -4, 0});
    planes_[3] = Plane({0, -1, 0}, Vector3{0, 4, 0});
    planes_[4] = Plane({0, 0, 1}, Vector3{0, 0, 0});
    planes_[5] = Plane({0, 0, -1}, Vector3{0, 0, 20});
  }

  // Moves the figure across the right side of the box, turned and scaled in each of the ways a town
  // figure is, and checks the quick answer against the placed bounds' at every step.
  void SweepAgainstPlacedBounds(GameObject& figure, const std::vector<const Renderer*>& renderers) {
    const Vector3 turns[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {0, 37, 0}, {-30, 180, 0}, {0, 0, 45}};
    const Vector3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {2, 0.5f, 1}};
    int inside = 0, outside = 0;
    for (const Vector3& turn : turns)
      for (const Vector3& scale : scales) {
        figure.transform().set_eulerAngles(turn);
        figure.transform().set_localScale(scale);
        for (float x = 2.0f; x <= 6.5f; x += 0.05f) {
          figure.transform().set_position({x, 1, 5});
          for (const Renderer* r : renderers) {
            SCOPED_TRACE(r->gameObject().name() + " at x " + std::to_string(x) + ", turn " + std::to_string(turn.y) +
                         "/" + std::to_string(turn.x) + "/" + std::to_string(turn.z) + ", scale x " +
                         std::to_string(scale.x));
            const bool placed = GeometryUtility::TestPlanesAABB(planes_, r->bounds());
            EXPECT_EQ(TestPlanesRendererBounds(planes_, *r), placed);
            (placed ? inside : outside)++;
          }
        }
      }
    // The sweep crosses the side: both answers are seen.
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
  }

  Plane planes_[6];
};

SubMesh CullingPart(const std::string& name, Vector2 size, Vector3 offset, const std::string& bone = "", int boneIndex = -1) {
  SubMesh s;
  s.name = name;
  s.sprite = Sprite(name);
  s.size = size;
  s.offset = offset;
  s.bone = bone;
  s.boneIndex = boneIndex;
  return s;
}

TEST_F(RendererCullingTest, MeshRenderersOnTheirBonesAnswerAsTheirPlacedBounds) {
  // A figure whose model carries the clip player (its yaw picks the view), a wide body on the model, an
  // arm on a turned, stretched bone, a part named by path (always placed) and a box without sub-meshes.
  GameObject& figure = GameObject::Create("Figure");
  GameObject& model = GameObject::Create("Model", &figure.transform());
  model.AddComponent<Animation>();
  auto& body = model.AddComponent<MeshRenderer>();
  body.mesh.subMeshes = {CullingPart("Body", {1.6f, 2.0f}, {0.3f, 1.0f, 0})};
  GameObject& arm = GameObject::Create("Arm", &model.transform());
  arm.transform().set_localPosition({0.9f, 1.2f, 0.2f});
  arm.transform().set_localEulerAngles({0, 70, 25});
  arm.transform().set_localScale({1.5f, 0.8f, 1.2f});
  auto& armRenderer = arm.AddComponent<MeshRenderer>();
  armRenderer.mesh.subMeshes = {CullingPart("Arm", {0.8f, 0.3f}, {0.4f, 0, 0}), CullingPart("Hand", {0.2f, 0.2f}, {0.9f, 0, 0.1f})};
  GameObject& hat = GameObject::Create("Hat", &model.transform());
  GameObject::Create("Brim", &hat.transform()).transform().set_localPosition({0.5f, 2.2f, 0});
  auto& hatRenderer = hat.AddComponent<MeshRenderer>();
  hatRenderer.mesh.subMeshes = {CullingPart("Brim", {1.2f, 0.2f}, {}, "Brim")};
  GameObject& crate = GameObject::Create("Crate", &figure.transform());
  auto& box = crate.AddComponent<MeshRenderer>();
  box.localBounds = Bounds({0, 0.5f, 0}, {1.4f, 1, 1});
  SweepAgainstPlacedBounds(figure, {&body, &armRenderer, &hatRenderer, &box});
}

TEST_F(RendererCullingTest, SkinnedRenderersAnswerAsTheirPlacedBounds) {
  // A combined mesh bound by place on a bone list, an unnamed part on the root bone, a part bound by
  // name, and one whose bone is gone (left out of the placed bounds).
  GameObject& figure = GameObject::Create("Figure");
  figure.AddComponent<Animation>();
  GameObject& hips = GameObject::Create("Hips", &figure.transform());
  hips.transform().set_localPosition({0, 1, 0});
  GameObject& head = GameObject::Create("Head", &hips.transform());
  head.transform().set_localPosition({0.2f, 1.1f, 0.3f});
  head.transform().set_localEulerAngles({10, 50, 0});
  GameObject& gone = GameObject::Create("Gone", &hips.transform());
  auto& combined = GameObject::Create("Combined", &figure.transform()).AddComponent<SkinnedMeshRenderer>();
  combined.rootBone = &hips.transform();
  combined.bones = {&hips.transform(), &head.transform()};
  combined.sharedMesh.subMeshes = {CullingPart("Torso", {1.0f, 1.4f}, {0, 0.2f, 0}, "", 0),
                                   CullingPart("Face", {0.6f, 0.6f}, {0.1f, 0.3f, 0}, "", 1),
                                   CullingPart("Belt", {1.1f, 0.2f}, {0, -0.4f, 0.1f})};
  auto& named = GameObject::Create("Named", &figure.transform()).AddComponent<SkinnedMeshRenderer>();
  named.rootBone = &hips.transform();
  named.sharedMesh.subMeshes = {CullingPart("Cap", {0.7f, 0.3f}, {0, 0.5f, 0}, "Head")};
  auto& broken = GameObject::Create("Broken", &figure.transform()).AddComponent<SkinnedMeshRenderer>();
  broken.bones = {&hips.transform(), &gone.transform()};
  broken.sharedMesh.subMeshes = {CullingPart("Tail", {0.5f, 0.5f}, {}, "", 1), CullingPart("Scarf", {0.8f, 0.2f}, {0, 1.5f, 0}, "", 0)};
  DestroyImmediate(&gone);
  SweepAgainstPlacedBounds(figure, {&combined, &named, &broken});
}

}  // namespace

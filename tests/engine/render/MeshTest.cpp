/*
 * Checks how flat sub-meshes are placed on bones, which picture they show and which colour they
 * are drawn in. A renderer resolves a bone for each sub-mesh and PlaceQuads yields one quad for
 * each one it could resolve, carrying the view, sprite, corners and material index. The yaw that
 * picks the view comes from the model's root and not from the bone, while the position comes from
 * the bone. DrawColor then takes the material at the quad's index unless a property block sets a
 * colour. Further tests cover combining meshes, loading them from layout text and the order of
 * sorting layers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layout.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;
using yelvo::test::EngineTest;

class MeshTest : public EngineTest {};

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
  // Compares by distance and returns an AssertionResult, so a failed EXPECT_TRUE prints both
  // points instead of just "false".
  if (Vector3::Distance(a, b) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// Gives each view a picture named after the part, so a test can tell which view was chosen from
// the sprite's name. An empty bone leaves the part unbound: it then sits on the renderer's own
// object, or on the root bone of a skinned renderer that has one.
SubMesh Part(const std::string& name, Vector2 size, Vector3 offset = {}, const std::string& bone = "") {
  SubMesh s;
  s.name = name;
  s.sprite = Sprite(name + "_front");
  s.backSprite = Sprite(name + "_back");
  s.sideSprite = Sprite(name + "_side");
  s.size = size;
  s.offset = offset;
  s.bone = bone;
  return s;
}

TEST(MeshViewTest, TheYawPicksTheView) {
  struct Case {
    float yaw;
    MeshView view;
  };
  // Each boundary belongs to the range that starts there: Side from 45, Front from 135, Side from
  // 225 and Back from 315 round to 45. Yaws outside one turn wrap first, so -90 counts as 270 and
  // 720 as 0.
  const Case cases[] = {{0, MeshView::Back},     {44.9f, MeshView::Back}, {45, MeshView::Side},   {90, MeshView::Side},
                        {134, MeshView::Side},   {135, MeshView::Front},  {180, MeshView::Front}, {224, MeshView::Front},
                        {225, MeshView::Side},   {270, MeshView::Side},   {315, MeshView::Back},  {-90, MeshView::Side},
                        {-180, MeshView::Front}, {720, MeshView::Back}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    EXPECT_EQ(MeshViewForYaw(c.yaw), c.view);
  }
}

TEST_F(MeshTest, ASubMeshFacesTheViewerAsItsBoneTurns) {
  // A 0.4 × 0.6 picture centred 0.3 above its bone at (1, 2, 0). Corners: bottom-left, top-left,
  // top-right, bottom-right as the picture reads on the screen (the cameras look along +z).
  struct Case {
    float yaw;
    MeshView view;
    const char* sprite;
    Vector3 bottomLeft, topRight;
  };
  const Case cases[] = {
      {180, MeshView::Front, "Body_front", {0.8f, 2.0f, 0}, {1.2f, 2.6f, 0}},
      {0, MeshView::Back, "Body_back", {0.8f, 2.0f, 0}, {1.2f, 2.6f, 0}},
      {90, MeshView::Side, "Body_side", {0.8f, 2.0f, 0}, {1.2f, 2.6f, 0}},
      // Facing left, the side picture is mirrored: its right edge is on the left.
      {270, MeshView::Side, "Body_side", {1.2f, 2.0f, 0}, {0.8f, 2.6f, 0}},
  };
  GameObject& bone = GameObject::Create("Bone");
  // The offset lifts the centre to y 2 + 0.3 = 2.3. Half the size is 0.2 by 0.3, which gives x 0.8
  // to 1.2 and y 2.0 to 2.6. These stay the same for each yaw because the quad faces the viewer
  // and does not turn with the bone.
  bone.transform().set_position({1, 2, 0});
  SubMesh body = Part("Body", {0.4f, 0.6f}, {0, 0.3f, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    bone.transform().set_eulerAngles({0, c.yaw, 0});
    // The yaw is reported within one positive turn: 270 comes back as 270 and not as -90.
    EXPECT_NEAR(MeshYaw(bone.transform()), c.yaw, 1e-3f);
    MeshQuad q = PlaceSubMesh(body, bone.transform());
    EXPECT_EQ(q.view, c.view);
    ASSERT_NE(q.sprite, nullptr);
    EXPECT_EQ(q.sprite->name(), c.sprite);
    // Corners 0 and 2 are opposite ones, so together they fix the rectangle and also show the
    // mirroring, where their x values swap.
    EXPECT_TRUE(Near(q.corners[0], c.bottomLeft));
    EXPECT_TRUE(Near(q.corners[2], c.topRight));
    EXPECT_TRUE(Near(q.centre, {1, 2.3f, 0}));
  }
  // A view without a picture of its own shows the front one.
  body.sideSprite = Sprite();
  bone.transform().set_eulerAngles({0, 90, 0});
  EXPECT_EQ(PlaceSubMesh(body, bone.transform()).sprite->name(), "Body_front");
}

TEST_F(MeshTest, AModelTurnsAsOneWhateverItsBonesDo) {
  // The model's root carries the clip player; a head turned 60 degrees on its own still shows the view
  // the model faces, and a bone outside any model shows its own.
  GameObject& figure = GameObject::Create("Figure");
  // The tilt of -30 about x must not disturb the yaw; the model inherits 180, which is Front.
  figure.transform().set_eulerAngles({-30, 180, 0});
  GameObject& model = GameObject::Create("Model", &figure.transform());
  model.AddComponent<Animation>();
  GameObject& head = GameObject::Create("Head", &model.transform());
  head.transform().set_localEulerAngles({0, 60, 0});
  EXPECT_EQ(&MeshViewRoot(head.transform()), &model.transform());
  // Taken alone, the head's yaw falls between 225 and 315 and would be Side. PlaceSubMesh still
  // answers Front because it reads the yaw of the object MeshViewRoot returns.
  EXPECT_EQ(MeshViewForYaw(MeshYaw(head.transform())), MeshView::Side);
  EXPECT_EQ(PlaceSubMesh(Part("Head", {1, 1}), head.transform()).view, MeshView::Front);
  GameObject& loose = GameObject::Create("Loose");
  loose.transform().set_eulerAngles({0, 90, 0});
  // With no clip player on it or above it, an object is its own view root, so its yaw of 90 shows
  // Side.
  EXPECT_EQ(&MeshViewRoot(loose.transform()), &loose.transform());
  EXPECT_EQ(PlaceSubMesh(Part("Loose", {1, 1}), loose.transform()).view, MeshView::Side);
}

TEST_F(MeshTest, SubMeshesStandOnTheirBonesAndFollowAClip) {
  GameObject& model = GameObject::Create("Model");
  // The inner Create runs first and puts Body under Model, so the arm's path from the renderer is
  // "Body/Arm". That same path is used by the sub-mesh and later by the clip's curve.
  GameObject& arm = GameObject::Create("Arm", &GameObject::Create("Body", &model.transform()).transform());
  arm.transform().set_localPosition({0.5f, 0, 0});
  auto& mr = model.AddComponent<MeshRenderer>();
  mr.mesh.subMeshes = {Part("Body", {1, 1}), Part("Arm", {0.2f, 0.2f}, {}, "Body/Arm"),
                       Part("Tail", {1, 1}, {}, "Body/NoSuchBone")};
  std::vector<MeshQuad> quads;
  mr.PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 2u) << "a sub-mesh whose bone is missing is left out";
  EXPECT_TRUE(Near(quads[1].centre, {0.5f, 0, 0}));
  // The box joins the placed quads only: the body reaches from -0.5 to 0.5 and the arm, centred at
  // 0.5 and 0.2 wide, reaches 0.6. The tail without a bone adds nothing.
  Bounds b = mr.bounds();
  EXPECT_NEAR(b.min().x, -0.5f, 1e-4f);
  EXPECT_NEAR(b.max().x, 0.6f, 1e-4f);

  // A clip on the bone's path moves the picture: half a second into a one-second swing to x = 1.5.
  auto clip = AnimationClip::FromJson(R"({"name": "swing", "length": 1, "wrapMode": "Loop", "curves": [
      {"path": "Body/Arm", "property": "localPosition.x", "keys": [[0, 0.5], [1, 1.5]]}]})", "swing", "test");
  ASSERT_NE(clip, nullptr);
  // The player sits on the object from which the curve's path starts. Advance moves the time by
  // hand, so the result does not depend on real frames.
  auto& anim = model.AddComponent<Animation>();
  anim.AddClip(clip);
  anim.Play("swing");
  anim.Advance(0.5f);
  // Emptied first so that the size below counts only the quads of the next call.
  quads.clear();
  mr.PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_TRUE(Near(quads[1].centre, {1.0f, 0, 0}));
  // The bounds follow the bone as well: centre 0.5 + (1.5 - 0.5) / 2 = 1.0, plus half the arm's
  // width, 0.1.
  EXPECT_NEAR(mr.bounds().max().x, 1.1f, 1e-4f);

  // A mesh renderer without sub-meshes keeps the box it was given.
  auto& plain = GameObject::Create("Plain").AddComponent<MeshRenderer>();
  plain.localBounds = Bounds({0, 0, 0}, {2, 2, 2});
  EXPECT_NEAR(plain.bounds().max().x, 1.0f, 1e-4f);
}

TEST_F(MeshTest, ASkinnedMeshFindsItsBonesByName) {
  GameObject& model = GameObject::Create("Model");
  GameObject& root = GameObject::Create("Root", &model.transform());
  GameObject& head = GameObject::Create("Head", &GameObject::Create("Spine", &root.transform()).transform());
  head.transform().set_localPosition({0, 1, 0});
  GameObject& listed = GameObject::Create("Hand", &model.transform());
  listed.transform().set_localPosition({2, 0, 0});
  // Two bones share a name and stand at x 2 and x -2, so the quad's centre tells which one was
  // picked.
  GameObject& deepHand = GameObject::Create("Hand", &root.transform());  // not the listed one
  deepHand.transform().set_localPosition({-2, 0, 0});
  auto& skin = GameObject::Create("Skin", &model.transform()).AddComponent<SkinnedMeshRenderer>();
  skin.rootBone = &root.transform();
  skin.bones = {&listed.transform()};
  // One part for each way to find a bone: no name falls to the root bone, "Head" is in no list and
  // is searched for two levels below the root bone, and "Hand" is in the list.
  skin.sharedMesh.subMeshes = {Part("Pelvis", {1, 1}), Part("Head", {1, 1}, {}, "Head"), Part("Hand", {1, 1}, {}, "Hand")};
  std::vector<MeshQuad> quads;
  skin.PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_TRUE(Near(quads[0].centre, {0, 0, 0})) << "an unnamed bone is the root bone";
  EXPECT_TRUE(Near(quads[1].centre, {0, 1, 0})) << "found below the root bone";
  EXPECT_TRUE(Near(quads[2].centre, {2, 0, 0})) << "the bone list comes first";
  // A bone that goes is looked up again.
  DestroyImmediate(&listed);
  quads.clear();
  skin.PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_TRUE(Near(quads[2].centre, {-2, 0, 0}));
}

TEST_F(MeshTest, APropertyBlockTintsOneRendererOfASharedMaterial) {
  auto shared = Material::Create("Standard");
  ASSERT_TRUE(shared);
  shared->set_color({1, 0.5f, 0.25f, 1});
  auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
  auto& b = GameObject::Create("B").AddComponent<SkinnedMeshRenderer>();
  a.sharedMaterial = shared;
  b.sharedMaterial = shared;
  EXPECT_EQ(a.DrawColor(), (Color{1, 0.5f, 0.25f, 1}));

  MaterialPropertyBlock block;
  // Copies the renderer's block into the caller's; a renderer that was given none yields an empty
  // one.
  a.GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  block.SetColor("_Color", {1, 0.5f, 0.25f, 0.3f});
  a.SetPropertyBlock(block);
  block.SetColor("_Color", {0, 0, 0, 0});  // the renderer kept its own copy
  // The block's colour replaces the material's and is not multiplied with it; a product would give
  // green 0.5 * 0.5 = 0.25.
  EXPECT_EQ(a.DrawColor(), (Color{1, 0.5f, 0.25f, 0.3f}));
  EXPECT_EQ(b.DrawColor(), (Color{1, 0.5f, 0.25f, 1})) << "the other renderer of the material is untouched";
  EXPECT_EQ(shared->GetColor("_Color").a, 1.0f);
  MaterialPropertyBlock back;
  a.GetPropertyBlock(back);
  EXPECT_EQ(back.GetColor("_Color").a, 0.3f);
  EXPECT_TRUE(a.HasPropertyBlock());
  // Setting an empty block is how a renderer drops its block, after which the material's colour
  // and its alpha of 1 show again.
  a.SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(a.HasPropertyBlock());
  EXPECT_EQ(a.DrawColor().a, 1.0f);
  // Mesh renderers start with the one default material, white, and fade apart through their blocks.
  auto& c = GameObject::Create("C").AddComponent<MeshRenderer>();
  auto& d = GameObject::Create("D").AddComponent<SkinnedMeshRenderer>();
  ASSERT_NE(c.sharedMaterial, nullptr);
  // Both kinds of renderer share the same default material object. Changing its colour to fade one
  // would change the others, so fading goes through the block.
  EXPECT_EQ(c.sharedMaterial, d.sharedMaterial);
  EXPECT_EQ(c.sharedMaterial, Material::DefaultMesh());
  EXPECT_TRUE(c.sharedMaterial->HasProperty("_Color"));
  EXPECT_EQ(c.DrawColor(), Color::white());
  MaterialPropertyBlock half;
  half.SetColor("_Color", {1, 1, 1, 0.5f});
  c.SetPropertyBlock(half);
  EXPECT_EQ(d.DrawColor().a, 1.0f);
  EXPECT_EQ(Material::DefaultMesh()->GetColor("_Color").a, 1.0f);
  // Without any material a renderer draws white.
  c.sharedMaterial.reset();
  c.SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_EQ(c.DrawColor(), Color::white());
}

// A source is a mesh, a sub-mesh index and the names of its renderer's bones. The joint list is
// these name lists laid end to end, so a bone's joint index is its place in its own list plus the
// lengths of the lists before it.
TEST(CombineMeshesTest, EachSourceBecomesASubMeshBoundIntoTheJointBoneList) {
  Mesh a;
  a.name = "a";
  a.subMeshes.resize(2);
  a.subMeshes[0].name = "a0";
  a.subMeshes[0].bone = "Spine";
  a.subMeshes[1].name = "a1";
  a.subMeshes[1].bone = "Tail";  // not among its renderer's bones: keeps its name
  Mesh b;
  b.subMeshes.resize(1);
  b.subMeshes[0].name = "b0";
  b.subMeshes[0].boneIndex = 1;  // bound by place already
  const std::vector<std::string> boneA{"Head", "Spine"}, boneB{"Hip", "Thigh"};
  // The index 5 is past the end of a mesh with two sub-meshes, and the null mesh has none; both
  // yield no output. Their bone names still take up places, because the joint list holds them too
  // and later indexes would otherwise point at the wrong bones.
  const Mesh out = CombineMeshes({{&a, 0, boneA}, {&a, 1, boneA}, {&a, 5, boneA}, {nullptr, 0, {"X"}}, {&b, 0, boneB}},
                                 false);
  ASSERT_EQ(out.subMeshes.size(), 3u);
  EXPECT_EQ(out.subMeshes[0].name, "a0");
  // "Spine" is at place 1 of the first list and nothing comes before it, so its joint index is 0 +
  // 1.
  EXPECT_EQ(out.subMeshes[0].boneIndex, 1);
  // The name is not found, so -1 marks the part as unbound by place and its name is left for a
  // later lookup.
  EXPECT_EQ(out.subMeshes[1].boneIndex, -1);
  EXPECT_EQ(out.subMeshes[1].bone, "Tail");
  // a, a, the missing sub-mesh and the missing mesh each took their bones' places: 2 + 2 + 2 + 1.
  EXPECT_EQ(out.subMeshes[2].boneIndex, 7 + 1);
  EXPECT_FALSE(out.mergedSubMeshes);
  EXPECT_EQ(out.MaterialIndexOf(2), 2u);
  // Unmerged, sub-mesh 2 uses material 2. Merged, the sub-meshes share one material, so the index
  // is 0 for the second one too.
  const Mesh merged = CombineMeshes({{&a, 0, boneA}, {&b, 0, boneB}}, true);
  EXPECT_TRUE(merged.mergedSubMeshes);
  EXPECT_EQ(merged.MaterialIndexOf(1), 0u);
}

TEST_F(MeshTest, EachSubMeshDrawsWithItsOwnMaterialUnderTheBlocksColour) {
  GameObject& go = GameObject::Create("Figure");
  GameObject& bone = GameObject::Create("Head", &go.transform());
  auto& r = go.AddComponent<SkinnedMeshRenderer>();
  r.bones = {Handle<Transform>(&bone.transform())};
  r.sharedMesh.subMeshes.resize(3);
  // Binds each part by place to the single bone in the list; no name is needed.
  for (SubMesh& sub : r.sharedMesh.subMeshes) sub.boneIndex = 0;
  // Copies the default material before tinting it. Setting the colour on the shared default would
  // tint other renderers that use it.
  auto tinted = [](Color c) {
    auto m = std::make_shared<Material>(*Material::DefaultMesh());
    m->set_color(c);
    return m;
  };
  // Two materials for three sub-meshes leave the third without one of its own, which tests the
  // fallback to the first.
  r.set_sharedMaterials({tinted({1, 0, 0, 1}), tinted({0, 1, 0, 1})});
  EXPECT_EQ(r.sharedMaterials().size(), 2u);
  std::vector<MeshQuad> quads;
  r.PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(r.DrawColor(quads[0].materialIndex), (Color{1, 0, 0, 1}));
  EXPECT_EQ(r.DrawColor(quads[1].materialIndex), (Color{0, 1, 0, 1}));
  EXPECT_EQ(r.DrawColor(quads[2].materialIndex), (Color{1, 0, 0, 1})) << "past the list: the first";
  MaterialPropertyBlock block;
  block.SetColor("_Color", {1, 1, 1, 0.5f});
  r.SetPropertyBlock(block);
  // The block wins over each sub-mesh's material, so the green part also turns to the block's
  // white at half alpha.
  EXPECT_EQ(r.DrawColor(quads[1].materialIndex), (Color{1, 1, 1, 0.5f})) << "a figure fades as one";
}

TEST_F(MeshTest, LayoutsDeclareMeshesBonesAndSortingGroups) {
  // Paths in "ref" start at the layout's top object, so "Root/Head" is the same bone in the skin's
  // list as the one that carries the hat.
  GameObject* t = Layout::LoadFromText(R"({"name": "Figure", "components": [
      {"type": "SortingGroup", "fields": {"sortingLayerName": "Character", "sortingOrder": 0}}],
    "children": [
      {"name": "Root", "children": [{"name": "Head", "transform": {"pos": [0, 1, 0]},
        "components": [{"type": "MeshRenderer", "fields": {"sortingOrder": 5, "mesh": {"name": "Hat", "subMeshes": [
          {"name": "Hat", "sprite": "hat_front", "sideSprite": "hat_side", "size": [0.4, 0.2], "offset": [0, 0.1, 0]}]}}}]}]},
      {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer", "fields": {
        "rootBone": {"ref": "Root"}, "bones": [{"ref": "Root/Head"}],
        "sharedMesh": {"name": "Body", "subMeshes": [{"name": "Face", "sprite": "face", "size": [0.5, 0.5], "bone": "Head"}]}}}]}]})",
                                       "Test/Figure");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(Layout::ErrorsOf("Test/Figure").empty());
  // Instantiate copies the template, and references inside it must be moved over to the copy;
  // otherwise the skin would follow the template's bones.
  GameObject& inst = Instantiate(*t);
  auto* group = inst.GetComponent<SortingGroup>();
  ASSERT_NE(group, nullptr);
  // The group is set by name but keeps an id, so both are turned into the layer's drawing value
  // before they are compared.
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(group->sortingLayerID()), SortingLayer::GetLayerValueFromName("Character"));
  auto* hat = inst.Find("Root/Head")->GetComponent<MeshRenderer>();
  ASSERT_NE(hat, nullptr);
  ASSERT_EQ(hat->mesh.subMeshes.size(), 1u);
  EXPECT_EQ(hat->mesh.subMeshes[0].sideSprite.name(), "hat_side");
  EXPECT_EQ(hat->sortingOrder, 5);
  auto* skin = inst.Find("Skin")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->rootBone.Get(), &inst.Find("Root")->transform()) << "references point into the copy";
  ASSERT_EQ(skin->bones.size(), 1u);
  EXPECT_EQ(skin->bones[0].Get(), &inst.Find("Root/Head")->transform());
  std::vector<MeshQuad> quads;
  skin->PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  // The face has no offset, so its centre is exactly the head bone's position.
  EXPECT_TRUE(Near(quads[0].centre, inst.Find("Root/Head")->transform().position()));
}

TEST(SortingLayerOrderTest, FiguresDrawBetweenTheTownAndTheUi) {
  // The value is a layer's place in the drawing order and is separate from its id.
  const int def = SortingLayer::GetLayerValueFromName("Default");
  const int figures = SortingLayer::GetLayerValueFromName("Character");
  const int ui = SortingLayer::GetLayerValueFromName("UI");
  EXPECT_LT(def, figures);
  EXPECT_LT(figures, ui);
  EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID("Character")), "Character");
  // "Character" draws below "UI", yet "UI" keeps id 1: a layer's place in the order can differ
  // from its id.
  EXPECT_EQ(SortingLayer::NameToID("UI"), 1) << "ids stay as they were";
}

}  // namespace

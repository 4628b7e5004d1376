/*
 * Checks layer names and masks, sorting layers, sprite and text bounds, and how renderers and
 * images get their materials. Lookups by name come first, since the later tests use them to set
 * layers and to resolve sprites and materials named in a layout. Sprites and materials live in
 * registries shared by name, so a test registers its entry before anything refers to it. Expected
 * sizes are in world units and worked out from pixels, pivot and scale.
 */
#include <gtest/gtest.h>

#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layout.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;
using yelvo::test::EngineTest;

TEST(LayerMaskTest, NamesNumbersAndTheCamerasMasks) {
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{"Default", 0}, {"UI", 5}, {"Ignore Raycast", 2}, {"TownView", 8}, {"Character", 11},
               {"Guide", 13},  {"Bird_", 19}, {"townview", -1}, {"", -1}, {"NoSuchLayer", -1}};
  // Names must match exactly, case included: "townview" gives -1 although "TownView" is layer 8.
  // An empty or unknown name gives -1 as well.
  for (const Case& c : cases) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
  EXPECT_EQ(LayerMask::LayerToName(11), "Character");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // The masks the town, capture and guide cameras use.
  EXPECT_EQ(LayerMask::GetMask({"TownView", "Character", "TownEffect", "TownTouch"}), 0x41900);
  EXPECT_EQ(LayerMask::GetMask({"TownView", "Character", "TownEffect"}), 6400);
  EXPECT_EQ(LayerMask::GetMask({"Guide"}), 8192);
  EXPECT_EQ(LayerMask::GetMask({"TownView", "TownTouch"}), 262400);
  // A name without a layer adds no bit and does not spoil the rest, so only 1 << 5 = 32 remains.
  EXPECT_EQ(LayerMask::GetMask({"Nope", "UI"}), 32);
  EXPECT_TRUE(LayerMask::Contains(0x41900, 12));
  EXPECT_FALSE(LayerMask::Contains(0x41900, 13));
}

TEST(SortingLayerTest, UiDrawsAboveDefault) {
  EXPECT_GT(SortingLayer::GetLayerValueFromName("UI"), SortingLayer::GetLayerValueFromName("Default"));
  // An unknown name gets id 0 rather than an error; IsValid is what reports it.
  EXPECT_EQ(SortingLayer::NameToID("Unknown"), 0);
  EXPECT_FALSE(SortingLayer::IsValid("Unknown"));
}

class RenderObjectsTest : public EngineTest {};

TEST_F(RenderObjectsTest, SetLayerReachesInactiveDescendants) {
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", &root.transform());
  GameObject& b = GameObject::Create("B", &a.transform());
  // Switched off before the layer is set, so the walk has to pass through an inactive object to
  // reach B below it.
  a.SetActive(false);
  SetLayerRecursively(root, LayerMask::NameToLayer("TownView"));
  EXPECT_EQ(root.layer(), 8);
  EXPECT_EQ(a.layer(), 8);
  EXPECT_EQ(b.layer(), 8);
}

TEST_F(RenderObjectsTest, SpriteRendererSizeIsPixelsOverOneHundred) {
  SpriteCatalog::Register("tree", {250, 400, {0.5f, 0}, {}, 100, "tree.png", {}});
  GameObject& go = GameObject::Create("Tree");
  go.transform().set_position({10, 20, 0});
  go.transform().set_localScale({2, 2, 1});
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite("tree");
  // The size leaves out the object's scale: 250 by 400 pixels give 2.5 by 4. The bounds below
  // apply the scale of 2, which makes 5 by 8.
  EXPECT_EQ(sr.size(), (Vector2{2.5f, 4.0f}));
  // Pivot at the bottom centre, scaled by 2: from (7.5, 20) to (12.5, 28).
  Bounds b = sr.bounds();
  EXPECT_NEAR(b.min().x, 7.5f, 1e-4f);
  EXPECT_NEAR(b.min().y, 20.0f, 1e-4f);
  EXPECT_NEAR(b.max().x, 12.5f, 1e-4f);
  EXPECT_NEAR(b.max().y, 28.0f, 1e-4f);
  // A name the catalog does not know is still a set sprite, of no size.
  sr.sprite = Sprite("missing_art");
  EXPECT_TRUE(static_cast<bool>(sr.sprite));
  EXPECT_EQ(sr.size(), (Vector2{0, 0}));
  // In this mode the size that was set counts instead of the sprite's own, so even a sprite of no
  // size gets an area.
  sr.drawMode = SpriteDrawMode::Sliced;
  sr.set_size({3, 1});
  EXPECT_EQ(sr.size(), (Vector2{3, 1}));
}

// A world label's box is as wide as the run drawn for it (what keeps a town sign clear of the home's
// buttons measures this box), narrow letters and wide ones alike, centred on its object.
TEST_F(RenderObjectsTest, ATextMeshBoxHoldsTheRunItDraws) {
  GameObject& go = GameObject::Create("Label");
  go.transform().set_position({3, 1, 0});
  auto& label = go.AddComponent<TextMesh>();
  label.fontSize = 28;
  for (const char* text : {"Locked", "Soon", "iiii", "WWWW"}) {
    SCOPED_TRACE(text);
    label.text = text;
    // Measures at size 100 and scales to the label's line height: a run 250 wide at 100 is 2.5
    // line heights wide. The check allows 3 percent of that width.
    const float drawn = static_cast<float>(FontLibrary::MeasureWidth("", 100, true, false, text)) / 100 * label.LineHeight();
    const Bounds b = label.bounds();
    EXPECT_NEAR(b.size().x, drawn, 0.03f * drawn);
    EXPECT_NEAR(b.center.x, 3, 1e-4f);
    EXPECT_NEAR(b.size().y, label.LineHeight(), 1e-4f);
  }
}

TEST_F(RenderObjectsTest, MaterialsFromShadersAndOwnCopies) {
  EXPECT_EQ(Material::Create("No/Such/Shader"), nullptr);
  auto shared = Material::Create("Unlit/Transparent");
  ASSERT_TRUE(shared);
  shared->name = "Glow";
  shared->SetFloat("_Speed_x", 2);
  shared->set_color({1, 0, 0, 1});
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  auto& ra = a.AddComponent<MeshRenderer>();
  auto& rb = b.AddComponent<MeshRenderer>();
  ra.sharedMaterial = shared;
  rb.sharedMaterial = shared;
  // The first call copies the shared material for this renderer alone and adds "(Instance)" to the
  // name. Values set before the copy carry over; changes made after it stay in the copy.
  auto own = ra.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, "Glow (Instance)");
  EXPECT_EQ(own->GetFloat("_Speed_x"), 2.0f);
  own->SetFloat("_Speed_x", 5);
  EXPECT_EQ(shared->GetFloat("_Speed_x"), 2.0f);
  // The second renderer still holds the shared material, so only the one that asked was split off.
  EXPECT_EQ(rb.sharedMaterial, shared);
  EXPECT_EQ(ra.material(), own);  // made once
  EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0, 0, 1}));
  // Only properties the material has are reported; asking for a missing one does not add it.
  EXPECT_FALSE(shared->HasProperty("_Offset"));
}

TEST_F(RenderObjectsTest, LayoutsNameSpritesMaterialsAndLayers) {
  auto glow = Material::Create("UI/Default");
  glow->name = "BtnHightLIght";
  // Registered before the layout is loaded so that the material name in its text has something to
  // resolve to.
  Material::Register("BtnHightLIght", glow);
  GameObject* t = Layout::LoadFromText(R"({"name": "Btn", "layer": "UI", "components": [
      {"type": "Image", "fields": {"sprite": "btn_green", "material": "BtnHightLIght", "type": 3, "fillAmount": 0.25}}]})",
                                       "Test/Btn");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(Layout::ErrorsOf("Test/Btn").empty());
  GameObject& inst = Instantiate(*t);
  EXPECT_EQ(inst.layer(), 5);
  auto* img = inst.GetComponent<Image>();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->sprite.name(), "btn_green");
  // The image hands back the registered material itself, not a copy as the mesh renderer's
  // material() does.
  EXPECT_EQ(img->material(), glow);
  // The number 3 in the layout's text is read as the enum's value for Filled, the type set here
  // along with a fill amount.
  EXPECT_EQ(img->type, Image::Type::Filled);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
}

}  // namespace
